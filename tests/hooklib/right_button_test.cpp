// Right-button gestures outside smart browsing: the replayed click with its prompt, the
// drag that becomes a selection, the replayed drag, and the right double click.
#include <gmock/gmock.h>

#include <cstdint>
#include <ostream>

#include "tests/hooklib/gesture_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
namespace opt = protocol::opt;

class RightButton : public GestureTest {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    options({{opt::RightClick, 1}, {opt::RightSelectSearch, 1}});
    at(500, 500);
    d.clearTrace();
  }
};

struct ClickCase {
  int32_t y;
  int optRightClick;
  bool prompt;
  friend void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << (c.y >= 80 ? "InThePageAt" : "InTheChromeAt") << c.y << (c.optRightClick ? "" : "_RightClickOff");
  }
};

class RightClick : public RightButton, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(RightClick, IsReplayedToTheApplicationAndPromptsOnlyBelowTheTopEdge) {
  const ClickCase c = GetParam();
  d.option(opt::RightClick, c.optRightClick);
  d.clearTrace();
  clickRight(300, c.y);
  std::vector<std::string> expected{"event 2001 browser"};
  if (c.prompt) expected.push_back("event 5300 0");
  expected.push_back("event 100 0");
  EXPECT_EQ(events(), expected);
  // The application receives only the synthetic pair, never the user's own buttons.
  EXPECT_THAT(lines("swallow "), ElementsAre("swallow press right 300 " + std::to_string(c.y),
                                            "swallow release right 300 " + std::to_string(c.y)));
  const std::string where = std::to_string(c.y);
  const char* receiver = c.y >= 80 ? "page" : "browser";
  EXPECT_THAT(deliveries(),
              ElementsAre(std::string("deliver ") + receiver + " press right 300 " + where,
                          std::string("deliver ") + receiver + " release right 300 " + where));
  EXPECT_EQ(d.shared().captureState.get(), c.prompt ? 4 : 0);
  EXPECT_EQ(d.shared().rightClickPromptStage.get(), c.prompt ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RightClick,
                         ::testing::Values(ClickCase{200, 1, true}, ClickCase{31, 1, true},
                                           ClickCase{30, 1, false}, ClickCase{200, 0, false}),
                         ::testing::PrintToStringParamName());

TEST_F(RightButton, ClickToleranceIsFourPixelsAndSmallDragsReachNobody) {
  struct Case {
    Point to;
    bool replayed;
  };
  const Case cases[] = {{{304, 496}, true}, {{305, 500}, false}, {{306, 500}, false},
                        {{300, 506}, false}, {{294, 500}, false}};
  int32_t x = 300;
  for (const Case& c : cases) {
    d.clearTrace();
    const Point from{x, 500};
    dragRight(from, {c.to.x + x - 300, c.to.y});
    x += 40;  // never at the previous release, which would be a double click
    if (c.replayed) {
      EXPECT_THAT(events(), ElementsAre("event 2001 browser", "event 5300 0", "event 100 0"));
      EXPECT_EQ(deliveries().size(), 2u);
    } else {
      // Moved 5 or 6 pixels: neither a click nor a recognised drag.
      EXPECT_THAT(events(), ElementsAre("event 2001 browser")) << c.to.x << "," << c.to.y;
      EXPECT_THAT(deliveries(), IsEmpty());
    }
  }
}

TEST_F(RightButton, WithoutRecognitionEveryDragReachesNobody) {
  d.option(opt::RightSelectSearch, 0);
  d.clearTrace();
  dragRight({300, 500}, {400, 500});
  EXPECT_THAT(events(), ElementsAre("event 2001 browser"));
  EXPECT_THAT(deliveries(), IsEmpty());
}

TEST_F(RightButton, DragToTheRightBecomesALeftButtonSelectionFromThePressPoint) {
  dragRight({300, 500}, {307, 500});
  EXPECT_THAT(events(), ElementsAre("event 2001 browser", "event 2401 0", "event 23 0",
                                    "event 1008 0", "event 100 0", "event 2300 307"));
  EXPECT_THAT(deliveries(), ElementsAre("deliver page press left 300 500",
                                        "deliver page release left 307 500"));
  EXPECT_THAT(lines("sleep"), ElementsAre("sleep 50"));
  EXPECT_EQ(d.shared().rightDragTracking.get(), 0);
  // The next right click, even at the same place, is a plain click again.
  d.clearTrace();
  clickRight(307, 500);
  EXPECT_EQ(events().front(), "event 2001 browser");
}

TEST_F(RightButton, OtherDragsAreReplayedAsRightDragsFromThePressPoint) {
  for (const Point to : {Point{293, 500}, Point{300, 507}, Point{300, 493}}) {
    d.clearTrace();
    dragRight({300, 500}, to);
    EXPECT_THAT(events(), ElementsAre("event 2001 browser", "event 2401 0"));
    EXPECT_THAT(deliveries(),
                ElementsAre("deliver page press right 300 500",
                            "deliver page release right " + std::to_string(to.x) + " " +
                                std::to_string(to.y)));
    at(600, 300);  // leave the release point before the next case
  }
}

// The second click of a pair at the previous release point; the simulated system's
// double-click time is 500 ms.
struct SecondClickCase {
  int64_t pause;  // from the first release to the second press
  int64_t hold;   // from the second press to its release
  bool doubleClick;
  friend void PrintTo(const SecondClickCase& c, std::ostream* os) {
    *os << "Pause" << c.pause << "ms_Hold" << c.hold << "ms";
  }
};

class SecondRightClick : public RightButton,
                         public ::testing::WithParamInterface<SecondClickCase> {};

TEST_P(SecondRightClick, IsADoubleClickOnlyWithinTheDoubleClickTime) {
  const SecondClickCase c = GetParam();
  clickRight(300, 500);
  d.wait(c.pause);
  d.clearTrace();
  d.move(303, 497);
  d.press(MouseButton::Right);
  d.wait(c.hold);
  d.release(MouseButton::Right);
  if (c.doubleClick) {
    // The Esc also ends the key capture the first click's prompt had started.
    EXPECT_THAT(events(), ElementsAre("event 100 0", "event 2200 0"));
    EXPECT_THAT(lines("inject"), ElementsAre("inject key 27 down", "inject key 27 up"));
    EXPECT_THAT(lines("sleep"), ElementsAre("sleep 50", "sleep 50"));
    EXPECT_THAT(deliveries(),
                ElementsAre("deliver browser key 27 down", "deliver browser key 27 up"));
  } else {
    // A click of its own: the page gets it and its menu opens, nothing presses Esc.
    EXPECT_THAT(events(), ElementsAre("event 2001 browser", "event 5300 0", "event 100 0"));
    EXPECT_THAT(deliveries(), ElementsAre("deliver page press right 303 497",
                                          "deliver page release right 303 497"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondRightClick,
                         ::testing::Values(SecondClickCase{0, 0, true},
                                           SecondClickCase{499, 0, true},
                                           // A press in time stays one, however long held.
                                           SecondClickCase{499, 2000, true},
                                           SecondClickCase{500, 0, false},
                                           SecondClickCase{501, 0, false},
                                           SecondClickCase{60000, 0, false}),
                         ::testing::PrintToStringParamName());

TEST_F(RightButton, ADoubleClickReleaseEndsTheGestureItsPressStarted) {
  clickRight(300, 500);
  // Five pixels away the press is a plain one; its release at the old place is a double click.
  d.move(305, 500);
  d.press(MouseButton::Right);
  d.move(300, 500);
  d.release(MouseButton::Right);
  d.clearTrace();
  d.move(400, 500);  // no button is down: nothing may start a drag now
  EXPECT_THAT(lines("inject"), IsEmpty());
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(d.heldButtons(), IsEmpty());
}

// Before the first right release there is no previous one to pair with, not even at (0, 0).
TEST_F(RightButton, TheFirstClickNearTheOriginIsAPlainClick) {
  clickRight(3, 4);
  EXPECT_THAT(events(), ElementsAre("event 2001 browser", "event 100 0"));
  EXPECT_THAT(deliveries(), ElementsAre("deliver browser press right 3 4",
                                        "deliver browser release right 3 4"));
}

// A drag that synthesised a button must end it, wherever and however it is released.
TEST_F(RightButton, SelectionEndsEvenWhenReleasedBackAtItsStart) {
  d.move(300, 500);
  d.press(MouseButton::Right);
  d.move(320, 500);
  d.move(301, 501);
  d.release(MouseButton::Right);
  EXPECT_THAT(deliveries(), ElementsAre("deliver page press left 300 500",
                                        "deliver page release left 301 501"));
  EXPECT_THAT(d.heldButtons(), IsEmpty());
}

TEST_F(RightButton, SelectionEndsEvenWhenRecognitionIsSwitchedOffMidDrag) {
  d.move(300, 500);
  d.press(MouseButton::Right);
  d.move(320, 500);
  d.option(opt::RightSelectSearch, 0);
  d.clearTrace();
  d.release(MouseButton::Right);
  EXPECT_THAT(deliveries(), ElementsAre("deliver page release left 320 500"));
  EXPECT_THAT(events(), ElementsAre("event 1008 0"));
  EXPECT_THAT(d.heldButtons(), IsEmpty());
}

TEST_F(RightButton, ReplayedDragReleasedAtThePreviousReleasePointStillEnds) {
  clickRight(300, 500);  // previous release at (300, 500)
  d.move(600, 300);
  d.press(MouseButton::Right);
  d.move(600, 320);  // downwards: replayed as a right drag
  d.move(301, 501);
  d.clearTrace();
  d.release(MouseButton::Right);
  EXPECT_THAT(deliveries(), ElementsAre("deliver page release right 301 501"));
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(d.heldButtons(), IsEmpty());
}

}  // namespace
}  // namespace pointseek::sim::testing
