// Standing aside (option 400): every procedure passes every input on untouched, and a
// gesture begun before the flag went up still ends without leaving a button held.
#include <gmock/gmock.h>

#include "tests/hooklib/gesture_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace opt = protocol::opt;
constexpr uint32_t Down = 513, Up = 514;

class StandAside : public GestureTest {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    options({{opt::RightClick, 1}, {opt::RightSelectSearch, 1}, {opt::LeftSelectText, 1},
             {opt::LeftClickSearchbox, 1}, {opt::SmartBrowser, 0}, {opt::TipWidth, 52}, {opt::TipHeight, 12}});
    at(500, 500);
    d.clearTrace();
  }
  void standAside(int v) {
    d.option(opt::StandAside, v);
    d.clearTrace();
  }
  std::vector<std::string> held() const {
    std::vector<std::string> out;
    for (const HeldButton& h : d.heldButtons()) out.push_back(d.label(h.window));
    return out;
  }
};

TEST_F(StandAside, EveryInputPassesUntouchedAndNothingIsReported) {
  standAside(1);
  clickRight(300, 400);
  dragRight({300, 400}, {400, 400});  // would be a selection
  dragRight({300, 400}, {200, 400});  // would be a replayed drag
  d.wheel(-120);                      // would enter smart browsing
  at(10, 760);                        // the tip's corner
  d.press(MouseButton::Middle);
  d.release(MouseButton::Middle);
  d.key('A', false);
  d.key('A', true);
  d.key(13, false);
  d.key(13, true);
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(lines("swallow "), IsEmpty());
  EXPECT_THAT(lines("inject "), IsEmpty());
  EXPECT_EQ(deliveries().front(), "deliver page press right 300 400");
  EXPECT_EQ(d.shared().smartBrowsing.get(), 0);
  EXPECT_EQ(d.shared().rightDragTracking.get(), 0);
  EXPECT_EQ(d.shared().inTip.get(), 0);
  EXPECT_THAT(held(), IsEmpty());
}

TEST_F(StandAside, TheMessageHookReportsNoSelectionOrClick) {
  standAside(1);
  d.retrieve(page, Down, 100, 100);
  d.retrieve(page, Up, 200, 100);
  d.retrieve(page, Down, 100, 100);
  d.retrieve(page, Up, 100, 100);
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_EQ(d.shared().textMode.get(), 0);
}

TEST_F(StandAside, SmartBrowsingEndsWhenTheHooksStepAside) {
  d.command(protocol::cmd::SmartAtCursor, protocol::sub::EnterSmartBrowseAtCursor);
  ASSERT_GT(d.shared().smartBrowsing.get(), 0);
  d.clearTrace();
  d.option(opt::StandAside, 1);
  // No move would end it while every input passes; its cursor must not stay over the program.
  EXPECT_THAT(events(), ElementsAre("event 0 0"));
  EXPECT_EQ(d.shared().smartBrowsing.get(), 0);
  d.clearTrace();
  d.option(opt::StandAside, 0);
  d.option(opt::StandAside, 1);  // nothing to end: nothing told
  EXPECT_THAT(events(), IsEmpty());
}

TEST_F(StandAside, ASelectionBegunBeforeEndsThroughTheRecogniser) {
  d.move(300, 400);
  d.press(MouseButton::Right);
  d.move(400, 400);  // the selection's left press is given to the page
  standAside(1);
  d.move(450, 400);
  d.release(MouseButton::Right);
  // The page gets its left release; the user's right button reached it at no point.
  EXPECT_THAT(deliveries(), ElementsAre("deliver page release left 450 400"));
  EXPECT_THAT(events(), ElementsAre("event 1008 0", "event 100 0", "event 2300 450"));
  EXPECT_THAT(held(), IsEmpty());
  EXPECT_EQ(d.shared().rightDragTracking.get(), 0);
}

TEST_F(StandAside, APressPassedAsideHasItsReleasePassedAfterTheHooksActAgain) {
  standAside(1);
  d.move(300, 400);
  d.press(MouseButton::Right);
  d.press(MouseButton::Left);
  d.option(opt::StandAside, 0);
  d.clearTrace();
  d.move(400, 400);  // no drag starts: the recogniser never saw the press
  d.release(MouseButton::Left);
  d.release(MouseButton::Right);
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(deliveries(), ElementsAre("deliver page release left 400 400", "deliver page release right 400 400"));
  EXPECT_THAT(held(), IsEmpty());
  // And the next gesture is the recogniser's again.
  d.clearTrace();
  clickRight(600, 400);
  EXPECT_THAT(events(), ElementsAre("event 2001 browser", "event 5300 0", "event 100 0"));
}

}  // namespace
}  // namespace pointseek::sim::testing
