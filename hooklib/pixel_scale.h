// Figures given in pixels at 96 dots per inch, for a display of another density. The tray
// program sizes its windows and the hook library its gesture distances by the same rule, so
// that what the program draws and what the library compares with the pointer agree.
#pragma once

#include <cstdint>

namespace pointseek {

inline constexpr int32_t BaseDpi = 96;

// a * b / c rounded to the nearest integer, halves away from zero, as MulDiv rounds; in 64
// bits, so that no 32-bit factors overflow. c must not be 0.
constexpr int64_t mulDivRounded(int64_t a, int64_t b, int64_t c) {
  if (c < 0) {
    a = -a;
    c = -c;
  }
  const int64_t product = a * b;
  return product < 0 ? (product - c / 2) / c : (product + c / 2) / c;
}

// A 96-DPI figure at `dpi`. A DPI of 0 or less (not told, or nonsense) keeps the figure.
constexpr int64_t scalePixels(int32_t px96, int32_t dpi) {
  return dpi > 0 ? mulDivRounded(px96, dpi, BaseDpi) : px96;
}

}  // namespace pointseek
