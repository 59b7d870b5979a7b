// The hook procedures sit on the input path of the whole desktop: measure their hot paths
// and count the allocations they make (there must be none).
#include <benchmark/benchmark.h>

// Replacing the global allocator pairs malloc with operator new on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "hooklib/hook_core.h"
#include "hooklib/protocol.h"
#include "tests/hooklib/null_host.h"

namespace {

// Counts calls from every thread. Relaxed order is enough because only the difference between two
// readings matters and no other data hangs on it.
std::atomic<long> g_allocations{0};

}  // namespace

// Replaces the allocator for the whole program; the default array form forwards here, so it is
// counted too. A size of 0 becomes 1 because malloc(0) may return null, which would be thrown as
// bad_alloc.
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator above came from malloc, so both the plain and the sized form must hand
// it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace pointseek;
namespace proto = pointseek::protocol;

// The context is built from the three members before it, so it must stay declared last: members
// are initialized in declaration order.
struct Fixture {
  HookShared shared;
  HookLocal local;
  fakes::NullHost host;
  HookContext ctx{shared, local, host};

  Fixture() {
    installHook(ctx, 0x100000, proto::cmd::Hook, 0, 0);
    const int options[][2] = {{proto::opt::TipWidth, 40},       {proto::opt::TipHeight, 30},
                              {proto::opt::EdgeStripWidth, 100}, {proto::opt::TaskbarHeight, 26},
                              {proto::opt::RightClick, 1},       {proto::opt::RightSelectSearch, 1},
                              {proto::opt::LeftSelectText, 1},   {proto::opt::LeftClickSearchbox, 1},
                              {proto::opt::ExitSmartBrowser, 1}, {proto::opt::Short, 20},
                              {proto::opt::Long, 200}};
    for (const auto& o : options) installHook(ctx, 0x100000, proto::cmd::SetOption, o[0], o[1]);
  }
};

// Runs the loop, then reports allocations made inside it.
template <typename Body>
void measure(benchmark::State& state, Body body) {
  // Read after the caller has built its Fixture, so setup allocations stay out of the count.
  const long before = g_allocations.load();
  for (auto _ : state) body();
  const long made = g_allocations.load() - before;
  state.counters["allocations"] = static_cast<double>(made);
  // The total is tested, not an average: one allocation in millions of passes fails the run.
  if (made != 0) state.SkipWithError("the hook path allocated");
}

void BM_PlainMove(benchmark::State& state) {
  Fixture f;
  int32_t i = 0;
  measure(state, [&] {
    // Walks a 64 by 64 grid, so successive calls get different points: i = 63 gives (363, 300), i
    // = 64 gives (300, 301).
    const Point p{300 + (i & 63), 300 + ((i >> 6) & 63)};
    ++i;
    benchmark::DoNotOptimize(mouseProc(f.ctx, proto::msg::MouseMove, p, 0));
  });
}
BENCHMARK(BM_PlainMove);

void BM_SmartBrowsingMove(benchmark::State& state) {
  Fixture f;
  f.host.pointer = {400, 400};
  installHook(f.ctx, 0x100000, proto::cmd::SmartAtCursor, 1, 0);
  f.shared.linkExitArmed.set(0);
  int32_t i = 0;
  // Small moves inside the tolerance box, so the mode never ends.
  measure(state, [&] {
    // Stays within 400 to 407 on both axes: i = 8 gives (400, 401), and i = 64 is back at (400,
    // 400).
    const Point p{400 + (i & 7), 400 + ((i >> 3) & 7)};
    ++i;
    benchmark::DoNotOptimize(mouseProc(f.ctx, proto::msg::MouseMove, p, 0));
  });
}
BENCHMARK(BM_SmartBrowsingMove);

void BM_KeyNotCapturing(benchmark::State& state) {
  Fixture f;
  uint32_t i = 0;
  measure(state, [&] {
    // Runs through A to Z, with even i as key down and odd i as key up.
    const uint32_t vk = 'A' + (i % 26);
    const uint32_t m = (i & 1) ? proto::msg::KeyUp : proto::msg::KeyDown;
    ++i;
    benchmark::DoNotOptimize(keyProc(f.ctx, 0, m, vk));
  });
}
BENCHMARK(BM_KeyNotCapturing);

void BM_IgnoredMessage(benchmark::State& state) {
  Fixture f;
  uint32_t i = 0;
  measure(state, [&] {
    messageProc(f.ctx, 0, 0x100020, proto::msg::MouseMove, i++);
    // No result is kept here, so this makes the compiler treat memory writes as observed.
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_IgnoredMessage);

}  // namespace

BENCHMARK_MAIN();
