// The simulated desktop without the hook library: windows, processes, delivery, the host port.
#include "hooklib/protocol.h"
#include "sim/desktop/desktop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace pointseek::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test gets a fresh desktop that already holds the tray's main window. Tests drive it through
// `d` as the user would, or through `d.host()` as the hook library would, then compare the trace
// and the input each window received.
class Desktop : public ::testing::Test {
 protected:
  // Without a rectangle a window is never found under the pointer and can get input only as the
  // foreground. Parent 0 makes it top-level, and a window added later lies above the earlier ones.
  WindowId add(const char* label, std::optional<Rect> r = std::nullopt, WindowId parent = 0,
               const char* cls = "Plain") {
    WindowSpec spec;
    spec.label = label;
    spec.className = cls;
    spec.parent = parent;
    spec.rect = r;
    const WindowId w = d.addWindow(spec);
    // Not an ASSERT, since those return without a value and cannot be used in a function that
    // returns one.
    EXPECT_NE(w, 0) << label;
    return w;
  }

  SimDesktop d;
};

TEST_F(Desktop, GivesDistinctEvenHandlesAndOneProcessPerTopLevelWindow) {
  const WindowId a = add("a");
  const WindowId a1 = add("a1", std::nullopt, a);
  const WindowId a2 = add("a2", std::nullopt, a1);
  const WindowId b = add("b");
  EXPECT_EQ(d.mainWindow(), 0x100000);
  // Handles start at 0x100000 and rise by 0x10, so 0x100008 falls between two of them; the tests
  // use it as a handle that belongs to no window.
  EXPECT_THAT(d.windows(), ElementsAre(0x100000, 0x100010, 0x100020, 0x100030, 0x100040));
  EXPECT_EQ(d.label(d.mainWindow()), "main");
  EXPECT_EQ(d.className(d.mainWindow()), "PointSeekMain");
  EXPECT_EQ(d.window("a2"), a2);
  EXPECT_EQ(d.window("nobody"), 0);

  // Process 0 is the tray program's. Each top-level window added here starts a process of its own,
  // and children join their parent's at any depth: `a2` is in process 1 through `a1` and `a`.
  EXPECT_EQ(d.processOf(d.mainWindow()), 0);
  EXPECT_EQ(d.processOf(a), 1);
  EXPECT_EQ(d.processOf(a1), 1);
  EXPECT_EQ(d.processOf(a2), 1);
  EXPECT_EQ(d.processOf(b), 2);
  EXPECT_EQ(d.processOf(0x100008), -1);
  EXPECT_EQ(d.processCount(), 3);
  // Compares addresses, not contents: each process has its own copy of the library's unshared
  // data.
  EXPECT_NE(&d.local(1), &d.local(2));
  EXPECT_EQ(&d.trayLocal(), &d.local(0));
}

TEST_F(Desktop, RefusesBadWindows) {
  add("a");
  const WindowSpec cases[] = {
      {"a", "X", "", 0, std::nullopt},         // label taken
      {"main", "X", "", 0, std::nullopt},      // the tray's main window
      {"", "X", "", 0, std::nullopt},          // no label
      {"two words", "X", "", 0, std::nullopt},  // would break the trace
      {"c", "X", "", 0x100008, std::nullopt},  // parent unknown
  };
  for (const WindowSpec& spec : cases) EXPECT_EQ(d.addWindow(spec), 0) << spec.label;
  // The main window and "a": a refused window leaves nothing behind.
  EXPECT_EQ(d.windows().size(), 2u);
}

