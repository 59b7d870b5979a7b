// The input pipeline: hook chain order and removal, and synthesised input re-entering it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hooklib/protocol.h"
#include "sim/desktop/desktop.h"

namespace pointseek::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test gets its own desktop with one foreground window, large enough to lie under every point
// the tests use.
class Pipeline : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowSpec spec;
    spec.label = "app";
    spec.className = "Plain";
    spec.rect = Rect{0, 0, 500, 500};
    app = d.addWindow(spec);
    d.setForeground(app);
    d.move(10, 20);
    // Setting up leaves trace lines too, so they are cleared last and a test can compare the whole
    // trace. The pointer stays at 10, 20, which is where that pair in the expected lines comes
    // from.
    d.clearTrace();
  }

  // A hook that records its name for every input and then gives `verdict`.
  SimDesktop::InputHook recorder(std::string name, Verdict verdict = Verdict::Pass) {
    // Copies name and verdict, because the desktop calls the hook after recorder has returned.
    return [this, name, verdict](const Input&) {
      calls.push_back(name);
      return verdict;
    };
  }

  SimDesktop d;
  WindowId app = 0;
  std::vector<std::string> calls;
};

TEST_F(Pipeline, CallsTheLatestHookFirstAndStopsAtASwallow) {
  const HookHandle a = d.installInputHook(HookKind::Mouse, recorder("a"));
  const HookHandle b = d.installInputHook(HookKind::Mouse, recorder("b"));
  const HookHandle k = d.installInputHook(HookKind::Keyboard, recorder("k"));
  EXPECT_NE(a, 0);
  EXPECT_NE(a, b);
  EXPECT_NE(b, k);
  EXPECT_THAT(d.hookChain(HookKind::Mouse), ElementsAre(b, a));
  EXPECT_THAT(d.hookChain(HookKind::Keyboard), ElementsAre(k));
  EXPECT_THAT(d.hookChain(HookKind::Message), IsEmpty());

  d.press(MouseButton::Left);
  EXPECT_THAT(calls, ElementsAre("b", "a")) << "keyboard hooks see no mouse input";
  calls.clear();
  d.key(65, false);
  EXPECT_THAT(calls, ElementsAre("k"));
  calls.clear();

  // As the newest hook, s is called first, and its swallow keeps the release from b and a. It
  // stays installed, as do they.
  const HookHandle s = d.installInputHook(HookKind::Mouse, recorder("s", Verdict::Swallow));
  EXPECT_EQ(d.release(MouseButton::Left), Verdict::Swallow);
  EXPECT_THAT(calls, ElementsAre("s"));
  EXPECT_EQ(d.trace().back(), "swallow release left 10 20");
  // The earlier press passed every hook and was delivered, so the window still holds the button.
  EXPECT_THAT(d.heldButtons(), ElementsAre(HeldButton{app, MouseButton::Left}))
      << "the swallowed release never reached the application";
  EXPECT_THAT(d.hookChain(HookKind::Mouse), ElementsAre(s, b, a));
}

TEST_F(Pipeline, RemovesHooksByHandle) {
  const HookHandle a = d.installInputHook(HookKind::Mouse, recorder("a"));
  const HookHandle b = d.installInputHook(HookKind::Mouse, recorder("b"));
  EXPECT_TRUE(d.removeHook(a));
  EXPECT_FALSE(d.removeHook(a)) << "already removed";
  EXPECT_FALSE(d.removeHook(0));
  // A handle that was never given out is refused like one already removed, and b stays in the
  // chain.
  EXPECT_FALSE(d.removeHook(b + 1000));
  d.move(1, 1);
  EXPECT_THAT(calls, ElementsAre("b"));
  // The host interface works on the same chain as the desktop's own removeHook.
  EXPECT_TRUE(d.host().removeHook(b));
  d.move(2, 2);
  EXPECT_THAT(calls, ElementsAre("b"));
  EXPECT_THAT(d.hookChain(HookKind::Mouse), IsEmpty());
}

