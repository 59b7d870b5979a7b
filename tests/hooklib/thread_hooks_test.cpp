// The message hook per thread: installed once for each thread the tray program names,
// installed again by Hook, removed and forgotten by Unhook, with a bounded table whose
// oldest thread gives way; and the window under the pointer that the mouse hook reports.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "hooklib/hook_core.h"
#include "hooklib/protocol.h"
#include "tests/hooklib/null_host.h"

namespace pointseek {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
namespace cmd = protocol::cmd;

// Keeps the hooks the library has installed, by handle, with the thread each is for.
class HookTable : public fakes::NullHost {
 public:
  HookHandle installHook(HookKind kind, uint32_t thread) override {
    installs.emplace_back(kind, thread);
    if (refused.count(thread) != 0) return 0;
    const HookHandle h = next++;
    live.emplace_back(h, thread);
    return h;
  }
  bool removeHook(HookHandle h) override {
    for (auto it = live.begin(); it != live.end(); ++it)
      if (it->first == h) {
        live.erase(it);
        return true;
      }
    return false;
  }
  void postEvent(WindowId, int32_t code, std::intptr_t arg) override { posted.emplace_back(code, arg); }
  WindowId windowFromPoint(Point) override {
    ++looks;
    return under;
  }
  // The threads that have a message hook now.
  std::vector<uint32_t> hookedThreads() const {
    std::vector<uint32_t> out;
    for (const auto& [h, t] : live)
      if (t != 0) out.push_back(t);
    return out;
  }
  size_t desktopWide() const {
    size_t n = 0;
    for (const auto& [h, t] : live) n += t == 0 ? 1 : 0;
    return n;
  }