TEST_F(Desktop, DeliversButtonsToTheTopmostWindowUnderThePointerElseToTheForeground) {
  const WindowId back = add("back", Rect{0, 0, 500, 500});
  const WindowId front = add("front", Rect{100, 100, 200, 200});
  const WindowId fg = add("fg");
  struct Case {
    Point at;
    WindowId foreground;
    WindowId expected;
  };
  // Rectangles include their left and top edges but not the right and bottom ones: `front` spans
  // 100 to 199, so {199, 199} hits it while {200, 150} falls through to `back`. At {600, 600} no
  // window lies under the pointer and the foreground decides.
  const Case cases[] = {
      {{50, 50}, fg, back},     {{150, 150}, fg, front},  {{100, 100}, fg, front},
      {{199, 199}, fg, front},  {{200, 150}, fg, back},   {{150, 200}, fg, back},
      {{600, 600}, fg, fg},     {{600, 600}, 0, 0},       {{499, 0}, 0, back},
  };
  for (const Case& c : cases) {
    d.setForeground(c.foreground);
    d.move(c.at.x, c.at.y);
    // Drops the line of the move and those of the previous case, leaving just the three inputs
    // below.
    d.clearTrace();
    d.press(MouseButton::Left);
    d.release(MouseButton::Left);
    d.wheel(120);
    // With no window under the pointer and no foreground, input still passes the hooks but is
    // delivered to nobody.
    if (c.expected == 0) {
      EXPECT_THAT(d.trace(), ElementsAre("pass press left " + std::to_string(c.at.x) + " " + std::to_string(c.at.y),
                                         "pass release left " + std::to_string(c.at.x) + " " + std::to_string(c.at.y),
                                         "pass wheel 120 " + std::to_string(c.at.x) + " " + std::to_string(c.at.y)));
    } else {
      // Each input leaves two lines, first that the hooks let it pass and then who received it.
      const std::string where = std::to_string(c.at.x) + " " + std::to_string(c.at.y);
      const std::string who = d.label(c.expected);
      EXPECT_THAT(d.trace(), ElementsAre("pass press left " + where, "deliver " + who + " press left " + where,
                                         "pass release left " + where, "deliver " + who + " release left " + where,
                                         "pass wheel 120 " + where, "deliver " + who + " wheel 120 " + where));
    }
  }
}

TEST_F(Desktop, DeliversKeysToTheForegroundAndMovesToNobody) {
  const WindowId a = add("a", Rect{0, 0, 100, 100});
  const WindowId b = add("b");
  d.key(65, false);  // no foreground: nobody
  d.setForeground(b);
  d.move(10, 10);
  d.key(65, true);
  d.key(18, false, true);
  EXPECT_THAT(d.received(a), IsEmpty());
  EXPECT_THAT(d.received(b), ElementsAre(keyInput(65, true), keyInput(18, false, true)));
  EXPECT_EQ(d.pointer(), (Point{10, 10}));
  EXPECT_THAT(d.trace(), ElementsAre("pass key 65 down", "pass move 10 10", "pass key 65 up",
                                     "deliver b key 65 up", "pass key 18 down sys",
                                     "deliver b key 18 down sys"));
  // A key counts as held by the window that received its press. Key 65 went down while there was
  // no foreground, so its later release at `b` leaves nothing, whereas 18 was delivered going down
  // and never came up.
  EXPECT_THAT(d.heldKeys(), ElementsAre(HeldKey{b, 18}));
}

TEST_F(Desktop, TheWindowThatGotAPressHoldsTheMouseUntilItsButtonsAreUp) {
  const WindowId a = add("a", Rect{0, 0, 100, 100});
  const WindowId b = add("b", Rect{100, 0, 200, 100});
  d.move(50, 50);
  d.press(MouseButton::Right);
  d.press(MouseButton::Left);
  d.move(150, 50);
  // The right button went down first but is listed second: the list does not follow the order of
  // the presses.
  EXPECT_THAT(d.heldButtons(), ElementsAre(HeldButton{a, MouseButton::Left}, HeldButton{a, MouseButton::Right}));
  // The pointer is over `b` by now, yet this release goes to `a`, which still holds the left
  // button and with it the mouse.
  d.release(MouseButton::Right);
  d.press(MouseButton::Middle);  // over b, but a still holds the left button
  EXPECT_THAT(d.heldButtons(), ElementsAre(HeldButton{a, MouseButton::Left}, HeldButton{a, MouseButton::Middle}));
  d.release(MouseButton::Left);
  d.release(MouseButton::Middle);
  EXPECT_THAT(d.heldButtons(), IsEmpty());
  EXPECT_THAT(d.received(a), ElementsAre(pressInput(MouseButton::Right, {50, 50}), pressInput(MouseButton::Left, {50, 50}),
                                         releaseInput(MouseButton::Right, {150, 50}),
                                         pressInput(MouseButton::Middle, {150, 50}),
                                         releaseInput(MouseButton::Left, {150, 50}),
                                         releaseInput(MouseButton::Middle, {150, 50})));
  EXPECT_THAT(d.received(b), IsEmpty());
  // The capture ends with the last release: the next input goes by position again.
  d.release(MouseButton::Right);
  // A release with no press before it is still delivered, now to the window under the pointer.
  EXPECT_EQ(d.received(b).back(), releaseInput(MouseButton::Right, {150, 50}));
}

