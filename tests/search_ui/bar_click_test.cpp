// A left click on a search button, by the way the bar was opened: what it searches for,
// when, with which template, and the mode it leaves behind.
#include <gmock/gmock.h>

#include "sim/desktop/gbk.h"
#include "tests/search_ui/search_ui.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string gbk(const char* utf8) { return *utf8ToGbk(utf8); }

class BarClick : public SearchUi {
 protected:
  static constexpr int32_t Button1X = 310, Button2X = 340, Button3X = 380, ButtonY = 10;

  void SetUp() override {
    startAndSettle("window chrome Chrome_WidgetWin_1 title=\"page\" rect=0,100,1024,700\n");
    setButtons({"abcd", "efgh", "ijklmn"});
  }
  // The bar opened in `mode` with `box` in its search box.
  void open(int32_t mode, const char* box, const char* captured = "", int32_t selectAll = 0) {
    openBar(mode);
    const std::string boxText = gbk(box), capturedText = gbk(captured);
    onProgram([this, boxText, capturedText, selectAll] {
      CSearchNavBar& b = bar();
      b.m_strSearchText = boxText;
      b.updateData(false);
      b.m_strCaptured = capturedText;
      b.m_bSelectAllOnClick = selectAll;
      b.m_hBrowserWnd = sim.desktop().window("chrome");
    });
    sim.shell().clear();
    clearTrace();
  }
  std::vector<Launch> launches() { return sim.shell().launches(); }
  Launch launchOf(const std::string& address) { return Launch{barWindow(), address}; }
};

TEST_F(BarClick, ModesZeroTwoThreeAndFourSearchTheBoxAtOnce) {
  struct Case {
    int32_t mode;
    const char* box;
    std::string launch;  // empty: nothing is launched
    int32_t modeAfter;
  };
  const Case cases[] = {
      {0, "abc", searchFor(2, "abc"), 0},
      {0, "", "", 0},
      {0, "x.org", "http://x.org", 0},  // an address opens as it is
      {2, "abc", searchFor(2, "abc"), 0},
      {2, "", "", 2},  // without the select-all flag an empty box does nothing
      {3, "中文", searchFor(2, gbk("中文")), 0},
      {3, "", "", 3},
      {4, "abc", searchFor(2, "abc"), 4},  // the corner navigation survives launches
      {4, "x.org", "http://x.org", 4},
      {4, "", "", 4},
  };
  for (const Case& c : cases) {
    open(c.mode, c.box);
    clickAt(Button2X, ButtonY);
    const std::string label = "mode " + std::to_string(c.mode) + " box '" + c.box + "'";
    if (c.launch.empty()) {
      EXPECT_THAT(launches(), IsEmpty()) << label;
    } else {
      EXPECT_THAT(launches(), ElementsAre(launchOf(c.launch))) << label;
    }
    EXPECT_EQ(bar().m_nMode, c.modeAfter) << label;
    EXPECT_EQ(bar().m_strSearchText, gbk(c.box)) << label << ": the box was read";
    EXPECT_EQ(bar().m_nCurButton, 2) << label;
    // Every click on a button collapses the bar, and no timer of the bar waits for anything.
    EXPECT_THAT(placements("bar"), ElementsAre("place bar 0 0 1024 28 topmost")) << label;
    EXPECT_THAT(lines("timer set bar"), IsEmpty()) << label;
    play("wait 1000\n");
    EXPECT_EQ(launches().size(), c.launch.empty() ? 0u : 1u) << label << ": nothing more follows";
  }
}

TEST_F(BarClick, ModeOneSearchesTheCapturedText100msLater) {
  struct Case {
    const char* captured;
    const char* boxAfter;  // the captured text is shown unless it looks like an address
    std::string launch;
  };
  const Case cases[] = {
      {"中文", "中文", searchFor(2, gbk("中文"))},
      {"abc.def", "old", searchFor(2, "abc.def")},  // the box keeps its text, the search is made
      {".abc", ".abc", searchFor(2, ".abc")},       // a full stop in front is no address
      {"", "", searchFor(2, "")},
  };
  for (const Case& c : cases) {
    open(bar_mode::CapturedText, "old", c.captured);
    clickAt(Button2X, ButtonY);
    const std::string label = std::string("captured '") + c.captured + "'";
    EXPECT_THAT(launches(), IsEmpty()) << label;
    EXPECT_EQ(boxText(), gbk(c.boxAfter)) << label;
    EXPECT_EQ(bar().m_strSearchText, gbk(c.captured)) << label;
    EXPECT_THAT(lines("timer set bar"), ElementsAre("timer set bar 301 100")) << label;
    EXPECT_LT(indexOf("timer set bar 301 100"), indexOf("place bar 0 0 1024 28 topmost")) << label;
    clearTrace();
    play("wait 99\n");
    EXPECT_THAT(launches(), IsEmpty()) << label;
    play("wait 1\n");
    EXPECT_THAT(lines("timer "), ElementsAre("timer fire bar 301", "timer kill bar 301")) << label;
    EXPECT_THAT(launches(), ElementsAre(launchOf(c.launch))) << label;
    EXPECT_EQ(boxText(), gbk(c.boxAfter)) << label;
    EXPECT_EQ(bar().m_nMode, bar_mode::Closed) << label;
    play("wait 1000\n");
    EXPECT_EQ(launches().size(), 1u) << label << ": the timer fires once";
  }
}

