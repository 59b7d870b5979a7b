// The hook library's procedures on the simulated desktop: which hooks it installs, in
// which process each runs, and how a foreign hook ahead of it in the chain changes things.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "hooklib/protocol.h"
#include "sim/desktop/desktop.h"

namespace pointseek::sim {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The tests drive the hook library directly on a simulated desktop, without the tray program. The
// fixture supplies a foreground browser window with a page view inside it; a test installs the
// hooks with command 1, sends input or messages, and reads the trace, the hook chains or what the
// view received. The view covers everything from y = 60 down, so the point (300, 300) used for
// clicks lies in it.
class CoreHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    ie = d.addWindow({"ie", "IEFrame", "", 0, Rect{0, 0, 800, 600}});
    view = d.addWindow({"view", "Internet Explorer_Server", "", ie, Rect{0, 60, 800, 600}});
    d.setForeground(ie);
  }
  SimDesktop d;
  WindowId ie = 0;
  WindowId view = 0;
};

TEST_F(CoreHooks, HookInstallsOneSetHoweverOftenItIsCalledAndUnhookRemovesIt) {
  EXPECT_EQ(d.command(1), 1);
  EXPECT_THAT(d.hookChain(HookKind::Message), IsEmpty()) << "the message hook is for named threads only";
  EXPECT_EQ(d.command(protocol::cmd::HookThread, static_cast<int>(d.threadOf(view))), 1);
  EXPECT_EQ(d.command(1), 1);
  for (const HookKind k : {HookKind::Keyboard, HookKind::Mouse, HookKind::Message})
    EXPECT_EQ(d.hookChain(k).size(), 1u);
  EXPECT_EQ(d.trayLocal().mouseHook, d.hookChain(HookKind::Mouse).front());
  EXPECT_EQ(d.shared().mainWindow.window(), d.mainWindow());
  EXPECT_EQ(d.command(0), 1);
  for (const HookKind k : {HookKind::Keyboard, HookKind::Mouse, HookKind::Message})
    EXPECT_THAT(d.hookChain(k), IsEmpty());
  EXPECT_THAT(d.trace(), ElementsAre("result 1", "result 1", "result 1", "result 1"));
}

TEST_F(CoreHooks, MessageHookRunsWithTheReceivingProcesssOwnState) {
  d.command(1);
  d.command(protocol::cmd::HookThread, static_cast<int>(d.threadOf(view)));
  d.option(303, 1);
  d.clearTrace();
  d.retrieve(view, 513, 100, 50);
  d.retrieve(view, 514, 100, 50);
  EXPECT_STREQ(d.local(d.processOf(view)).className, "Internet Explorer_Server");
  EXPECT_STREQ(d.trayLocal().className, "") << "the tray process looked up no class";
  EXPECT_THAT(d.trace(), ElementsAre("event 6001 view", "event 6010 0"));
}

TEST_F(CoreHooks, AForeignHookAheadOfTheLibraryDecidesFirst) {
  d.command(1);
  d.move(300, 300);
  int seen = 0;
  // Swallows presses and passes everything else. It is installed after the move, so `seen` counts
  // just the press and the release.
  d.installInputHook(HookKind::Mouse, [&](const Input& in) {
    ++seen;
    return in.kind == InputKind::Press ? Verdict::Swallow : Verdict::Pass;
  });
  d.clearTrace();
  d.press(MouseButton::Right);
  EXPECT_THAT(d.trace(), ElementsAre("swallow press right 300 300"))
      << "the library never saw the press, so it posted nothing";
  d.release(MouseButton::Right);
  EXPECT_EQ(seen, 2);
  EXPECT_THAT(d.trace(), Not(Contains("event 2001 ie")));
  EXPECT_THAT(d.heldButtons(), IsEmpty());
}

TEST_F(CoreHooks, RightClickLeavesNoButtonHeld) {
  d.command(1);
  d.move(300, 300);
  d.press(MouseButton::Right);
  d.release(MouseButton::Right);
  // The view receives one press and one release, both marked as injected and both at the pointer's
  // position.
  EXPECT_THAT(d.received(view), ElementsAre([] {
                Input in = pressInput(MouseButton::Right, {300, 300});
                in.injected = true;
                return in;
              }(), [] {
                Input in = releaseInput(MouseButton::Right, {300, 300});
                in.injected = true;
                return in;
              }()));
  EXPECT_THAT(d.heldButtons(), IsEmpty());
}

}  // namespace
}  // namespace pointseek::sim
