// Browsers told by their window classes, their addresses read back from their windows, and
// the taskbar as the placements see it, over the simulated desktop's windows.
#include <gmock/gmock.h>

#include "app/desktop/browser_identification.h"
#include "app/desktop/clipboard_text.h"
#include "app/desktop/taskbar.h"
#include "sim/desktop/desktop.h"
#include "sim/host/program_ports.h"

namespace pointseek {
namespace {

using sim::SimDesktop;

Settings allSwitchesOn() {
  Settings all;
  all.Option_SearchurlBar_IE = all.Option_SearchurlBar_Chrome = all.Option_SearchurlBar_360 = 1;
  all.Option_SearchurlBar_Sogou = all.Option_SearchurlBar_Maxthon = all.Option_SearchurlBar_Liebao = 1;
  all.Option_SearchurlBar_Firefox = 1;
  return all;
}

TEST(SupportedBrowserClass, EachClassFollowsItsOwnSwitchAndTheSharedClassesTheProgram) {
  struct Case {
    const char* cls;
    const char* program;  // of the window's process
    int32_t Settings::*browserSwitch;
    int32_t supported;  // with every switch on
  };
  using S = Settings;
  const Case cases[] = {
      {"IEFrame", "iexplore.exe", &S::Option_SearchurlBar_IE, 1},
      {"IEFrame", "", &S::Option_SearchurlBar_IE, 1},  // classes only browsers have: no program asked
      {"Chrome_WidgetWin_0", "chrome.exe", &S::Option_SearchurlBar_Chrome, 1},
      {"Chrome_WidgetWin_1", "chrome.exe", &S::Option_SearchurlBar_Chrome, 1},
      {"Chrome_WidgetWin_1", "C:\\Program Files\\Edge\\MSEDGE.EXE", &S::Option_SearchurlBar_Chrome, 1},
      {"Chrome_WidgetWin_1", "liebao.exe", &S::Option_SearchurlBar_Chrome, 1},  // Liebao follows Chrome's switch
      {"Chrome_WidgetWin_1", "Code.exe", &S::Option_SearchurlBar_Chrome, 0},
      {"Chrome_WidgetWin_0", "Slack.exe", &S::Option_SearchurlBar_Chrome, 0},
      {"Chrome_WidgetWin_1", "firefox.exe", &S::Option_SearchurlBar_Chrome, 0},
      {"Chrome_WidgetWin_1", "", &S::Option_SearchurlBar_Chrome, 0},  // the program could not be told
      {"360se_Frame", "360se.exe", &S::Option_SearchurlBar_360, 1},
      {"360se5_Frame", "360se.exe", &S::Option_SearchurlBar_360, 1},
      {"SE_SogouExplorerFrame", "SogouExplorer.exe", &S::Option_SearchurlBar_Sogou, 1},
      {"SE_AxControl", "SogouExplorer.exe", &S::Option_SearchurlBar_Sogou, 1},
      {"Maxthon3Cls_MainFrm", "Maxthon.exe", &S::Option_SearchurlBar_Maxthon, 1},
      {"MozillaWindowClass", "firefox.exe", &S::Option_SearchurlBar_Firefox, 1},
      {"MozillaWindowClass", "thunderbird.exe", &S::Option_SearchurlBar_Firefox, 0},
      {"MozillaWindowClass", "chrome.exe", &S::Option_SearchurlBar_Firefox, 0},
  };
  for (const Case& c : cases) {
    int asked = 0;
    const ProgramOfWindow program = [&] {
      ++asked;
      return std::string(c.program);
    };
    const Settings all = allSwitchesOn();
    EXPECT_EQ(SupportedBrowserClass(c.cls, all, program), c.supported) << c.cls << " " << c.program;
    const bool shared = std::string(c.cls).rfind("Chrome_", 0) == 0 || std::string(c.cls) == "MozillaWindowClass";
    EXPECT_EQ(asked, shared ? 1 : 0) << c.cls << ": the program is asked only for the shared classes";
    Settings off = all;
    off.*c.browserSwitch = 0;
    EXPECT_EQ(SupportedBrowserClass(c.cls, off, program), 0) << c.cls;
    off.*c.browserSwitch = 2;  // only 1 switches a browser on
    EXPECT_EQ(SupportedBrowserClass(c.cls, off, program), 0) << c.cls;
    // The diagnostic log's reason names the same decision.
    const std::string verdict = BrowserVerdict(c.cls, all, c.program);
    EXPECT_EQ(verdict.rfind("enabled browser, Option_SearchurlBar_", 0) == 0, c.supported == 1) << verdict;
    if (c.supported == 1)
      EXPECT_THAT(BrowserVerdict(c.cls, off, c.program), ::testing::MatchesRegex("browser switch Option_SearchurlBar_.* off"));
    else
      EXPECT_THAT(verdict, ::testing::EndsWith(" class, program not a known browser")) << c.cls << " " << c.program;
    // The engine of the window, whatever the switches.
    const auto engine = BrowserEngineOfWindow(c.cls, c.program);
    if (!shared) EXPECT_EQ(engine, std::nullopt) << c.cls;
    else EXPECT_EQ(engine.has_value(), c.supported == 1) << c.cls << " " << c.program;
  }
  EXPECT_EQ(BrowserVerdict("Notepad", allSwitchesOn(), "notepad.exe"), "not a browser");
  EXPECT_EQ(BrowserVerdict("Chrome_WidgetWin_1", allSwitchesOn(), "Code.exe"), "Chromium class, program not a known browser");
  EXPECT_EQ(BrowserVerdict("IEFrame", Settings{}, "iexplore.exe"), "browser switch Option_SearchurlBar_IE off");
  Settings liebaoOnly;
  liebaoOnly.Option_SearchurlBar_Liebao = 1;  // not consulted: Liebao's is Chrome's class and switch
  EXPECT_EQ(SupportedBrowserClass("Chrome_WidgetWin_1", liebaoOnly, [] { return std::string("liebao.exe"); }), 0);
  const Settings all = allSwitchesOn();
  for (const char* other : {"ieframe", "IEFrame ", "", "Notepad", "Internet Explorer_Server", "mozillawindowclass"})
    EXPECT_EQ(SupportedBrowserClass(other, all, [] { return std::string("firefox.exe"); }), 0) << other;
}

class AddressReading : public ::testing::Test {
 protected:
  WindowId add(const char* label, const char* cls, WindowId parent = 0, const char* title = "") {
    sim::WindowSpec spec;
    spec.label = label;
    spec.className = cls;
    spec.parent = parent;
    spec.title = title;
    spec.process = parent == 0 ? -1 : desk.processOf(parent);
    return desk.addWindow(spec);
  }
  std::optional<std::string> read(int32_t kind, WindowId browser) {
    std::string text = "before";
    if (!ReadBrowserAddress(ports, kind, browser, text)) {
      EXPECT_EQ(text, "before") << "a failed reading leaves the text";
      return std::nullopt;
    }
    return text;
  }
  SimDesktop desk;
  sim::SimOtherWindows ports{desk};
};

TEST_F(AddressReading, EachKindReadsItsOwnWindow) {
  const WindowId ie = add("ie", "IEFrame", 0, "IE title");
  add("ie.edit", "Edit", add("band", "Address Band Root", add("rebar", "ReBarWindow32", add("worker", "WorkerW", ie))),
      "http://ie.test/");
  const WindowId chrome = add("chrome", "Chrome_WidgetWin_1", 0, "x - Chrome");
  add("chrome.box", "Chrome_OmniboxView", chrome, "chrome.test");
  const WindowId maxthon = add("mx", "Maxthon3Cls_MainFrm", 0, "mx title");
  const WindowId se360 = add("s360", "360se5_Frame", 0);
  add("s360.box", "SmartUI.Win32.Edit", se360, "360.test");
  add("sogou", "SE_SogouExplorerFrame", 0, "sogou title");
  const WindowId ax = add("ax", "SE_AxControl");

  EXPECT_EQ(read(browser_kind::InternetExplorer, ie), "http://ie.test/");
  EXPECT_EQ(read(browser_kind::ChromeStyle, chrome), "chrome.test");
  EXPECT_EQ(read(browser_kind::Maxthon, maxthon), "mx title");
  EXPECT_EQ(read(browser_kind::Browser360, se360), "360.test");
  EXPECT_EQ(read(browser_kind::Sogou, ax), "sogou title");
  // The wrong tree, an unknown kind, or no window: nothing is read.
  EXPECT_EQ(read(browser_kind::InternetExplorer, chrome), std::nullopt);
  EXPECT_EQ(read(browser_kind::Browser360, ie), std::nullopt);
  EXPECT_EQ(read(2, chrome), std::nullopt);
  EXPECT_EQ(read(browser_kind::Maxthon, 0), std::nullopt);
}

TEST_F(AddressReading, AnIeTreeMissingAWindowOnTheWayIsNotSearchedElsewhere) {
  const WindowId ie = add("ie", "IEFrame");
  add("rebar", "ReBarWindow32", ie);  // no WorkerW in between
  // A top-level chain that a search from a null parent would find.
  add("edit", "Edit", add("band", "Address Band Root", add("rebar2", "ReBarWindow32", add("worker", "WorkerW"))), "x");
  EXPECT_EQ(read(browser_kind::InternetExplorer, ie), std::nullopt);
}

TEST_F(AddressReading, AChromeStyleOmniboxMayLiveInAnotherTopLevelWindow) {
  // Top-level windows in the z-order: the one added last lies on top.
  const WindowId host1 = add("host1", "Chrome_WidgetWin_0");
  add("host1.box", "Chrome_OmniboxView", host1, "lower.test");
  const WindowId main = add("liebao", "Chrome_WidgetWin_1", 0, "x - 猎豹浏览器");
  const WindowId host2 = add("host2", "Chrome_WidgetWin_0");
  add("host2.box", "Chrome_OmniboxView", host2, "upper.test");
  // Below the main window first: host1; failing that, from the top of the z-order.
  EXPECT_EQ(read(browser_kind::ChromeStyle, main), "lower.test");
  desk.destroyWindow(host1);
  EXPECT_EQ(read(browser_kind::ChromeStyle, main), "upper.test");
  desk.destroyWindow(host2);
  add("bare", "Chrome_WidgetWin_0");
  EXPECT_EQ(read(browser_kind::ChromeStyle, main), std::nullopt) << "one pass, then it gives up";
}

TEST(Taskbar, OnlyATaskbarInTheLowerHalfOfTheScreenCounts) {
  struct Case {
    std::optional<sim::Rect> rect;  // none: no taskbar window at all
    bool window;
    std::optional<int32_t> top;
    int32_t height;
  };
  const Case cases[] = {
      {sim::Rect{0, 728, 1024, 768}, true, 728, 40},
      {sim::Rect{0, 385, 1024, 768}, true, 385, 383},
      {sim::Rect{0, 384, 1024, 768}, true, 768, 26},  // the middle is not below it
      {sim::Rect{0, 0, 1024, 30}, true, 768, 26},     // docked at the top
      {sim::Rect{0, 0, 60, 768}, true, 768, 26},      // at the left side
      {std::nullopt, true, 768, 26},                  // an empty rectangle, as Wine's
      {std::nullopt, false, std::nullopt, 26},
  };
  for (const Case& c : cases) {
    SimDesktop desk;
    sim::SimOtherWindows ports{desk};
    if (c.window) {
      sim::WindowSpec spec;
      spec.label = "taskbar";
      spec.className = "Shell_TrayWnd";
      spec.rect = c.rect;
      desk.addWindow(spec);
    }
    EXPECT_EQ(TaskbarTop(ports, 768), c.top) << (c.rect ? c.rect->top : -1);
    EXPECT_EQ(TaskbarHeight(ports, 768), c.height) << (c.rect ? c.rect->top : -1);
  }
}

TEST(ClipboardText, IsUsableFromTwoBytesWhoseSecondIsNoSpace) {
  for (const char* good : {"ab", "a.b", "\xD6\xD0", "ab c"}) EXPECT_TRUE(IsUsableClipboardText(good));
  for (const char* bad : {"", "a", "a b", "  "}) EXPECT_FALSE(IsUsableClipboardText(bad)) << bad;
}

}  // namespace
}  // namespace pointseek