  std::vector<std::pair<HookKind, uint32_t>> installs;
  std::vector<std::pair<HookHandle, uint32_t>> live;
  std::set<uint32_t> refused;
  std::vector<std::pair<int32_t, std::intptr_t>> posted;
  WindowId under = 0;
  int looks = 0;
  HookHandle next = 1;
};

class ThreadHooksTest : public ::testing::Test {
 protected:
  int run(int type, int a = 0) { return installHook(ctx, 0x100000, type, a, 0); }
  HookShared shared;
  HookLocal local;
  HookTable host;
  HookContext ctx{shared, local, host};
};

TEST_F(ThreadHooksTest, EachThreadGetsOneMessageHookOfItsOwnAndHookNoLongerHooksTheDesktop) {
  EXPECT_EQ(run(cmd::Hook), protocol::Done);
  EXPECT_EQ(host.desktopWide(), 2u) << "the keyboard and mouse hooks only";
  EXPECT_THAT(host.hookedThreads(), IsEmpty());
  for (const HookKind k : {HookKind::Keyboard, HookKind::Mouse})
    EXPECT_THAT(host.installs, ::testing::Contains(std::make_pair(k, 0u)));

  EXPECT_EQ(run(cmd::HookThread, 4104), protocol::Done);
  EXPECT_EQ(run(cmd::HookThread, 4108), protocol::Done);
  EXPECT_EQ(run(cmd::HookThread, 4104), protocol::Done);
  EXPECT_THAT(host.hookedThreads(), UnorderedElementsAreArray({4104u, 4108u})) << "never two for one thread";
  for (const auto& [kind, thread] : host.installs) {
    if (thread != 0) {
      EXPECT_EQ(kind, HookKind::Message);
    }
  }
  EXPECT_EQ(run(cmd::HookThread, 0), protocol::Failed) << "0 would be the whole desktop";
  EXPECT_EQ(host.installs.back().second, 4104u) << "nothing asked of the system for 0";
}

TEST_F(ThreadHooksTest, ARefusedThreadIsFailedAndNotRemembered) {
  run(cmd::Hook);
  host.refused = {4200};
  EXPECT_EQ(run(cmd::HookThread, 4200), protocol::Failed);
  EXPECT_EQ(run(cmd::HookThread, 4204), protocol::Done);
  host.installs.clear();
  run(cmd::Hook);
  EXPECT_THAT(host.installs, ElementsAre(std::make_pair(HookKind::Message, 4204u), std::make_pair(HookKind::Keyboard, 0u),
                                         std::make_pair(HookKind::Mouse, 0u)))
      << "Hook installs the remembered threads again, and only those";
}

TEST_F(ThreadHooksTest, HookInstallsThemAgainAndForgetsThoseThatEnded) {
  run(cmd::Hook);
  for (uint32_t t : {4104u, 4108u, 4112u}) run(cmd::HookThread, static_cast<int>(t));
  // The system dropped one hook meanwhile (its thread ended and another refuses now).
  host.live.erase(host.live.begin() + 2);
  host.refused = {4112};
  EXPECT_EQ(run(cmd::Hook), protocol::Done) << "a gone thread is no failure of Hook";
  EXPECT_THAT(host.hookedThreads(), UnorderedElementsAreArray({4104u, 4108u}));
  EXPECT_EQ(host.desktopWide(), 2u);
  host.refused.clear();
  host.installs.clear();
  run(cmd::Hook);
  EXPECT_EQ(std::count(host.installs.begin(), host.installs.end(), std::make_pair(HookKind::Message, 4112u)), 0)
      << "the refused thread was forgotten";
  EXPECT_THAT(host.hookedThreads(), UnorderedElementsAreArray({4104u, 4108u}));
}

TEST_F(ThreadHooksTest, UnhookRemovesAndForgetsThemAll) {
  run(cmd::Hook);
  run(cmd::HookThread, 4104);
  run(cmd::HookThread, 4108);
  EXPECT_EQ(run(cmd::Unhook), protocol::Done);
  EXPECT_THAT(host.live, IsEmpty());
  host.installs.clear();
  run(cmd::Hook);
  EXPECT_THAT(host.hookedThreads(), IsEmpty()) << "forgotten: the tray program names them anew";
}

TEST_F(ThreadHooksTest, AFullTableMakesRoomByRemovingTheOldestThread) {
  run(cmd::Hook);
  constexpr int Cap = protocol::HookedThreadCapacity;
  const auto thread = [](int i) { return static_cast<uint32_t>(8000 + 4 * i); };
  for (int i = 0; i < Cap; ++i) ASSERT_EQ(run(cmd::HookThread, static_cast<int>(thread(i))), protocol::Done);
  EXPECT_EQ(host.hookedThreads().size(), static_cast<size_t>(Cap));
  // Naming the first again makes it the newest, so the second is the oldest now.
  run(cmd::HookThread, static_cast<int>(thread(0)));
  EXPECT_EQ(run(cmd::HookThread, static_cast<int>(thread(Cap))), protocol::Done);
  std::vector<uint32_t> expected;
  for (int i = 0; i <= Cap; ++i)
    if (i != 1) expected.push_back(thread(i));
  EXPECT_THAT(host.hookedThreads(), UnorderedElementsAreArray(expected));
  run(cmd::Hook);
  EXPECT_THAT(host.hookedThreads(), UnorderedElementsAreArray(expected)) << "the dropped one stays dropped";
  // A refused thread takes no room.
  host.refused = {thread(Cap + 1)};
  EXPECT_EQ(run(cmd::HookThread, static_cast<int>(thread(Cap + 1))), protocol::Failed);
  EXPECT_THAT(host.hookedThreads(), UnorderedElementsAreArray(expected));
}

TEST_F(ThreadHooksTest, ThePointersWindowIsReportedWhenItChangesLookingAtMostEvery100msOnMoves) {
  run(cmd::Hook);
  constexpr uint32_t Move = 0x200, LeftDown = 0x201, LeftUp = 0x202, RightDown = 0x204, MiddleDown = 0x207;
  const auto pointerEvents = [&] {
    std::vector<std::intptr_t> out;
    for (const auto& [code, arg] : host.posted)
      if (code == protocol::ev::PointerWindow) out.push_back(arg);
    return out;
  };
  const auto at = [&](uint32_t time, uint32_t message, WindowId under) {
    host.time = time;
    host.under = under;
    mouseProc(ctx, message, Point{10, 10}, 0);
  };
  struct Step {
    uint32_t time;
    uint32_t message;
    WindowId under;
    int looks;  // lookups so far
  };
  const Step steps[] = {
      {1000, Move, 0x100010, 1},        // the first move looks: reported
      {1050, Move, 0x100020, 1},        // too soon
      {1099, Move, 0x100020, 1},
      {1100, Move, 0x100020, 2},        // 100 ms on: another window, reported
      {1150, LeftDown, 0x100030, 3},    // a press always looks
      {1160, LeftUp, 0x100040, 3},      // a release never
      {1170, RightDown, 0x100030, 4},   // the same window: not reported again
      {1180, MiddleDown, 0x100040, 5},
      {1190, Move, 0x100050, 5},        // 10 ms after the press's look
      {1290, Move, 0, 6},               // no window: nothing reported
  };
  for (const Step& s : steps) {
    at(s.time, s.message, s.under);
    EXPECT_EQ(host.looks, s.looks) << "at " << s.time;
  }
  EXPECT_THAT(pointerEvents(), ElementsAre(0x100010, 0x100020, 0x100030, 0x100040));
  // After Unhook the window is told again, for its thread's hook went too.
  run(cmd::Unhook);
  run(cmd::Hook);
  host.posted.clear();
  at(1300, Move, 0x100040);
  EXPECT_THAT(pointerEvents(), ElementsAre(0x100040));
}

}  // namespace
}  // namespace pointseek
