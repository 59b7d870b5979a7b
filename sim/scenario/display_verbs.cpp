#include "sim/scenario/display_verbs.h"

namespace pointseek::sim::parse {

// From 100 % to 500 %, the scales the system offers.
StepAction parseDpi(const Args& a) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::Dpi{a.number(0, "dpi", 96, 480)};
}

}  // namespace pointseek::sim::parse
