// PointSeek on the simulated desktop, with short ways to play scenario lines and read the
// trace, the registry and the program's own objects.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/main_frame.h"
#include "app/shell/settings_store.h"
#include "app/shell/web_pane_view.h"
#include "sim/host/program.h"
#include "sim/host/simulation.h"
#include "sim/scenario/replay.h"
#include "sim/scenario/scenario.h"

namespace pointseek::sim::testing {

class TrayProgram : public ::testing::Test {
 protected:
  // Scenario lines, played as pointseek-sim plays them.
  void play(std::string_view text) {
    const Scenario s = parseScenario(text);
    ASSERT_TRUE(s.ok()) << s.error->line << ": " << s.error->message;
    replay(sim, s.steps);
  }
  void exitThroughTrayMenu() { play("tray left\nmenu 57665\n"); }

  const std::vector<std::string>& trace() { return sim.desktop().trace(); }
  void clearTrace() { sim.desktop().clearTrace(); }
  // Trace lines that start with `prefix`, in order.
  std::vector<std::string> lines(std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& l : trace())
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  // Where a line first appears in the trace; the trace's size when it does not.
  size_t indexOf(std::string_view line) {
    const auto& t = trace();
    return static_cast<size_t>(std::find(t.begin(), t.end(), line) - t.begin());
  }
  bool has(std::string_view line) { return indexOf(line) < trace().size(); }

  WindowId frame() { return sim.desktop().window("frame"); }
  CMainFrame* mainFrame() {
    SimProgram* p = sim.program();
    return p ? dynamic_cast<CMainFrame*>(p->object("frame")) : nullptr;
  }
  CWebPaneView* view() {
    CMainFrame* f = mainFrame();
    return f ? dynamic_cast<CWebPaneView*>(f->activeView()) : nullptr;
  }
  std::optional<RegistryValue> settingsValue(const std::string& name) {
    return sim.registry().value(ui::RegistryRoot::CurrentUser, SettingsKeyPath, name);
  }
  std::optional<RegistryValue> runValue() {
    return sim.registry().value(ui::RegistryRoot::LocalMachine, RunKeyPath, RunValueName);
  }

  Simulation sim;
};

}  // namespace pointseek::sim::testing
