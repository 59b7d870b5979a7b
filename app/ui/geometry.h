// Screen geometry in pixels, origin at the top-left corner of the screen.
#pragma once

#include <cstdint>

#include "hooklib/types.h"

namespace pointseek::ui {

using pointseek::Point;
using pointseek::WindowId;

struct Size {
  int32_t cx = 0;
  int32_t cy = 0;
  friend constexpr bool operator==(Size, Size) = default;
};

// The right and bottom edges lie outside the rectangle, so widths are plain differences and
// adjacent rectangles share no pixel. {10, 10, 30, 20} is 20 by 10 and contains (29, 19) but not
// (30, 19). Zero width or height contains nothing.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  constexpr int32_t width() const { return right - left; }
  constexpr int32_t height() const { return bottom - top; }
  constexpr bool contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  friend constexpr bool operator==(Rect, Rect) = default;
};

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace pointseek::ui
