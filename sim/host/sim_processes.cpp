/*
 * Translates between process ids and the desktop's process numbers, and counts opens less closes.
 */
#include "sim/host/sim_processes.h"

namespace pointseek::sim {
namespace {

// Undoes the numbering of processOf: id 4 gives process 0 and id 12 gives process 2.
int numberOf(ui::ProcessId pid) { return static_cast<int>(pid / 4) - 1; }

}  // namespace

ui::ProcessId SimProcesses::processOf(WindowId w) {
  if (!desk_.isWindow(w)) return 0;
  const int p = desk_.processOf(w);
  return p < 0 ? 0 : static_cast<ui::ProcessId>((p + 1) * 4);
}

// The handle is the process id itself: the desktop has nothing more to hold.
ui::ProcessHandle SimProcesses::open(ui::ProcessId pid) {
  // Zero is a multiple of 4 too, but names no process: numberOf would make it -1.
  if (pid == 0 || pid % 4 != 0 || numberOf(pid) >= desk_.processCount()) return 0;
  ++open_;
  return static_cast<ui::ProcessHandle>(pid);
}

std::string SimProcesses::programFile(ui::ProcessHandle p) {
  return desk_.programFile(numberOf(static_cast<ui::ProcessId>(p)));
}

bool SimProcesses::runsAbove(ui::ProcessHandle p) {
  return desk_.elevated(numberOf(static_cast<ui::ProcessId>(p)));
}

void SimProcesses::close(ui::ProcessHandle p) {
  if (p != 0) --open_;
}

}  // namespace pointseek::sim
