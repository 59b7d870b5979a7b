// Where the program says why it did what it did, for the user who asks: one line per
// decision (a gesture recognised, a window passed over, an address launched). The
// diagnostic log writes the lines to its file while the user has it switched on.
#pragma once

#include <string_view>

namespace pointseek::desktop {

class DecisionLog {
 public:
  virtual ~DecisionLog() = default;
  // Whether lines are kept now: callers that must build a line first ask this before.
  virtual bool keeping() const = 0;
  virtual void note(std::string_view line) = 0;
};

}  // namespace pointseek::desktop
