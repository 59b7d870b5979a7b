// The keyboard hook: Enter in the text modes, and the capture of a prompt's first typing key.
#include <gmock/gmock.h>

#include "tests/hooklib/gesture_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace opt = protocol::opt;

class Keyboard : public GestureTest {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    options({{opt::EnterSearch, 1}});
  }
  void state(int textMode, int captureState, int addressBoxClicked = 0) {
    d.shared().textMode.set(textMode);
    d.shared().captureState.set(captureState);
    d.shared().addressBoxClicked.set(addressBoxClicked);
    d.shared().rightClickPromptStage.set(1);
  }
  void tap(uint32_t vk) {
    d.key(vk, false);
    d.key(vk, true);
  }
};

TEST_F(Keyboard, EnterInATextModeIsReportedSwallowedAndEndsTheMode) {
  struct Case {
    int textMode;
    int optEnterSearch;
    const char* event;  // null: passed on
  };
  const Case cases[] = {{2, 1, "event 5902 1"}, {3, 1, "event 5903 1"}, {4, 1, "event 5904 1"},
                        {3, 0, "event 5903 1"}, {2, 0, nullptr},        {0, 1, nullptr},
                        {1, 1, nullptr}};
  for (const Case& c : cases) {
    d.option(opt::EnterSearch, c.optEnterSearch);
    state(c.textMode, 0, 1);
    d.clearTrace();
    d.key(13, false);
    if (c.event) {
      EXPECT_THAT(events(), ElementsAre(c.event)) << c.textMode;
      EXPECT_THAT(lines("swallow"), ElementsAre("swallow key 13 down"));
      EXPECT_EQ(d.shared().textMode.get(), 0);
      EXPECT_EQ(d.shared().rightClickPromptStage.get(), 0);
    } else {
      EXPECT_THAT(events(), IsEmpty()) << c.textMode;
      EXPECT_THAT(deliveries(), ElementsAre("deliver browser key 13 down"));
      EXPECT_EQ(d.shared().textMode.get(), c.textMode) << "the mode stays";
    }
    d.key(13, true);
  }
}

TEST_F(Keyboard, AltEnterIsNotEnterButAltLetterIsCaptured) {
  state(4, 2);
  d.key(13, false, true);
  EXPECT_THAT(lines("pass key"), ElementsAre("pass key 13 down sys"));
  // The sys Enter is a non-typing key: it cancels the capture.
  EXPECT_THAT(events(), ElementsAre("event 100 0"));
  state(0, 2);
  d.clearTrace();
  d.key('K', false, true);
  EXPECT_THAT(events(), ElementsAre("event 2110 75"));
}

TEST_F(Keyboard, CornerCaptureTakesTheFirstLetterAndOpensTheNavigation) {
  state(0, 2);
  tap('K');
  EXPECT_THAT(events(), ElementsAre("event 2110 75"));
  // The press never reaches the application; its release, no longer captured, does.
  EXPECT_THAT(deliveries(), ElementsAre("deliver browser key 75 up"));
  EXPECT_EQ(d.shared().cornerMode.get(), 1);
  EXPECT_EQ(d.shared().cornerBlocked.get(), 1);
  EXPECT_EQ(d.shared().captureState.get(), 0);
}

TEST_F(Keyboard, PromptCaptureClosesTheContextMenuWithAPausedEsc) {
  state(0, 4);
  d.key('5', false);
  EXPECT_THAT(lines("inject"), ElementsAre("inject key 27 down", "inject key 27 up"));
  EXPECT_THAT(lines("sleep"), ElementsAre("sleep 30"));
  // The Esc is synthesised after the capture ended, so it cancels nothing.
  EXPECT_THAT(events(), ElementsAre("event 2110 53"));
  EXPECT_THAT(lines("swallow"), ElementsAre("swallow key 53 down"));
}

TEST_F(Keyboard, NonTypingKeysCancelACapture) {
  for (const uint32_t vk : {16u, 96u, 105u, 186u, 13u}) {
    state(0, 4);
    d.clearTrace();
    d.key(vk, vk == 13);  // an Enter release also cancels
    EXPECT_THAT(events(), ElementsAre("event 100 0")) << vk;
    EXPECT_EQ(d.shared().captureState.get(), 0);
  }
  // Shift first: the letter then reaches the application.
  state(0, 4);
  d.clearTrace();
  d.key(16, false);
  d.key('A', false);
  EXPECT_THAT(deliveries(), ElementsAre("deliver browser key 16 down", "deliver browser key 65 down"));
}

TEST_F(Keyboard, TypingKeysAreSpaceBackspaceDigitsAndLetters) {
  for (const uint32_t vk : {8u, 32u, 48u, 57u, 65u, 90u}) {
    state(0, 2);
    d.clearTrace();
    d.key(vk, false);
    EXPECT_THAT(events(), ElementsAre("event 2110 " + std::to_string(vk)));
    d.key(vk, true);
  }
}

TEST_F(Keyboard, AddressTypingIsReportedAndStillReachesTheBrowser) {
  state(2, 0);
  tap('A');
  tap('B');
  EXPECT_THAT(events(), ElementsAre("event 1000 2000", "event 1000 2000"));
  EXPECT_THAT(deliveries(), ElementsAre("deliver browser key 65 down", "deliver browser key 65 up",
                                        "deliver browser key 66 down", "deliver browser key 66 up"));
}

TEST_F(Keyboard, NegativeCodePassesUntouched) {
  // Only the platform calls with a negative code; the core must not look at the key then.
  HookContext ctx{d.shared(), d.trayLocal(), d.host()};
  d.shared().captureState.set(2);
  EXPECT_EQ(keyProc(ctx, -1, 256, 'K'), Verdict::Pass);
  EXPECT_EQ(d.shared().captureState.get(), 2);
}

}  // namespace
}  // namespace pointseek::sim::testing
