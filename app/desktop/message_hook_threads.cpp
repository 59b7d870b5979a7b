#include "app/desktop/message_hook_threads.h"

#include <algorithm>

#include "app/desktop/browser_identification.h"
#include "app/desktop/browser_programs.h"
#include "hooklib/protocol.h"

namespace pointseek::desktop {
namespace {

// Deep enough for any browser's window tree; a parent chain that loops ends here too.
constexpr int MaxAncestors = 32;

ui::WindowId topLevelOf(ui::Desktop& desktop, ui::WindowId w) {
  for (int i = 0; i < MaxAncestors; ++i) {
    const ui::WindowId p = desktop.parent(w);
    if (p == 0) return w;
    w = p;
  }
  return w;
}

}  // namespace

bool MessageHookThreads::hooked(ui::Processes::ThreadId thread) const {
  return std::any_of(hooked_.begin(), hooked_.end(), [thread](const Entry& e) { return e.thread == thread; });
}

// Internet Explorer's page windows live in a tab process of their own, under the frame's
// tab window: the page tells by its own class, or by its top-level window's.
bool MessageHookThreads::isBrowserWindow(ui::WindowId w) {
  if (IsBrowserOnlyClass(desktop_.className(w))) return true;
  const ui::WindowId top = topLevelOf(desktop_, w);
  if (top != w && IsBrowserOnlyClass(desktop_.className(top))) return true;
  return browserEngineOf(programs_.programOf(w)).has_value();
}

void MessageHookThreads::seen(ui::WindowId w) {
  const ui::Processes::ThreadId thread = processes_.threadOf(w);
  if (thread == 0) return;
  const ui::ProcessId process = processes_.processOf(w);
  const auto known = std::find_if(hooked_.begin(), hooked_.end(), [thread](const Entry& e) { return e.thread == thread; });
  if (known != hooked_.end() && known->process == process) return;
  if (!isBrowserWindow(w)) return;
  // Asked again, the library drops the thread's entry first and keeps it only if the hook
  // goes in: the two tables stay alike.
  if (known != hooked_.end()) hooked_.erase(known);
  if (!hookThread_(thread)) return;
  // The library makes room the same way: the oldest thread gives way.
  if (hooked_.size() == static_cast<size_t>(protocol::HookedThreadCapacity)) hooked_.erase(hooked_.begin());
  hooked_.push_back(Entry{thread, process});
}

}  // namespace pointseek::desktop
