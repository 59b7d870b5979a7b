// The bar under the pointer: which button is under it, which clicks count, growing and
// shrinking with the top strip, and the delayed repaint of the button band.
#include <gmock/gmock.h>

#include "tests/search_ui/search_ui.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int Unchanged = 7;  // a current button no case can make

class BarPointer : public SearchUi {
 protected:
  void SetUp() override {
    startAndSettle();
    // 4, 4 and 6 bytes: buttons from x = 297 to 331, 331 to 365 and 365 to 413.
    setButtons({"abcd", "efgh", "ijklmn"});
    openBar(bar_mode::Closed);
  }
  // The bar grown to 50 pixels by the pointer over the search box, so that clicks below the
  // button band still reach it.
  void expand() {
    moveOverBar(100, 10);
    ASSERT_EQ(bar().m_bExpanded, 1);
    clearTrace();
  }
  void setCurrent(int k) {
    onProgram([this, k] { bar().m_nCurButton = k; });
  }
};

TEST_F(BarPointer, TheButtonUnderThePointerBecomesCurrent) {
  struct Case {
    int32_t x, y;
    int current;
  };
  const Case cases[] = {
      {297, 10, Unchanged},  // the first button's left edge is not part of it
      {298, 10, 1},         {331, 10, 1}, {332, 10, 2}, {365, 10, 2}, {366, 10, 3}, {412, 10, 3},
      {413, 10, Unchanged},  // past the last button
      {100, 10, Unchanged},  // over the search box
      {340, 0, 2},          {340, 27, 2},
      {340, 28, Unchanged},  // below the button band
      {340, 29, Unchanged},
  };
  expand();
  for (const Case& c : cases) {
    setCurrent(Unchanged);
    moveOverBar(c.x, c.y);
    EXPECT_EQ(bar().m_nCurButton, c.current) << c.x << "," << c.y;
  }
}

TEST_F(BarPointer, ALeftClickSearchesOnlyRightOf300AndInsideTheBand) {
  struct Case {
    int32_t x, y;
    int button;  // 0: the click is not the bar's
  };
  const Case cases[] = {
      {298, 10, 0},  // over button 1, but too far left for a click
      {300, 10, 0},  {301, 10, 1}, {331, 10, 1}, {332, 10, 2}, {366, 10, 3},
      {413, 10, 3},  // the last button's right edge still belongs to it
      {414, 10, 0},  {340, 27, 2}, {340, 28, 0}, {340, 40, 0},
  };
  for (const Case& c : cases) {
    openBar(bar_mode::Closed);
    expand();
    setCurrent(Unchanged);
    play("searchbox \"abc\"\n");
    sim.shell().clear();
    clearTrace();
    clickAt(c.x, c.y);
    const std::string where = std::to_string(c.x) + "," + std::to_string(c.y);
    if (c.button == 0) {
      EXPECT_THAT(sim.shell().launches(), IsEmpty()) << where;
      EXPECT_THAT(placements("bar"), IsEmpty()) << where;
      EXPECT_EQ(bar().m_nCurButton, Unchanged) << where;
    } else {
      EXPECT_THAT(sim.shell().launches(), ElementsAre(Launch{barWindow(), searchFor(c.button, "abc")})) << where;
      // A click collapses the bar, and it stays marked expanded until the pointer leaves
      // the top strip.
      EXPECT_THAT(placements("bar"), ElementsAre("place bar 0 0 1024 28 topmost")) << where;
      EXPECT_EQ(bar().m_bExpanded, 1) << where;
      EXPECT_EQ(bar().m_nCurButton, c.button) << where;
    }
  }
}

TEST_F(BarPointer, AMiddleClickMakesAButtonCurrentAndDefault) {
  struct Case {
    int32_t x, y;
    int button;  // 0: the click is not the bar's
  };
  const Case cases[] = {
      {298, 10, 0}, {300, 10, 0}, {301, 10, 1}, {332, 10, 2}, {412, 10, 3},
      {413, 10, 0},  // the middle click's range ends before the last right edge
      {340, 27, 2}, {340, 28, 0},
  };
  expand();
  for (const Case& c : cases) {
    onProgram([this] {
      bar().m_nCurButton = Unchanged;
      bar().m_nDefaultButton = Unchanged;
    });
    clearTrace();
    clickAt(c.x, c.y, "middle");
    const std::string where = std::to_string(c.x) + "," + std::to_string(c.y);
    const int expected = c.button == 0 ? Unchanged : c.button;
    EXPECT_EQ(bar().m_nCurButton, expected) << where;
    EXPECT_EQ(bar().m_nDefaultButton, expected) << where;
    EXPECT_THAT(placements("bar"), IsEmpty()) << where;
  }
  EXPECT_THAT(sim.shell().launches(), IsEmpty());
}