TEST_F(Pipeline, AHookRemovedWhileTheChainRunsIsNotCalled) {
  // Installed first, so it stands second and is still waiting its turn when the other hook removes
  // it. The chain must therefore look again before each call, not run through a copy taken at the
  // start.
  HookHandle later = d.installInputHook(HookKind::Mouse, recorder("later"));
  d.installInputHook(HookKind::Mouse, [&](const Input&) {
    calls.push_back("first");
    d.removeHook(later);
    return Verdict::Pass;
  });
  d.move(5, 5);
  EXPECT_THAT(calls, ElementsAre("first"));
}

TEST_F(Pipeline, SynthesisedInputReentersBeforeTheHostCallReturns) {
  std::vector<Input> seen;
  d.installInputHook(HookKind::Mouse, [&](const Input& in) {
    seen.push_back(in);
    // The hook is called again for the press it makes itself. Without the injected check it would
    // answer that one too, and go on until the nesting limit.
    if (in.kind == InputKind::Press && !in.injected) {
      d.host().mouseButton(protocol::mouseflag::RightDown);
      d.host().postEvent(d.mainWindow(), 7, 0);  // what the outer call does next
      return Verdict::Swallow;
    }
    return Verdict::Pass;
  });
  d.press(MouseButton::Right);
  // The synthesised press runs its whole course, down to delivery, inside the mouseButton call.
  // Only then come the posted event and, last, the swallow of the user's press that began it all.
  EXPECT_THAT(d.trace(), ElementsAre("inject press right 10 20", "pass press right 10 20 injected",
                                     "deliver app press right 10 20", "event 7 0",
                                     "swallow press right 10 20"));
  // The user's press is first here, though last in the trace, because the hook records on entry
  // and the trace line waits for its verdict.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[0].injected);
  EXPECT_TRUE(seen[1].injected);
  ASSERT_EQ(d.received(app).size(), 1u);
  EXPECT_TRUE(d.received(app)[0].injected);
}

TEST_F(Pipeline, SynthesisedInputIsAtThePointerTheHookSet) {
  d.installInputHook(HookKind::Mouse, [&](const Input& in) {
    if (in.kind == InputKind::Move && !in.injected) {
      // This takes effect at once, while the user's move is still waiting for its verdict, so the
      // click lands at 100, 120 and not at 10, 20 or 300, 310.
      d.host().setCursor({100, 120});
      // Two flags in one call make two inputs, and the press is delivered before the release is
      // injected.
      d.host().mouseButton(protocol::mouseflag::LeftDown | protocol::mouseflag::LeftUp);
    }
    return Verdict::Pass;
  });
  d.move(300, 310);
  EXPECT_THAT(d.trace(),
              ElementsAre("cursor 100 120", "inject press left 100 120", "pass press left 100 120 injected",
                          "deliver app press left 100 120", "inject release left 100 120",
                          "pass release left 100 120 injected", "deliver app release left 100 120",
                          "pass move 300 310"));
  EXPECT_EQ(d.pointer(), (Point{300, 310})) << "the move passed, so the pointer went on to its target";
}

TEST_F(Pipeline, SplitsMouseEventFlagsInTheSystemsOrder) {
  d.installInputHook(HookKind::Mouse, [&](const Input& in) {
    // The flags are joined into one value, so the order they are written in is lost; the desktop
    // alone decides the order of the inputs.
    if (!in.injected) d.host().mouseButton(0x0001 | 0x0040 | 0x0020 | 0x0010 | 0x0008 | 0x0800);
    return Verdict::Pass;
  });
  d.wheel(-120);
  std::vector<std::string> injected;
  for (const std::string& line : d.trace())
    if (line.rfind("inject ", 0) == 0) injected.push_back(line);
  // The user's own wheel turn is not among these, as its trace line does not begin with inject.
  // The injected one turns by 0 because the call gives no amount.
  EXPECT_THAT(injected, ElementsAre("inject move 10 20", "inject press right 10 20", "inject release right 10 20",
                                    "inject press middle 10 20", "inject release middle 10 20",
                                    "inject wheel 0 10 20"));
}

