// When the hooks go (Unhook) or come again (Hook, also after the system dropped them), the
// library releases the buttons it pressed for an application: no release of the user's
// would reach the application for them any more.
#include <gmock/gmock.h>

#include <ostream>

#include "tests/hooklib/gesture_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
namespace opt = protocol::opt;
namespace cmd = protocol::cmd;

enum class Gesture { Selection, ReplayedDrag };
enum class Road { Unhook, Rehook, DroppedThenRehook };

struct CutCase {
  Gesture gesture;
  Road road;
  friend void PrintTo(const CutCase& c, std::ostream* os) {
    *os << (c.gesture == Gesture::Selection ? "Selection" : "ReplayedDrag")
        << (c.road == Road::Unhook   ? "_Unhook"
            : c.road == Road::Rehook ? "_RehookWhileHeld"
                                     : "_DroppedThenRehook");
  }
};

class HooksGoMidGesture : public GestureTest, public ::testing::WithParamInterface<CutCase> {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    options({{opt::RightClick, 1}, {opt::RightSelectSearch, 1}});
  }
};

TEST_P(HooksGoMidGesture, TheOwedReleaseReachesTheApplicationOnceAndTheGestureEnds) {
  const CutCase c = GetParam();
  const bool selection = c.gesture == Gesture::Selection;
  // The drag start's 50 ms pause outlasts the timeout: the next input of the user's drops
  // the mouse hook, and the right release goes to the page past the library.
  if (c.road == Road::DroppedThenRehook) d.setHookTimeout(40);
  at(300, 400);
  d.press(MouseButton::Right);
  at(selection ? 320 : 280, 400);
  at(selection ? 360 : 240, 400);
  const std::string owed = selection ? "left" : "right";
  ASSERT_THAT(deliveries(), ElementsAre("deliver page press " + owed + " 300 400"));
  if (c.road == Road::DroppedThenRehook) {
    ASSERT_THAT(lines("hook removed"), ElementsAre("hook removed mouse"));
    d.release(MouseButton::Right);
  }

  d.clearTrace();
  d.command(c.road == Road::Unhook ? cmd::Unhook : cmd::Hook);
  const Point p = d.pointer();
  const std::string where = std::to_string(p.x) + " " + std::to_string(p.y);
  EXPECT_THAT(deliveries(), ElementsAre("deliver page release " + owed + " " + where));
  // A rehooking library ends the prompt the gesture showed; a library being removed leaves
  // the cursors to the tray program, which puts them back as it goes.
  if (c.road == Road::Unhook) EXPECT_THAT(events(), IsEmpty());
  else EXPECT_THAT(events(), ElementsAre("event 100 0"));

  // The user comes back to the press point and lets go: no click is replayed, no second
  // release synthesised, no search of the cut selection asked for. The new hooks never saw
  // the right press, so its release goes where the system sends it.
  d.clearTrace();
  at(300, 400);
  if (d.physicallyDown(MouseButton::Right)) d.release(MouseButton::Right);
  EXPECT_THAT(lines("inject "), IsEmpty());
  EXPECT_THAT(events(), IsEmpty());
  for (const std::string& line : deliveries()) EXPECT_THAT(line, Not(HasSubstr(" press ")));
  if (c.road == Road::Rehook) {
    EXPECT_THAT(lines("pass release right"), ElementsAre("pass release right 300 400"));
  }
  EXPECT_THAT(d.heldButtons(), IsEmpty());
  EXPECT_EQ(d.shared().rightDragTracking.get(), 0);
  EXPECT_EQ(d.shared().leftDown.get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HooksGoMidGesture,
                         ::testing::Values(CutCase{Gesture::Selection, Road::Unhook},
                                           CutCase{Gesture::Selection, Road::Rehook},
                                           CutCase{Gesture::Selection, Road::DroppedThenRehook},
                                           CutCase{Gesture::ReplayedDrag, Road::Unhook},
                                           CutCase{Gesture::ReplayedDrag, Road::Rehook},
                                           CutCase{Gesture::ReplayedDrag, Road::DroppedThenRehook}));

// With nothing of the library's held, removing or reinstalling the hooks synthesises
// nothing, also right after gestures that synthesised a press and its release, and while
// the user holds a button of their own, whose release their hand still owes.
class NothingOwed : public GestureTest {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    options({{opt::RightClick, 1}, {opt::RightSelectSearch, 1}});
  }
  void expectNothingSynthesised(int command) {
    d.clearTrace();
    d.command(command);
    EXPECT_THAT(lines("inject "), IsEmpty());
    EXPECT_THAT(events(), IsEmpty());
  }
};

TEST_F(NothingOwed, AfterEachFinishedGestureNeitherCommandReleasesAnything) {
  for (const int command : {cmd::Unhook, cmd::Hook}) {
    SCOPED_TRACE(command);
    d.command(cmd::Hook);
    expectNothingSynthesised(command);
    d.command(cmd::Hook);
    dragRight({300, 400}, {400, 400});  // a selection, ended by its own release
    expectNothingSynthesised(command);
    d.command(cmd::Hook);
    clickRight(600, 400);  // a replayed click: a synthetic press and release
    expectNothingSynthesised(command);
    d.command(cmd::Hook);
    dragRight({300, 500}, {300, 600});  // a replayed drag, ended by its own release
    expectNothingSynthesised(command);
  }
  EXPECT_THAT(d.heldButtons(), IsEmpty());
}

TEST_F(NothingOwed, TheUsersOwnLeftPressIsTheirsToRelease) {
  at(300, 400);
  d.press(MouseButton::Left);
  expectNothingSynthesised(cmd::Unhook);
  d.release(MouseButton::Left);
  EXPECT_THAT(deliveries(), ElementsAre("deliver page release left 300 400"));
  EXPECT_THAT(d.heldButtons(), IsEmpty());
}

// The selection's own release came while the hooks were dropped: the release the user gave
// went to the page, which still held the synthesised left press; the rehook releases it.
TEST_F(NothingOwed, ASelectionEndedWhileTheHooksWereGoneIsReleasedOnlyByTheRehook) {
  d.option(opt::RightSelectSearch, 1);
  d.setHookTimeout(40);
  dragRight({300, 400}, {400, 400});
  ASSERT_THAT(d.heldButtons(), ElementsAre(HeldButton{page, MouseButton::Left}));
  d.setHookTimeout(0);
  d.command(cmd::Hook);
  EXPECT_THAT(d.heldButtons(), IsEmpty());
  expectNothingSynthesised(cmd::Hook);
}

}  // namespace
}  // namespace pointseek::sim::testing
