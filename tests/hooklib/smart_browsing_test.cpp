// Smart browsing: entered by the wheel or by command, paged by small moves and clicks,
// left by the tolerance box.
#include <gmock/gmock.h>

#include "tests/hooklib/gesture_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace opt = protocol::opt;
constexpr int32_t WheelUp = 120;
constexpr int32_t WheelDown = -120;

// Each test starts outside the mode with the pointer at (400, 300), a short tolerance of 5 and a
// long one of 100. The distances in the tests are worked out from these numbers.
class Smart : public GestureTest {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    options({{opt::SmartBrowser, 0}, {opt::ExitSmartBrowser, 1}, {opt::ClickLinkExitSmartBrowser, 1},
             {opt::Short, 5}, {opt::Long, 100}});
    at(400, 300);
    d.clearTrace();
  }
  // With SmartBrowser at 0 the wheel enters at once. The entry events are wiped, so a test sees
  // only what follows, and the pointer's present position becomes the anchor.
  void enter(int32_t delta) {
    d.wheel(delta);
    d.clearTrace();
  }
  void click(MouseButton b) {
    d.press(b);
    d.release(b);
  }
};

TEST_F(Smart, TheWheelEntersByItsDirection) {
  struct Case {
    int32_t delta;
    const char* second;
    int lastWheelDown;
  };
  const Case cases[] = {{WheelUp, "event 53 0", 0}, {WheelDown, "event 52 0", 1},
                        {240, "event 52 0", 1}};  // only exactly 120 counts as upward
  for (const Case& c : cases) {
    // Cleared so that each case starts outside the mode and the 1 checked below is the work of
    // this wheel turn.
    d.shared().smartBrowsing.set(0);
    d.clearTrace();
    d.wheel(c.delta);
    EXPECT_THAT(events(), ElementsAre("event 1000 102", c.second)) << c.delta;
    EXPECT_EQ(d.shared().lastWheelDown.get(), c.lastWheelDown);
    EXPECT_EQ(d.shared().smartBrowsing.get(), 1);
    // The wheel message is passed on, so the application still scrolls on the turn that enters the
    // mode.
    EXPECT_THAT(lines("pass wheel"), ElementsAre("pass wheel " + std::to_string(c.delta) + " 400 300"));
  }
}

// Entry takes two steps here: the wheel posts 1000 with 103 and leaves the mode off, and only the
// command sent back with the same numbers turns it on. This path posts 52 twice, the direct one
// once.
TEST_F(Smart, LimitedToBrowsersTheWheelOnlyAsks) {
  d.option(opt::SmartBrowser, 1);
  d.clearTrace();
  d.wheel(WheelDown);
  EXPECT_THAT(events(), ElementsAre("event 1000 103"));
  EXPECT_EQ(d.shared().smartBrowsing.get(), 0);
  d.clearTrace();
  EXPECT_EQ(d.command(1000, 103), 1);
  EXPECT_THAT(events(), ElementsAre("event 1000 102", "event 52 0", "event 52 0"));
  EXPECT_EQ(d.shared().smartBrowsing.get(), 1);
}

// Steps of 11 go from 311 to 399, nine of them, each posting 52. The long tolerance is measured
// from the entry at 300 and not from the last step: 99 is inside, while the final move to 410 is
// 110 away and ends the mode.
TEST_F(Smart, SmallStepsChooseTheDirectionUntilTheLongToleranceEnds) {
  enter(WheelDown);
  std::vector<std::string> expected;
  int32_t y = 300;
  while (y + 11 <= 400) {
    y += 11;
    at(400, y);
    expected.push_back("event 52 0");
  }
  at(400, y + 11);  // more than 100 below the anchor
  expected.push_back("event 0 0");
  EXPECT_EQ(events(), expected);
  EXPECT_EQ(d.shared().smartBrowsing.get(), 0);
}

// The step to 289 is 11 above the anchor, so it pages up and turns the direction. At 285 the
// pointer is only 4 further up, too little for another step, which leaves the sideways distance to
// decide: 5 stays, 6 ends.
TEST_F(Smart, UpwardStepsPageUpAndSidewaysMovesEnd) {
  enter(WheelDown);
  at(400, 289);
  EXPECT_THAT(events(), ElementsAre("event 54 0"));
  EXPECT_EQ(d.shared().smartDirectionUp.get(), 1);
  d.clearTrace();
  at(405, 285);  // 5 sideways from the step point: still inside
  EXPECT_THAT(events(), IsEmpty());
  at(406, 285);
  EXPECT_THAT(events(), ElementsAre("event 0 0"));
}