TEST_F(BarPointer, ButtonsBeyondTheScreenLessThreeHundredPixelsAreNeitherDrawnNorClickable) {
  // Widths 699, 20 and 20 on a 1024-pixel screen: 719 fits in 724, 739 does not, so the
  // third button (x = 1016 to 1036) is not drawn.
  setButtons({std::string(99, 'w'), "ab", "cd"});
  openBar(bar_mode::Closed);
  repaint(barWindow());
  std::vector<std::string> labels;
  for (const std::string& op : painted(barWindow()))
    if (op.rfind("text ", 0) == 0) labels.push_back(op.substr(0, op.find(" font")));
  EXPECT_THAT(labels, ElementsAre("text 300 8 \"" + std::string(99, 'w') + "\"", "text 999 8 \"ab\""));

  // The pointer still makes it current and a middle click its default, but a left click
  // there searches nothing.
  moveOverBar(1020, 10);
  EXPECT_EQ(bar().m_nCurButton, 3);
  play("searchbox \"abc\"\n");
  sim.shell().clear();
  clickAt(1020, 10);
  EXPECT_THAT(sim.shell().launches(), IsEmpty());
  clickAt(1020, 10, "middle");
  EXPECT_EQ(bar().m_nDefaultButton, 3);
  // Being current, it has no highlight: only the two bar lines are rectangles.
  repaint(barWindow());
  size_t rectangles = 0;
  for (const std::string& op : painted(barWindow())) rectangles += op.rfind("rectangle ", 0) == 0;
  EXPECT_EQ(rectangles, 2u);
  // The button before it is drawn and clickable.
  clickAt(1010, 10);
  EXPECT_THAT(sim.shell().launches(), ElementsAre(Launch{barWindow(), searchFor(2, "abc")}));
}

TEST_F(BarPointer, GrowsInTheTopStripAndShrinksBelowIt) {
  struct Step {
    int32_t y;
    const char* placement;  // nullptr: the bar is not placed
    int expanded;
  };
  // The pointer over the search box (x = 100) and, below the collapsed bar, over the hint.
  const Step steps[] = {
      {27, "place bar 0 0 1024 50 topmost", 1},
      {29, nullptr, 1},
      {3, nullptr, 1},
      {30, "place bar 0 0 1024 28 topmost", 0},  // from the search box down to y = 30
      {20, "place bar 0 0 1024 50 topmost", 1},
      {49, "place bar 0 0 1024 28 topmost", 0},
      {0, "place bar 0 0 1024 50 topmost", 1},
  };
  for (const Step& s : steps) {
    clearTrace();
    moveOverBar(100, s.y);
    if (s.placement) {
      // Placed without the no-activate flag, so that placing it activates it.
      EXPECT_THAT(placements("bar"), ElementsAre(s.placement)) << s.y;
    } else {
      EXPECT_THAT(placements("bar"), IsEmpty()) << s.y;
    }
    EXPECT_EQ(bar().m_bExpanded, s.expanded) << s.y;
    const auto r = sim.desktop().rect(barWindow());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, (Rect{0, 0, 1024, s.expanded ? 50 : 28})) << s.y;
    EXPECT_TRUE(sim.desktop().isTopmost(barWindow()));
  }
  EXPECT_THAT(lines("timer set bar"), IsEmpty()) << "the search box is no button";
}

TEST_F(BarPointer, EnteringAnotherButtonRepaintsTheBandAfter200ms) {
  struct Step {
    int32_t x, y;
    bool restarts;  // timer 7000 is set again
  };
  const Step steps[] = {
      {340, 10, true},   // into button 2
      {350, 10, false},  // within it
      {320, 10, true},   // into button 1
      {100, 10, false},  // over the search box: no button
      {320, 10, false},  // button 1 again: the pointer last entered it already
      {370, 10, true},   // button 3
      {340, 29, false},  // below the band
  };
  expand();
  for (const Step& s : steps) {
    clearTrace();
    moveOverBar(s.x, s.y);
    if (s.restarts) {
      EXPECT_THAT(lines("timer "), ElementsAre("timer set bar 7000 200")) << s.x << "," << s.y;
    } else {
      EXPECT_THAT(lines("timer "), IsEmpty()) << s.x << "," << s.y;
    }
  }
  // Nothing is repainted until the last restart is 200 ms old.
  const std::vector<std::string> before = painted(barWindow());
  invalidations_->clear();
  clearTrace();
  play("wait 199\n");
  // The tip's own re-placement after the start-up click goes its own way.
  EXPECT_THAT(linesNaming("bar"), IsEmpty());
  EXPECT_THAT(invalidationsOf(barWindow()), IsEmpty());
  EXPECT_EQ(painted(barWindow()), before);
  play("wait 1\nwait 1000\n");
  EXPECT_THAT(linesNaming("bar"), ElementsAre("timer fire bar 7000", "timer kill bar 7000"));
  EXPECT_THAT(invalidationsOf(barWindow()), ElementsAre(Invalidation{barWindow(), ui::Rect{297, 0, 1024, 28}, true}));
  EXPECT_THAT(painted(barWindow()), ::testing::Contains("rectangle 365 5 413 24 pen 0,0,255 1 brush 0,0,255"));
}

class BarRepaintBand : public SearchUi, public ::testing::WithParamInterface<int32_t> {};

TEST_P(BarRepaintBand, ReachesTheScreensRightEdge) {
  const int32_t width = GetParam();
  startAndSettle("screen " + std::to_string(width) + " 600\n");
  setButtons({"abcd"});
  openBar(bar_mode::Closed);
  moveOverBar(300, 10);
  play("wait 200\n");
  EXPECT_THAT(invalidations(), ElementsAre(Invalidation{barWindow(), ui::Rect{297, 0, width, 28}, true}));
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, BarRepaintBand, ::testing::Values(800, 1024, 1600),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

}  // namespace
}  // namespace pointseek::sim::testing
