// The hook core's own vocabulary; platform types stay in the adapters.
#pragma once

#include <cstdint>

namespace pointseek {

// A window handle as an integer; 0 is "no window". Handles are 32-bit values on every
// Windows desktop (they are shared with 32-bit processes), so they survive a round trip
// through a 32-bit shared field by sign extension.
using WindowId = std::intptr_t;

// Opaque handle of an installed hook, as the platform returned it; 0 when none.
using HookHandle = std::intptr_t;

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

enum class Verdict { Pass, Swallow };

enum class HookKind { Keyboard, Mouse, Message };

enum class MouseButton { Left, Right, Middle };

}  // namespace pointseek
