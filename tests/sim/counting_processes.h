// A processes port that passes everything to another and counts the program lookups that
// reach the system.
#pragma once

#include <string>

#include "app/ui/processes.h"

namespace pointseek::sim {

class CountingProcesses final : public ui::Processes {
 public:
  explicit CountingProcesses(ui::Processes& inner) : inner_(inner) {}
  ui::ProcessId processOf(WindowId w) override { return inner_.processOf(w); }
  ThreadId threadOf(WindowId w) override { return inner_.threadOf(w); }
  ui::ProcessHandle open(ui::ProcessId pid) override { return inner_.open(pid); }
  bool hasEnded(ui::ProcessHandle p) override { return inner_.hasEnded(p); }
  std::string programFile(ui::ProcessHandle p) override {
    ++asked;
    return inner_.programFile(p);
  }
  void close(ui::ProcessHandle p) override { inner_.close(p); }
  bool runsAbove(ui::ProcessHandle p) override { return inner_.runsAbove(p); }
  int asked = 0;

 private:
  ui::Processes& inner_;
};

}  // namespace pointseek::sim
