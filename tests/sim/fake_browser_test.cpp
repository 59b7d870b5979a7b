// A fake browser on the simulated desktop, driven as a user drives a browser: selections
// by drag and double click, clicks and links, the clipboard, the address box, history and
// tabs, paging keys and the context menu, and what its process's message hook sees.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/ui/application.h"
#include "hooklib/protocol.h"
#include "sim/browsers/fake_browser.h"
#include "sim/desktop/gbk.h"
#include "sim/host/program.h"
#include "sim/host/simulation.h"
#include "tests/sim/probe_program.h"

namespace pointseek::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Windows' virtual-key codes.
constexpr uint32_t Ctrl = 17, Shift = 16, Alt = 18, Enter = 13, Esc = 27, F5 = 116;
constexpr uint32_t PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Right = 39;

// The page's own coordinates start at y 60, so messages retrieved by the page show this row as
// 240.
constexpr int32_t Row = 300;  // a row of the page (y 60 and below)

// "hello 大世界 world": one character per 10 px from x = 0, so 大世界 lies at 60..89.
const std::string PageText = "hello 大世界 world";  // a browser's text is Unicode
const std::string Start = "http://a.cn/";

std::string gbk(const char* utf8) { return *utf8ToGbk(utf8); }
// GBK text as the trace quotes it (no quote or backslash inside).
std::string quoteOf(const std::string& utf8) { return "\"" + utf8 + "\""; }

// Plays the user of one open browser: the helpers send mouse and keyboard input to the desktop,
// and the tests read the outcome from the browser's trace lines, its window titles and the
// messages its process retrieved. `forget` separates the preparation in a test from the part under
// examination.
class BrowserUser : public ::testing::Test {
 protected:
  void SetUp() override {
    b = sim.fakeBrowsers().open(BrowserSpec{"b", BrowserKind::Chrome, Rect{0, 0, 1024, 738}, Start});
    ASSERT_NE(b, nullptr);
    b->setPageText(PageText);
    // Records the messages as the hook sees them. Each half of `lParam` is narrowed to a signed
    // 16-bit number, so a position left of or above the window would come out negative.
    d.installMessageHook([this](const RetrievedMessage& m) {
      const auto x = static_cast<int16_t>(m.lParam & 0xFFFF);
      const auto y = static_cast<int16_t>(m.lParam >> 16);
      retrieved.push_back(d.label(m.target) + " " + std::to_string(m.message) + " " + std::to_string(x) + " " +
                          std::to_string(y));
      // Notes how many lines the browser had written by this moment, which lets a test tell
      // whether it acted before or after the retrieval.
      linesWhenRetrieved.push_back(lines().size());
    });
  }

  // Buttons act where the pointer is, so the move has to come first.
  void press(int32_t x, int32_t y, MouseButton button = MouseButton::Left) {
    d.move(x, y);
    d.press(button);
  }
  void release(int32_t x, int32_t y, MouseButton button = MouseButton::Left) {
    d.move(x, y);
    d.release(button);
  }
  void drag(int32_t x1, int32_t x2, int32_t y2 = Row) {
    press(x1, Row);
    release(x2, y2);
  }
  void click(int32_t x, int32_t y = Row, MouseButton button = MouseButton::Left) {
    press(x, y, button);
    release(x, y, button);
  }
  void clickAddress() { click(300, 30); }
  // Presses the keys in order and releases them in reverse, as a hand plays a chord.
  void chord(std::initializer_list<uint32_t> keys) {
    // If Alt is among the keys, every press and release of the chord is sent as a system key,
    // Alt's own included.
    for (const uint32_t k : keys) d.key(k, false, alt(keys));
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) d.key(*it, true, alt(keys));
  }
  static bool alt(std::initializer_list<uint32_t> keys) {
    return std::find(keys.begin(), keys.end(), Alt) != keys.end();
  }
  void type(std::string_view word) {
    // For letters and digits the virtual-key code equals the ASCII code of the capital letter or
    // digit, so 'b' is sent as 66 and '7' as 55. Other characters go through unchanged and would
    // not stand for the right key.
    for (const char c : word) chord({static_cast<uint32_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c)});
  }
  void navigate(const std::string& address) {
    // The click selects the whole old address, so what is typed replaces it instead of being added
    // to it.
    clickAddress();
    type(address);
    chord({Enter});
  }
  // The browser's own lines, without the label: `select "x"`, `go "y"`.
  std::vector<std::string> lines() const {
    // The prefix "browser b " is ten characters long, so cutting there leaves just the action and
    // its text.
    std::vector<std::string> out;
    for (const std::string& l : d.trace())
      if (l.rfind("browser b ", 0) == 0) out.push_back(l.substr(10));
    return out;
  }
  // Clears what was recorded, not the browser: selection, focus, history and clipboard stay as
  // they were.
  void forget() {
    d.clearTrace();
    retrieved.clear();
    linesWhenRetrieved.clear();
  }
  std::string mainTitle() const { return d.title(b->mainWindow()); }
  std::string boxText() const { return d.title(b->addressWindow()); }

  Simulation sim;
  // Refers into `sim`, so it must be declared after it.
  SimDesktop& d = sim.desktop();
  FakeBrowser* b = nullptr;
  std::vector<std::string> retrieved;  // `LABEL MESSAGE X Y`
  // Runs parallel to `retrieved`: entry i belongs to message i, and `forget` clears the two
  // together.
  std::vector<size_t> linesWhenRetrieved;
};

