// The hook core's only way to the platform.
#pragma once

#include <cstdint>

#include "hooklib/shared_state.h"
#include "hooklib/types.h"

namespace pointseek {

class HookHost {
 public:
  virtual ~HookHost() = default;

  // PostMessage of HookEventMessage to `target`; a failed post is lost silently.
  virtual void postEvent(WindowId target, int32_t code, std::intptr_t arg) = 0;
  // PostMessage of any other message (the sideways scroll of smart browsing).
  virtual void postMessage(WindowId target, uint32_t message, std::intptr_t wParam,
                           std::intptr_t lParam) = 0;

  // Synthesised input re-enters the installed hooks before these return.
  virtual void mouseButton(uint32_t flags) = 0;  // mouse_event flags, no coordinates
  virtual void key(uint8_t vk, bool up) = 0;     // keybd_event, scan code 0

  virtual void setCursor(Point p) = 0;
  virtual Point cursor() = 0;
  virtual void sleep(int ms) = 0;

  virtual WindowId foreground() = 0;
  // Writes the class name of `w` into `buffer` (NUL-terminated, truncated to fit);
  // on failure, and for window 0, leaves it unchanged and returns false.
  virtual bool className(WindowId w, char (&buffer)[ClassNameCapacity]) = 0;
  virtual WindowId parent(WindowId w) = 0;
  // WindowFromPoint: the deepest window at the screen point; 0 where there is none.
  virtual WindowId windowFromPoint(Point p) = 0;
  virtual int32_t screenHeight() = 0;
  // Milliseconds on the system's tick counter (GetTickCount, the clock of the system's
  // last-input time); wraps around, so compare differences only.
  virtual uint32_t now() = 0;
  // The longest pause, in milliseconds, between two clicks of a double click.
  virtual uint32_t doubleClickTime() = 0;

  // `thread` 0: for the whole desktop (the low-level hooks); else that thread's only (the
  // message hook). 0 on failure.
  virtual HookHandle installHook(HookKind kind, uint32_t thread) = 0;
  virtual bool removeHook(HookHandle handle) = 0;
};

}  // namespace pointseek
