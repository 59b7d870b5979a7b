// The message hook per browser thread, and the window under the pointer that tells the tray
// program which threads those are.
#include <cstdint>

#include "hooklib/core_util.h"
#include "hooklib/hook_core.h"
#include "hooklib/protocol.h"
#include "hooklib/system_numbers.h"

namespace pointseek::detail {
namespace {

using namespace protocol;
using namespace sys;

// A move looks at most this often; every button press looks.
constexpr uint32_t PointerLookInterval = 100;

void forgetAt(ThreadHooks& t, int i) {
  for (int j = i + 1; j < t.count; ++j) t.entries[j - 1] = t.entries[j];
  --t.count;
}

bool isPress(uint32_t m) { return m == wm::LButtonDown || m == wm::RButtonDown || m == wm::MButtonDown; }

}  // namespace

int hookThread(const HookContext& ctx, uint32_t thread) {
  if (thread == 0) return Failed;  // 0 would hook the whole desktop
  ThreadHooks& t = ctx.local.threadHooks;
  // Once per thread: a thread asked for again (its id may now name a new thread) gets its
  // hook anew, and becomes the newest.
  for (int i = 0; i < t.count; ++i) {
    if (t.entries[i].thread != thread) continue;
    if (t.entries[i].handle != 0) ctx.host.removeHook(t.entries[i].handle);
    forgetAt(t, i);
    break;
  }
  const HookHandle h = ctx.host.installHook(HookKind::Message, thread);
  if (h == 0) return Failed;  // an ended thread, or one the system will not let us into
  if (t.count == ThreadHooks::Capacity) {
    if (t.entries[0].handle != 0) ctx.host.removeHook(t.entries[0].handle);
    forgetAt(t, 0);
  }
  t.entries[t.count++] = ThreadHooks::Entry{thread, h};
  return Done;
}

void removeThreadHooks(const HookContext& ctx) {
  ThreadHooks& t = ctx.local.threadHooks;
  for (int i = 0; i < t.count; ++i) {
    if (t.entries[i].handle != 0) ctx.host.removeHook(t.entries[i].handle);
    t.entries[i].handle = 0;
  }
}

void rehookThreads(const HookContext& ctx) {
  ThreadHooks& t = ctx.local.threadHooks;
  for (int i = 0; i < t.count;) {
    ThreadHooks::Entry& e = t.entries[i];
    if (e.handle != 0) ctx.host.removeHook(e.handle);
    e.handle = ctx.host.installHook(HookKind::Message, e.thread);
    if (e.handle == 0) forgetAt(t, i);  // the thread has ended
    else ++i;
  }
}

void unhookThreads(const HookContext& ctx) {
  removeThreadHooks(ctx);
  ctx.local.threadHooks.count = 0;
}

void watchPointer(const HookContext& ctx, uint32_t message, Point pt) {
  PointerWatch& w = ctx.local.pointer;
  const uint32_t now = ctx.host.now();
  if (message == wm::MouseMove) {
    if (w.looked && now - w.lastLook < PointerLookInterval) return;
  } else if (!isPress(message)) {
    return;
  }
  w.looked = true;
  w.lastLook = now;
  const WindowId under = ctx.host.windowFromPoint(pt);
  if (under == 0 || under == w.reported) return;
  w.reported = under;
  post(ctx, ev::PointerWindow, under);
}

}  // namespace pointseek::detail
