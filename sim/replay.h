// Plays parsed scenario steps on a simulated desktop.
#pragma once

#include <vector>

#include "sim/desktop.h"
#include "sim/scenario.h"

namespace pointseek::sim {

void replay(SimDesktop& desk, const Step& s);
void replay(SimDesktop& desk, const std::vector<Step>& steps);

}  // namespace pointseek::sim