TEST_F(Desktop, SwallowedPressCapturesNothing) {
  add("a", Rect{0, 0, 100, 100});
  const WindowId b = add("b", Rect{100, 0, 200, 100});
  d.installInputHook(HookKind::Mouse, [](const Input& in) {
    return in.kind == InputKind::Press ? Verdict::Swallow : Verdict::Pass;
  });
  d.move(50, 50);
  EXPECT_EQ(d.press(MouseButton::Left), Verdict::Swallow);
  // The physical state follows the user's finger, whatever a hook decides about the input.
  EXPECT_TRUE(d.physicallyDown(MouseButton::Left));
  d.move(150, 50);
  d.release(MouseButton::Left);
  EXPECT_FALSE(d.physicallyDown(MouseButton::Left));
  // The press never reached `a`, so nothing holds the mouse and the release goes by position to
  // `b`.
  EXPECT_THAT(d.received(b), ElementsAre(releaseInput(MouseButton::Left, {150, 50})));
  EXPECT_THAT(d.trace(), ElementsAre("pass move 50 50", "swallow press left 50 50", "pass move 150 50",
                                     "pass release left 150 50", "deliver b release left 150 50"));
}

TEST_F(Desktop, SwallowedMoveLeavesThePointerWhereItWas) {
  d.move(30, 40);
  // Installed after the first move, which has to go through to give the pointer a known place.
  d.installInputHook(HookKind::Mouse, [](const Input&) { return Verdict::Swallow; });
  EXPECT_EQ(d.move(300, 400), Verdict::Swallow);
  EXPECT_EQ(d.pointer(), (Point{30, 40}));
}

TEST_F(Desktop, KeepsThePointerOnTheScreen) {
  d.setScreen(640, 480);
  // Clamped to the last pixel on each axis: with a height of 480, y 900 becomes 479, and x -5
  // becomes 0.
  d.move(-5, 900);
  EXPECT_EQ(d.pointer(), (Point{0, 479}));
  d.host().setCursor({700, -3});
  EXPECT_EQ(d.pointer(), (Point{639, 0}));
  d.move(100, 100);
  // Shrinking the screen pulls the pointer in from {100, 100} to {49, 59} without a trace line.
  d.setScreen(50, 60);
  EXPECT_EQ(d.pointer(), (Point{49, 59}));
  // A move is traced with the clamped position, a `setCursor` with the numbers the caller gave.
  EXPECT_THAT(d.trace(), ElementsAre("pass move 0 479", "cursor 700 -3", "pass move 100 100"));
}

TEST_F(Desktop, HostReadsClassNamesTheWayThePlatformDoes) {
  // Longer than the buffer can take: the copy is cut to 99 characters and a terminating NUL, and
  // the call still succeeds.
  const std::string longName(150, 'k');
  const WindowId w = add("w", std::nullopt, 0, longName.c_str());
  const WindowId e = add("e", std::nullopt, w, "Edit");
  char buf[ClassNameCapacity];
  std::memset(buf, '?', sizeof buf);

  EXPECT_TRUE(d.host().className(w, buf));
  EXPECT_EQ(std::string(buf), std::string(99, 'k'));
  EXPECT_TRUE(d.host().className(e, buf));
  EXPECT_STREQ(buf, "Edit");
  // "Edit" and its NUL fill indexes 0 to 4, so index 5 still holds a letter of the longer name
  // read before.
  EXPECT_EQ(buf[5], 'k') << "only the name and its NUL are written";
  // Zero, a value between two handles, one far above those given out, and a negative one.
  for (const WindowId bad : {WindowId{0}, WindowId{0x100008}, WindowId{0x7FFFFFF0}, WindowId{-16}}) {
    EXPECT_FALSE(d.host().className(bad, buf)) << bad;
    EXPECT_STREQ(buf, "Edit") << "a failed lookup leaves the buffer as it was";
  }
  EXPECT_EQ(d.host().parent(e), w);
  // Zero stands both for a top-level window and for an unknown handle, so the answer alone does
  // not tell them apart.
  EXPECT_EQ(d.host().parent(w), 0);
  EXPECT_EQ(d.host().parent(12345), 0);
}

TEST_F(Desktop, HostAnswersForegroundPointerAndScreen) {
  const WindowId a = add("a");
  d.setForeground(a);
  d.setForeground(0x100008);  // not a window: ignored
  EXPECT_EQ(d.host().foreground(), a);
  d.setScreen(1280, 1024);
  EXPECT_EQ(d.host().screenHeight(), 1024);
  d.move(7, 8);
  EXPECT_EQ(d.host().cursor(), (Point{7, 8}));
}

