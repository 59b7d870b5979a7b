// Plays parsed scenario steps on a simulation. After each step every running program runs
// until it is idle.
#pragma once

#include <vector>

#include "sim/host/simulation.h"
#include "sim/scenario/scenario.h"

namespace pointseek::sim {

void replay(Simulation& sim, const Step& s);
void replay(Simulation& sim, const std::vector<Step>& steps);

}  // namespace pointseek::sim
