// The tray icon and its menu: what opens it, the commands it carries, the About box, and
// the browser view's status text.
#include <gmock/gmock.h>

#include "sim/desktop/gbk.h"
#include "tests/shell/tray_program.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Starts each test from a program that has finished starting. The 500 ms let the start-up timer
// 9999 fire, and clearing the trace afterwards leaves only the lines that the test's own actions
// cause.
class TrayMenu : public TrayProgram {
 protected:
  void SetUp() override {
    play("start\nwait 500\n");
    clearTrace();
  }
};

// Sends the mouse messages 0x200 to 0x209 to the icon one by one. Only the releases 0x202 and
// 0x205 open the menu; a press or double click leaves no line in the trace.
TEST_F(TrayMenu, OpensOnAButtonReleaseAndOnNothingElse) {
  struct Case {
    uint32_t mouseMessage;
    bool opens;
  };
  const Case cases[] = {
      {0x200, false},  // move
      {0x201, false}, {0x202, true}, {0x203, false},  // left press, release, double click
      {0x204, false}, {0x205, true}, {0x206, false},  // right
      {0x207, false}, {0x208, false}, {0x209, false},  // middle
  };
  for (const Case& c : cases) {
    clearTrace();
    sim.trayMessage(c.mouseMessage);
    if (c.opens) {
      // The frame comes to the foreground before the menu opens. Windows needs this order for a
      // tray menu to close when the user clicks elsewhere.
      EXPECT_THAT(trace(), ElementsAre("foreground frame", "menu open 151")) << std::hex << c.mouseMessage;
      // Closes the menu without a choice, so that the next message does not meet one that is still
      // open.
      play("menu none\n");
    } else {
      EXPECT_THAT(trace(), IsEmpty()) << std::hex << c.mouseMessage;
    }
  }
  EXPECT_EQ(sim.desktop().foreground(), frame());
}

TEST_F(TrayMenu, BeginsWithTheFourSettingsItemsEachNamedAfterItsDialog) {
  const ui::MenuDesc* menu = sim.resources().menu(151);
  ASSERT_NE(menu, nullptr);
  ASSERT_GE(menu->items.size(), 5u);
  // Pairs each menu command with the number of the dialog whose title its label must repeat, in
  // the order the items appear. Renaming a dialog therefore means renaming its menu item too.
  const std::pair<int, int> commandAndDialog[] = {{32780, 152}, {32791, 160}, {32794, 163}, {32793, 161}};
  for (size_t i = 0; i < 4; ++i) {
    const auto [command, dialog] = commandAndDialog[i];
    EXPECT_EQ(menu->items[i].command, command) << i;
    const ui::DialogDesc* d = sim.resources().dialog(dialog);
    ASSERT_NE(d, nullptr) << dialog;
    EXPECT_STREQ(menu->items[i].label, d->title) << command;
  }
  EXPECT_EQ(menu->items[4].command, 32801) << "the programs left alone below them";
  EXPECT_EQ(std::string(menu->items[4].label), std::string(sim.resources().dialog(164)->title) + "…");
  EXPECT_EQ(menu->items[5].command, 32802) << "then the diagnostic log";
  EXPECT_EQ(menu->items[6].command, 0) << "a separator after them";
}

TEST_F(TrayMenu, EndsWithPauseBetweenSeparatorsAndExit) {
  const ui::MenuDesc* menu = sim.resources().menu(151);
  ASSERT_NE(menu, nullptr);
  const auto items = menu->items;
  ASSERT_GE(items.size(), 4u);
  // Positions count back from the end, so items added higher up do not disturb this test. The
  // check for at least four items keeps the unsigned `n - 4` from wrapping round.
  const size_t n = items.size();
  EXPECT_EQ(items[n - 4].command, 0);
  EXPECT_EQ(items[n - 3].command, 32800);
  EXPECT_STREQ(items[n - 3].label, "暂停 PointSeek");
  EXPECT_EQ(items[n - 2].command, 0);
  EXPECT_EQ(items[n - 1].command, 57665);
}

TEST_F(TrayMenu, StaysOpenUntilTheUserChooses) {
  // Two seconds pass without a choice, to show that no time limit closes the menu.
  play("tray right\nwait 2000\n");
  EXPECT_THAT(lines("menu open"), ElementsAre("menu open 151"));
  clearTrace();
  play("menu 99\n");  // not an item of the menu
  EXPECT_THAT(trace(), ElementsAre("# menu 151 has no item 99; it stays open"));
  clearTrace();
  play("menu none\n");
  EXPECT_THAT(trace(), IsEmpty());
  // The first "none" closed the menu silently; the second finds nothing to close, which proves
  // that the first one worked.
  play("menu none\n");
  EXPECT_THAT(trace(), ElementsAre("# no menu is open"));
}

TEST_F(TrayMenu, OpensTheHomePageAndTheReadme) {
  struct Case {
    const char* command;
    std::string launch;
  };
  const Case cases[] = {
      {"32781", HomePageAddress},
      {"32782", "readme.txt"},
  };
  for (const Case& c : cases) {
    // The shell keeps its own record of launches apart from the trace, so both are emptied before
    // each case. Otherwise the second case would also find the home page.
    sim.shell().clear();
    clearTrace();
    play(std::string("tray left\nmenu ") + c.command + "\n");
    EXPECT_THAT(lines("launch "), ElementsAre("launch \"" + c.launch + "\"")) << c.command;
    EXPECT_THAT(sim.shell().launches(), ElementsAre(Launch{frame(), c.launch})) << c.command;
  }
}

