// PointSeek running on the simulated desktop, past its start-up, with short ways to hand
// its frame an event as the hook library posts it and to read what followed.
#pragma once

#include <string>
#include <string_view>

#include "hooklib/protocol.h"
#include "tests/search_ui/search_ui.h"

namespace pointseek::sim::testing {

class HookEvents : public SearchUi {
 protected:
  // `before`: scenario lines for the desktop the program starts on.
  void begin(std::string_view before = "") {
    startAndSettle(before);
  }
  // The library's event message, as it posts it to the frame, then the program runs.
  void post(int code, std::intptr_t arg = 0) {
    sim.desktop().queueOf(frame())->posted(frame(), protocol::HookEventMessage, code, arg);
    sim.settle();
  }
  // The trace lines of a kind that follow the event, with the event's own work only.
  std::vector<std::string> after(int code, std::intptr_t arg, std::string_view prefix) {
    clearTrace();
    post(code, arg);
    return lines(prefix);
  }
  // Another program's window comes to the front.
  void front(std::string_view label) { sim.desktop().setForeground(sim.desktop().window(label)); }
  std::vector<std::string> hooks() { return lines("hook "); }
  std::vector<std::string> timers() { return lines("timer "); }
  std::vector<std::string> keysInjected() { return lines("inject key"); }
  ProcessState& state() { return dynamic_cast<CWebPaneApp&>(mainFrame()->application()).state(); }
};

}  // namespace pointseek::sim::testing