TEST_F(BarClick, ModeOneSearchesTheClickedTextWithTheButtonCurrentWhenTheTimerFires) {
  open(bar_mode::CapturedText, "", "abc");
  clickAt(Button1X, ButtonY);
  // Within the 100 ms the pointer enters button 3 and another selection is captured: the
  // search is still for the text the click took, with button 3.
  moveOverBar(Button3X, ButtonY);
  onProgram([this] { bar().m_strCaptured = "other"; });
  play("wait 100\n");
  EXPECT_THAT(launches(), ElementsAre(launchOf(searchFor(3, "abc"))));
}

TEST_F(BarClick, AClickOutsideTheButtonsLeavesEveryModeAsItWas) {
  for (const int32_t mode : {0, 1, 2, 3, 4}) {
    open(mode, "abc", "abc", 1);
    clickAt(296, ButtonY);  // on the bar, between the search box and the buttons
    play("wait 1000\n");
    EXPECT_THAT(launches(), IsEmpty()) << mode;
    EXPECT_THAT(lines("timer set bar"), IsEmpty()) << mode;
    EXPECT_THAT(placements("bar"), IsEmpty()) << mode;
    EXPECT_EQ(bar().m_nMode, mode);
  }
}

// Mode 2 with the select-all flag: the click selects and copies the browser's address box
// and searches what was copied.
class AddressBoxCopy : public BarClick {
 protected:
  void SetUp() override {
    BarClick::SetUp();
    chrome = sim.desktop().window("chrome");
    // The browser copies its address text on Ctrl+C, as a real one does.
    copyHook = sim.desktop().installInputHook(HookKind::Keyboard, [this](const Input& in) {
      if (in.vk == 'C' && !in.up && sim.desktop().keyDown(17) && sim.desktop().foreground() == chrome &&
          address)
        sim.clipboard().putText(*sim::gbkToUtf8(*address));
      return Verdict::Pass;
    });
  }
  void TearDown() override { sim.desktop().removeHook(copyHook); }
  void clickInModeTwo() {
    open(bar_mode::AddressBox, "typed", "before", 1);
    clickAt(Button1X, ButtonY);
  }
  std::vector<std::string> keysReceived() {
    std::vector<std::string> out;
    for (const Input& in : sim.desktop().received(chrome))
      if (in.kind == InputKind::Key) out.push_back(describe(in, false));
    return out;
  }

  WindowId chrome = 0;
  HookHandle copyHook = 0;
  std::optional<std::string> address;  // GBK; none: the browser copies nothing
};

TEST_F(AddressBoxCopy, SelectsAndCopiesTheAddressBoxThenSearchesIt) {
  address = "www.q.cn";
  clickInModeTwo();
  EXPECT_THAT(lines("timer set bar"), ElementsAre("timer set bar 5100 200"));
  EXPECT_THAT(launches(), IsEmpty()) << "the box is not searched";
  clearTrace();
  play("wait 199\n");
  EXPECT_THAT(lines(" bar"), IsEmpty());
  play("wait 1\n");
  // The bar's own work; the frame's timers of the click (tip, top strip) go their own way.
  std::vector<std::string> actions;
  for (const std::string& l : trace())
    for (const char* prefix : {"timer set bar", "timer fire bar", "timer kill bar", "shownoactivate bar", "show ",
                               "foreground ", "inject ", "sleep ", "clipboard ", "launch ", "place bar", "focus "})
      if (l.rfind(prefix, 0) == 0) actions.push_back(l);
  EXPECT_THAT(actions, ElementsAre("timer fire bar 5100", "timer kill bar 5100", "shownoactivate bar",
                                   "foreground chrome",
                                   // Ctrl+A
                                   "inject key 17 down", "sleep 100", "inject key 65 down", "inject key 65 up",
                                   "inject key 17 up", "sleep 100",
                                   // Ctrl+C
                                   "inject key 17 down", "sleep 100", "inject key 67 down", "inject key 67 up",
                                   // the copy has landed at once: no wait for it
                                   "inject key 17 up",
                                   // the copied address, searched with the current button's template
                                   "clipboard read \"www.q.cn\"", "launch \"http://s1.test/?q=www.q.cn\"",
                                   "place bar 0 0 1024 28 topmost"));
  EXPECT_THAT(keysReceived(), ElementsAre("key 17 down", "key 65 down", "key 65 up", "key 17 up", "key 17 down",
                                          "key 67 down", "key 67 up", "key 17 up"));
  EXPECT_EQ(sim.desktop().foreground(), chrome);
  EXPECT_FALSE(sim.clipboard().isOpen());
}

