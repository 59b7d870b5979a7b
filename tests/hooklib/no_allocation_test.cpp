// Every path of the hook procedures must run without allocating: they sit on the input
// path of the whole desktop. Random input and commands reach the rare paths too.
#include <gtest/gtest.h>

// Replacing the global allocator pairs malloc with operator new on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "hooklib/hook_core.h"
#include "hooklib/protocol.h"
#include "tests/hooklib/null_host.h"

namespace {
// Counting is switched on only around the loop, so allocations by the test framework and the setup
// are left out.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// Replaces the allocator for the whole program, and the standard array form ends up here too. A
// request for 0 bytes asks malloc for 1, since malloc(0) may return null and would be taken for a
// failure.
void* operator new(std::size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace pointseek;
namespace proto = pointseek::protocol;

// The fixed seed makes a failing run repeatable. The generator and the tables live on the stack,
// so the loop adds no allocations of its own.
TEST(HookProcedures, NeverAllocateOnAnyPath) {
  HookShared shared;
  HookLocal local;
  fakes::NullHost host;
  const HookContext ctx{shared, local, host};
  std::mt19937 rng(12345);
  const uint32_t mouseMessages[] = {proto::msg::MouseMove,   proto::msg::LButtonDown,
                                    proto::msg::LButtonUp,   proto::msg::RButtonDown,
                                    proto::msg::RButtonUp,   proto::msg::MButtonDown,
                                    proto::msg::MButtonUp,   proto::msg::MouseWheel};
  // The moduli in the loop repeat the table lengths by hand: 17 here, 8 for the mouse messages, 6
  // for the subcommands. Change both together, or entries are skipped or read past the end.
  const int options[] = {11, 100, 101, 102, 110, 111, 201, 202, 203, 204, 209,
                         301, 302, 303, 304, 305, 306};
  const int cornerSubs[] = {0, 1, 103, 5200, 5202, 5300};

  g_counting = true;
  long posts = 0;
  for (int i = 0; i < 200000; ++i) {
    const int kind = static_cast<int>(rng() % 10);
    const Point p{static_cast<int32_t>(rng() % 1024), static_cast<int32_t>(rng() % 768)};
    host.pointer = p;
    // Six rounds in ten are mouse input; keys, window messages, option changes and other commands
    // get one in ten each.
    if (kind < 6) {
      // The wheel delta sits in the high 16 bits: 120 gives 0x00780000 and -120 gives 0xFF880000.
      const uint32_t wheel = (rng() % 2 ? 120u : static_cast<uint32_t>(-120) & 0xFFFF) << 16;
      mouseProc(ctx, mouseMessages[rng() % 8], p, wheel);
    } else if (kind == 6) {
      const uint32_t vks[] = {13, 27, 16, 'A', '5', 32, 8, 96};
      const uint32_t msgs[] = {256, 257, 260, 261};
      keyProc(ctx, 0, msgs[rng() % 4], vks[rng() % 8]);
    } else if (kind == 7) {
      const uint32_t msgs[] = {513, 514, 515, 512};
      messageProc(ctx, 0, 0x100020, msgs[rng() % 4], rng());
    } else if (kind == 8) {
      // The value is one of 0, 1, 2, 40 or 80, which covers switches as well as distances.
      installHook(ctx, 0x100000, proto::cmd::SetOption, options[rng() % 17],
                  static_cast<int>(rng() % 3) * (rng() % 2 ? 1 : 40));
    } else {
      const int types[] = {0, 1, 1000, 1010, 1020, 3366};
      const int type = types[rng() % 6];
      installHook(ctx, 0x100000, type, type == 3366 ? 1 : cornerSubs[rng() % 6],
                  static_cast<int>(rng() % 2));
    }
    posts = host.posts;
  }
  // Switched off before the assertions, whose failure messages may allocate.
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_GT(posts, 1000) << "the random input should reach the posting paths";
}

}  // namespace
