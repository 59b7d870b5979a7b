// Starting the tray program: what it creates, what it tells the hook library, where it
// parks its frame, and how a second copy is turned away.
#include <gmock/gmock.h>

#include "tests/shell/tray_program.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using StartUp = TrayProgram;

TEST_F(StartUp, FirstStartCreatesTheSettingsKeyAndPushesTheDefaults) {
  EXPECT_FALSE(sim.registry().keyExists(ui::RegistryRoot::CurrentUser, SettingsKeyPath));
  play("start\n");
  EXPECT_TRUE(sim.registry().keyExists(ui::RegistryRoot::CurrentUser, SettingsKeyPath));
  EXPECT_THAT(sim.registry().valueNames(ui::RegistryRoot::CurrentUser, SettingsKeyPath), IsEmpty())
      << "nothing is written before the program ends";
  // The frame's corner measures first, then the settings as they are loaded.
  EXPECT_THAT(lines("hook 10 "),
              ElementsAre("hook 10 203 100", "hook 10 204 26", "hook 10 1 2", "hook 10 2 1", "hook 10 3 1",
                          "hook 10 4 1", "hook 10 11 0", "hook 10 100 0", "hook 10 101 1", "hook 10 102 1",
                          "hook 10 110 5", "hook 10 111 100", "hook 10 301 1", "hook 10 302 1", "hook 10 303 1",
                          "hook 10 304 1", "hook 10 305 1", "hook 10 306 1"));
  // The hooks are installed before anything is pushed.
  EXPECT_EQ(trace().front(), "hook 1 0 0");
  EXPECT_LT(indexOf("hook 1 0 0"), indexOf("hook 10 203 100"));
}

TEST_F(StartUp, TheHookLibraryReportsToTheFrame) {
  play("start\n");
  EXPECT_EQ(sim.desktop().shared().mainWindow.window(), frame());
  EXPECT_THAT(sim.desktop().hookChain(HookKind::Mouse), ::testing::SizeIs(1));
  EXPECT_THAT(sim.desktop().hookChain(HookKind::Keyboard), ::testing::SizeIs(1));
  EXPECT_THAT(sim.desktop().hookChain(HookKind::Message), ::testing::IsEmpty()) << "no browser seen yet";
  EXPECT_EQ(sim.desktop().className(frame()), MainFrameClass);
}

TEST_F(StartUp, PushesTheTaskbarHeightFromTheTaskbarWindow) {
  struct Case {
    const char* desktop;
    const char* expected;
  };
  const Case cases[] = {
      {"screen 1920 1080\nwindow taskbar Shell_TrayWnd rect=0,1000,1920,1080\n", "hook 10 204 80"},
      {"screen 1920 1080\n", "hook 10 204 26"},
      {"window taskbar Shell_TrayWnd rect=0,738,1024,768\n", "hook 10 204 30"},
      // A taskbar window with an empty rectangle, as Wine's hidden one, or one docked at the
      // top or a side: no taskbar along the bottom.
      {"window taskbar Shell_TrayWnd\n", "hook 10 204 26"},
      {"window taskbar Shell_TrayWnd rect=0,0,1024,30\n", "hook 10 204 26"},
      {"window taskbar Shell_TrayWnd rect=0,0,60,768\n", "hook 10 204 26"},
      {"window taskbar Shell_TrayWnd rect=0,384,1024,768\n", "hook 10 204 26"},
      {"window taskbar Shell_TrayWnd rect=0,385,1024,768\n", "hook 10 204 383"},
      // The class is matched whatever its case; other classes do not count.
      {"window taskbar shell_traywnd rect=0,700,1024,768\n", "hook 10 204 68"},
      {"window other Shell_TrayWndX rect=0,700,1024,768\n", "hook 10 204 26"},
  };
  for (const Case& c : cases) {
    Simulation fresh;
    const Scenario s = parseScenario(std::string(c.desktop) + "start\n");
    ASSERT_TRUE(s.ok()) << c.desktop;
    replay(fresh, s.steps);
    std::vector<std::string> pushed;
    for (const std::string& l : fresh.desktop().trace())
      if (l.rfind("hook 10 204 ", 0) == 0) pushed.push_back(l);
    EXPECT_THAT(pushed, ElementsAre(c.expected)) << c.desktop;
  }
}

