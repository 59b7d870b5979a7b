// Browsers that draw their address box themselves are read through their accessible
// objects, with the program's own reader over the simulator's adapter, as another process
// reads them; a click in the box or the page moves the focus and raises a focus event,
// which reaches a watcher on its own thread later, as out-of-context events do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/desktop/accessible_address.h"
#include "app/desktop/address_focus.h"
#include "app/desktop/browser_identification.h"
#include "app/desktop/program_cache.h"
#include "sim/host/program_ports.h"
#include "sim/host/sim_accessibility.h"
#include "sim/host/sim_processes.h"
#include "tests/sim/counting_processes.h"
#include "sim/host/simulation.h"

namespace pointseek::sim {
namespace {

using desktop::FocusPlace;

constexpr Rect Whole{100, 50, 900, 650};  // box 200..800 x 70..100, page from y 110

class AccessibleBrowsers : public ::testing::TestWithParam<BrowserKind> {
 protected:
  void SetUp() override {
    b = sim.fakeBrowsers().open(BrowserSpec{"b", GetParam(), Whole, "http://a.cn/"});
    ASSERT_NE(b, nullptr);
    b->setPageText("abc def");
  }
  void click(int32_t x, int32_t y) {
    d.move(x, y);
    d.press(MouseButton::Left);
    d.release(MouseButton::Left);
  }
  // The program's thread takes its messages: the queued events reach their handler.
  void runQueued() {
    auto tasks = std::exchange(queued, {});
    for (auto& t : tasks) t();
  }

