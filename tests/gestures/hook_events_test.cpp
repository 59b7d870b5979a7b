// The frame's handling of each hook event, told from what the user and the other programs
// see: timers started and stopped, commands sent back, windows placed, keys typed.
#include <gmock/gmock.h>

#include "app/gestures/gestures.h"
#include "app/shell/web_pane_app.h"
#include "sim/browsers/fake_browsers.h"
#include "sim/desktop/gbk.h"
#include "tests/gestures/hook_event_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string gbk(const char* utf8) { return *utf8ToGbk(utf8); }

constexpr const char* Chrome = "window chrome Chrome_WidgetWin_1 title=\"a - Chrome\" rect=0,0,1024,738\n"
                               "window page Chrome_RenderWidgetHostHWND parent=chrome rect=0,60,1024,738\n"
                               "foreground chrome\n";
constexpr const char* Taskbar = "window taskbar Shell_TrayWnd rect=0,738,1024,768\n";

TEST_F(HookEvents, CodesFromTenTo300PassTheCursorStepAndOthersDoNot) {
  begin();
  struct Case {
    int code;
    const char* cursors;  // the cursor line that follows; "" when the shapes stay as they are
  };
  const Case cases[] = {
      {23, "cursors prompt 146"}, {52, "cursors prompt 148"}, {100, "cursors standard"},
      // In the range without a prompt of their own, and outside the range.
      {300, ""}, {201, ""}, {301, ""}, {9, ""}, {5555, ""},
      // The wait prompt of the provider switch shows for its code from anyone.
      {71, "cursors prompt 147"},
  };
  for (const Case& c : cases) {
    post(23);  // a prompt shows, so that a restore would be seen
    const auto cursorLines = after(c.code, 0, "cursors ");
    if (*c.cursors == '\0') {
      EXPECT_THAT(cursorLines, IsEmpty()) << c.code;
    } else {
      EXPECT_THAT(cursorLines, ElementsAre(c.cursors)) << c.code;
    }
    EXPECT_THAT(timers(), IsEmpty()) << c.code;
    EXPECT_THAT(hooks(), IsEmpty()) << c.code;
  }
}

TEST_F(HookEvents, RestoreCursorStopsNoTimer) {
  begin();
  post(protocol::ev::SmartLeftButton, 1);
  EXPECT_THAT(after(protocol::ev::RestoreCursor, 0, "timer "), IsEmpty());
  play("wait 300\n");
  EXPECT_TRUE(has("timer set frame 11 100")) << "the hold went on to its repeat";
}

TEST_F(HookEvents, TheCornerIsConfirmedOnlyAfterThePointerRestedOnAShownTip) {
  begin("registry HKCU Software\\Larkspur\\PointSeekVer3.20 Option_StartWinDelayTime dword 500\n");
  ASSERT_EQ(tip().m_bShown, 1);
  // Every move in the corner restarts the delay.
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(after(protocol::ev::Corner, protocol::corner::Enter, "timer "),
                ElementsAre("timer set frame 1000 500"));
    play("wait 400\n");
  }
  EXPECT_THAT(lines("hook 1000"), IsEmpty());
  EXPECT_EQ(state().g_nCornerSide, 2);
  clearTrace();
  play("wait 100\n");
  EXPECT_THAT(hooks(), ElementsAre("hook 1000 1 0"));
  EXPECT_THAT(timers(), ElementsAre("timer fire frame 1000", "timer kill frame 1000"));
}

TEST_F(HookEvents, OverAHiddenTipTheCornerDoesNothing) {
  begin();
  onProgram([this] { tip().showWindow(ui::Show::Hide); tip().m_bShown = 0; });
  for (const int sub : {protocol::corner::Enter, protocol::corner::EnterTopLeft})
    EXPECT_THAT(after(protocol::ev::Corner, sub, "timer "), IsEmpty()) << sub;
  EXPECT_EQ(state().g_nCornerSide, 0);
}

TEST_F(HookEvents, TheTipGoesBackToTheCornerUsedLast) {
  begin();
  struct Case {
    int32_t side;
    int32_t cornerAfter;  // the tip's m_nCorner
  };
  for (const Case c : {Case{0, 77}, Case{1, 2}, Case{2, 1}}) {
    onProgram([this, c] {
      state().g_nCornerSide = c.side;
      tip().m_nCorner = 77;
    });
    const auto placed = after(protocol::ev::Corner, protocol::corner::TipLeave, "place tip");
    EXPECT_EQ(tip().m_nCorner, c.cornerAfter) << c.side;
    EXPECT_EQ(placed.size(), c.side == 0 ? 0u : 1u) << c.side;
  }
}

