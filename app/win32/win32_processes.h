// The Win32 adapter of the processes port: GetWindowThreadProcessId, and a process opened
// for limited queries and for waiting on (which is what keeps its id from being reused).
#pragma once

#include "app/ui/processes.h"

namespace pointseek::win32 {

class Win32Processes final : public ui::Processes {
 public:
  ui::ProcessId processOf(ui::WindowId w) override;
  ThreadId threadOf(ui::WindowId w) override;
  ui::ProcessHandle open(ui::ProcessId pid) override;
  bool hasEnded(ui::ProcessHandle p) override;
  std::string programFile(ui::ProcessHandle p) override;
  void close(ui::ProcessHandle p) override;
  bool runsAbove(ui::ProcessHandle p) override;
};

}  // namespace pointseek::win32