// ---- selections

struct DragCase {
  const char* name;
  int32_t from, to;
  std::string selected;  // empty: nothing, and no line
  friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

class DragSelection : public BrowserUser, public ::testing::WithParamInterface<DragCase> {};

// A character's index is x / 10: 15 lies on index 1 and 45 on index 4, so both ends count and
// "hello" gives "ello". A Chinese character takes two bytes but one column. The text has 15
// characters, so 141 is on the last one, and a drag starting at 200 has nothing to select.
TEST_P(DragSelection, SelectsFromTheCharacterUnderThePressToTheOneUnderTheRelease) {
  const DragCase& c = GetParam();
  drag(c.from, c.to);
  EXPECT_EQ(b->selection(), c.selected);
  if (c.selected.empty()) {
    EXPECT_THAT(lines(), IsEmpty());
  } else {
    EXPECT_THAT(lines(), ElementsAre("select " + quoteOf(c.selected)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragSelection,
    ::testing::Values(DragCase{"Rightwards", 15, 45, "ello"}, DragCase{"Leftwards", 45, 15, "ello"},
                      DragCase{"OverChineseCharacters", 61, 88, std::string("大世界")},
                      DragCase{"WithinOneCharacter", 12, 18, "e"},
                      DragCase{"PastTheEndOfTheText", 141, 600, "d"},
                      DragCase{"WhollyBeyondTheText", 200, 300, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserUser, ADragEndedOutsideThePageStillSelectsThere) {
  drag(45, 15, 10);  // released over the toolbar: the page holds the capture
  EXPECT_THAT(lines(), ElementsAre("select \"ello\""));
}

TEST_F(BrowserUser, EverySelectionIsTracedAlsoWhenItRepeatsTheLastOne) {
  drag(15, 45);
  sim.wait(600);  // sooner, the second press would be a double click
  drag(15, 45);
  EXPECT_THAT(lines(), ElementsAre("select \"ello\"", "select \"ello\""));
}

TEST_F(BrowserUser, AClickClearsTheSelectionWithoutALine) {
  drag(15, 45);
  forget();
  click(100);
  EXPECT_EQ(b->selection(), "");
  EXPECT_THAT(lines(), IsEmpty());
  // Copying is a second check that the selection is really gone, since Ctrl+C writes a line
  // whenever it has something to copy.
  chord({Ctrl, 'C'});
  EXPECT_THAT(lines(), IsEmpty()) << "nothing left to copy";
}

struct DoubleCase {
  const char* name;
  int32_t dx, dy;
  int waitMs;
  bool doubleClick;
  friend void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.name; }
};

class DoubleClick : public BrowserUser, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(DoubleClick, IsASecondPressWithinTheTimeAndDistanceOfTheFirst) {
  const DoubleCase& c = GetParam();
  click(72);
  sim.wait(c.waitMs);
  forget();
  click(72 + c.dx, Row + c.dy);
  const std::string second = c.doubleClick ? "515" : "513";
  EXPECT_THAT(retrieved, ElementsAre("b.page " + second + " " + std::to_string(72 + c.dx) + " " +
                                         std::to_string(Row - 60 + c.dy),
                                     "b.page 514 " + std::to_string(72 + c.dx) + " " + std::to_string(Row - 60 + c.dy)));
  if (c.doubleClick) {
    EXPECT_THAT(lines(), ElementsAre("select " + quoteOf(std::string("大世界"))));
    EXPECT_EQ(b->selection(), std::string("大世界")) << "the release that ends a double click keeps the word";
  } else {
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_EQ(b->selection(), "");
  }
}

// Both limits are inclusive: 500 ms and 4 pixels still count, 501 ms and 5 pixels do not. The
// distance is taken on each axis by itself, as 4 across together with 4 up passes although the
// straight line is longer than 5.
INSTANTIATE_TEST_SUITE_P(Cases, DoubleClick,
                         ::testing::Values(DoubleCase{"AtOnce", 0, 0, 0, true},
                                           DoubleCase{"AtTheTimeLimit", 0, 0, 500, true},
                                           DoubleCase{"TooLate", 0, 0, 501, false},
                                           DoubleCase{"FourPixelsAway", 4, -4, 100, true},
                                           DoubleCase{"FivePixelsAcross", 5, 0, 100, false},
                                           DoubleCase{"FivePixelsDown", 0, 5, 100, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserUser, ADoubleClickSelectsTheWholeRunOfCharactersOtherThanSpaces) {
  click(12);
  click(12);
  EXPECT_THAT(lines(), ElementsAre("select \"hello\""));
  forget();
  // 148 lies on the last letter, so the run has to be followed leftwards, back to the space before
  // the word.
  click(148);
  click(148);
  EXPECT_THAT(lines(), ElementsAre("select \"world\""));
  forget();
  click(55);  // the space between two words
  click(55);
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_EQ(b->selection(), "");
}

// The double click uses up both presses, so a third at the same spot arrives as 513 and clears the
// word.
TEST_F(BrowserUser, APressAfterADoubleClickStartsANewPair) {
  click(12);
  click(12);
  forget();
  click(12);
  EXPECT_THAT(retrieved, ElementsAre("b.page 513 12 240", "b.page 514 12 240"));
  EXPECT_EQ(b->selection(), "") << "a plain click again";
}

TEST_F(BrowserUser, ADragAfterADoubleClickKeepsTheWord) {
  click(72);
  press(72, Row);
  release(140, Row);
  EXPECT_THAT(lines(), ElementsAre("select " + quoteOf(std::string("大世界"))));
}

// ---- what the message hook sees

TEST_F(BrowserUser, RetrievesEveryLeftButtonMessageInClientCoordinatesBeforeActingOnIt) {
  drag(15, 45);
  clickAddress();
  click(500, 55);  // the frame between the toolbar and the page
  click(400, Row, MouseButton::Middle);
  click(400, Row, MouseButton::Right);
  // The middle and right clicks leave no entry in the hook's record. Each position counts from its
  // own window's corner: the address box starts at {100, 20}, so {300, 30} becomes 200 10, while
  // the frame starts at the screen's corner and keeps 500 55.
  EXPECT_THAT(retrieved, ElementsAre("b.page 513 15 240", "b.page 514 45 240", "b.address 513 200 10",
                                     "b.address 514 200 10", "b 513 500 55", "b 514 500 55"));
  // The selection's line comes after the release's retrieval, as the page acts on what it got.
  ASSERT_GE(linesWhenRetrieved.size(), 4u);
  // Entry 1 is the page's release, retrieved while the browser had written nothing. Entry 3 is the
  // address box's release, seen with just the page's selection written, so the box's own selection
  // line also follows its release.
  EXPECT_EQ(linesWhenRetrieved[1], 0u);
  EXPECT_EQ(linesWhenRetrieved[3], 1u);
  EXPECT_THAT(lines(), ElementsAre("select \"ello\"", "select \"http://a.cn/\"", "menu open"));
}

TEST_F(BrowserUser, ItsProcessIsItsOwnAndTheMessageHookOfTheLibraryRunsThere) {
  EXPECT_NE(b->process(), 0);
  EXPECT_EQ(d.processOf(b->pageWindow()), b->process());
  EXPECT_EQ(d.processOf(b->addressWindow()), b->process());
  // The hook library's message hook, with left selection on, reports the page's clicks.
  d.command(1);
  d.command(protocol::cmd::HookThread, static_cast<int>(d.threadOf(b->pageWindow())));
  d.option(protocol::opt::LeftSelectText, 1);
  forget();
  click(100);
  EXPECT_THAT(d.trace(), ::testing::Contains("event 6001 b.page"));
  // It read the page's class into the browser process's own buffer.
  EXPECT_STREQ(d.local(b->process()).className, "Chrome_RenderWidgetHostHWND");
}

TEST_F(BrowserUser, TreatsSynthesisedInputAsTheUsers) {
  // A right drag that the hook library turns into a left-button selection.
  d.command(1);
  d.option(protocol::opt::RightSelectSearch, 1);
  // The drag goes in steps rather than one jump, as the library decides from the moves when to
  // turn it into a selection. The browser ends up with "ello" for 15 to 45 and opens no menu.
  d.move(15, Row);
  d.press(MouseButton::Right);
  d.move(19, Row);
  d.move(30, Row);
  d.move(45, Row);
  d.release(MouseButton::Right);
  EXPECT_THAT(lines(), ElementsAre("select \"ello\""));
  // Ctrl+C as the library types it.
  d.host().key(17, false);
  d.host().key('C', false);
  d.host().key('C', true);
  d.host().key(17, true);
  EXPECT_THAT(lines(), ElementsAre("select \"ello\"", "copy \"ello\""));
}

// ---- links and the clock

TEST_F(BrowserUser, ALinkLeadsToItsAddressOneHundredMillisecondsAfterTheClick) {
  b->addLink(60, 90, "http://b.cn/");
  click(65);
  EXPECT_EQ(b->pendingNavigation(), "http://b.cn/");
  // The click itself takes no time on this clock, so 99 ms later the page, title and address box
  // are all still the old ones and the next millisecond brings the change.
  sim.wait(99);
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_EQ(mainTitle(), "http://a.cn/ - Chrome");
  EXPECT_EQ(boxText(), "http://a.cn/");
  sim.wait(1);
  EXPECT_THAT(lines(), ElementsAre("go \"http://b.cn/\""));
  EXPECT_EQ(mainTitle(), "http://b.cn/ - Chrome");
  EXPECT_EQ(boxText(), "http://b.cn/");
  EXPECT_EQ(b->history().entries(), (std::vector<std::string>{Start, "http://b.cn/"}));
}

TEST_F(BrowserUser, OnlyAClickOnTheLinksColumnsFollowsIt) {
  b->addLink(60, 90, "http://b.cn/");
  b->addLink(80, 100, "http://c.cn/");  // lies over the first where they meet
  click(59);
  click(100);
  drag(61, 88);
  sim.wait(200);
  EXPECT_THAT(lines(), ElementsAre("select " + quoteOf(std::string("大世界"))));
  click(89);
  sim.wait(100);
  EXPECT_THAT(lines().back(), "go \"http://c.cn/\"");
}

TEST_F(BrowserUser, ANavigationThatFellDueDuringASleepHappensAtTheNextTurn) {
  b->addLink(60, 90, "http://b.cn/");
  click(65);
  // Sleeping moves the clock without running what has fallen due; `settle` gives the browser its
  // turn afterwards.
  d.host().sleep(150);  // the clock passes the link's time inside a hook procedure
  EXPECT_THAT(lines(), IsEmpty());
  sim.settle();
  EXPECT_THAT(lines(), ElementsAre("go \"http://b.cn/\""));
}

TEST_F(BrowserUser, ANewerChangeOfThePageOvertakesALinkOnItsWay) {
  b->addLink(60, 90, "http://b.cn/");
  click(65);
  // The refresh cancels the waiting navigation, so even 200 ms later the address is the old one.
  chord({F5});
  sim.wait(200);
  EXPECT_THAT(lines(), ElementsAre("refresh"));
  EXPECT_EQ(b->address(), Start);
}

// The browser's delayed navigation and a program's window timers share one clock and must run in
// order of their due times. A timer every 60 ms fires at 60 and 120, and the link clicked at time
// 0 has to fall between them at 100.
TEST(FakeBrowserClock, ALinksNavigationTakesItsPlaceAmongTheProgramsTimers) {
  using namespace sim::testing;
  Log log;
  Simulation sim;
  FakeBrowser* b = sim.fakeBrowsers().open(BrowserSpec{"b", BrowserKind::Chrome, Rect{0, 0, 1024, 738}, Start});
  b->setPageText(PageText);
  b->addLink(0, 100, "http://b.cn/");
  std::vector<std::unique_ptr<Probe>> windows;
  sim.start([&](ui::Platform& p) {
    ProbeApp app(p, log, [&](ui::Platform& pp, ProbeApp&) {
      windows.push_back(std::make_unique<Probe>(pp.windows, log, "a"));
      ui::WindowSpec request;
      request.className = "Probe";
      request.role = "a";
      request.style = ui::ws::Popup;
      pp.windows.createWindow(*windows.back(), request);
      windows.back()->react = [](uint32_t m, std::intptr_t, std::intptr_t) { return m == ui::wm::Timer; };
      windows.back()->setTimer(1, 60);
      return true;
    });
    return app.run();
  });
  sim.click(50, Row);
  std::vector<std::string> order;  // with the clock's time
  // The sink adds the clock's time to each line as it is written, which the finished trace could
  // not show.
  sim.desktop().setTraceSink([&](const std::string& l) {
    if (l.rfind("timer fire", 0) == 0 || l.rfind("browser", 0) == 0)
      order.push_back(l + " @" + std::to_string(sim.desktop().now()));
  });
  sim.wait(130);
  // Removed before the test ends, because the sink refers to `order`, which is destroyed before
  // `sim`.
  sim.desktop().setTraceSink(nullptr);
  EXPECT_THAT(order, ElementsAre("timer fire a 1 @60", "browser b go \"http://b.cn/\" @100", "timer fire a 1 @120"));
}

// ---- the clipboard

TEST_F(BrowserUser, CtrlCCopiesTheSelectionToTheClipboard) {
  drag(61, 88);
  chord({Ctrl, 'C'});
  EXPECT_THAT(lines(), ElementsAre("select " + quoteOf(std::string("大世界")), "copy " + quoteOf(std::string("大世界"))));
  EXPECT_EQ(sim.clipboard().content(), SimClipboard::Content::Text);
  EXPECT_EQ(sim.clipboard().textBytes(), gbk("大世界"));
}

TEST_F(BrowserUser, CtrlCWithNothingSelectedLeavesTheClipboard) {
  sim.clipboard().putText("old");
  chord({Ctrl, 'C'});
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_EQ(sim.clipboard().textBytes(), "old");
}

enum class Holder { Busy, Program };
void PrintTo(Holder h, std::ostream* os) { *os << (h == Holder::Busy ? "Busy" : "OpenByAProgram"); }

class HeldClipboard : public BrowserUser, public ::testing::WithParamInterface<Holder> {
 protected:
  void hold() {
    if (GetParam() == Holder::Busy) sim.clipboard().setBusy(true);
    else ASSERT_TRUE(sim.clipboard().open(d.mainWindow()));
  }
  void letGo() {
    if (GetParam() == Holder::Busy) sim.clipboard().setBusy(false);
    else sim.clipboard().close();
  }
};

TEST_P(HeldClipboard, CopiesNothingWhileAnotherProgramHasItOpen) {
  sim.clipboard().putText("old");
  drag(15, 45);
  forget();
  hold();
  chord({Ctrl, 'C'});
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_EQ(sim.clipboard().textBytes(), "old");
  letGo();
  // The same keys work once the clipboard is free: the failed attempt neither cleared the
  // selection nor was kept for later.
  chord({Ctrl, 'C'});
  EXPECT_THAT(lines(), ElementsAre("copy \"ello\""));
  EXPECT_EQ(sim.clipboard().textBytes(), "ello");
}

TEST_P(HeldClipboard, PastesNothingWhileAnotherProgramHasItOpen) {
  sim.clipboard().putText("http://c.cn/");
  // The click comes before `hold` because pasting needs the address box to have the focus.
  clickAddress();
  forget();
  hold();
  chord({Ctrl, 'V'});
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_EQ(b->addressText(), Start);
  letGo();
  chord({Ctrl, 'V'});
  EXPECT_THAT(lines(), ElementsAre("paste \"http://c.cn/\""));
  EXPECT_EQ(boxText(), "http://c.cn/");
}

INSTANTIATE_TEST_SUITE_P(Holders, HeldClipboard, ::testing::Values(Holder::Busy, Holder::Program),
                         ::testing::PrintToStringParamName());

TEST_F(BrowserUser, CtrlVPastesTheClipboardsTextUpToItsEndInPlaceOfTheSelection) {
  // Seven bytes with a NUL in the middle; the paste stops there, so "junk" never reaches the box.
  sim.clipboard().putText(std::string("x/\0junk", 7));
  clickAddress();
  // End gives up the selection made by the click and puts the caret behind the address, so the
  // first paste adds to the text. Ctrl+A before the second makes that one replace it.
  chord({End});
  chord({Ctrl, 'V'});
  EXPECT_EQ(boxText(), "http://a.cn/x/");
  chord({Ctrl, 'A'});
  chord({Ctrl, 'V'});
  EXPECT_EQ(boxText(), "x/");
  EXPECT_THAT(lines(), ElementsAre("select \"http://a.cn/\"", "paste \"x/\"", "select \"http://a.cn/x/\"",
                                   "paste \"x/\""));
}

TEST_F(BrowserUser, CtrlVPastesNothingWithoutTextOrIntoThePage) {
  sim.clipboard().putText("x");
  chord({Ctrl, 'V'});  // the page has the focus
  clickAddress();
  sim.clipboard().putImage();
  chord({Ctrl, 'V'});
  EXPECT_THAT(lines(), ElementsAre("select \"http://a.cn/\""));
  EXPECT_EQ(boxText(), Start);
}

// ---- the address box

TEST_F(BrowserUser, TypingInTheAddressBoxReplacesItsSelectionInLowerCase) {
  clickAddress();
  chord({'B'});
  // Shift makes no difference to the letter: the box receives a small "c".
  chord({Shift, 'C'});
  chord({'7'});
  EXPECT_EQ(boxText(), "bc7");
  EXPECT_EQ(mainTitle(), "http://a.cn/ - Chrome") << "typing is not going";
  // Home puts the caret at the start, so X gives "xbc7"; Right steps over the "b" and Y lands
  // behind it, giving "xbyc7".
  chord({Home});
  chord({'X'});
  chord({Right});
  chord({'Y'});
  EXPECT_EQ(boxText(), "xbyc7");
  EXPECT_THAT(lines(), ElementsAre("select \"http://a.cn/\"")) << "typing is not traced";
}

TEST_F(BrowserUser, KeysTypedIntoThePageChangeNothing) {
  type("AB7");
  chord({Enter});
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_EQ(boxText(), Start);
  EXPECT_EQ(b->history().entries().size(), 1u);
}

TEST_F(BrowserUser, EnterGoesToTheAddressTypedAndThePageTakesTheFocus) {
  navigate("b2");
  EXPECT_THAT(lines(), ElementsAre("select \"http://a.cn/\"", "go \"b2\""));
  EXPECT_EQ(mainTitle(), "b2 - Chrome");
  EXPECT_EQ(boxText(), "b2");
  EXPECT_EQ(b->focus(), FakeBrowser::Focus::Page);
  // The page has taken the focus, so this key no longer reaches the address box.
  type("Z");
  EXPECT_EQ(boxText(), "b2");
}

TEST_F(BrowserUser, CtrlASelectsAllOfThePartWithTheFocus) {
  chord({Ctrl, 'A'});
  EXPECT_EQ(b->selection(), PageText);
  clickAddress();
  // Drops the selection that the click made, so that the next Ctrl+A has to select the address
  // anew.
  chord({End});
  chord({Ctrl, 'A'});
  chord({Ctrl, 'C'});
  EXPECT_THAT(lines(), ElementsAre("select " + quoteOf(PageText), "select \"http://a.cn/\"",
                                   "select \"http://a.cn/\"", "copy \"http://a.cn/\""));
}

// Set up without the fixture, since it needs a browser that starts with an empty address. The
// click still moves the focus to the box, but neither it nor Enter writes a line.
TEST(FakeBrowserAddress, AnEmptyBoxSelectsNothingWhenClickedAndEnterGoesNowhere) {
  Simulation sim;
  FakeBrowser* b = sim.fakeBrowsers().open(BrowserSpec{"b", BrowserKind::Ie, Rect{0, 0, 1024, 738}, ""});
  ASSERT_NE(b, nullptr);
  sim.click(300, 30);
  sim.desktop().key(Enter, false);
  EXPECT_EQ(b->focus(), FakeBrowser::Focus::Address);
  for (const std::string& l : sim.desktop().trace()) EXPECT_EQ(l.rfind("browser", 0), std::string::npos) << l;
}

// ---- history and tabs

TEST_F(BrowserUser, BackAndForwardWalkTheHistoryAndANewPageDropsWhatLayAhead) {
  navigate("b");
  navigate("c");
  forget();
  chord({Alt, Left});
  chord({Alt, Left});
  chord({Alt, Left});
  chord({Alt, Right});
  navigate("d");
  chord({Alt, Right});
  clickAddress();  // the browser's own keys work from the address box too
  chord({Alt, Left});
  EXPECT_THAT(lines(), ElementsAre("back", "go \"b\"", "back", "go \"http://a.cn/\"", "back", "forward", "go \"b\"",
                                   "select \"b\"", "go \"d\"", "forward", "select \"d\"", "back", "go \"b\""));
  EXPECT_EQ(b->history().entries(), (std::vector<std::string>{Start, "b", "d"}));
  EXPECT_EQ(mainTitle(), "b - Chrome");
  EXPECT_EQ(boxText(), "b");
}

// Closing the one tab leaves a blank tab with no history, so Back there leads nowhere. The
// reopened tab brings its own history with it, and Back reaches the first address again.
TEST_F(BrowserUser, CtrlWClosesTheTabAndCtrlShiftTReopensItWithItsHistory) {
  navigate("b");
  forget();
  chord({Ctrl, 'W'});
  EXPECT_EQ(mainTitle(), "about:blank - Chrome");
  EXPECT_EQ(boxText(), "about:blank");
  chord({Alt, Left});
  chord({Ctrl, Shift, 'T'});
  EXPECT_EQ(mainTitle(), "b - Chrome");
  chord({Alt, Left});
  chord({Ctrl, Shift, 'T'});  // nothing closed any more
  EXPECT_THAT(lines(), ElementsAre("closetab", "back", "reopentab", "back", "go \"http://a.cn/\"", "reopentab"));
  EXPECT_EQ(b->address(), Start);
  EXPECT_EQ(b->tabs().count(), 2u) << "the blank tab the close left stays";
}

TEST_F(BrowserUser, F5RefreshesFromEitherPartAndDropsTheSelection) {
  drag(15, 45);
  chord({F5});
  clickAddress();
  chord({F5});
  EXPECT_THAT(lines(), ElementsAre("select \"ello\"", "refresh", "select \"http://a.cn/\"", "refresh"));
  EXPECT_EQ(b->selection(), "");
  EXPECT_EQ(b->address(), Start);
}

// ---- paging keys

struct PagingCase {
  const char* key;
  uint32_t vk;
  const char* line;
  friend void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.key; }
};

class PagingKey : public BrowserUser, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(PagingKey, IsTracedAtEveryPressWhenThePageHasTheFocus) {
  chord({GetParam().vk});
  chord({GetParam().vk});
  EXPECT_THAT(lines(), ElementsAre(GetParam().line, GetParam().line));
}

// In the address box these keys belong to the text, so the page neither scrolls nor writes a line.
TEST_P(PagingKey, IsTheAddressBoxsOwnWhenItHasTheFocus) {
  clickAddress();
  forget();
  chord({GetParam().vk});
  EXPECT_THAT(lines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Keys, PagingKey,
                         ::testing::Values(PagingCase{"PageDown", PageDown, "pagedown"},
                                           PagingCase{"PageUp", PageUp, "pageup"}, PagingCase{"Home", Home, "top"},
                                           PagingCase{"End", End, "end"}, PagingCase{"Left", Left, "scroll left"},
                                           PagingCase{"Right", Right, "scroll right"}),
                         ::testing::PrintToStringParamName());

// ---- the context menu

TEST_F(BrowserUser, ARightClickInThePageOpensTheMenuAndEscClosesIt) {
  click(400, Row, MouseButton::Right);
  EXPECT_TRUE(b->menuOpen());
  chord({Esc});
  EXPECT_FALSE(b->menuOpen());
  // With the menu already closed, Esc has nothing to do and leaves no second line.
  chord({Esc});
  click(300, 30, MouseButton::Right);  // the address box
  click(500, 55, MouseButton::Right);  // the frame
  EXPECT_THAT(lines(), ElementsAre("menu open", "menu close"));
}

TEST_F(BrowserUser, TheOpenMenuTakesTheKeyboardAndThePressThatClosesIt) {
  drag(15, 45);
  click(400, Row, MouseButton::Right);
  forget();
  chord({Ctrl, 'C'});
  chord({PageDown});
  chord({F5});
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_EQ(sim.clipboard().content(), SimClipboard::Content::Empty);
  // The press closes the menu and is spent on that, so the drag neither starts a new selection nor
  // clears the old one.
  drag(100, 140);
  EXPECT_EQ(b->selection(), "ello") << "the drag only closed the menu";
  click(400, Row, MouseButton::Right);
  // The menu opened by the click before is closed by this press, and the release that follows must
  // not open it again; the trace therefore ends with a close.
  click(400, Row, MouseButton::Right);
  EXPECT_THAT(lines(), ElementsAre("menu close", "menu open", "menu close"));
  EXPECT_FALSE(b->menuOpen()) << "the release of the press that closed it opens none";
}

// ---- what does nothing

TEST_F(BrowserUser, ActsOnKeyPressesNeverOnReleases) {
  navigate("b");
  drag(15, 45);
  forget();
  // Holds Ctrl and Shift down first, so each release below completes a combination that would have
  // an effect if releases counted.
  d.key(Ctrl, false);
  d.key(Shift, false);
  for (const uint32_t vk : {uint32_t{'C'}, uint32_t{'A'}, uint32_t{'W'}, uint32_t{'T'}, PageDown, PageUp, Home, End,
                            Left, Right, F5})
    d.key(vk, true);
  d.key(Shift, true);
  d.key(Ctrl, true);
  d.key(Alt, false, true);
  d.key(Left, true, true);
  d.key(Alt, true, true);
  click(400, Row, MouseButton::Right);
  forget();
  d.key(Esc, true);
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_TRUE(b->menuOpen());
  // Still "b": the release of Left with Alt down did not go back, and the release of W with Ctrl
  // down did not close the tab.
  EXPECT_EQ(b->address(), "b");
  EXPECT_EQ(sim.clipboard().content(), SimClipboard::Content::Empty);
}

TEST_F(BrowserUser, AMiddleClickInThePageDoesNothing) {
  drag(15, 45);
  forget();
  click(30, Row, MouseButton::Middle);
  EXPECT_THAT(lines(), IsEmpty());
  EXPECT_THAT(retrieved, IsEmpty());
  // A left click here would have cleared the selection; the middle button leaves it alone.
  EXPECT_EQ(b->selection(), "ello");
}

}  // namespace
}  // namespace pointseek::sim
