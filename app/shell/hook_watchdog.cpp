#include "app/shell/hook_watchdog.h"

#include "hooklib/protocol.h"

namespace pointseek {

bool HookWatchdog::check(ui::WindowId frame) {
  const std::optional<uint32_t> last = input_.lastInputTime();
  if (!last || last == checkedUpTo_) return false;
  const auto seen = static_cast<uint32_t>(hooks_.installHook(frame, protocol::cmd::LastInputSeen, 0, 0));
  // Ticks wrap after 49.7 days: compare by difference.
  const bool missed = static_cast<int32_t>(*last - seen) > StampToleranceMs;
  checkedUpTo_ = last;
  if (missed) {
    hooks_.installHook(frame, protocol::cmd::Hook, 0, 0);
    // The library releases the buttons it held before the new hooks are in: input of its
    // own that they could not see.
    installed();
  }
  return missed;
}

}  // namespace pointseek
