// Each kind of fake browser has the window tree of the real one: the classes, parents,
// places and titles that programs around it recognise it by, in one process of its own;
// and the user reaches its page and address box through that tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "sim/browsers/fake_browser.h"
#include "sim/desktop/gbk.h"
#include "sim/host/simulation.h"

namespace pointseek::sim {
namespace {

using ::testing::ElementsAre;

// Rects hold edges, not sizes: this one runs from x 100 to 900 and y 50 to 650. Box, Page and the
// pointer positions in the selection test are worked out from it by hand, so they must change with
// it.
constexpr Rect Whole{100, 50, 900, 650};
constexpr Rect Box{200, 70, 800, 100};     // 100 in from either side, 20..50 below the top
constexpr Rect Page{100, 110, 900, 650};  // from 60 below the top to the bottom

// One expected window. parent is the label of another row, or the empty string; it may not be
// null, since its first character is read to tell the two apart.
struct TreeWindow {
  const char* label;
  const char* className;
  const char* parent;  // "" for a top-level window
  std::optional<Rect> rect;
};

struct KindCase {
  BrowserKind kind;
  const char* word;
  const char* titleSuffix;  // UTF-8
  const char* program;
  std::vector<TreeWindow> windows;
  friend void PrintTo(const KindCase& c, std::ostream* os) { *os << (c.kind == BrowserKind::Se360 ? "se360" : c.word); }
};

std::vector<KindCase> kindCases() {
  return {
      {BrowserKind::Ie, "ie", " - Internet Explorer", "iexplore.exe",
       {{"b", "IEFrame", "", Whole},
        {"b.worker", "WorkerW", "b", Box},
        {"b.rebar", "ReBarWindow32", "b.worker", Box},
        {"b.band", "Address Band Root", "b.rebar", Box},
        {"b.address", "Edit", "b.band", Box},
        {"b.tab", "Frame Tab", "b", Page},
        {"b.tabwindow", "TabWindowClass", "b.tab", Page},
        {"b.docview", "Shell DocObject View", "b.tabwindow", Page},
        {"b.page", "Internet Explorer_Server", "b.docview", Page}}},
      {BrowserKind::Chrome, "chrome", " - Chrome", "chrome.exe",
       {{"b", "Chrome_WidgetWin_1", "", Whole},
        {"b.address", "Chrome_OmniboxView", "b", Box},
        {"b.page", "Chrome_RenderWidgetHostHWND", "b", Page}}},
      {BrowserKind::Liebao, "liebao", " - 猎豹浏览器", "liebao.exe",
       {{"b", "Chrome_WidgetWin_1", "", Whole},
        {"b.page", "Chrome_RenderWidgetHostHWND", "b", Page},
        {"b.bar", "Chrome_WidgetWin_0", "", Box},
        {"b.address", "Chrome_OmniboxView", "b.bar", Box}}},
      {BrowserKind::Se360, "360", " - 360安全浏览器", "360se.exe",
       {{"b", "360se5_Frame", "", Whole},
        {"b.address", "SmartUI.Win32.Edit", "b", Box},
        {"b.page", "Internet Explorer_Server", "b", Page}}},
      {BrowserKind::Sogou, "sogou", " - 搜狗高速浏览器", "SogouExplorer.exe",
       {{"b", "SE_SogouExplorerFrame", "", Whole},
        {"b.address", "SE_TuotuoAddressBarEditCtrl", "b", Box},
        {"b.ax", "SE_AxControl", "", Page},
        {"b.page", "Internet Explorer_Server", "b.ax", Page}}},
      {BrowserKind::Maxthon, "maxthon", " - Maxthon", "Maxthon.exe",
       {{"b", "Maxthon3Cls_MainFrm", "", Whole},
        {"b.page", "Maxthon3Cls_WebViewHost", "b", Page}}},
      // The address box is drawn by the main window: an accessible object, no window.
      {BrowserKind::Chromium, "chromium", " - Google Chrome", "chrome.exe",
       {{"b", "Chrome_WidgetWin_1", "", Whole},
        {"b.page", "Chrome_RenderWidgetHostHWND", "b", Page}}},
      {BrowserKind::Firefox, "firefox", " — Mozilla Firefox", "firefox.exe",
       {{"b", "MozillaWindowClass", "", Whole}}},
  };
}

class BrowserKinds : public ::testing::TestWithParam<KindCase> {
 protected:
  void SetUp() override {
    // Another program's window first, so the browser's process is not the first one made.
    WindowSpec other;
    other.label = "other";
    other.className = "Other";
    d.addWindow(other);
    b = sim.fakeBrowsers().open(BrowserSpec{"b", GetParam().kind, Whole, "http://a.cn/"});
    ASSERT_NE(b, nullptr);
    b->setPageText("abc def");
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const std::string& l : d.trace())
      if (l.rfind("browser b ", 0) == 0) out.push_back(l.substr(10));
    return out;
  }
  std::string titleFor(const std::string& address) const { return address + *utf8ToGbk(GetParam().titleSuffix); }
  bool hasBox() const { return b->addressWindow() != 0 || browserDrawsAddressBox(GetParam().kind); }

