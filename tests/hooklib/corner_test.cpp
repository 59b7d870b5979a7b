// The start corner under the search-button tip, its confirmation, and the corner
// navigation it opens, with the frozen pointer.
#include <gmock/gmock.h>

#include "tests/hooklib/gesture_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace opt = protocol::opt;

// 1024 x 768 screen, a 52 x 12 tip in the bottom-left corner: y > 756 and x < 52.
class Corner : public GestureTest {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    options({{opt::TipWidth, 52}, {opt::TipHeight, 12}, {opt::EdgeStripWidth, 100},
             {opt::TaskbarHeight, 26}});
    at(500, 400);
    d.clearTrace();
  }
  void confirm() { d.command(1000, 1); }
};

TEST_F(Corner, TipIsEnteredOnceCornerEnterRepeatsAndLeavingCancels) {
  at(10, 760);
  at(11, 761);
  at(12, 762);
  at(60, 700);
  EXPECT_THAT(events(), ElementsAre("event 1000 20", "event 1000 1", "event 1000 1",
                                    "event 1000 1", "event 1000 21", "event 1000 0"));
  EXPECT_EQ(d.shared().captureState.get(), 0);
  EXPECT_THAT(lines("swallow"), IsEmpty());
}

TEST_F(Corner, TipRectangleEdges) {
  struct Case {
    Point p;
    bool inside;
  };
  const Case cases[] = {{{51, 757}, true}, {{52, 757}, false}, {{0, 756}, false},
                        {{0, 767}, true}};
  for (const Case& c : cases) {
    at(500, 400);
    d.clearTrace();
    at(c.p.x, c.p.y);
    if (c.inside)
      EXPECT_THAT(events(), ElementsAre("event 1000 20", "event 1000 1")) << c.p.x << "," << c.p.y;
    else
      EXPECT_THAT(events(), IsEmpty()) << c.p.x << "," << c.p.y;
  }
}

TEST_F(Corner, TopLeftPixelsCountOnlyWithTheirOption) {
  at(1, 1);
  EXPECT_THAT(events(), IsEmpty());
  d.option(opt::StartButtonTopBottom, 1);
  at(500, 400);
  d.clearTrace();
  at(1, 1);
  at(2, 1);
  EXPECT_THAT(events(), ElementsAre("event 1000 11", "event 1000 0"));
}

TEST_F(Corner, WithoutATipSizeTheCornerNeverReacts) {
  d.option(opt::TipWidth, 0);
  d.option(opt::TipHeight, 0);
  d.clearTrace();
  at(0, 767);
  d.command(1000, 1);
  EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Corner, ConfirmationNeedsThePointerStillInTheCorner) {
  struct Case {
    Point p;
    bool confirms;
  };
  // The upper area is a square whose side is the tip's width.
  const Case cases[] = {{{10, 760}, true}, {{10, 10}, true}, {{51, 51}, true},
                        {{10, 700}, false}, {{52, 760}, false}};
  for (const Case& c : cases) {
    d.command(1000, 0);
    at(c.p.x, c.p.y);
    d.clearTrace();
    confirm();
    if (c.confirms) {
      EXPECT_THAT(events(), ElementsAre("event 1000 2", "event 1003 0")) << c.p.x << "," << c.p.y;
      EXPECT_EQ(d.shared().cornerMode.get(), 1);
      EXPECT_EQ(d.shared().captureState.get(), 2);
      EXPECT_EQ(d.shared().textMode.get(), 4);
    } else {
      EXPECT_THAT(events(), IsEmpty()) << c.p.x << "," << c.p.y;
      EXPECT_EQ(d.shared().cornerMode.get(), 0);
    }
  }
}

TEST_F(Corner, NavigationClosesAlongTheEdgesOrBackOnTheTaskbar) {
  at(10, 760);
  confirm();
  d.clearTrace();
  at(101, 10);  // along the top edge beyond the edge strip (leaving the tip as well)
  EXPECT_THAT(events(), ElementsAre("event 1000 21", "event 1000 0"));
  EXPECT_EQ(d.shared().cornerMode.get(), 0);

  at(10, 760);
  confirm();
  d.clearTrace();
  at(80, 400);  // into the body of the screen
  at(90, 745);  // back onto the taskbar strip (y > 768 - 26)
  EXPECT_THAT(events(), ElementsAre("event 1000 21", "event 1000 3", "event 1000 0"));
  EXPECT_EQ(d.shared().cornerMode.get(), 0);
  EXPECT_EQ(d.shared().captureState.get(), 0);
}

TEST_F(Corner, LeftPressOnTheStripsClosesNavigationAndBlocksTheCorner) {
  at(10, 760);
  confirm();
  d.clearTrace();
  d.press(MouseButton::Left);  // at (10, 760): the bottom strip
  d.release(MouseButton::Left);
  // The corner's text mode ends with it, since the press lies below the top edge.
  EXPECT_THAT(events(), ElementsAre("event 1000 0", "event 5000 0", "event 1008 0"));
  EXPECT_EQ(d.shared().cornerBlocked.get(), 1);
  EXPECT_EQ(d.shared().textMode.get(), 0);
  d.clearTrace();
  at(11, 761);  // still in the strips: the corner stays blocked
  EXPECT_THAT(events(), ElementsAre());
  at(150, 400);  // out of both strips
  at(10, 760);
  EXPECT_THAT(events(), ElementsAre("event 1000 21", "event 1000 20", "event 1000 1"));
}

TEST_F(Corner, FrozenPointerReachesNobodyAndPostsNothing) {
  d.option(opt::FreezePointer, 1);
  d.clearTrace();
  at(10, 760);
  at(300, 300);
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(lines("pass move"), IsEmpty());
  EXPECT_EQ(d.pointer(), (Point{500, 400}));
  // Any other non-zero value lets moves through but still posts nothing.
  d.option(opt::FreezePointer, 2);
  d.clearTrace();
  at(10, 760);
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(lines("pass move"), ElementsAre("pass move 10 760"));
}

}  // namespace
}  // namespace pointseek::sim::testing
