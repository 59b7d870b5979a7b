// The hook core's host port over the real Win32 API.
#pragma once

#include <windows.h>

#include "hooklib/host.h"

namespace pointseek {

inline HWND toHwnd(WindowId w) { return reinterpret_cast<HWND>(w); }
inline WindowId toWindowId(HWND h) { return reinterpret_cast<WindowId>(h); }

struct HookProcedures {
  HOOKPROC keyboard;
  HOOKPROC mouse;
  HOOKPROC message;
};

class Win32HookHost final : public HookHost {
 public:
  // `module` is read at each install: the entry point keeps it current for this process.
  constexpr Win32HookHost(const HINSTANCE& module, HookProcedures procs)
      : module_(module), procs_(procs) {}

  void postEvent(WindowId target, int32_t code, std::intptr_t arg) override;
  void postMessage(WindowId target, uint32_t message, std::intptr_t wParam,
                   std::intptr_t lParam) override;
  void mouseButton(uint32_t flags) override;
  void key(uint8_t vk, bool up) override;
  void setCursor(Point p) override;
  Point cursor() override;
  void sleep(int ms) override;
  WindowId foreground() override;
  bool className(WindowId w, char (&buffer)[ClassNameCapacity]) override;
  WindowId parent(WindowId w) override;
  WindowId windowFromPoint(Point p) override;
  int32_t screenHeight() override;
  uint32_t now() override;
  uint32_t doubleClickTime() override;
  HookHandle installHook(HookKind kind, uint32_t thread) override;
  bool removeHook(HookHandle handle) override;

 private:
  const HINSTANCE& module_;
  HookProcedures procs_;
};

}  // namespace pointseek