  Simulation sim;
  // Refers into sim, so it must stay declared after it: members are initialised in the order they
  // are declared.
  SimDesktop& d = sim.desktop();
  FakeBrowser* b = nullptr;
};

TEST_P(BrowserKinds, HaveTheirKindsWindowsInAProcessOfTheirOwn) {
  const KindCase& c = GetParam();
  std::vector<std::string> labels;
  for (const WindowId w : d.windows())
    if (d.processOf(w) == b->process() || d.processOf(w) == b->tabProcess()) labels.push_back(d.label(w));
  std::vector<std::string> expected;
  for (const TreeWindow& t : c.windows) expected.push_back(t.label);
  EXPECT_EQ(labels, expected) << "every window of the browser, and only those, in its processes";
  EXPECT_NE(b->process(), d.processOf(d.window("other")));
  EXPECT_NE(b->process(), 0);
  // Internet Explorer keeps its tab, from the tab's window down, in a second process of
  // the same program; the others keep everything in one.
  const bool tabs = c.kind == BrowserKind::Ie;
  EXPECT_EQ(b->tabProcess() != b->process(), tabs);
  if (b->pageWindow() != 0) {
    EXPECT_EQ(d.processOf(b->pageWindow()), b->tabProcess());
  }
  if (b->addressWindow() != 0) {
    EXPECT_EQ(d.processOf(b->addressWindow()), b->process());
  }
  if (tabs) {
    EXPECT_EQ(d.processOf(d.window("b.tab")), b->process()) << "the frame's own tab window";
    EXPECT_EQ(d.processOf(d.window("b.tabwindow")), b->tabProcess());
    EXPECT_NE(d.threadOf(b->pageWindow()), d.threadOf(b->mainWindow()));
  }
  EXPECT_EQ(d.programFile(b->tabProcess()), c.program);
  for (const TreeWindow& t : c.windows) {
    const WindowId w = d.window(t.label);
    ASSERT_NE(w, 0) << t.label;
    EXPECT_EQ(d.className(w), t.className) << t.label;
    EXPECT_EQ(d.parent(w), *t.parent ? d.window(t.parent) : 0) << t.label;
    EXPECT_EQ(d.rect(w), t.rect) << t.label;
    EXPECT_TRUE(d.isShown(w)) << t.label;
  }
  EXPECT_EQ(b->mainWindow(), d.window("b"));
  EXPECT_EQ(b->pageWindow(), d.window("b.page"));
  EXPECT_EQ(d.programFile(b->process()), c.program);
  EXPECT_EQ(b->addressWindow(), d.window("b.address"));
  EXPECT_EQ(d.foreground(), b->mainWindow());
}

TEST_P(BrowserKinds, ShowTheAddressInTheMainWindowsTitleAndInTheAddressBox) {
  EXPECT_EQ(d.title(b->mainWindow()), titleFor("http://a.cn/"));
  if (b->addressWindow() != 0) {
    // The box holds the bare address, without the product name that the main window adds.
    EXPECT_EQ(d.title(b->addressWindow()), "http://a.cn/");
  }
  // The page and the windows between have no title of their own.
  for (const WindowId w : d.windows())
    if (w != b->mainWindow() && w != b->addressWindow() && d.processOf(w) == b->process()) {
      EXPECT_EQ(d.title(w), "") << d.label(w);
    }
}

TEST_P(BrowserKinds, TakeTheUsersSelectionInThePageAndClicksInTheAddressBox) {
  // Page at x 100.., y 110..: "abc" is at 100..129.
  d.move(105, 300);
  d.press(MouseButton::Left);
  d.move(125, 300);
  d.release(MouseButton::Left);
  d.move(400, 80);
  d.press(MouseButton::Left);
  d.release(MouseButton::Left);
  if (hasBox()) {
    EXPECT_THAT(lines(), ElementsAre("select \"abc\"", "select \"http://a.cn/\""));
    EXPECT_EQ(b->focus(), FakeBrowser::Focus::Address);
    // The box takes typing; Enter goes, and every reading of the address sees it.
    d.key('X', false);
    EXPECT_EQ(b->addressText(), "x");
    d.key(13, false);
    EXPECT_EQ(d.title(b->mainWindow()), titleFor("x"));
    if (b->addressWindow() != 0) EXPECT_EQ(d.title(b->addressWindow()), "x");
    EXPECT_EQ(b->focus(), FakeBrowser::Focus::Page);
  } else {
    EXPECT_THAT(lines(), ElementsAre("select \"abc\"")) << "the toolbar holds no address box window";
    EXPECT_EQ(b->focus(), FakeBrowser::Focus::Page);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrowserKinds, ::testing::ValuesIn(kindCases()),
                         ::testing::PrintToStringParamName());

TEST(BrowserKindWords, NameEveryKindOnceAndNothingElse) {
  for (const KindCase& c : kindCases()) {
    EXPECT_EQ(browserKindNamed(c.word), c.kind) << c.word;
    EXPECT_EQ(browserKindWord(c.kind), c.word);
  }
  EXPECT_EQ(allBrowserKinds().size(), kindCases().size());
  for (const char* word : {"", "IE", "Firefox", "chrome ", "360se", "edge"}) EXPECT_EQ(browserKindNamed(word), std::nullopt) << word;
}

TEST(FakeBrowsers, RefuseALabelAnyOfTheirWindowsWouldTake) {
  Simulation sim;
  WindowSpec taken;
  // Only Internet Explorer has a window of this name, so the label b itself is still free.
  taken.label = "b.tabwindow";
  taken.className = "X";
  sim.desktop().addWindow(taken);
  const size_t before = sim.desktop().windows().size();
  EXPECT_EQ(sim.fakeBrowsers().open(BrowserSpec{"b", BrowserKind::Ie}), nullptr);
  // Chrome opens as b on this same desktop below, so it is the label 1b that is refused here.
  EXPECT_EQ(sim.fakeBrowsers().open(BrowserSpec{"1b", BrowserKind::Chrome}), nullptr);
  EXPECT_EQ(sim.desktop().windows().size(), before) << "no window of a refused browser is left";
  FakeBrowser* chrome = sim.fakeBrowsers().open(BrowserSpec{"b", BrowserKind::Chrome});
  ASSERT_NE(chrome, nullptr) << "Chrome has no such window";
  EXPECT_EQ(sim.fakeBrowsers().find("b"), chrome);
  // find goes by the browser's own label, not by the labels of its windows.
  EXPECT_EQ(sim.fakeBrowsers().find("b.page"), nullptr);
  EXPECT_EQ(sim.desktop().rect(chrome->mainWindow()), (Rect{0, 0, 1024, 738})) << "the default place";
  EXPECT_EQ(sim.desktop().title(chrome->mainWindow()), "about:blank - Chrome") << "the default address";
}

}  // namespace
}  // namespace pointseek::sim
