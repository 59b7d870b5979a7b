// Which threads the hook library's message hook runs in: those that made windows of known
// browsers, each hooked when one of its windows is first seen (in the foreground, or under
// the pointer), so the library is loaded into no other program.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/program_cache.h"
#include "app/ui/ports.h"
#include "app/ui/processes.h"

namespace pointseek::desktop {

class MessageHookThreads {
 public:
  // Sends cmd::HookThread for a thread id; true when the library installed it.
  using HookThread = std::function<bool(ui::Processes::ThreadId)>;

  MessageHookThreads(ui::Desktop& desktop, ui::Processes& processes, ProgramCache& programs, HookThread hookThread)
      : desktop_(desktop), processes_(processes), programs_(programs), hookThread_(std::move(hookThread)) {}

  // A window came to the foreground or under the pointer: its thread gets the message
  // hook if the window is a browser's and the thread has none yet.
  void seen(ui::WindowId w);
  // The library removed and forgot them all (Unhook). After Hook it installs them again itself.
  void forget() { hooked_.clear(); }
  bool hooked(ui::Processes::ThreadId thread) const;

 private:
  struct Entry {
    ui::Processes::ThreadId thread = 0;
    // An ended thread's id may come back in another process: then it is a new thread.
    ui::ProcessId process = 0;
  };
  bool isBrowserWindow(ui::WindowId w);

  ui::Desktop& desktop_;
  ui::Processes& processes_;
  ProgramCache& programs_;
  HookThread hookThread_;
  std::vector<Entry> hooked_;  // oldest first, as the library keeps them
};

}  // namespace pointseek::desktop