struct PlacementCase {
  const char* name;
  const char* desktop;
  std::vector<std::string> places;  // empty: nothing shown
  friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class CornerPlacement : public HookEvents, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(CornerPlacement, TheNavigationLiesBetweenTheTopStripAndTheTaskbar) {
  const PlacementCase& c = GetParam();
  begin(c.desktop);
  onProgram([this] {
    state().g_nCornerSide = 2;
    bar().m_nMode = 3;
  });
  clearTrace();
  post(protocol::ev::Corner, protocol::corner::Confirmed);
  std::vector<std::string> places = lines("place frame");
  for (const std::string& l : lines("place bar")) places.push_back(l);
  EXPECT_THAT(places, ::testing::ElementsAreArray(c.places));
  if (c.places.empty()) {
    EXPECT_THAT(lines("show"), IsEmpty());
    EXPECT_EQ(bar().m_nMode, 3) << "the mode is not changed";
  } else {
    EXPECT_TRUE(sim.desktop().isShown(frame()));
    EXPECT_TRUE(sim.desktop().isShown(barWindow()));
    EXPECT_EQ(bar().m_nMode, bar_mode::CornerNavigation);
    EXPECT_EQ(bar().m_nCurButton, bar().m_nDefaultButton);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Taskbars, CornerPlacement,
    ::testing::Values(
        PlacementCase{"TaskbarAtTheBottom", "screen 1280 1024\nwindow taskbar Shell_TrayWnd rect=0,994,1280,1024\n",
                      {"place frame 0 28 1280 966 topmost", "place bar 0 0 1280 50 topmost"}},
        // A taskbar at the top, or Wine's empty one, lies below the screen for the placement.
        PlacementCase{"TaskbarAtTheTop", "screen 1280 1024\nwindow taskbar Shell_TrayWnd rect=0,0,1280,30\n",
                      {"place frame 0 28 1280 996 topmost", "place bar 0 0 1280 50 topmost"}},
        PlacementCase{"EmptyTaskbar", "screen 1280 1024\nwindow taskbar Shell_TrayWnd\n",
                      {"place frame 0 28 1280 996 topmost", "place bar 0 0 1280 50 topmost"}},
        PlacementCase{"NoTaskbar", "screen 1280 1024\n", {}}),
    ::testing::PrintToStringParamName());

TEST_F(HookEvents, CornerCancelHidesTheNavigationAndResetsTheLibrary) {
  begin(Taskbar);
  onProgram([this] { state().g_nCornerSide = 2; });
  post(protocol::ev::Corner, protocol::corner::Confirmed);
  clearTrace();
  post(protocol::ev::Corner, protocol::corner::Cancel);
  EXPECT_THAT(lines("timer kill frame 1000"), ElementsAre("timer kill frame 1000"));
  EXPECT_LT(indexOf("hide frame"), indexOf("hide bar"));
  EXPECT_LT(indexOf("hide bar"), indexOf("hook 1000 0 0"));
  EXPECT_FALSE(sim.desktop().isShown(frame()));
}

struct RightPressCase {
  const char* cls;
  const char* program;
  int32_t chromeSwitch;
  const char* sent;
  friend void PrintTo(const RightPressCase& c, std::ostream* os) {
    *os << c.cls << "_" << std::string(c.program).substr(0, std::string(c.program).find('.'))
        << (c.chromeSwitch ? "" : "_SwitchedOff");
  }
};

class RightPress : public HookEvents, public ::testing::WithParamInterface<RightPressCase> {};

TEST_P(RightPress, ReportsWhetherTheForegroundIsAnEnabledBrowser) {
  const RightPressCase& c = GetParam();
  begin("registry HKCU Software\\Larkspur\\PointSeekVer3.20 Option_SearchurlBar_Chrome dword " +
        std::to_string(c.chromeSwitch) + "\nwindow w " + c.cls + " program=" + c.program + "\nforeground w\n");
  const WindowId w = sim.desktop().window("w");
  EXPECT_THAT(after(protocol::ev::RightButtonDown, w, "hook "), ElementsAre(c.sent));
  EXPECT_EQ(state().g_hRightPressWindow, w);
}

INSTANTIATE_TEST_SUITE_P(Classes, RightPress,
                         ::testing::Values(RightPressCase{"Chrome_WidgetWin_1", "chrome.exe", 1, "hook 2001 1 0"},
                                           RightPressCase{"Chrome_WidgetWin_1", "chrome.exe", 0, "hook 2001 0 0"},
                                           // a Chromium program that is no browser
                                           RightPressCase{"Chrome_WidgetWin_1", "Code.exe", 1, "hook 2001 0 0"},
                                           RightPressCase{"MozillaWindowClass", "firefox.exe", 1, "hook 2001 1 0"},
                                           // only the exact class counts
                                           RightPressCase{"iefraME", "iexplore.exe", 1, "hook 2001 0 0"},
                                           RightPressCase{"Notepad", "notepad.exe", 1, "hook 2001 0 0"}),
                         ::testing::PrintToStringParamName());

TEST_F(HookEvents, TheRightClickPromptBelongsToTheWindowOfTheRightPress) {
  begin("window maxthon Maxthon3Cls_MainFrm\nwindow note Notepad\n");
  const WindowId maxthon = sim.desktop().window("maxthon");
  // Pressed in Maxthon, and another window has come to the front since.
  post(protocol::ev::RightButtonDown, maxthon);
  front("note");
  clearTrace();
  post(protocol::ev::RightClickPrompt);
  EXPECT_THAT(lines("place bar"), ElementsAre("place bar 0 0 1024 50 topmost noactivate"));
  EXPECT_THAT(hooks(), ElementsAre("hook 1000 5300 1"));
  EXPECT_EQ(bar().m_nMode, bar_mode::RightClick);
  EXPECT_TRUE(sim.desktop().isShown(barWindow()));
  // Pressed in Notepad: the library is told to let the capture go.
  post(protocol::ev::RightButtonDown, sim.desktop().window("note"));
  EXPECT_THAT(after(protocol::ev::RightClickPrompt, 0, "hook "), ElementsAre("hook 1000 5202 0"));
}

TEST_F(HookEvents, ASecondPageSelectionSoonAfterDoesNotEmptyTheClipboardAgain) {
  begin(std::string(Chrome) + Taskbar + "clipboard text \"old\"\n");
  clearTrace();
  // The page has nothing selected: neither copy lands, and the second capture finds the
  // clipboard as the first left it.
  post(protocol::ev::PageTextSelected);
  play("wait 100\n");
  post(protocol::ev::PageTextSelected);
  EXPECT_THAT(lines("clipboard empty"), ElementsAre("clipboard empty"));
  EXPECT_THAT(lines("timer set frame 5100"), ElementsAre("timer set frame 5100 200", "timer set frame 5100 200"));
  // Each selection is copied with Ctrl+C, 50 ms after Ctrl.
  EXPECT_EQ(keysInjected().size(), 8u);
  clearTrace();
  play("wait 199\n");
  EXPECT_THAT(lines("timer fire frame 5100"), IsEmpty());
  play("wait 1\nwait 1000\nclipboard peek\n");
  EXPECT_THAT(lines("timer fire frame 5100"), ElementsAre("timer fire frame 5100"));
  EXPECT_THAT(lines("timer kill frame 302"), ElementsAre("timer kill frame 302")) << "the look ends with it";
  EXPECT_EQ(bar().m_nMode, bar_mode::Closed);
  EXPECT_EQ(state().g_bClipCleared, 0);
  EXPECT_THAT(lines("clipboard holds"), ElementsAre("clipboard holds text \"old\"")) << "the user's text is back";
}

TEST_F(HookEvents, ACopyIsReadAtTheFirstLookAfterItLandedAndTheUsersClipboardPutBack) {
  begin(std::string(Chrome) + Taskbar + "clipboard text \"old\"\n");
  post(protocol::ev::PageTextSelected);
  clearTrace();
  // The browser copies late, 35 ms after the keys (another program's copy, as far as the
  // clipboard can tell).
  play("wait 35\nclipboard text \"late copy\"\nwait 20\n");
  EXPECT_THAT(lines("timer fire frame 5100"), IsEmpty()) << "its upper bound has not come";
  EXPECT_THAT(lines("timer kill frame "), ElementsAre("timer kill frame 302", "timer kill frame 5100"));
  EXPECT_EQ(bar().m_strCaptured, "late copy");
  EXPECT_THAT(lines("clipboard "), ElementsAre("clipboard read \"late copy\"", "clipboard empty", "clipboard set 13",
                                               "clipboard set \"ExcludeClipboardContentFromMonitorProcessing\"",
                                               "clipboard set \"CanIncludeInClipboardHistory\""));
  clearTrace();
  play("wait 1000\n");
  EXPECT_THAT(lines("timer fire frame 302"), IsEmpty()) << "the look is over";
  EXPECT_THAT(lines("timer fire frame 5100"), IsEmpty()) << "and so is the bound";
}

class IgnoredSelection : public HookEvents, public ::testing::WithParamInterface<std::string> {};

TEST_P(IgnoredSelection, OutsideAnEnabledBrowserOrWithoutTaskbarNothingHappens) {
  begin(GetParam() + "clipboard text \"old\"\n");
  clearTrace();
  post(protocol::ev::PageTextSelected);
  EXPECT_THAT(lines("clipboard "), IsEmpty());
  EXPECT_THAT(keysInjected(), IsEmpty());
  EXPECT_THAT(timers(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Desktops, IgnoredSelection,
                         ::testing::Values(std::string(Chrome),
                                           std::string(Taskbar) + "window n Notepad\nforeground n\n"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param.find("Shell_TrayWnd") == std::string::npos ? "NoTaskbar"
                                                                                         : "NoBrowserInFront";
                         });

TEST_F(HookEvents, EnterInTheAddressBoxCopiesItsTextThenSearchesOrHandsEnterBack) {
  begin(Chrome);
  struct Case {
    std::intptr_t flag;
    const char* timer;
  };
  for (const Case c : {Case{0, "timer set frame 5201 300"}, Case{1, "timer set frame 301 300"},
                       Case{7, "timer set frame 301 300"}}) {
    clearTrace();
    post(protocol::ev::EnterAddressBox, c.flag);
    EXPECT_THAT(keysInjected(), ElementsAre("inject key 17 down", "inject key 65 down", "inject key 65 up",
                                            "inject key 17 up", "inject key 17 down", "inject key 67 down",
                                            "inject key 67 up", "inject key 17 up"))
        << c.flag;
    EXPECT_THAT(lines("timer set"), ElementsAre("timer set frame 302 5", c.timer)) << c.flag;
    EXPECT_EQ(bar().m_bSelectAllOnClick, 0);
    play("wait 400\n");
  }
}

TEST_F(HookEvents, EnterInAPromptSearchesATypedTextAndLeavesAnEmptyBoxAlone) {
  begin(Taskbar);
  setButtons({"one", "two"});
  for (const int code : {protocol::ev::EnterRightClickPrompt, protocol::ev::EnterCornerNavigation}) {
    const int32_t mode = code == protocol::ev::EnterRightClickPrompt ? bar_mode::RightClick : bar_mode::CornerNavigation;
    if (mode == bar_mode::CornerNavigation) {
      onProgram([this] { state().g_nCornerSide = 2; });
      post(protocol::ev::Corner, protocol::corner::Confirmed);
    } else {
      openBar(mode);
    }
    onProgram([this, mode] { bar().m_nMode = mode; });
    play("searchbox \"\"\n");
    clearTrace();
    post(code);
    EXPECT_THAT(lines("launch "), IsEmpty()) << code;
    EXPECT_TRUE(sim.desktop().isShown(barWindow())) << code << ": an empty box leaves the bar up";
    play("searchbox \"abc\"\n");
    clearTrace();
    post(code);
    EXPECT_THAT(lines("launch "), ElementsAre("launch \"http://s1.test/?q=abc\"")) << code;
    EXPECT_FALSE(sim.desktop().isShown(barWindow())) << code;
    if (mode == bar_mode::CornerNavigation) {
      EXPECT_FALSE(sim.desktop().isShown(frame()));
      EXPECT_TRUE(has("hook 1000 0 0"));
    }
  }
}

TEST_F(HookEvents, SmartBrowsingHoldsRepeatUntilAReleaseAndTheEndStopsThemAll) {
  begin(Chrome);
  // Held left button: the first page key 400 ms after the press, then one every 100 ms.
  post(protocol::ev::SmartLeftButton, 1);
  clearTrace();
  play("wait 399\n");
  EXPECT_THAT(lines("hook 1010"), IsEmpty());
  play("wait 1\nwait 200\n");
  EXPECT_THAT(lines("hook 1010"), ElementsAre("hook 1010 0 0", "hook 1010 0 0", "hook 1010 0 0"));
  // Any argument but 1 is a release: all six hold timers stop.
  for (const int release : {0, 2}) {
    post(protocol::ev::SmartLeftButton, 1);
    play("wait 350\n");
    const auto kills = after(protocol::ev::SmartLeftButton, release, "timer kill");
    EXPECT_THAT(kills, ElementsAre("timer kill frame 10", "timer kill frame 20", "timer kill frame 30",
                                   "timer kill frame 11", "timer kill frame 21", "timer kill frame 31"))
        << release;
    clearTrace();
    play("wait 1000\n");
    EXPECT_THAT(lines("hook 1010"), IsEmpty()) << release;
  }
  // The right button held 300 ms reports once, 100 ms later.
  post(protocol::ev::SmartRightButton, 1);
  clearTrace();
  play("wait 1000\n");
  EXPECT_THAT(lines("hook 1020"), ElementsAre("hook 1020 0 0"));
  // The end of smart browsing: the standard cursors and every hold stopped.
  post(protocol::ev::SmartMiddleButton, 1);
  play("wait 350\n");
  clearTrace();
  post(protocol::ev::SmartExit);
  EXPECT_TRUE(has("cursors standard"));
  EXPECT_EQ(lines("timer kill").size(), 6u);
  clearTrace();
  play("wait 1000\n");
  EXPECT_THAT(lines("hook "), IsEmpty());
}

TEST_F(HookEvents, SmartClicksTypeBrowserShortcutsOnlyInAnEnabledBrowser) {
  struct Case {
    int code;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {protocol::ev::SmartRightClickFresh, {"inject key 116 down", "inject key 116 up"}},
      {protocol::ev::SmartRightClickHeld,
       {"inject key 17 down", "inject key 87 down", "inject key 87 up", "inject key 17 up"}},
      {protocol::ev::SmartMiddleClick,
       {"inject key 18 down sys", "inject key 39 down sys", "inject key 39 up sys", "inject key 18 up sys"}},
      {protocol::ev::SmartMiddleClickFresh,
       {"inject key 17 down", "inject key 16 down", "inject key 84 down", "inject key 84 up", "inject key 16 up",
        "inject key 17 up"}},
  };
  begin(std::string(Chrome) + "window n Notepad\n");
  for (const Case& c : cases) {
    front("chrome");
    EXPECT_THAT(after(c.code, 0, "inject key"), ::testing::ElementsAreArray(c.keys)) << c.code;
    front("n");
    EXPECT_THAT(after(c.code, 0, "inject key"), IsEmpty()) << c.code;
  }
}

TEST_F(HookEvents, ARightClickInSmartBrowsingGoesBackAndClosesTheTabWhenNothingChanged) {
  begin(Chrome);
  const WindowId chrome = sim.desktop().window("chrome");
  for (const bool pageChanges : {true, false}) {
    front("chrome");
    clearTrace();
    post(protocol::ev::SmartRightClick);
    EXPECT_THAT(keysInjected(), ElementsAre("inject key 18 down sys", "inject key 37 down sys",
                                            "inject key 37 up sys", "inject key 18 up sys"));
    EXPECT_TRUE(has("timer set frame 5040 500"));
    if (pageChanges) sim.desktop().setTitle(chrome, "b - Chrome");
    clearTrace();
    play("wait 500\n");
    if (pageChanges) {
      EXPECT_THAT(keysInjected(), IsEmpty());
    } else {
      EXPECT_THAT(keysInjected(), ElementsAre("inject key 17 down", "inject key 87 down", "inject key 87 up",
                                              "inject key 17 up"));
      EXPECT_TRUE(has("hook 5040 0 0"));
    }
  }
}

TEST_F(HookEvents, ALeftReleaseInTheTopStripStartsTimer1600AndItClosesACornerSearch) {
  begin(Taskbar);
  setButtons({"one", "two"});
  struct Case {
    int32_t y;
    bool timer;
  };
  for (const Case c : {Case{29, true}, Case{30, false}}) {
    clearTrace();
    onProgram([this, c] {
      ui::Message m;
      m.window = barWindow();
      m.message = ui::wm::LButtonUp;
      m.pt = {10, c.y};
      mainFrame()->preTranslateMessage(m);
    });
    EXPECT_EQ(has("timer set frame 1600 200"), c.timer) << c.y;
  }
  // In the corner navigation with a text searched, the navigation closes 200 ms later.
  onProgram([this] { state().g_nCornerSide = 2; });
  post(protocol::ev::Corner, protocol::corner::Confirmed);
  onProgram([this] { bar().m_strSearchText = "abc"; });
  post(1600);
  clearTrace();
  play("wait 200\n");
  EXPECT_TRUE(has("hook 1000 0 0"));
  EXPECT_FALSE(sim.desktop().isShown(frame()));
}

TEST_F(HookEvents, ALinkClickedInTheNavigationBrowserOpensInTheDefaultBrowser) {
  struct Case {
    const char* status;  // as a scenario writes it
    int32_t dialogOpen;
    const char* launched;  // as the trace shows the address; null: nothing opens
  };
  const Case cases[] = {
      {"http://news.test/a", 0, "http://news.test/a"},
      {"http://news.test/a", 1, nullptr},  // never while a settings dialog is open
      {"https://news.test/a", 0, nullptr},
      {"h", 0, nullptr},
      {"完成", 0, nullptr},
      // The page writes its status text: a quote must not close the browser's "%1", nor a
      // control byte end its command line.
      {"http://news.test/a\\\" --flag \\\"x", 0, "http://news.test/a%22 --flag %22x"},
      {"http://news.test/a\tb", 0, "http://news.test/a%09b"},
  };
  begin(Taskbar);
  for (const Case& c : cases) {
    onProgram([this] { state().g_nCornerSide = 2; });
    post(protocol::ev::Corner, protocol::corner::Confirmed);
    onProgram([this, c] { state().bSettingsDialogOpen = c.dialogOpen; });
    play(std::string("status \"") + c.status + "\"\n");
    clearTrace();
    play("click 500 400\n");
    if (c.launched) {
      EXPECT_THAT(lines("launch "), ElementsAre(std::string("launch \"") + c.launched + "\"")) << c.status;
      EXPECT_FALSE(sim.desktop().isShown(frame())) << c.status;
      EXPECT_TRUE(has("hook 1000 0 0")) << c.status;
    } else {
      EXPECT_THAT(lines("launch "), IsEmpty()) << c.status << " " << c.dialogOpen;
      EXPECT_TRUE(sim.desktop().isShown(frame())) << c.status;
    }
    post(protocol::ev::Corner, protocol::corner::Cancel);
  }
}

struct PageClickCase {
  const char* kind;       // the fake browser's kind
  int32_t reported;       // the kind the message hook reports for its page
  int32_t settled;        // g_nBrowserKind afterwards
  int timerMs;            // 0: the watch ends without a timer
  const char* before;     // m_strTextBefore afterwards (UTF-8)
  friend void PrintTo(const PageClickCase& c, std::ostream* os) { *os << c.kind << "_ReportedAs" << c.reported; }
};

class PageClickWatch : public HookEvents, public ::testing::WithParamInterface<PageClickCase> {};

TEST_P(PageClickWatch, NotesTheAddressByKindAndComparesItLater) {
  const PageClickCase& c = GetParam();
  begin(std::string("browser b ") + c.kind + " address=\"http://a.test/\"\n");
  const FakeBrowser* b = sim.fakeBrowsers().find("b");
  ASSERT_NE(b, nullptr);
  onProgram([this] { mainFrame()->gestures()->smart.m_strTextBefore = "untouched"; });
  post(protocol::ev::PageClickWindow, b->pageWindow());
  // The page's top-level ancestor, which for Sogou is the page's own frame window.
  EXPECT_EQ(sim.desktop().parent(state().g_hPageBrowser), 0u);
  EXPECT_EQ(bar().m_hBrowserWnd, state().g_hPageBrowser);
  clearTrace();
  post(protocol::ev::PageClicked, c.reported);
  EXPECT_EQ(state().g_nBrowserKind, c.settled);
  EXPECT_EQ(mainFrame()->gestures()->smart.m_strTextBefore, gbk(c.before));
  if (c.timerMs == 0) {
    EXPECT_THAT(timers(), IsEmpty());
    return;
  }
  EXPECT_THAT(timers(), ElementsAre("timer set frame 6010 " + std::to_string(c.timerMs)));
  clearTrace();
  play("wait " + std::to_string(c.timerMs) + "\n");
  EXPECT_THAT(hooks(), ElementsAre("hook 3366 0 0")) << "the address stayed the same";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PageClickWatch,
    ::testing::Values(PageClickCase{"ie", 0, 0, 300, "http://a.test/"},
                      PageClickCase{"360", 0, 11, 300, "http://a.test/"},
                      PageClickCase{"sogou", 0, 12, 200, "http://a.test/ - 搜狗高速浏览器"},
                      PageClickCase{"chrome", 1, 1, 200, "http://a.test/"},
                      PageClickCase{"liebao", 1, 1, 200, "http://a.test/"},
                      PageClickCase{"maxthon", 3, 3, 200, "http://a.test/ - Maxthon"},
                      // A kind that does not fit the browser's window, or no kind at all.
                      PageClickCase{"chrome", 0, 0, 0, "untouched"},
                      PageClickCase{"ie", 1, 1, 0, "untouched"},
                      PageClickCase{"chrome", 5, 5, 0, "untouched"}),
    ::testing::PrintToStringParamName());

TEST_F(HookEvents, APageClickWithoutWindowStartsNoWatch) {
  begin();
  post(protocol::ev::PageClickWindow, 0);
  EXPECT_EQ(state().g_hPageBrowser, 0u);
  EXPECT_EQ(bar().m_hBrowserWnd, 0u);
  EXPECT_THAT(after(protocol::ev::PageClicked, 0, "timer "), IsEmpty());
}

TEST_F(HookEvents, TheTipIsPlacedAgainHalfASecondAfterTheLastLeftRelease) {
  begin();
  // Releases every 400 ms keep the placement waiting.
  for (int i = 0; i < 3; ++i) {
    post(protocol::ev::LeftButtonUp);
    clearTrace();
    play("wait 400\n");
    EXPECT_THAT(lines("place tip"), IsEmpty()) << i;
  }
  play("wait 100\n");
  EXPECT_THAT(lines("place tip"), ::testing::SizeIs(1));
  // Entering the tip hides it and forgets a pending placement.
  post(protocol::ev::LeftButtonUp);
  clearTrace();
  post(protocol::ev::Corner, protocol::corner::TipEnter);
  EXPECT_TRUE(has("timer kill frame 1008"));
  EXPECT_FALSE(sim.desktop().isShown(tipWindow()));
  play("wait 1000\n");
  EXPECT_THAT(lines("place tip"), IsEmpty());
  // While a settings dialog is open the tip stays where it is.
  onProgram([this] { state().bSettingsDialogOpen = 1; });
  post(protocol::ev::LeftButtonUp);
  clearTrace();
  play("wait 600\n");
  EXPECT_THAT(lines("place tip"), IsEmpty());
}

TEST_F(HookEvents, ACapturedKeyGoesOnIntoTheBarsSearchBox) {
  begin(Chrome);
  clearTrace();
  post(protocol::ev::CapturedKey, 'K');
  EXPECT_EQ(state().g_nCornerSide, 2);
  EXPECT_LT(indexOf("foreground bar"), indexOf("focus searchbox"));
  // Only the press: the key's own release comes from the keyboard.
  EXPECT_THAT(keysInjected(), ElementsAre("inject key 75 down"));
  EXPECT_TRUE(has("deliver bar key 75 down")) << "the bar is now the foreground window";
  EXPECT_EQ(bar().m_bSelectAllOnClick, 1);
}

TEST_F(HookEvents, SmartBrowsingOutsideAnEnabledBrowserUsesThePlainCursorsAndIsNotRequested) {
  begin(std::string(Chrome) + "window n Notepad\n");
  for (const bool inBrowser : {true, false}) {
    front(inBrowser ? "chrome" : "n");
    post(protocol::ev::Corner, protocol::corner::SmartEntered);
    EXPECT_EQ(state().g_bPlainSmartCursors, inBrowser ? 0 : 1);
    EXPECT_THAT(after(protocol::ev::SmartDirectionDown, 0, "cursors "),
                ElementsAre(inBrowser ? "cursors prompt 148" : "cursors prompt 153"));
    const auto sent = after(protocol::ev::Corner, protocol::corner::SmartRequest, "hook ");
    if (inBrowser) {
      EXPECT_THAT(sent, ElementsAre("hook 1000 103 0"));
    } else {
      EXPECT_THAT(sent, IsEmpty());
    }
  }
}

}  // namespace
}  // namespace pointseek::sim::testing