TEST_F(TrayMenu, WithoutAProgramForTextFilesTheReadmeOpensInNotepad) {
  // Each case on a desktop of its own: what the shell cannot open, and what is launched.
  struct Case {
    const char* unassociated;  // scenario lines
    std::vector<Launch> launches;
  };
  // The owner 0 only holds the place: the frame's window is not known until the case has run, and
  // is filled in below.
  const Launch readme{0, "readme.txt"};
  const Launch notepad{0, "notepad.exe", "\"readme.txt\""};
  // The shell records failed attempts too, here with 31 as the last field. A readme that cannot be
  // opened is thus followed by a second launch, Notepad with the quoted file name. The ".TXT" case
  // also shows that the extension matches whatever its case.
  const Case cases[] = {
      {"", {readme}},
      {"unassociated .htm\n", {readme}},
      {"unassociated .TXT\n", {{0, "readme.txt", "", 31}, notepad}},
      // Notepad cannot run either: nothing more is tried, and nothing is shown.
      {"unassociated .txt\nunassociated .exe\n", {{0, "readme.txt", "", 31}, {0, "notepad.exe", "\"readme.txt\"", 31}}},
  };
  for (const Case& c : cases) {
    Simulation fresh;
    const std::string text = std::string(c.unassociated) + "start\nwait 500\ntray left\nmenu 32782\n";
    const Scenario s = parseScenario(text);
    ASSERT_TRUE(s.ok()) << text;
    replay(fresh, s.steps);
    const WindowId frameWindow = fresh.desktop().window("frame");
    std::vector<Launch> expected = c.launches;
    // Each attempt, the failed ones included, has to name the frame as its owner.
    for (Launch& l : expected) l.owner = frameWindow;
    EXPECT_EQ(fresh.shell().launches(), expected) << c.unassociated;
    const auto& t = fresh.desktop().trace();
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& l) { return l.rfind("messagebox", 0) == 0; }), 0)
        << c.unassociated;
    EXPECT_EQ(fresh.desktop().window("messagebox"), 0) << c.unassociated;
  }
}

TEST_F(TrayMenu, AboutOpensItsDialogUntilItIsClosed) {
  // Both answers must close the box, and the trace line records which one was given.
  for (const char* answer : {"ok", "cancel"}) {
    clearTrace();
    play("tray left\nmenu 57664\n");
    EXPECT_THAT(lines("dialog "), ElementsAre("dialog open 100"));
    const WindowId about = sim.desktop().window("about");
    ASSERT_NE(about, 0);
    EXPECT_EQ(sim.desktop().className(about), "#32770");
    // Window texts are held in GBK while this source is UTF-8, so the expected title is converted
    // before it is compared.
    EXPECT_EQ(sim.desktop().title(about), *utf8ToGbk("关于 PointSeek"));
    EXPECT_TRUE(sim.desktop().isShown(about));
    SimWindowSystem& ws = sim.program()->windows();
    EXPECT_EQ(ws.controlText(ws.control(about, 1)), *utf8ToGbk("确定"));
    play("wait 100\n");
    EXPECT_NE(sim.desktop().window("about"), 0) << "a modal dialog waits for the user";
    play(std::string(answer) + "\n");
    EXPECT_THAT(lines("dialog "), ElementsAre("dialog open 100", std::string("dialog close 100 ") + answer));
    EXPECT_EQ(sim.desktop().window("about"), 0);
  }
  // Closing the box ends only the dialog; the main frame is still there after both rounds.
  EXPECT_NE(mainFrame(), nullptr) << "the program goes on";
}

// The modal dialog must not hold up the frame's own timers. Finding timer 1019 is not enough, so
// its first firing also has to come after the dialog opened.
TEST_F(TrayMenu, TheFramesTimersKeepFiringWhileAboutIsOpen) {
  play("tray left\nmenu 57664\nwait 6000\n");
  EXPECT_TRUE(has("timer fire frame 1019"));
  EXPECT_LT(indexOf("dialog open 100"), indexOf("timer fire frame 1019"));
  play("ok\n");
}

TEST_F(TrayMenu, ExitEndsTheProgram) {
  exitThroughTrayMenu();
  EXPECT_TRUE(has("exit"));
  EXPECT_TRUE(sim.programs().empty());
}

TEST_F(TrayMenu, TheViewRemembersTheStatusTextOfItsPage) {
  ASSERT_NE(view(), nullptr);
  play("status \"http://www.example.com/新闻\"\n");
  // Only the Chinese part needs converting, as the ASCII address has the same bytes in GBK and
  // UTF-8.
  EXPECT_EQ(view()->m_strStatus, "http://www.example.com/" + *utf8ToGbk("新闻"));
  // An empty status replaces the remembered text; the view does not hold on to the last address.
  play("status \"\"\n");
  EXPECT_EQ(view()->m_strStatus, "");
}

}  // namespace
}  // namespace pointseek::sim::testing
