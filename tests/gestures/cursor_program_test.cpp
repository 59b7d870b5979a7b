// The prompt cursors in the running tray program: saved at start-up before anything is
// replaced, the wait prompt during the start-up freeze, and the desktop's own cursors back
// when the program ends.
#include <gmock/gmock.h>

#include "app/shell/web_pane_app.h"
#include "tests/desktop/cursor_log.h"
#include "tests/shell/tray_program.h"

namespace pointseek::sim::testing {
namespace {

using Image = SimCursors::Image;
constexpr int Shapes[] = {32512, 32513, 32514, 32649, 32645, 32644};

class ProgramCursors : public TrayProgram {
 protected:
  // Starts PointSeek with its cursor calls in the trace as "port ..." lines.
  void startLogged() {
    sim.start([this](ui::Platform& p) {
      pointseek::testing::CursorLog cursors(p.cursors, [this](std::string l) { sim.desktop().record("port " + l); });
      ui::Platform logged{p.windows, p.html,    p.registry, p.clipboard, cursors, p.hooks, p.instance,
                          p.process, p.desktop, p.input,    p.shell,     p.codePage, p.files, p.processes, p.accessibility};
      return RunPointSeek(logged);
    });
  }
  bool allShow(Image img) {
    for (int s : Shapes)
      if (sim.cursors().installed(s) != img) return false;
    return true;
  }
  bool standardShapes() {
    for (int s : Shapes)
      if (sim.cursors().installed(s) != Image{false, s}) return false;
    return true;
  }
  // Where the first trace line starting with `prefix` is; the trace's size when none.
  size_t firstStarting(std::string_view prefix) {
    const auto& t = trace();
    for (size_t i = 0; i < t.size(); ++i)
      if (t[i].rfind(prefix, 0) == 0) return i;
    return t.size();
  }
  size_t lastStarting(std::string_view prefix) {
    const auto& t = trace();
    for (size_t i = t.size(); i-- > 0;)
      if (t[i].rfind(prefix, 0) == 0) return i;
    return t.size();
  }
};

TEST_F(ProgramCursors, StartUpSavesTheShapesBeforeReplacingAnyAndShowsTheWaitPrompt) {
  startLogged();
  EXPECT_TRUE(standardShapes());
  play("wait 500\n");
  EXPECT_TRUE(allShow({true, 147}));

  // The user's scheme is reloaded right after the hooks are installed, then the saved
  // copies and the prompts are loaded, and every load comes before the first change.
  EXPECT_EQ(firstStarting("port reload"), indexOf("hook 1 0 0") + 1);
  const size_t firstLoad = firstStarting("port standard 32512");
  EXPECT_EQ(firstLoad, indexOf("hook 1 0 0") + 3);
  EXPECT_LT(lastStarting("port resource 153"), firstStarting("port set"));
  EXPECT_LT(lastStarting("port standard"), firstStarting("port set"));
  EXPECT_LT(indexOf("timer set frame 1019 6000"), indexOf("cursors prompt 147"));
  EXPECT_LT(indexOf("cursors prompt 147"), indexOf("place bar 0 0 1024 28 topmost noactivate"));

  clearTrace();
  play("wait 6000\n");
  EXPECT_TRUE(standardShapes());
  // Six copies and six installs, then the summary line.
  EXPECT_EQ(indexOf("cursors standard"), indexOf("hook 10 209 0") + 6 * 2 + 1);
  EXPECT_EQ(firstStarting("port resource"), trace().size()) << "prompts are loaded once";
}

// How long the program runs before the user ends it: during the start-up freeze, with the
// wait prompt showing, or after it.
class ProgramCursorsAtExit : public ProgramCursors, public ::testing::WithParamInterface<const char*> {};

TEST_P(ProgramCursorsAtExit, TheStandardShapesComeBackAfterTheHooksAreGone) {
  startLogged();
  play(GetParam());
  clearTrace();
  exitThroughTrayMenu();
  EXPECT_TRUE(standardShapes());
  // Six fresh copies of the saved shapes, after the hooks are removed and before the tray
  // icon goes.
  const size_t unhook = indexOf("hook 0 0 0");
  ASSERT_LT(unhook, trace().size());
  EXPECT_GT(firstStarting("port copy"), unhook);
  EXPECT_EQ(indexOf("cursors standard"), unhook + 6 * 2 + 1);
  EXPECT_EQ(indexOf("tray remove 128"), indexOf("cursors standard") + 1);
}

INSTANTIATE_TEST_SUITE_P(DuringAndAfterTheFreeze, ProgramCursorsAtExit,
                         ::testing::Values("wait 500\n", "wait 500\nwait 6000\n", ""),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Named after the time the program has run when the exit comes.
                           const std::string steps = info.param;
                           int ms = 0;
                           for (size_t at = steps.find("wait "); at != std::string::npos; at = steps.find("wait ", at + 1))
                             ms += std::stoi(steps.substr(at + 5));
                           return "ExitAfter" + std::to_string(ms) + "ms";
                         });

TEST_F(ProgramCursors, ExitBringsBackTheUsersOwnShapes) {
  // The user's scheme shows the app-starting cursor as busy.
  sim.cursors().chooseInScheme(32514, 32650);
  startLogged();
  play("wait 500\n");
  EXPECT_EQ(sim.cursors().installed(32514), (Image{true, 147}));
  exitThroughTrayMenu();
  EXPECT_EQ(sim.cursors().installed(32514), (Image{false, 32650}));
  EXPECT_EQ(sim.cursors().installed(32512), (Image{false, 32512}));
}

TEST_F(ProgramCursors, APromptLeftByAKilledCopyIsNeverTakenForTheStandardShapes) {
  // A copy that was killed mid-gesture left its word-search prompt on every shape.
  SimCursors& desk = sim.cursors();
  for (const int shape : SimCursors::ReplacedShapes)
    desk.setSystemCursor(desk.copy(desk.loadResource(146)), shape);
  sim.cursors().chooseInScheme(32514, 32650);
  startLogged();
  play("wait 500\n");
  exitThroughTrayMenu();
  for (const int shape : SimCursors::ReplacedShapes)
    EXPECT_EQ(sim.cursors().installed(shape), (Image{false, shape == 32514 ? 32650 : shape})) << shape;
}

}  // namespace
}  // namespace pointseek::sim::testing