TEST_F(StartUp, ParksTheFrameOffScreenAsATopmostToolWindow) {
  play("start\n");
  const WindowId f = frame();
  ASSERT_NE(f, 0);
  EXPECT_EQ(sim.desktop().rect(f), (Rect{-100, -100, -90, -90}));
  EXPECT_TRUE(sim.desktop().isTopmost(f));
  SimWindowSystem& ws = sim.program()->windows();
  EXPECT_EQ(ws.style(f) & (ui::ws::Caption | ui::ws::Border | ui::ws::ThickFrame), 0u);
  EXPECT_EQ(ws.exStyle(f) & (ui::wsex::AppWindow | ui::wsex::ClientEdge), 0u);
  EXPECT_NE(ws.exStyle(f) & ui::wsex::ToolWindow, 0u);
  EXPECT_FALSE(ws.hasMenu(f));
  // Placed with a show, hidden at the end of its creation, shown again by the start-up, and
  // never anywhere but off the screen.
  std::vector<std::string> seen;
  for (const std::string& l : trace())
    if (l.rfind("place frame", 0) == 0 || l == "show frame" || l == "hide frame") seen.push_back(l);
  EXPECT_THAT(seen, ElementsAre("place frame -100 -100 10 10 topmost", "show frame", "hide frame", "show frame"));
  EXPECT_TRUE(sim.desktop().isShown(f));
}

TEST_F(StartUp, AddsTheTrayIconWithItsTip) {
  play("start\n");
  EXPECT_THAT(lines("tray "), ElementsAre("tray add 128 \"PointSeek Ver 3.20 Beta1\""));
  ASSERT_EQ(sim.trayIcons().size(), 1u);
  EXPECT_EQ(sim.trayIcons()[0].owner, frame());
  EXPECT_EQ(sim.trayIcons()[0].callbackMessage, TrayNotifyMessage);
  EXPECT_EQ(sim.trayIcons()[0].iconResource, 128);
}

TEST_F(StartUp, FinishesHalfASecondLaterWithTimer9999) {
  play("start\n");
  EXPECT_EQ(trace()[indexOf("hide frame") + 1], "timer set frame 9999 500");
  clearTrace();
  play("wait 499\n");
  EXPECT_THAT(trace(), IsEmpty());
  play("wait 1\n");
  ASSERT_GE(trace().size(), 2u);
  EXPECT_EQ(trace()[0], "timer fire frame 9999");
  EXPECT_EQ(trace()[1], "timer kill frame 9999");
  clearTrace();
  play("wait 1000\n");
  EXPECT_THAT(lines("timer fire frame 9999"), IsEmpty()) << "it runs once";
}

TEST_F(StartUp, ASecondCopyShowsItsMessageAndEndsWhileTheFirstRuns) {
  play("start\n");
  const WindowId first = frame();
  clearTrace();
  play("start\n");
  // Turned away before it creates anything: no hook, no window, no tray icon, no registry.
  EXPECT_THAT(trace(), ElementsAre("messagebox \"注意\" \"PointSeek已经运行\""));
  EXPECT_EQ(sim.programs().size(), 2u) << "the box waits for the user";
  clearTrace();
  play("ok\n");
  EXPECT_THAT(trace(), ElementsAre("exit"));
  ASSERT_EQ(sim.programs().size(), 1u);
  EXPECT_EQ(sim.program()->exitCode(), 0);
  EXPECT_EQ(frame(), first);
  EXPECT_EQ(sim.trayIcons().size(), 1u);
  EXPECT_EQ(sim.desktop().shared().mainWindow.window(), first);

  // The first copy still answers its tray icon.
  clearTrace();
  play("tray left\n");
  EXPECT_THAT(trace(), ElementsAre("foreground frame", "menu open 151"));
}

TEST_F(StartUp, TheSecondCopysBoxGivesOkWhicheverWayItIsClosed) {
  play("start\nstart\ncancel\n");
  EXPECT_TRUE(has("exit"));
  EXPECT_EQ(sim.programs().size(), 1u);
}

TEST_F(StartUp, StartsNormallyAgainOnceTheFirstCopyHasEnded) {
  play("start\n");
  exitThroughTrayMenu();
  ASSERT_TRUE(sim.programs().empty());
  clearTrace();
  play("start\n");
  EXPECT_THAT(lines("messagebox"), IsEmpty());
  EXPECT_EQ(trace().front(), "hook 1 0 0");
  EXPECT_NE(frame(), 0);
}

TEST_F(StartUp, TheViewHoldsNoPageUntilTheProviderIsApplied) {
  play("start\n");
  EXPECT_THAT(lines("navigate "), IsEmpty());
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->m_strStatus, "");
}

// The control comes once the message loop runs, not inside the frame's creation; it is
// there, blank, before the start page is sent to it.
TEST_F(StartUp, TheBrowserControlIsThereOnceStartUpHasRunAndGetsTheStartPageLater) {
  play("start\nstatus \"http://link.test/\"\n");
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->m_strStatus, "http://link.test/") << "no control took the page's status";
  EXPECT_FALSE(has("# no browser to report a status text"));
  EXPECT_THAT(lines("navigate "), IsEmpty());
  play("wait 500\n");
  EXPECT_THAT(lines("navigate "), ElementsAre("navigate \"https://www.baidu.com/\""));
}

}  // namespace
}  // namespace pointseek::sim::testing