TEST_F(Desktop, HostPostsAreTraced) {
  const WindowId a = add("a");
  HookHost& h = d.host();
  // An event posted to the main window is traced as `event`, and an argument that is a window's
  // handle is shown by label: `a` here, but the plain number -45 on the next line.
  h.postEvent(d.mainWindow(), 2001, a);
  h.postEvent(d.mainWindow(), 2300, -45);
  // Sent to another window, the event appears as the message that carries it, 9024, with the event
  // and its argument as parameters.
  h.postEvent(a, 5, 6);
  h.postMessage(a, 276, 1, 0);
  // The reverse case: message 9024 posted by hand to the main window is read as event 100 with
  // argument 0.
  h.postMessage(d.mainWindow(), 9024, 100, 0);
  // A post to no window is kept in the trace as a lost one and goes nowhere.
  h.postMessage(0, 276, 0, 0);
  h.postEvent(0, 2001, 0);
  EXPECT_THAT(d.trace(), ElementsAre("event 2001 a", "event 2300 -45", "post a 9024 5 6", "post a 276 1 0",
                                     "event 100 0", "# lost post 0 276 0 0", "# lost post 0 9024 2001 0"));
}

TEST_F(Desktop, HostSleepAdvancesTheClock) {
  d.wait(100);
  d.host().sleep(50);
  d.host().sleep(-3);
  d.wait(-10);
  // 100 from the wait and 50 from the sleep. Negative durations do not turn the clock back, though
  // a negative sleep is still traced.
  EXPECT_EQ(d.now(), 150);
  EXPECT_THAT(d.trace(), ElementsAre("sleep 50", "sleep -3"));
}

TEST_F(Desktop, RetrieveRunsTheMessageHooksInTheWindowsProcess) {
  const WindowId a = add("a");
  std::vector<RetrievedMessage> seen;
  d.retrieve(a, 513, 1, 2);  // no message hook: nothing runs
  d.installMessageHook([&](const RetrievedMessage& m) { seen.push_back(m); });
  d.retrieve(a, 513, 10, 20);
  d.retrieve(a, 514, -1, -2);
  d.retrieve(0x100008, 514, 1, 1);  // not a window
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].target, a);
  EXPECT_EQ(seen[0].message, 513u);
  // The position is packed as y in the high half and x in the low half: 10, 20 gives 0x0014000A.
  // For -1, -2 each half is cut to 16 bits first, giving 0xFFFEFFFF; otherwise the sign of x would
  // spread over y.
  EXPECT_EQ(seen[0].lParam, (20u << 16) | 10u);
  EXPECT_EQ(seen[1].lParam, 0xFFFEFFFFu);
  EXPECT_THAT(d.trace(), IsEmpty());
}

TEST_F(Desktop, DestroyedWindowsAreGoneWithTheirChildrenAndFreeTheirLabels) {
  const WindowId a = add("a", Rect{0, 0, 100, 100});
  const WindowId kid = add("kid", Rect{10, 10, 50, 50}, a);
  const WindowId b = add("b", Rect{0, 0, 100, 100});
  // The child is made foreground so that destroying its parent must also clear the foreground.
  d.setForeground(kid);
  d.destroyWindow(a);
  for (const WindowId w : {a, kid}) {
    EXPECT_FALSE(d.isWindow(w));
    EXPECT_EQ(d.label(w), "");
    EXPECT_EQ(d.processOf(w), -1);
  }
  EXPECT_EQ(d.foreground(), 0);
  EXPECT_THAT(d.windows(), ElementsAre(d.mainWindow(), b));
  const WindowId again = add("a");
  // The label is free again but the handle is not, so a stale handle cannot come to mean a newer
  // window.
  EXPECT_GT(again, b) << "handles are not used again";
  // A label in use gets a number from 2 on appended; a free one comes back unchanged.
  EXPECT_EQ(d.freeLabel("a"), "a-2");
  EXPECT_EQ(d.freeLabel("c"), "c");
  char buf[ClassNameCapacity] = "x";
  EXPECT_FALSE(d.host().className(kid, buf));
}