TEST_F(Pipeline, SynthesisedKeysFollowTheKeyState) {
  std::vector<Input> keys;
  d.installInputHook(HookKind::Keyboard, [&](const Input& in) {
    keys.push_back(in);
    // Only the user's Q is answered, so the Alt and Ctrl presses below add no synthesised keys of
    // their own.
    if (!in.injected && in.vk == 'Q') {
      d.host().key(37, false);
      d.host().key(37, true);
    }
    return Verdict::Pass;
  });
  d.key('Q', false);          // no Alt: plain key messages
  // No key is ever released in this test, so Alt is still down when Ctrl joins it.
  d.key(18, false, true);     // Alt held
  d.key('Q', false, true);
  d.key(17, false);           // Ctrl as well: no longer a system key
  d.key('Q', false);
  std::vector<bool> sys;
  for (const Input& k : keys)
    if (k.injected) sys.push_back(k.sys);
  // Each Q gives a down and an up, so these are three pairs: no modifier, Alt alone, then Alt with
  // Ctrl. The host call is not told whether a key is a system key; the desktop works it out from
  // the keys held.
  EXPECT_THAT(sys, ElementsAre(false, false, true, true, false, false));
  EXPECT_EQ(keyMessage(keyInput(37, false, true)), 260u);
  EXPECT_EQ(keyMessage(keyInput(37, true, true)), 261u);
  EXPECT_EQ(keyMessage(keyInput(37, true, false)), 257u);
}

TEST_F(Pipeline, EndlessSynthesisIsCutOff) {
  // Hides the fixture's list of the same name; here only the number of calls matters.
  int calls = 0;
  d.installInputHook(HookKind::Keyboard, [&](const Input&) {
    ++calls;
    d.host().key(65, false);  // a faulty hook that answers every key with another
    return Verdict::Pass;
  });
  d.key(65, false);
  // The user's key counts as the first level, so the hook runs exactly this many times and the
  // next key is dropped before reaching it.
  EXPECT_EQ(calls, SimDesktop::MaxInputNesting);
  ASSERT_GE(d.trace().size(), 2u);
  // The calls unwind from the innermost, so the key that started the chain is the last to pass and
  // be delivered.
  EXPECT_EQ(d.trace()[d.trace().size() - 2], "pass key 65 down") << "the user's key, last of all";
  EXPECT_EQ(d.trace().back(), "deliver app key 65 down");
  int dropped = 0;
  // Adds 1 for each matching line. Every hook call makes a single key, so the chain never branches
  // and is cut just once.
  for (const std::string& line : d.trace()) dropped += line.rfind("# input nested too deeply", 0) == 0;
  EXPECT_EQ(dropped, 1);
}

TEST_F(Pipeline, GivesTheHookTheLowLevelRecord) {
  EXPECT_EQ(mouseMessage(pressInput(MouseButton::Middle, {})), protocol::msg::MButtonDown);
  EXPECT_EQ(mouseMessage(releaseInput(MouseButton::Right, {})), protocol::msg::RButtonUp);
  EXPECT_EQ(mouseMessage(moveInput({})), protocol::msg::MouseMove);
  EXPECT_EQ(mouseMessage(wheelInput(120, {})), protocol::msg::MouseWheel);
  // The wheel amount sits in the upper 16 bits as a signed value: -120 is 0xFF88 there, and 120 is
  // 0x0078.
  EXPECT_EQ(mouseData(wheelInput(-120, {})), 0xFF880000u);
  EXPECT_EQ(mouseData(wheelInput(120, {})), 0x00780000u);
  EXPECT_EQ(mouseData(pressInput(MouseButton::Left, {})), 0u);
}

}  // namespace
}  // namespace pointseek::sim
