// Scenario verbs that set up the simulated system beyond its screen's size (the display's
// scale, the ANSI code page), parsed apart from the verb table in scenario.cpp.
#pragma once

#include "sim/scenario/scenario.h"
#include "sim/scenario/verb_args.h"

namespace pointseek::sim::parse {

// dpi N: the primary display's dots per inch for programs started from then on.
StepAction parseDpi(const Args& a);
// codepage N: the system's ANSI code page (936, 1252, 65001, …) for programs started from
// then on.
StepAction parseCodePage(const Args& a);

}  // namespace pointseek::sim::parse
