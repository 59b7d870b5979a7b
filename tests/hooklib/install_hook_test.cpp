// The control entry: options land in their fields, every command names the event receiver,
// and installing again never leaves two sets of hooks.
#include <gmock/gmock.h>

#include <functional>

#include "tests/hooklib/gesture_fixture.h"
#include "tests/hooklib/null_host.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exercises the control entry in two ways: through the simulated desktop, and by calling
// installHook directly with a context of shared fields, local hook handles and a host. The results
// are read back from the shared fields, the hook chains and the event trace. The failure tests at
// the end use a host that can refuse one installation, which shows what state is kept after a
// partial install and what the next install removes first.
class Commands : public GestureTest {};

TEST_F(Commands, EachOptionIdStoresItsOwnField) {
  struct Case {
    int id;
    std::function<SharedInt&(HookShared&)> field;  // a member of any field type
  };
  const Case cases[] = {
      {1, &HookShared::optRButtonClick},       {2, &HookShared::optRButtonDblClick},
      {3, &HookShared::optRButtonDrag},        {4, &HookShared::optRButtonPress},
      {11, &HookShared::optStartButtonTopBottom}, {100, &HookShared::optSmartBrowser},
      {101, &HookShared::optExitSmartBrowser}, {102, &HookShared::optClickLinkExitSmartBrowser},
      {110, &HookShared::optShort},            {111, &HookShared::optLong},
      {201, &HookShared::tipWidth},            {202, &HookShared::tipHeight},
      {203, &HookShared::edgeStripWidth},      {204, &HookShared::taskbarHeight},
      {209, &HookShared::freezePointer},       {301, &HookShared::optLeftClickSearchbox},
      {302, &HookShared::optLeftSelectMiddleClick}, {303, &HookShared::optLeftSelectText},
      {304, &HookShared::optRightClick},       {305, &HookShared::optRightSelectSearch},
      {306, &HookShared::optEnterSearch},
  };
  HookShared& s = d.shared();
  const auto* bytes = reinterpret_cast<const SharedInt*>(&s);
  for (const Case& c : cases) {
    const int value = 1000 + c.id;
    EXPECT_EQ(d.option(c.id, value), 1);
    EXPECT_EQ(c.field(s).get(), value) << "option " << c.id;
    // No other field changed: every other slot still differs from this value.
    for (int i = 0; i < 50; ++i) {
      if (&bytes[i] == &c.field(s)) continue;
      EXPECT_NE(bytes[i].get(), value) << "option " << c.id;
    }
  }
}

TEST_F(Commands, UnknownOptionsAndCommandsChangeNothingButTheReceiver) {
  HookShared before;
  // Copies slot by slot through get and set, to have a snapshot for comparison after the commands
  // have run.
  for (int i = 0; i < 50; ++i)
    reinterpret_cast<SharedInt*>(&before)[i].set(reinterpret_cast<SharedInt*>(&d.shared())[i].get());
  HookContext ctx{d.shared(), d.trayLocal(), d.host()};
  const struct {
    int type, a, b;
  } cases[] = {{10, 5, 9}, {10, 305000, 1}, {1030, 0, 0}, {2001, 0, 0}, {5040, 0, 0},
               {1000, 5201, 0}, {3366, 0, 0}, {1000, 5200, 7}, {77, 1, 1}};
  // The receiver differs for each case (0x100500, 0x100510 and so on), so a command that failed to
  // store it would leave the previous one and be noticed.
  WindowId receiver = 0x100500;
  for (const auto& c : cases) {
    EXPECT_EQ(installHook(ctx, receiver, c.type, c.a, c.b), 1);
    EXPECT_EQ(d.shared().mainWindow.window(), receiver);
    receiver += 0x10;
  }
  for (int i = 1; i < 50; ++i)  // slot 0 is the receiver
    EXPECT_EQ(reinterpret_cast<SharedInt*>(&d.shared())[i].get(),
              reinterpret_cast<SharedInt*>(&before)[i].get())
        << "slot " << i;
  EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Commands, HookingAgainKeepsOneSetSoAMovePostsItsEventsOnce) {
  d.option(201, 52);
  d.option(202, 12);
  d.command(1);
  d.command(1);
  d.clearTrace();
  // With a tip of 52 x 12 on the 768 pixel high screen, (10, 760) lies inside it, as 760 > 756 and
  // 10 < 52. A second set of hooks would post the pair of events twice.
  d.move(10, 760);
  EXPECT_THAT(events(), ElementsAre("event 1000 20", "event 1000 1"));
  // A left press is not judged against itself by a second pass.
  d.move(400, 400);
  d.press(MouseButton::Left);
  d.move(500, 500);
  // The two presses lie 100 pixels apart, so the flag must stay 0. Were one press handled twice,
  // the second pass would find the previous press at the same spot and set it.
  d.press(MouseButton::Left);
  EXPECT_EQ(d.shared().leftSelectionFlag.get(), 0);
}

TEST_F(Commands, UnhookRemovesTheSetAndReportsTheLastRemoval) {
  EXPECT_EQ(d.command(0), 1);
  for (const HookKind k : {HookKind::Keyboard, HookKind::Mouse, HookKind::Message})
    EXPECT_THAT(d.hookChain(k), IsEmpty());
  // The result is that of the removal itself, so a second unhook gives 0 although the command is
  // known.
  EXPECT_EQ(d.command(0), 0) << "nothing left to remove";
  EXPECT_EQ(d.command(1), 1);
  EXPECT_EQ(d.hookChain(HookKind::Mouse).size(), 1u);
}

