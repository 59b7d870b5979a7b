// Brings the hooks back when the system has dropped them. The system removes a low-level
// hook, without telling anyone, whose thread did not answer within its timeout; ours share
// the program's thread with every pause of its key sequences.
#pragma once

#include <cstdint>
#include <optional>

#include "app/ui/geometry.h"
#include "app/ui/ports.h"

namespace pointseek {

class HookWatchdog {
 public:
  // The slow timer's period: the longest a dropped hook stays gone while the program is idle.
  static constexpr int CheckIntervalMs = 2000;
  // How much later than the last input the hooks saw the system's last input may be and
  // still count as seen. The hooks stamp an input with the tick when they handle it; Wine
  // stamps it when it queues the input after the hooks answered, on its own tick: 0 to 2 ms
  // later for the very same input (measured), and a rehook on that would end a right drag
  // midway. Windows' ticks are 16 ms apart. Input that dropped hooks really missed goes on
  // past this at once.
  static constexpr int StampToleranceMs = 20;

  HookWatchdog(ui::HookLibrary& hooks, ui::Input& input) : hooks_(hooks), input_(input) {}

  // The hooks were (re)installed: input that came before was not theirs to see.
  void installed() { checkedUpTo_ = input_.lastInputTime(); }
  // Installs the hooks again (`InstallHook` Hook) when input came that they did not see;
  // true when it did. With no input since the last look it does not call the library at all.
  bool check(ui::WindowId frame);

 private:
  ui::HookLibrary& hooks_;
  ui::Input& input_;
  std::optional<uint32_t> checkedUpTo_;
};

}  // namespace pointseek
