// Left-button bookkeeping outside smart browsing, and the middle click that searches a
// page selection.
#include <gmock/gmock.h>

#include "tests/hooklib/gesture_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace opt = protocol::opt;

// Checks how left presses and releases set the selection flag and end text modes, and when a
// middle click is taken as a search. Two sources feed the library here: pointer input on the
// desktop, and mouse messages retrieved by the page, which mark a selection as pending. A middle
// click away from the top edge uses up that pending selection and is withheld from the
// application, while other middle clicks pass through.
class LeftMiddle : public GestureTest {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    options({{opt::LeftSelectMiddleClick, 1}, {opt::LeftSelectText, 1}});
    at(400, 400);
    d.clearTrace();
  }
  void selectInPage() {  // the browser's page reports a drag selection
    // Messages 513 and 514 are the left button's down and up. They go straight to the page, so the
    // desktop pointer stays where it was.
    d.retrieve(page, 513, 10, 10);
    d.retrieve(page, 514, 60, 10);
    d.clearTrace();
  }
};

TEST_F(LeftMiddle, SelectionFlagFollowsDragsOfFivePixelsAndRepeatedPresses) {
  struct Case {
    Point release;
    int flag;
  };
  // Five pixels along one axis is enough, and the axes are judged separately: (404, 404) moves
  // four on both and still gives 0.
  const Case cases[] = {{{405, 400}, 1}, {{404, 400}, 0}, {{400, 395}, 1}, {{404, 404}, 0}};
  for (const Case& c : cases) {
    // Without this distant click, the press at (400, 400) would repeat the previous case's press
    // and set the flag at once.
    at(100, 500);  // the previous press lies elsewhere
    d.press(MouseButton::Left);
    d.release(MouseButton::Left);
    at(400, 400);
    d.press(MouseButton::Left);
    EXPECT_EQ(d.shared().leftSelectionFlag.get(), 0);
    at(c.release.x, c.release.y);
    d.release(MouseButton::Left);
    EXPECT_EQ(d.shared().leftSelectionFlag.get(), c.flag) << c.release.x << "," << c.release.y;
  }
  // A press within four pixels of the previous press counts as a selection gesture.
  at(402, 398);
  d.press(MouseButton::Left);
  EXPECT_EQ(d.shared().leftSelectionFlag.get(), 1);
}

TEST_F(LeftMiddle, EveryLeftReleaseIsReportedAndLeftButtonsPass) {
  d.press(MouseButton::Left);
  d.release(MouseButton::Left);
  EXPECT_THAT(events(), ElementsAre("event 1008 0"));
  EXPECT_THAT(deliveries(), ElementsAre("deliver page press left 400 400",
                                        "deliver page release left 400 400"));
}

TEST_F(LeftMiddle, LeftPressBelowTheTopEdgeEndsATextMode) {
  // The boundary lies between the two values: 29 ends the text mode, while 28 still counts as the
  // top edge and leaves it.
  for (const int32_t y : {29, 28}) {
    d.shared().textMode.set(2);
    d.shared().captureState.set(4);
    at(400, y);
    d.clearTrace();
    d.press(MouseButton::Left);
    d.release(MouseButton::Left);
    if (y > 28) {
      EXPECT_THAT(events(), ElementsAre("event 5000 0", "event 1008 0"));
      EXPECT_EQ(d.shared().textMode.get(), 0);
      EXPECT_EQ(d.shared().captureState.get(), 0);
    } else {
      EXPECT_THAT(events(), ElementsAre("event 1008 0"));
      EXPECT_EQ(d.shared().textMode.get(), 2);
    }
  }
}

TEST_F(LeftMiddle, MiddleClickAfterASelectionSearchesItOnce) {
  selectInPage();
  d.press(MouseButton::Middle);
  d.release(MouseButton::Middle);
  EXPECT_THAT(events(), ElementsAre("event 5102 0"));
  // Both halves of the click are withheld; a release without its press would otherwise reach the
  // page.
  EXPECT_THAT(deliveries(), IsEmpty());
  EXPECT_EQ(d.shared().textMode.get(), 0);
  EXPECT_EQ(d.shared().selectionPending.get(), 0);
  d.clearTrace();
  d.press(MouseButton::Middle);
  d.release(MouseButton::Middle);
  EXPECT_THAT(events(), IsEmpty());
  // The selection was used up, so this press and release both go through.
  EXPECT_EQ(deliveries().size(), 2u);
}

TEST_F(LeftMiddle, MiddleClickPassesOnTheTopEdgeOrWithTheOptionOff) {
  selectInPage();
  at(400, 28);
  d.press(MouseButton::Middle);
  d.release(MouseButton::Middle);
  EXPECT_THAT(events(), IsEmpty());
  d.option(opt::LeftSelectMiddleClick, 0);
  at(400, 400);
  d.clearTrace();
  d.press(MouseButton::Middle);
  d.release(MouseButton::Middle);
  EXPECT_THAT(events(), IsEmpty());
  // Neither click consumed the selection, so it stays pending.
  EXPECT_EQ(d.shared().selectionPending.get(), 1);
}

TEST_F(LeftMiddle, AMiddlePressTheApplicationGotIsAlwaysReleasedToIt) {
  selectInPage();
  at(400, 20);  // on the top edge: the press passes
  d.press(MouseButton::Middle);
  at(400, 400);  // the release would now be taken as the selection's middle click
  // The selection is still pending here, yet the release must follow its press to the application,
  // or the button would stay held there.
  d.release(MouseButton::Middle);
  EXPECT_THAT(d.heldButtons(), IsEmpty());
  EXPECT_THAT(events(), IsEmpty());
}

}  // namespace
}  // namespace pointseek::sim::testing
