// The hook watchdog: hooks the system dropped while the program paused come back at its next
// look, and hooks that saw every input are left alone.
#include <gmock/gmock.h>

#include "tests/shell/tray_program.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

class HookWatchdogTest : public TrayProgram {
 protected:
  // A Chrome page with text, the program started and its start-up freeze over. The freeze
  // ends at 6600 ms with a click at the corner whose pauses run to 6750 ms, past the wait.
  void startPastTheFreeze(int hookTimeout) {
    play("hooktimeout " + std::to_string(hookTimeout) +
         "\nwindow taskbar Shell_TrayWnd rect=0,738,1024,768\n"
         "browser chrome chrome address=\"http://start.test/\"\n"
         "pagetext chrome \"hello world pointseek\"\n"
         "start\nwait 500\nwait 6000\n");
  }
  std::vector<Input> pageGot(InputKind kind, MouseButton b) {
    std::vector<Input> out;
    for (const Input& in : sim.desktop().received(sim.desktop().window("chrome.page")))
      if (in.kind == kind && in.button == b) out.push_back(in);
    return out;
  }
  void rightDrag() { play("move 5 200\npress right\nmove 30 200\nmove 125 200\nrelease right\nwait 400\n"); }
  const std::string search = "launch \"https://www.baidu.com/s?ie=utf-8&wd=hello%20world%20p\"";
};

TEST_F(HookWatchdogTest, HooksDroppedInAPauseComeBackAtTheNextLookAndTheRightDragWorksAgain) {
  startPastTheFreeze(100);
  clearTrace();
  play("move 5 200\nkey 16 down\nkey 16 up\n");  // while the freeze's click still pauses
  EXPECT_TRUE(has("hook removed mouse"));
  EXPECT_TRUE(has("hook removed keyboard"));
  EXPECT_THAT(sim.desktop().hookChain(HookKind::Mouse), IsEmpty());

  // Until the next look the gestures are dead: the page gets the right button itself.
  play("wait 10\npress right\n");
  EXPECT_EQ(pageGot(InputKind::Press, MouseButton::Right).size(), 1u);
  play("release right\nkey 27 down\nkey 27 up\n");  // the page's context menu, closed
  EXPECT_THAT(lines("hook 1 "), IsEmpty());

  // The slow timer's look at 8000 ms finds input the hooks missed and installs them again.
  clearTrace();
  play("wait 1300\n");
  const size_t fire = indexOf("timer fire frame 7100");
  ASSERT_LT(fire + 2, trace().size());
  EXPECT_EQ(trace()[fire + 1], "hook 1050 0 0");
  EXPECT_EQ(trace()[fire + 2], "hook 1 0 0");
  EXPECT_EQ(sim.desktop().hookChain(HookKind::Mouse).size(), 1u);
  EXPECT_EQ(sim.desktop().hookChain(HookKind::Keyboard).size(), 1u);
  EXPECT_EQ(sim.desktop().hookChain(HookKind::Message).size(), 1u) << "one set, not two";

  clearTrace();
  play("key 27 down\nkey 27 up\n");  // the page's menu is long closed; clears nothing
  rightDrag();
  EXPECT_TRUE(has("swallow press right 5 200"));
  EXPECT_TRUE(has("browser chrome select \"hello world p\""));
  EXPECT_TRUE(has(search));
  EXPECT_EQ(pageGot(InputKind::Press, MouseButton::Right).size(), 1u) << "no new right press reached it";
}

TEST_F(HookWatchdogTest, AHandlingThatPausedLooksAtOnceWithoutWaitingForTheTimer) {
  // The system drops the mouse hook shortly before the freeze ends: the freeze's own pausing
  // click is the first handling to look, long before the slow timer's next look.
  play("window taskbar Shell_TrayWnd rect=0,738,1024,768\n"
       "browser chrome chrome address=\"http://start.test/\"\n"
       "start\nwait 500\nwait 5950\n");
  const HookHandle mouse = sim.desktop().hookChain(HookKind::Mouse).front();
  ASSERT_TRUE(sim.desktop().removeHook(mouse));
  clearTrace();
  play("move 300 300\nwait 300\n");
  const size_t freezeEnd = indexOf("timer fire frame 1019");
  const size_t reinstall = indexOf("hook 1 0 0");
  ASSERT_LT(reinstall, trace().size());
  EXPECT_LT(freezeEnd, reinstall);
  EXPECT_EQ(trace()[reinstall - 1], "hook 1050 0 0");
  EXPECT_THAT(lines("timer fire frame 7100"), IsEmpty()) << "no slow look came between";
  EXPECT_EQ(sim.desktop().hookChain(HookKind::Mouse).size(), 1u);
}

TEST_F(HookWatchdogTest, HooksThatSawEveryInputAreLeftAlone) {
  startPastTheFreeze(0);
  clearTrace();
  // Gestures with their pauses, typing, and idle stretches, for a minute and more.
  rightDrag();
  play("wait 3000\nkey 65 down\nkey 65 up\nwait 2500\nmove 600 400\nwheel -120\nwait 7000\n");
  rightDrag();
  play("wait 50000\n");
  EXPECT_THAT(lines("hook 1050 "), Not(IsEmpty())) << "it did look";
  EXPECT_THAT(lines("hook 1 "), IsEmpty());
  EXPECT_THAT(trace(), Not(Contains(::testing::StartsWith("hook removed"))));
  EXPECT_EQ(lines(search).size(), 2u);
}

// Wine stamps its last input a tick or two after the hooks ran (measured): a look in the
// middle of a right drag must take that input for seen, or the new hooks would end the drag
// (the page's selection released midway, the right release going to the page).
TEST_F(HookWatchdogTest, InputTheSystemStampedATickAfterTheHooksRanCountsAsSeen) {
  startPastTheFreeze(0);
  play("inputstamplag 2\nwait 3000\n");
  clearTrace();
  play("move 5 200\npress right\nmove 30 200\nwait 2100\nmove 125 200\nrelease right\nwait 400\n");
  EXPECT_THAT(lines("hook 1050 "), Not(IsEmpty())) << "it looked during the drag";
  EXPECT_THAT(lines("hook 1 "), IsEmpty());
  EXPECT_TRUE(has("browser chrome select \"hello world p\""));
  EXPECT_TRUE(has(search));
  EXPECT_THAT(pageGot(InputKind::Release, MouseButton::Right), IsEmpty());
}

TEST_F(HookWatchdogTest, IdleItWakesOnceEveryTwoSecondsAndLeavesTheLibraryAlone) {
  startPastTheFreeze(0);
  play("wait 3000\n");  // the looks after the start-up's own input are over
  clearTrace();
  play("wait 60000\n");
  EXPECT_EQ(lines("timer fire frame 7100").size(), 30u);
  EXPECT_EQ(lines("timer fire ").size(), 30u) << "no other timer wakes the idle program";
  EXPECT_THAT(lines("hook "), IsEmpty()) << "no input, nothing to ask the library";
}

}  // namespace
}  // namespace pointseek::sim::testing
