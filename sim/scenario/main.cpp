// pointseek-sim [--clock] FILE: replays a scenario on the simulated desktop, with the tray
// program when the scenario starts it, and prints the trace; with --clock each line starts
// with the virtual clock (ms) at which it happened.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "sim/host/simulation.h"
#include "sim/scenario/replay.h"
#include "sim/scenario/scenario.h"

namespace {

constexpr std::streamsize MaxScenarioBytes = 16 << 20;

int usage() {
  std::cerr << "usage: pointseek-sim [--clock] SCENARIO\n"
               "Replays the scenario on the simulated desktop and prints the trace.\n"
               "  --clock  start each line with the virtual clock in milliseconds\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool clock = argc == 3 && std::string(argv[1]) == "--clock";
  if ((argc != 2 && !clock) || std::string(argv[argc - 1]) == "--help") return usage();
  const std::string path = argv[argc - 1];
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "pointseek-sim: cannot read " << path << "\n";
    return 2;
  }
  std::string text(static_cast<size_t>(MaxScenarioBytes) + 1, '\0');
  in.read(text.data(), MaxScenarioBytes + 1);
  text.resize(static_cast<size_t>(in.gcount()));
  if (static_cast<std::streamsize>(text.size()) > MaxScenarioBytes) {
    std::cerr << "pointseek-sim: " << path << " is larger than 16 MiB\n";
    return 2;
  }

  const pointseek::sim::Scenario scenario = pointseek::sim::parseScenario(text);
  if (!scenario.ok()) {
    std::cerr << path << ":" << scenario.error->line << ": " << scenario.error->message << "\n";
    return 2;
  }
  pointseek::sim::Simulation sim;
  sim.setScenarioFolder(std::filesystem::path(path).parent_path());
  pointseek::sim::SimDesktop& desktop = sim.desktop();
  desktop.setTraceSink([clock, &desktop](const std::string& line) {
    if (clock) std::cout << desktop.now() << ' ';
    std::cout << line << '\n';
  });
  pointseek::sim::replay(sim, scenario.steps);
  std::cout.flush();
  return std::cout ? 0 : 1;
}
