// Our windows' sizes and places are written at 96 dots per inch; this gives them for the
// primary display's density (150 % is 144 DPI), rounded as MulDiv rounds. The program
// declares itself DPI-aware, so the system no longer stretches its windows: without this
// they would keep the pixel sizes of 96 DPI beside text the system draws larger.
#pragma once

#include <cstdint>

#include "app/ui/canvas.h"
#include "app/ui/geometry.h"
#include "app/ui/ports.h"
#include "hooklib/pixel_scale.h"

namespace pointseek::ui {

class DisplayScale {
 public:
  constexpr DisplayScale() = default;  // 96 DPI: every figure as written
  // A DPI of 0 or less (the platform did not say) counts as 96.
  constexpr explicit DisplayScale(int32_t dpi) : dpi_(dpi > 0 ? dpi : BaseDpi) {}

  constexpr int32_t dpi() const { return dpi_; }
  constexpr bool isBase() const { return dpi_ == BaseDpi; }

  // A 96-DPI figure on this display, kept within 32 bits.
  constexpr int32_t operator()(int32_t px96) const {
    const int64_t v = scalePixels(px96, dpi_);
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
  }
  constexpr Point operator()(Point p) const { return {(*this)(p.x), (*this)(p.y)}; }
  // Each edge on its own, so that rectangles that meet at 96 DPI still meet.
  constexpr Rect operator()(Rect r) const {
    return {(*this)(r.left), (*this)(r.top), (*this)(r.right), (*this)(r.bottom)};
  }
  Font operator()(const Font& f) const { return {f.face, (*this)(f.height)}; }

 private:
  int32_t dpi_ = BaseDpi;
};

// The scale of the primary display, as the desktop reports its DPI.
inline DisplayScale displayScale(Desktop& desktop) { return DisplayScale(desktop.displayDpi()); }

}  // namespace pointseek::ui