// With ExitSmartBrowser at 0 the short tolerance also limits vertical moves, and paging by steps
// is gone.
TEST_F(Smart, AnyMoveBeyondShortEndsWhenSoConfigured) {
  d.option(opt::ExitSmartBrowser, 0);
  for (const Point p : {Point{405, 300}, Point{400, 295}}) {
    // Back to the anchor first, because entering takes the pointer where it stands.
    at(400, 300);
    enter(WheelDown);
    at(p.x, p.y);
    EXPECT_THAT(events(), IsEmpty());
    // One pixel further along the same axis: (405, 300) becomes (406, 300) and (400, 295) becomes
    // (400, 294), so 5 is inside and 6 outside.
    at(p.x + (p.x - 400 > 0 ? 1 : 0), p.y - (p.y < 300 ? 1 : 0));
    EXPECT_THAT(events(), ElementsAre("event 0 0"));
    d.clearTrace();
  }
}

// ExitSmartBrowser is still 1, under which an entry by wheel survives vertical steps of 11. That 6
// pixels down end the mode here is therefore due to the link entry and its own option.
TEST_F(Smart, LinkEntryEndsOnAnyMoveUnlessTheLinkOptionAllowsUpAndDown) {
  d.option(opt::ClickLinkExitSmartBrowser, 0);
  d.clearTrace();
  d.command(3366, 1);
  EXPECT_THAT(events(), ElementsAre("event 52 0"));
  EXPECT_EQ(d.shared().linkExitArmed.get(), 1);
  d.clearTrace();
  at(400, 306);
  EXPECT_THAT(events(), ElementsAre("event 0 0"));
}

// Virtual key 34 is Page Down and 33 is Page Up; smartDirectionUp chooses between them. The click
// itself is swallowed, so the page gets the key but no button.
TEST_F(Smart, LeftClickPagesInTheCurrentDirection) {
  enter(WheelDown);
  click(MouseButton::Left);
  EXPECT_THAT(lines("inject"), ElementsAre("inject key 34 down", "inject key 34 up"));
  EXPECT_THAT(events(), ElementsAre("event 10 1", "event 52 0", "event 10 0"));
  EXPECT_THAT(lines("swallow"), ElementsAre("swallow press left 400 300", "swallow release left 400 300"));
  d.shared().smartDirectionUp.set(1);
  d.clearTrace();
  click(MouseButton::Left);
  EXPECT_THAT(lines("inject"), ElementsAre("inject key 33 down", "inject key 33 up"));
  d.clearTrace();
  EXPECT_EQ(d.command(1010), 1);  // the held-button repeat
  EXPECT_THAT(lines("inject"), ElementsAre("inject key 33 down", "inject key 33 up"));
}

// Each drag is 21 pixels from the press. Upward sends Ctrl+Home and downward Ctrl+End, and the
// release then points the direction away from the end reached: 52 after the top, 54 after the
// bottom. Sideways drags send an arrow key at once, and the release adds F5 on the left or Esc on
// the right.
TEST_F(Smart, LeftDragsJumpOrScrollAndTheReleaseSetsTheDirection) {
  struct Case {
    Point to;
    std::vector<std::string> keys;
    const char* event;
    const char* releaseEvent;
    std::vector<std::string> releaseKeys;
  };
  const Case cases[] = {
      {{400, 279}, {"inject key 17 down", "inject key 36 down", "inject key 36 up", "inject key 17 up"},
       "event 201 0", "event 52 0", {}},
      {{400, 321}, {"inject key 17 down", "inject key 35 down", "inject key 35 up", "inject key 17 up"},
       "event 202 0", "event 54 0", {}},
      {{379, 300}, {"inject key 37 down", "inject key 37 up"}, nullptr, "event 52 0",
       {"inject key 116 down", "inject key 116 up"}},
      {{421, 300}, {"inject key 39 down", "inject key 39 up"}, nullptr, "event 52 0",
       {"inject key 27 down", "inject key 27 up"}},
  };
  for (const Case& c : cases) {
    at(400, 300);
    enter(WheelDown);
    d.press(MouseButton::Left);
    d.clearTrace();
    at(c.to.x, c.to.y);
    EXPECT_EQ(lines("inject"), c.keys);
    std::vector<std::string> moved;
    // Sideways drags have no event of their own, which the table marks with null.
    if (c.event) moved.push_back(c.event);
    // The move posts the 0 form for all three buttons, though only the left one is down.
    for (const char* e : {"event 10 0", "event 20 0", "event 30 0"}) moved.push_back(e);
    EXPECT_EQ(events(), moved);
    d.clearTrace();
    d.release(MouseButton::Left);
    EXPECT_THAT(events(), ElementsAre(c.releaseEvent, "event 10 0"));
    EXPECT_EQ(lines("inject"), c.releaseKeys);
    EXPECT_EQ(d.shared().smartDragState.get(), 0);
    // Leaves the mode by hand, so that the move back to the anchor cannot page and the next wheel
    // turn is a new entry.
    d.shared().smartBrowsing.set(0);
  }
}