TEST_F(Desktop, HiddenWindowsAreNotUnderThePointerAndTopmostOnesLieAbove) {
  const WindowId low = add("low", Rect{0, 0, 100, 100});
  const WindowId high = add("high", Rect{0, 0, 100, 100});
  const WindowId kid = add("kid", Rect{0, 0, 50, 50}, high);
  const auto target = [&] {
    d.move(10, 10);
    d.clearTrace();
    d.press(MouseButton::Left);
    d.release(MouseButton::Left);
    return d.trace().at(1);
  };
  EXPECT_EQ(target(), "deliver kid press left 10 10");
  d.setVisible(high, false);  // its child goes out of sight with it
  // `isVisible` is the window's own flag; `isShown` also needs its parents to be visible.
  EXPECT_FALSE(d.isShown(kid));
  EXPECT_TRUE(d.isVisible(kid));
  EXPECT_EQ(target(), "deliver low press left 10 10");
  d.setVisible(high, true);
  d.setTopmost(low, true);
  EXPECT_TRUE(d.isTopmost(low));
  // `low` was added first and would lie underneath, but a topmost window goes above ordinary ones
  // whatever their order.
  EXPECT_EQ(target(), "deliver low press left 10 10");
  d.setTopmost(low, false);
  d.raise(low);
  EXPECT_EQ(target(), "deliver low press left 10 10");
  d.raise(high);  // with its child
  EXPECT_EQ(target(), "deliver kid press left 10 10");
}

TEST_F(Desktop, FindsTopLevelWindowsByClassAndTitleInZOrder) {
  const WindowId first = add("first", std::nullopt, 0, "Shell_TrayWnd");
  const WindowId second = add("second", std::nullopt, 0, "Shell_TrayWnd");
  add("kid", std::nullopt, first, "Edit");
  d.setTitle(first, "Tray");
  // A null title or class matches anything, and among several matches the one highest in the
  // z-order wins.
  EXPECT_EQ(d.findWindow("Shell_TrayWnd", nullptr), second) << "the one on top";
  EXPECT_EQ(d.findWindow("shell_traywnd", "TRAY"), first) << "without regard to case";
  EXPECT_EQ(d.findWindow(nullptr, "Tray"), first);
  d.raise(first);
  EXPECT_EQ(d.findWindow("Shell_TrayWnd", nullptr), first);
  d.setVisible(first, false);
  EXPECT_EQ(d.findWindow("Shell_TrayWnd", nullptr), first) << "hidden windows count";
  EXPECT_EQ(d.findWindow("Edit", nullptr), 0) << "children do not";
  EXPECT_EQ(d.findWindow("Nothing", nullptr), 0);
}

TEST_F(Desktop, AProgramsHooksRunWithItsOwnStateAndGoWithIt) {
  const int program = d.addProcess();
  // The last field places the window in an existing process; left out, as in `add`, a top-level
  // window starts a new one.
  const WindowId frame = d.addWindow({"frame", "PointSeekMainFrame", "", 0, std::nullopt, program});
  ASSERT_NE(frame, 0);
  EXPECT_EQ(d.processOf(frame), program);
  EXPECT_EQ(d.callInstallHook(program, frame, 1, 0, 0), 1);
  // The receiving window is in the shared data that all processes see, while the hook handle below
  // is kept in the installing process's own copy.
  EXPECT_EQ(d.shared().mainWindow.window(), frame);
  EXPECT_NE(d.local(program).mouseHook, 0);
  EXPECT_EQ(d.trayLocal().mouseHook, 0) << "installed from the program's process, not the tray's";
  EXPECT_THAT(d.trace(), IsEmpty());
  d.removeHooksOf(program);
  for (const HookKind k : {HookKind::Mouse, HookKind::Keyboard, HookKind::Message})
    EXPECT_THAT(d.hookChain(k), IsEmpty());
  EXPECT_EQ(d.addWindow({"x", "X", "", 0, std::nullopt, 99}), 0) << "an unknown process";
}

// Writes down what the desktop hands to a process's queue, in order. Windows appear as raw handles
// here, not as labels, so expectations are built with `std::to_string`.
class RecordingQueue : public ProcessQueue {
 public:
  void posted(WindowId t, uint32_t m, std::intptr_t w, std::intptr_t l) override {
    got.push_back("posted " + std::to_string(t) + " " + std::to_string(m) + " " + std::to_string(w) + " " +
                  std::to_string(l));
  }
  void delivered(WindowId t, const Input& in) override { got.push_back("delivered " + std::to_string(t) + " " + describe(in)); }
  std::vector<std::string> got;
};

