// Other programs' processes, as far as the program tells browsers apart by them: which
// process a window belongs to and which program file it runs. Each has a Win32 adapter
// (app/win32) and a simulator adapter (sim/host).
#pragma once

#include <cstdint>
#include <string>

#include "app/ui/geometry.h"

namespace pointseek::ui {

using ProcessId = uint32_t;         // 0: none
using ProcessHandle = std::intptr_t;  // 0: not open

class Processes {
 public:
  virtual ~Processes() = default;
  // The process that made the window; 0 for a null or vanished window.
  virtual ProcessId processOf(WindowId w) = 0;
  // The thread that made the window, which retrieves its messages; 0 for a null or
  // vanished window.
  using ThreadId = uint32_t;
  virtual ThreadId threadOf(WindowId w) = 0;
  // Opens the process for queries. While it is open the system gives its id to no other
  // process, so an open handle keeps an id meaning the same program. 0 when it cannot be
  // opened (ended, or not ours to ask).
  virtual ProcessHandle open(ProcessId pid) = 0;
  virtual bool hasEnded(ProcessHandle p) = 0;
  // The file name part of the process's program file ("chrome.exe"), ANSI bytes; empty
  // when the system does not say.
  virtual std::string programFile(ProcessHandle p) = 0;
  virtual void close(ProcessHandle p) = 0;
  // Whether the process runs with higher rights than ours: the system drops the input we
  // synthesise into its windows. True when its token cannot be opened for queries, or it is
  // elevated while we are not.
  virtual bool runsAbove(ProcessHandle p) = 0;

  // The program file of the window's process, asked afresh; empty on any failure.
  std::string programOf(WindowId w) {
    const ProcessHandle p = open(processOf(w));
    if (p == 0) return {};
    std::string name = programFile(p);
    close(p);
    return name;
  }
};

}  // namespace pointseek::ui
