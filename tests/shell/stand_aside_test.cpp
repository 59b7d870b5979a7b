// The programs left alone: the list's reading, the dialog that edits it, and the frame that
// stands aside while one of them (or a full-screen program, or a window of higher rights) is
// in front, acting on none of the events a gesture begun before may still bring.
#include <gmock/gmock.h>

#include "app/desktop/stand_aside.h"
#include "resources/resource_ids.h"
#include "tests/gestures/hook_event_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ProgramList, NamesAreSplitTrimmedAndComparedWithoutAsciiCase) {
  EXPECT_THAT(desktop::programNames(" a.exe ;;b.exe;  ;\tc d.exe"), ElementsAre("a.exe", "b.exe", "c d.exe"));
  EXPECT_THAT(desktop::programNames(""), IsEmpty());
  struct Case {
    const char* list;
    const char* program;
    bool named;
  };
  const Case cases[] = {
      {"putty.exe;cmd.exe", "PuTTY.EXE", true}, {"putty.exe;cmd.exe", "cmd.exe", true},
      {"putty.exe", "putty", false},           {"putty.exe", "xputty.exe", false},
      {"putty.exe;", "", false},               {" Putty.exe ", "putty.exe", true},
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::listNames(c.list, c.program), c.named) << c.list << " / " << c.program;
}

class ExcludedPrograms : public HookEvents {
 protected:
  void open() { play("tray right\nmenu 32801\n"); }
  WindowId control(int id) { return sim.program()->windows().control(sim.desktop().window("excludedprograms"), id); }
  std::vector<std::string> shown() { return sim.program()->windows().listItems(control(res::ExcludedList)); }
  std::string& list() { return state().settings.Option_ExcludedPrograms; }
};

TEST_F(ExcludedPrograms, AddsNamesOnceRemovesTheSelectedOneAndStoresOnOk) {
  begin("registry HKCU Software\\Larkspur\\PointSeekVer3.20 Option_ExcludedPrograms string \"a.exe; b.exe\"\n");
  EXPECT_EQ(list(), "a.exe; b.exe");
  open();
  EXPECT_THAT(shown(), ElementsAre("a.exe", "b.exe"));
  EXPECT_EQ(state().bSettingsDialogOpen, 1);
  play("type 1031 \"  C.exe ;A.EXE\"\npush 1032\n");
  EXPECT_THAT(shown(), ElementsAre("a.exe", "b.exe", "C.exe")) << "a name listed already is not added twice";
  EXPECT_EQ(sim.program()->windows().controlText(control(res::ExcludedName)), "") << "the box is ready for the next";
  play("push 1033\n");
  EXPECT_THAT(shown(), ElementsAre("a.exe", "b.exe", "C.exe")) << "nothing selected, nothing removed";
  play("choose 1030 0\npush 1033\n");
  EXPECT_THAT(shown(), ElementsAre("b.exe", "C.exe"));
  EXPECT_EQ(list(), "a.exe; b.exe") << "nothing changes before OK";
  play("ok\n");
  EXPECT_EQ(list(), "b.exe;C.exe");
  EXPECT_EQ(state().bSettingsDialogOpen, 0);
}

TEST_F(ExcludedPrograms, CancelKeepsTheList) {
  begin();
  const std::string before = list();
  open();
  play("choose 1030 0\npush 1033\ntype 1031 \"x.exe\"\npush 1032\ncancel\n");
  EXPECT_EQ(list(), before);
  EXPECT_EQ(state().bSettingsDialogOpen, 0);
}

TEST_F(ExcludedPrograms, OkDecidesTheWindowInFrontAgainAtOnce) {
  begin("window tool ToolWindow rect=0,0,1024,738 program=tool.exe\nforeground tool\n");
  open();
  // The dialog is up over the tool, which the user brings to the front meanwhile.
  sim.desktop().setForeground(sim.desktop().window("tool"));
  play("type 1031 \"tool.exe\"\npush 1032\n");
  EXPECT_THAT(lines("hook 10 400"), IsEmpty()) << "not in the list yet";
  clearTrace();
  play("ok\n");
  EXPECT_THAT(lines("hook 10 400"), ElementsAre("hook 10 400 1"));
}

TEST_F(ExcludedPrograms, StandingAsideTheFrameActsOnNoGestureEventButPutsTheCursorsBack) {
  begin("window term PuTTY rect=0,0,1024,738 program=putty.exe\nforeground term\n");
  clearTrace();
  // A selection begun before the terminal came in front ends there: its cursor goes back,
  // and no copy is sent to the terminal.
  post(protocol::ev::RightDragSelect);
  post(protocol::ev::RestoreCursor);
  post(protocol::ev::RightDragSelectEnd, 125);
  post(protocol::ev::RightClickPrompt);
  EXPECT_THAT(lines("inject "), IsEmpty());
  EXPECT_THAT(lines("cursors "), ElementsAre("cursors standard"));
  EXPECT_THAT(lines("timer set"), IsEmpty());
}

using Pause = HookEvents;

TEST_F(Pause, KeepsTheHooksOutUntilResumedThenPushesAsAtStart) {
  begin();
  play("tray right\nmenu 32800\n");
  EXPECT_THAT(lines("hook 0 "), ElementsAre("hook 0 0 0"));
  EXPECT_THAT(lines("tray modify"), ElementsAre("tray modify 128 \"PointSeek Ver 3.20 Beta1（已暂停）\""));
  EXPECT_FALSE(sim.program()->windows().isVisible(sim.desktop().window("tip")));
  clearTrace();
  // The user's input, which no hook of ours sees, does not bring them back.
  play("move 300 300\nwait 2100\nmove 310 300\nwait 2100\n");
  EXPECT_THAT(lines("hook 1 "), IsEmpty());
  play("tray right\n");
  EXPECT_THAT(lines("menu open"), ElementsAre("menu open 151 32800 \"继续 PointSeek\""));
  clearTrace();
  play("menu 32800\n");
  const std::vector<std::string> hooks = lines("hook ");
  ASSERT_FALSE(hooks.empty());
  EXPECT_EQ(hooks.front(), "hook 1 0 0");
  for (const char* push : {"hook 10 203 100", "hook 10 306 1", "hook 10 400 0", "hook 10 201 52", "hook 10 202 12"})
    EXPECT_THAT(hooks, ::testing::Contains(push));
  EXPECT_THAT(lines("tray modify"), ElementsAre("tray modify 128 \"PointSeek Ver 3.20 Beta1\""));
  EXPECT_TRUE(sim.program()->windows().isVisible(sim.desktop().window("tip")));
  clearTrace();
  play("tray right\n");
  EXPECT_THAT(lines("menu open"), ElementsAre("menu open 151"));
}

}  // namespace
}  // namespace pointseek::sim::testing
