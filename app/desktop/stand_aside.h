// Whether the hooks stand aside for the window in front: a program the user excluded (its
// program file in the list), a full-screen program, game or presentation (as the shell
// reports it), or a window of higher rights than ours, into which the system drops our
// synthesised input. Decided on each foreground change and pushed to the library as one
// flag (option 400) when it changes, so the hook procedures look nothing up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop/decision_log.h"
#include "app/desktop/program_cache.h"
#include "app/ui/ports.h"
#include "app/ui/shell.h"

namespace pointseek::desktop {

// The names of a ";"-separated list, without the spaces around them; empty ones skipped.
std::vector<std::string> programNames(std::string_view list);
// Whether the list names the program, ASCII case ignored (as the system compares file names).
bool listNames(std::string_view list, std::string_view program);
// Whether the shell's state is one the hooks stand aside for.
bool fullScreenState(int userNotificationState);

class StandAside {
 public:
  using Push = std::function<void(int32_t aside)>;
  // `excluded`: the live list (Option_ExcludedPrograms), read at each decision.
  StandAside(ProgramCache& programs, ui::Desktop& desktop, ui::Shell& shell, const std::string& excluded,
             DecisionLog& log, Push push)
      : programs_(programs), desktop_(desktop), shell_(shell), excluded_(excluded), log_(log), push_(std::move(push)) {}

  // The window in front changed, or is the one in front at start.
  void onForeground(WindowId w);
  // The same window again: the list changed.
  void decideAgain() { onForeground(window_); }
  // While the window stays, a full-screen state may come or go; never inside a hook.
  void recheckFullScreen();
  bool aside() const { return aside_; }

 private:
  enum class Reason { None, Excluded, Elevated, FullScreen };
  void apply(Reason r, const ProgramCache::Program& p);
  void noteOnce(Reason r, const ProgramCache::Program& p);

  ProgramCache& programs_;
  ui::Desktop& desktop_;
  ui::Shell& shell_;
  const std::string& excluded_;
  DecisionLog& log_;
  Push push_;
  WindowId window_ = 0;
  Reason reason_ = Reason::None;
  bool aside_ = false;  // as the library was last told; it starts acting
  std::vector<WindowId> elevatedNoted_;  // the last few, said once each
};

}  // namespace pointseek::desktop