TEST_F(Desktop, PostsAndDeliveriesToAProgramsWindowsReachItsQueue) {
  const int program = d.addProcess();
  const WindowId frame = d.addWindow({"frame", "F", "", 0, Rect{0, 0, 100, 100}, program});
  const WindowId other = add("other");
  RecordingQueue q;
  d.attachQueue(program, &q);
  EXPECT_EQ(d.queueOf(frame), &q);
  EXPECT_EQ(d.queueOf(other), nullptr);
  d.callInstallHook(program, frame, 0, 0, 0);  // the frame is the library's receiver now
  // The trace words this as an event because `frame` is now the receiver; the queue gets the
  // message itself, 9024 with the event and its argument.
  d.host().postEvent(frame, 2001, other);
  // `other` belongs to a process without a queue, so this post shows in the trace alone.
  d.host().postMessage(other, 276, 1, 0);
  d.move(5, 5);
  d.press(MouseButton::Left);
  EXPECT_THAT(d.trace(), ElementsAre("event 2001 other", "post other 276 1 0", "pass move 5 5",
                                     "pass press left 5 5", "deliver frame press left 5 5"));
  EXPECT_THAT(q.got, ElementsAre("posted " + std::to_string(frame) + " 9024 2001 " + std::to_string(other),
                                 "delivered " + std::to_string(frame) + " press left 5 5"));
  // The desktop goes on working without a queue: the release that follows is not recorded and the
  // count stays at 2.
  d.attachQueue(program, nullptr);
  d.release(MouseButton::Left);
  EXPECT_EQ(q.got.size(), 2u);
}

TEST_F(Desktop, DropsTheLibrarysHooksWhenTheirThreadIsPausedPastTheTimeout) {
  struct Case {
    int64_t timeout;
    int64_t pausedPast;  // how far the clock ran past the user's moment
    bool dropped;
  };
  const Case cases[] = {
      {0, 5000, false},    // no timeout set: never
      {300, 300, false},   // answered just in time
      {300, 301, true},
      {300, 0, false},
      {100, 150, true},
  };
  for (const Case& c : cases) {
    SimDesktop desk;
    desk.setHookTimeout(c.timeout);
    desk.command(1);
    desk.command(protocol::cmd::HookThread, static_cast<int>(SimDesktop::threadId(0)));
    int ownCalls = 0;
    desk.installInputHook(HookKind::Mouse, [&](const Input&) { ++ownCalls; return Verdict::Pass; });
    desk.wait(1000);
    desk.setUserTime(1000);
    desk.host().sleep(static_cast<int>(c.pausedPast));
    desk.clearTrace();
    desk.move(5, 5);
    const std::string what = std::to_string(c.timeout) + "/" + std::to_string(c.pausedPast);
    EXPECT_EQ(desk.hookChain(HookKind::Mouse).size(), c.dropped ? 1u : 2u) << what;
    EXPECT_EQ(ownCalls, 1) << "another program's hook is not the paused thread's: " << what;
    EXPECT_EQ(desk.shared().lastInputSeen.get() == desk.now(), !c.dropped) << what;
    EXPECT_EQ(desk.lastInputTime(), static_cast<uint32_t>(desk.now())) << what;
    if (c.dropped) {
      EXPECT_EQ(desk.trace().front(), "hook removed mouse") << what;
    }
    // The other kind's hook goes only when input of its kind comes.
    EXPECT_EQ(desk.hookChain(HookKind::Keyboard).size(), 1u) << what;
    desk.key('A', false);
    EXPECT_EQ(desk.hookChain(HookKind::Keyboard).size(), c.dropped ? 0u : 1u) << what;
    EXPECT_EQ(desk.hookChain(HookKind::Message).size(), 1u) << what;
  }
}

TEST_F(Desktop, InputTheLibrarySynthesisesNeverDropsItsHooks) {
  d.setHookTimeout(100);
  d.command(1);
  // The pause is five times the timeout, enough to cost the hooks their place if the next input
  // came from the user.
  d.host().sleep(500);  // the user's moment stays at 0
  d.host().mouseButton(0x0002 | 0x0004);
  d.host().key('A', false);
  EXPECT_EQ(d.hookChain(HookKind::Mouse).size(), 1u);
  EXPECT_EQ(d.hookChain(HookKind::Keyboard).size(), 1u);
  // The stamp shows that the hooks were not merely kept but also saw the synthesised input.
  EXPECT_EQ(d.shared().lastInputSeen.get(), 500);
  EXPECT_EQ(d.lastInputTime(), 500u);
}

}  // namespace
}  // namespace pointseek::sim
