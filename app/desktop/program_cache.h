// The program files of other windows' processes, remembered per process for as long as the
// process runs. Each entry keeps its process open: the system gives an open process's id to
// no other process, so while the entry lives its id cannot come to mean another program, and
// a reading costs only the window's process id and a look whether the process has ended.
// An ended process's entry goes at its next reading, and with the others' when a new
// process is asked about and the cache is full.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/ui/processes.h"

namespace pointseek::desktop {

class ProgramCache {
 public:
  static constexpr size_t Capacity = 32;

  explicit ProgramCache(ui::Processes& processes) : processes_(processes) {}
  ~ProgramCache() { clear(); }
  ProgramCache(const ProgramCache&) = delete;
  ProgramCache& operator=(const ProgramCache&) = delete;

  // The file name part of the program file of the window's process ("chrome.exe"); empty
  // when the window or the process is gone or the system does not say.
  std::string programOf(WindowId w) { return lookUp(w).program; }
  struct Program {
    std::string program;      // as programOf says
    bool runsAbove = false;   // the process has higher rights than ours (ui::Processes)
  };
  // Both from one lookup; the rights are asked once per process, which keeps them.
  Program lookUp(WindowId w);
  void clear();  // closes every kept process
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    ui::ProcessId pid = 0;
    ui::ProcessHandle handle = 0;
    std::string program;
    bool runsAbove = false;
  };
  void drop(size_t i);
  void makeRoom();

  ui::Processes& processes_;
  std::vector<Entry> entries_;  // oldest first
};

}  // namespace pointseek::desktop