TEST_F(AddressBoxCopy, ACopyThatNeverLandsIsAwaitedFiveHundredMillisecondsInFiveMillisecondLooks) {
  sim.clipboard().putText("old");
  address = std::nullopt;
  clickInModeTwo();
  play("wait 200\n");
  const std::vector<std::string> all = trace();
  const auto afterCopy = std::find(all.begin(), all.end(), "inject key 67 up");
  ASSERT_NE(afterCopy, all.end());
  std::vector<std::string> sleeps;
  for (auto it = afterCopy; it != all.end(); ++it)
    if (it->rfind("sleep ", 0) == 0) sleeps.push_back(*it);
  EXPECT_EQ(sleeps, std::vector<std::string>(100, "sleep 5"));
  EXPECT_EQ(bar().m_strCaptured, "old") << "the older text is read and searched, as before";
  EXPECT_EQ(launches().size(), 1u);
}

TEST_F(AddressBoxCopy, UsesTheClipboardTextOnlyWhenItPassesTheTest) {
  enum class Clip { Text, Image, Busy };
  struct Case {
    const char* name;
    std::optional<std::string> copied;
    Clip clip;
    const char* captured;          // m_strCaptured afterwards
    std::string launch;            // empty: nothing is launched
    const char* box;               // the box afterwards
    int32_t selectAll;
  };
  const Case cases[] = {
      {"an address", "www.q.cn", Clip::Text, "www.q.cn", searchFor(1, "www.q.cn"), "typed", 0},
      {"a word", "ab", Clip::Text, "ab", searchFor(1, "ab"), "ab", 0},
      {"Chinese", gbk("中文"), Clip::Text, "中文", searchFor(1, gbk("中文")), "中文", 0},
      // Failures end the action quietly and leave the flag set.
      {"no text on the clipboard", std::nullopt, Clip::Image, "before", "", "typed", 1},
      {"a clipboard held by another program", std::nullopt, Clip::Busy, "", "", "typed", 1},
      {"one byte", "a", Clip::Text, "a", "", "typed", 1},
      {"a space as second byte", "a b", Clip::Text, "a b", "", "typed", 1},
  };
  for (const Case& c : cases) {
    sim.clipboard().setBusy(false);
    if (c.clip == Clip::Image) sim.clipboard().putImage();
    else sim.clipboard().putText("old");
    address = c.copied;
    clickInModeTwo();
    if (c.clip == Clip::Busy) sim.clipboard().setBusy(true);
    clearTrace();
    play("wait 200\n");
    EXPECT_EQ(bar().m_strCaptured, gbk(c.captured)) << c.name;
    EXPECT_EQ(boxText(), gbk(c.box)) << c.name;
    EXPECT_EQ(bar().m_bSelectAllOnClick, c.selectAll) << c.name;
    EXPECT_FALSE(sim.clipboard().isOpen()) << c.name << ": the clipboard is closed again";
    if (c.launch.empty()) {
      EXPECT_THAT(launches(), IsEmpty()) << c.name;
      EXPECT_THAT(placements("bar"), IsEmpty()) << c.name;
      EXPECT_EQ(bar().m_nMode, bar_mode::AddressBox) << c.name;
    } else {
      EXPECT_THAT(launches(), ElementsAre(launchOf(c.launch))) << c.name;
      EXPECT_THAT(placements("bar"), ElementsAre("place bar 0 0 1024 28 topmost")) << c.name;
      EXPECT_EQ(bar().m_strSearchText, *c.copied) << c.name;
      EXPECT_EQ(bar().m_nMode, bar_mode::Closed) << c.name;
    }
    const bool read = c.clip == Clip::Text;
    EXPECT_EQ(lines("clipboard read").size(), read ? 1u : 0u) << c.name;
  }
}

TEST_F(AddressBoxCopy, AClickWithoutTheFlagSearchesTheBoxInstead) {
  address = "www.q.cn";
  open(bar_mode::AddressBox, "typed", "before", 0);
  clickAt(Button1X, ButtonY);
  play("wait 1000\n");
  EXPECT_THAT(launches(), ElementsAre(launchOf(searchFor(1, "typed"))));
  EXPECT_THAT(lines("inject "), IsEmpty());
  EXPECT_THAT(keysReceived(), IsEmpty());
}

}  // namespace
}  // namespace pointseek::sim::testing
