// Small helpers the hook procedures share.
#pragma once

#include <cstdint>

#include "hooklib/hook_core.h"
#include "hooklib/pixel_scale.h"
#include "hooklib/protocol.h"
#include "hooklib/system_numbers.h"

namespace pointseek::detail {

inline void post(const HookContext& ctx, int32_t code, std::intptr_t arg) {
  ctx.host.postEvent(ctx.shared.mainWindow.window(), code, arg);
}
// An event whose lParam carries nothing: 0.
inline void post(const HookContext& ctx, int32_t code) { post(ctx, code, 0); }

// Differences of two 32-bit values, in 64 bits: callers set the options and the shared
// fields to anything, and a difference of two of them can leave the 32-bit range.
inline int64_t diff(int32_t a, int32_t b) { return int64_t{a} - int64_t{b}; }
inline int64_t absDiff(int32_t a, int32_t b) { return a > b ? diff(a, b) : diff(b, a); }

// One of the library's own distances or strips, given at 96 DPI, on this display: the
// figures grow with the display's density as the system's drag threshold does.
inline int64_t px(const HookShared& s, int32_t px96) { return scalePixels(px96, s.displayDpi.get()); }

// Differences of 4 or less (at 96 DPI) in both directions: still a click.
inline bool within4(const HookShared& s, Point a, Point b) {
  const int64_t slop = px(s, 4);
  return absDiff(a.x, b.x) <= slop && absDiff(a.y, b.y) <= slop;
}

inline void pressKey(const HookContext& ctx, uint8_t vk) {
  ctx.host.key(vk, false);
  ctx.host.key(vk, true);
}

inline void pressCtrlKey(const HookContext& ctx, uint8_t vk) {
  ctx.host.key(sys::vk::Control, false);
  ctx.host.key(vk, false);
  ctx.host.key(vk, true);
  ctx.host.key(sys::vk::Control, true);
}

inline void rememberRightRelease(const HookContext& ctx, Point p) {
  ctx.local.lastRightRelease = p;
  ctx.local.lastRightReleaseTime = ctx.host.now();
  ctx.local.rightReleased = true;
}

// Tick counts wrap around; their unsigned difference is the time between them still.
inline bool withinDoubleClickTime(const HookContext& ctx) {
  const HookLocal& l = ctx.local;
  return l.rightReleased && ctx.host.now() - l.lastRightReleaseTime < ctx.host.doubleClickTime();
}

// Synthesises a left or right button event, keeping count of the presses still to release.
inline void synthesiseButton(const HookContext& ctx, uint32_t flags) {
  using namespace sys::mouseeventf;
  bool* pressed = ctx.local.pressedForApplication;
  if (flags == LeftDown || flags == LeftUp) pressed[0] = flags == LeftDown;
  if (flags == RightDown || flags == RightUp) pressed[1] = flags == RightDown;
  ctx.host.mouseButton(flags);
}

// Synthesises a right-button event that the nested hook call passes on untouched.
inline void injectRight(const HookContext& ctx, uint32_t flags) {
  ctx.shared.injectingInput.set(Injection::Injecting);
  synthesiseButton(ctx, flags);
  ctx.shared.injectingInput.set(Injection::Off);
}

// The message hook for one thread (cmd::HookThread); all of them removed but remembered,
// and installed again, forgetting the threads that have ended (Hook); none (Unhook).
int hookThread(const HookContext& ctx, uint32_t thread);
void removeThreadHooks(const HookContext& ctx);
void rehookThreads(const HookContext& ctx);
void unhookThreads(const HookContext& ctx);
// Every mouse event: reports the window under the pointer when it is another one (looked up
// on a press, and on a move at most every 100 ms).
void watchPointer(const HookContext& ctx, uint32_t message, Point pt);

// Smart-browsing handling of one mouse event (wheel entry excluded).
// Ends smart browsing and tells the tray program (its cursors go back).
void endSmartBrowsing(const HookContext& ctx);
Verdict smartMouse(const HookContext& ctx, uint32_t message, Point pt, int32_t wheelDelta);
// A wheel turn outside smart browsing.
void smartWheelEntry(const HookContext& ctx, Point pt, int32_t wheelDelta);

}  // namespace pointseek::detail
