// Scenario verbs that set up the simulated display beyond its size, parsed apart from the
// verb table in scenario.cpp.
#pragma once

#include "sim/scenario/scenario.h"
#include "sim/scenario/verb_args.h"

namespace pointseek::sim::parse {

// dpi N: the primary display's dots per inch for programs started from then on.
StepAction parseDpi(const Args& a);

}  // namespace pointseek::sim::parse
