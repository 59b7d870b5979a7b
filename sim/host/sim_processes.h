// The simulator's adapter of the processes port: the desktop's processes with the program
// files the scenario gave them. A process id is 4 × (the desktop's process number + 1), as
// the system hands out multiples of 4. The simulated desktop's processes never end, so an
// opened process never reports an end and its id never comes to name another.
#pragma once

#include <string>

#include "app/ui/processes.h"
#include "sim/desktop/desktop.h"

namespace pointseek::sim {

class SimProcesses final : public ui::Processes {
 public:
  explicit SimProcesses(const SimDesktop& desk) : desk_(desk) {}
  ui::ProcessId processOf(WindowId w) override;
  ThreadId threadOf(WindowId w) override { return desk_.threadOf(w); }
  ui::ProcessHandle open(ui::ProcessId pid) override;
  bool hasEnded(ui::ProcessHandle) override { return false; }
  std::string programFile(ui::ProcessHandle p) override;
  void close(ui::ProcessHandle p) override;
  // The scenario's `window … elevated`: a process of higher rights than the tray program's.
  bool runsAbove(ui::ProcessHandle p) override;
  int openHandles() const { return open_; }  // for tests: every open is closed

 private:
  const SimDesktop& desk_;
  int open_ = 0;
};

}  // namespace pointseek::sim