// A single pixel is enough to post the three 0 events, so they do not depend on a drag being
// recognised.
TEST_F(Smart, HoldingTheLeftButtonStillPostsOnlyThePress) {
  enter(WheelDown);
  d.press(MouseButton::Left);
  EXPECT_THAT(events(), ElementsAre("event 10 1"));
  d.clearTrace();
  at(401, 300);
  EXPECT_THAT(events(), ElementsAre("event 10 0", "event 20 0", "event 30 0"));
}

// The first click after an upward wheel turn is fresh and gets its own event: 5030 for right, 5070
// for middle. Any click uses this up, whichever button it was, so the middle click after the right
// one posts 5060.
TEST_F(Smart, RightAndMiddleClicksAfterAnUpwardEntryAreFresh) {
  enter(WheelUp);
  click(MouseButton::Right);
  EXPECT_THAT(events(), ElementsAre("event 20 1", "event 5030 0", "event 52 0", "event 20 0"));
  d.clearTrace();
  click(MouseButton::Middle);  // no longer fresh: the right click acted
  EXPECT_THAT(events(), ElementsAre("event 30 1", "event 5060 0", "event 30 0"));

  // Another upward turn makes the next click fresh again.
  d.wheel(WheelUp);
  d.clearTrace();
  click(MouseButton::Middle);
  EXPECT_THAT(events(), ElementsAre("event 30 1", "event 5070 0", "event 30 0"));
}

// A page step also uses up the freshness, giving 5040 in place of 5030. Command 1020 marks the
// right button as held, which gives 5050, and the click must clear that mark or later clicks would
// still count as holds.
TEST_F(Smart, RightClickAfterAPageStepOrAHoldIsNotFresh) {
  enter(WheelUp);
  at(400, 311);  // a page step
  d.clearTrace();
  click(MouseButton::Right);
  EXPECT_THAT(events(), ElementsAre("event 20 1", "event 5040 0", "event 20 0"));
  d.command(1020);
  d.clearTrace();
  click(MouseButton::Right);
  EXPECT_THAT(events(), ElementsAre("event 20 1", "event 5050 0", "event 20 0"));
  EXPECT_EQ(d.shared().smartRightHeld.get(), 0);
}

TEST_F(Smart, ButtonsPressedInsideReachNobody) {
  enter(WheelDown);
  click(MouseButton::Left);
  click(MouseButton::Right);
  click(MouseButton::Middle);
  EXPECT_THAT(lines("deliver page"), IsEmpty());  // only the page keys reach the browser
  EXPECT_THAT(deliveries(), ElementsAre("deliver browser key 34 down", "deliver browser key 34 up"));
}

// A button the application already holds when smart browsing starts gets its release.
TEST_F(Smart, ReleasesOwedFromBeforeTheModeStillReachTheApplication) {
  // The application saw this press before the mode began. Swallowing its release would leave the
  // button down there for good.
  d.press(MouseButton::Left);
  d.wheel(WheelDown);
  d.release(MouseButton::Left);
  EXPECT_THAT(d.heldButtons(), IsEmpty());

  d.shared().smartBrowsing.set(0);
  at(600, 300);
  d.move(600, 300);
  d.press(MouseButton::Right);
  d.move(620, 300);  // the selection has begun: the page holds a synthesised left button
  // The mode starts in the middle of the drag. The right release must still let go of the
  // synthesised left button and end the tracking, instead of being taken for a click of the mode.
  d.wheel(WheelDown);
  d.release(MouseButton::Right);
  EXPECT_THAT(d.heldButtons(), IsEmpty());
  EXPECT_EQ(d.shared().rightDragTracking.get(), 0);
}

// A button pressed while no hook was installed belongs to the application it went to.
TEST_F(Smart, ReleasesOfPressesTheHooksNeverSawReachTheApplication) {
  for (const MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    for (const bool smart : {false, true}) {
      d.shared().smartBrowsing.set(smart ? 1 : 0);
      // Command 0 takes the hooks out and command 1 puts them back, so the press in between leaves
      // no record. A release without a recorded press must be passed on, inside the mode as well
      // as outside.
      d.command(0);
      at(500, 400);
      d.press(b);  // no hook: straight to the page
      d.command(1);
      d.clearTrace();
      d.release(b);
      EXPECT_THAT(lines("swallow"), IsEmpty()) << buttonName(b) << (smart ? " in smart browsing" : "");
      EXPECT_THAT(d.heldButtons(), IsEmpty());
    }
  }
}

TEST_F(Smart, EnteringAgainRepostsAndResetsTheDirection) {
  enter(WheelDown);
  // Set to up by hand, so the 0 checked at the end shows that entering again resets it.
  d.shared().smartDirectionUp.set(1);
  d.command(1000, 103);
  EXPECT_THAT(events(), ElementsAre("event 1000 102", "event 52 0", "event 52 0"));
  EXPECT_EQ(d.shared().smartDirectionUp.get(), 0);
}

}  // namespace
}  // namespace pointseek::sim::testing