TEST_F(Commands, TheHooksNoteTheTickOfEveryInputTheySeeSwallowedOrNot) {
  EXPECT_EQ(d.command(protocol::cmd::LastInputSeen), 0) << "no input yet";
  struct Case {
    const char* what;
    std::function<void()> input;
  };
  const Case cases[] = {
      {"move", [&] { d.move(400, 300); }},
      {"right press, withheld", [&] { d.press(MouseButton::Right); }},
      {"right release", [&] { d.release(MouseButton::Right); }},
      {"key", [&] { d.key('A', false); }},
      {"key up", [&] { d.key('A', true); }},
  };
  int64_t at = 0;
  for (const Case& c : cases) {
    at += 250;
    // Waits until an absolute tick, so any time an input itself takes does not shift the later
    // cases: they fall at 250, 500, 750, 1000 and 1250.
    d.wait(at - d.now());
    c.input();
    EXPECT_EQ(d.shared().lastInputSeen.get(), at) << c.what;
    EXPECT_EQ(d.command(protocol::cmd::LastInputSeen), at) << c.what;
  }
  // Without hooks nothing is noted, while the system still counts the input.
  d.command(protocol::cmd::Unhook);
  d.wait(100);
  d.move(10, 10);
  // Still 1250 from the last case, although the move came later; the desktop's own input time
  // below does advance.
  EXPECT_EQ(d.command(protocol::cmd::LastInputSeen), at);
  EXPECT_EQ(d.lastInputTime(), static_cast<uint32_t>(d.now()));
}

TEST_F(Commands, StateCommands) {
  HookShared& s = d.shared();
  s.cornerMode.set(1);
  s.captureState.set(4);
  s.rightClickPromptStage.set(2);
  d.command(1000, 5202);
  EXPECT_EQ(s.captureState.get(), 0);
  EXPECT_EQ(s.rightClickPromptStage.get(), 0);
  EXPECT_EQ(s.cornerMode.get(), 1);
  d.command(1000, 0);
  EXPECT_EQ(s.cornerMode.get(), 0);
  d.command(1000, 5200, 1);
  EXPECT_EQ(s.textMode.get(), 2);
  s.addressBoxClicked.set(1);
  d.command(1000, 5200, 0);
  EXPECT_EQ(s.addressBoxClicked.get(), 0);
  EXPECT_EQ(s.textMode.get(), 2);
  // An address box that no window holds: the tray program reports the focus entering it and
  // leaving it; leaving ends only the address-box text mode.
  d.command(1000, 5200, 2);
  EXPECT_EQ(s.addressBoxClicked.get(), 1);
  EXPECT_EQ(s.textMode.get(), 2);
  d.command(1000, 5200, 3);
  EXPECT_EQ(s.textMode.get(), 0);
  EXPECT_EQ(s.addressBoxClicked.get(), 1) << "kept, as after a click in an address window";
  s.textMode.set(3);
  d.command(1000, 5200, 3);
  EXPECT_EQ(s.textMode.get(), 3) << "another text mode stays";
  d.command(1000, 5300);
  EXPECT_EQ(s.textMode.get(), 3);
  d.command(1020);
  EXPECT_EQ(s.smartRightHeld.get(), 1);
  d.clearTrace();
  d.command(1010);  // direction down
  EXPECT_THAT(lines("inject"), ElementsAre("inject key 34 down", "inject key 34 up"));
}

// A host whose n-th hook installation fails.
class FailingHost : public fakes::NullHost {
 public:
  explicit FailingHost(int failAt) : failAt_(failAt) {}
  HookHandle installHook(HookKind kind, uint32_t thread) override {
    ++installs;
    return installs == failAt_ ? 0 : NullHost::installHook(kind, thread);
  }
  bool removeHook(HookHandle h) override {
    removed.push_back(h);
    return true;
  }
  int installs = 0;
  std::vector<HookHandle> removed;

 private:
  int failAt_;
};

TEST(HookFailure, StopsAtTheFailingHookAndKeepsTheOnesBefore) {
  for (int failAt = 1; failAt <= 2; ++failAt) {
    HookShared shared;
    HookLocal local;
    FailingHost host(failAt);
    const HookContext ctx{shared, local, host};
    EXPECT_EQ(installHook(ctx, 0x100000, 1, 0, 0), 0);
    EXPECT_EQ(host.installs, failAt);
    EXPECT_EQ(local.keyboardHook != 0, failAt > 1);
    EXPECT_EQ(local.mouseHook != 0, failAt > 2);
    EXPECT_EQ(shared.screenHeight.get(), 0) << "the screen is measured only on success";
  }
}

TEST(HookFailure, HookingAgainRemovesTheKeptSetFirst) {
  HookShared shared;
  HookLocal local;
  FailingHost host(0);
  const HookContext ctx{shared, local, host};
  EXPECT_EQ(installHook(ctx, 0x100000, 1, 0, 0), 1);
  const std::vector<HookHandle> first{local.keyboardHook, local.mouseHook};
  EXPECT_EQ(installHook(ctx, 0x100000, 1, 0, 0), 1);
  EXPECT_EQ(host.removed, first);
  EXPECT_EQ(shared.screenHeight.get(), 768);
}

}  // namespace
}  // namespace pointseek::sim::testing