  Simulation sim;
  SimDesktop& d = sim.desktop();
  FakeBrowser* b = nullptr;
  std::vector<std::function<void()>> queued;
  SimAccessibility acc{d, [this](std::function<void()> t) { queued.push_back(std::move(t)); }};
  desktop::AccessibleAddressReader reader{acc};
};

TEST_P(AccessibleBrowsers, TheAddressBoxIsAnObjectOfTheMainWindowInAToolBar) {
  EXPECT_EQ(reader.read(b->mainWindow()), "http://a.cn/");
  if (b->pageWindow() != 0) {
    EXPECT_EQ(reader.read(b->pageWindow()), std::nullopt) << "the page window answers for nothing";
  }
  // What the user types shows at the next reading, through the kept object.
  click(400, 80);
  d.key('Q', false);
  const int before = acc.calls();
  EXPECT_EQ(reader.read(b->mainWindow()), "q");
  EXPECT_EQ(acc.calls(), before + 1);
  d.key(13, false);
  EXPECT_EQ(reader.read(b->mainWindow()), "q");
  EXPECT_EQ(d.title(b->mainWindow()).rfind("q ", 0), 0u) << d.title(b->mainWindow());
}

TEST_P(AccessibleBrowsers, ClicksMoveTheFocusAndTheWatcherHearsOfItLater) {
  desktop::AddressFocusWatcher watcher(acc, reader);
  std::vector<std::pair<WindowId, FocusPlace>> seen;
  ASSERT_TRUE(watcher.start([&](WindowId w) { return w == b->mainWindow(); },
                            [&](WindowId w, FocusPlace p) { seen.emplace_back(w, p); }));
  click(400, 80);
  EXPECT_EQ(b->focus(), FakeBrowser::Focus::Address);
  EXPECT_TRUE(seen.empty()) << "out of context: not while the browser handles the click";
  runQueued();
  click(450, 80);  // the box has the focus already: no event
  runQueued();
  click(120, 300);  // the page
  click(130, 300);
  runQueued();
  click(400, 80);
  d.key(13, false);  // Enter: the page takes the focus as it loads
  runQueued();
  click(120, 60);  // the frame between the box and the page: the focus stays
  runQueued();
  const WindowId m = b->mainWindow();
  using P = FocusPlace;
  const std::vector<std::pair<WindowId, FocusPlace>> expected = {
      {m, P::AddressBox}, {m, P::Page}, {m, P::AddressBox}, {m, P::Page}};
  EXPECT_EQ(seen, expected);
  watcher.stop();
  click(400, 80);
  runQueued();
  EXPECT_EQ(seen.size(), expected.size()) << "stopped";
}

INSTANTIATE_TEST_SUITE_P(Kinds, AccessibleBrowsers, ::testing::Values(BrowserKind::Chromium, BrowserKind::Firefox),
                         [](const auto& info) { return std::string(browserKindWord(info.param)); });

TEST(AccessibleBrowsersOthers, KindsWithAnAddressWindowAnswerForNoObjectsAndRaiseNoEvents) {
  Simulation sim;
  SimDesktop& d = sim.desktop();
  int events = 0;
  SimAccessibility acc{d, [&](std::function<void()>) { ++events; }};
  ASSERT_TRUE(acc.watchFocus([](const ui::FocusEvent&) {}));
  desktop::AccessibleAddressReader reader{acc};
  for (const BrowserKind k : allBrowserKinds()) {
    if (browserDrawsAddressBox(k)) continue;
    FakeBrowser* b = sim.fakeBrowsers().open(BrowserSpec{"k" + std::string(browserKindWord(k)), k, Whole});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(reader.read(b->mainWindow()), std::nullopt) << browserKindWord(k);
    d.move(400, 80);
    d.press(MouseButton::Left);
    d.release(MouseButton::Left);
  }
  EXPECT_EQ(events, 0);
}

TEST(SimProcesses, GiveEachWindowItsProcesssProgramFile) {
  Simulation sim;
  SimDesktop& d = sim.desktop();
  WindowSpec code;
  code.label = "code";
  code.className = "Chrome_WidgetWin_1";
  code.program = "Code.exe";
  const WindowId c = d.addWindow(code);
  FakeBrowser* e = sim.fakeBrowsers().open(BrowserSpec{"e", BrowserKind::Chromium, Whole, "about:blank", "msedge.exe"});
  ASSERT_NE(e, nullptr);
  SimProcesses processes(d);
  EXPECT_EQ(processes.programOf(c), "Code.exe");
  EXPECT_EQ(processes.programOf(e->pageWindow()), "msedge.exe");
  EXPECT_EQ(processes.programOf(d.mainWindow()), "PointSeek.exe");
  EXPECT_EQ(processes.programOf(0), "");
  EXPECT_EQ(processes.programOf(0x7777), "") << "no such window";
  EXPECT_NE(processes.processOf(c), processes.processOf(e->mainWindow()));
  EXPECT_EQ(processes.processOf(e->pageWindow()), processes.processOf(e->mainWindow()));
  desktop::ProgramCache cache(processes);
  EXPECT_EQ(cache.programOf(e->mainWindow()), "msedge.exe");
  EXPECT_EQ(processes.openHandles(), 1) << "the cache keeps the process open";
  cache.clear();
  EXPECT_EQ(processes.openHandles(), 0);
}


TEST(BrowserIdentification, KindsAndProgramsDecideTheBrowserAndHowItsAddressIsRead) {
  struct Case {
    BrowserKind kind;
    const char* program;  // nullptr: the kind's own
    int32_t supported;
    std::optional<desktop::BrowserEngine> engine;
    int32_t addressKind;
    std::optional<std::string> address;  // read through the kind, with the drawn boxes' reader
  };
  using E = desktop::BrowserEngine;
  namespace k = browser_kind;
  const Case cases[] = {
      {BrowserKind::Chrome, nullptr, 1, E::Chromium, k::ChromeStyle, "http://a.cn/"},  // the omnibox window
      {BrowserKind::Chromium, nullptr, 1, E::Chromium, k::ChromeStyle, "http://a.cn/"},
      {BrowserKind::Chromium, "msedge.exe", 1, E::Chromium, k::ChromeStyle, "http://a.cn/"},
      {BrowserKind::Chromium, "Code.exe", 0, std::nullopt, k::ChromeStyle, "http://a.cn/"},
      {BrowserKind::Firefox, nullptr, 1, E::Firefox, k::Firefox, "http://a.cn/"},
      {BrowserKind::Firefox, "thunderbird.exe", 0, std::nullopt, k::Firefox, "http://a.cn/"},
      {BrowserKind::Ie, nullptr, 1, std::nullopt, k::InternetExplorer, "http://a.cn/"},
      {BrowserKind::Maxthon, nullptr, 1, std::nullopt, k::ChromeStyle, std::nullopt},
  };
  for (const Case& c : cases) {
    Simulation sim;
    SimDesktop& d = sim.desktop();
    BrowserSpec spec{"b", c.kind, Whole, "http://a.cn/"};
    if (c.program) spec.program = c.program;
    FakeBrowser* b = sim.fakeBrowsers().open(spec);
    ASSERT_NE(b, nullptr);
    SimProcesses sysProcesses(d);
    CountingProcesses processes(sysProcesses);
    desktop::ProgramCache cache(processes);
    SimAccessibility acc{d, [](std::function<void()>) {}};
    desktop::AccessibleAddressReader reader{acc};
    Settings settings;
    settings.Option_SearchurlBar_IE = settings.Option_SearchurlBar_Chrome = settings.Option_SearchurlBar_Maxthon = 1;
    settings.Option_SearchurlBar_Firefox = 1;
    const WindowId none = 0;
    SimOtherWindows windows(d);
    SupportedBrowsers browsers(windows, cache, settings, none);
    const std::string what = std::string(browserKindWord(c.kind)) + " " + (c.program ? c.program : "");
    EXPECT_EQ(browsers.IsSupportedBrowser(0), c.supported) << what;
    EXPECT_EQ(browsers.engineOf(b->mainWindow()), c.engine) << what;
    EXPECT_EQ(browsers.IsSupportedBrowser(0), c.supported) << what;
    const bool shared = c.kind == BrowserKind::Chrome || c.kind == BrowserKind::Chromium || c.kind == BrowserKind::Firefox;
    EXPECT_EQ(processes.asked, shared ? 1 : 0) << what << ": once per process, and only for the shared classes";
    std::string text = "before";
    const bool read = ReadBrowserAddress(windows, c.addressKind, b->mainWindow(), text, &reader);
    EXPECT_EQ(read ? std::optional<std::string>(text) : std::nullopt, c.address) << what;
    if (!read) EXPECT_EQ(text, "before") << what;
  }
}

TEST(SimForegroundEvents, ComeOutOfContextOncePerChangeAndStopWithTheWatch) {
  Simulation sim;
  SimDesktop& d = sim.desktop();
  std::vector<std::function<void()>> queued;
  SimAccessibility acc{d, [&](std::function<void()> t) { queued.push_back(std::move(t)); }};
  std::vector<WindowId> seen;
  ASSERT_TRUE(acc.watchForeground([&](WindowId w) { seen.push_back(w); }));
  WindowSpec a;
  a.label = "a";
  a.className = "Notepad";
  a.rect = {0, 0, 100, 100};
  const WindowId wa = d.addWindow(a);
  d.setForeground(wa);
  d.setForeground(wa);  // no change, no event
  d.setForeground(0);
  EXPECT_TRUE(seen.empty()) << "delivered only when the program takes its messages";
  for (auto& t : queued) t();
  EXPECT_EQ(seen, (std::vector<WindowId>{wa, 0}));
  acc.stopWatchingForeground();
  queued.clear();
  d.setForeground(wa);
  EXPECT_TRUE(queued.empty());
}

}  // namespace
}  // namespace pointseek::sim
