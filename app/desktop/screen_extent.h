// The screen's size as the frame last measured it: at its creation, and again where a
// gesture places windows across the screen. Placements read it rather than measure anew.
#pragma once

#include <cstdint>

#include "app/ui/ports.h"

namespace pointseek {

struct ScreenExtent {
  int32_t m_cxScreen = 0;
  int32_t m_cyScreen = 0;

  void remeasure(ui::Desktop& desktop) {
    const ui::Size s = desktop.screenSize();
    m_cxScreen = s.cx;
    m_cyScreen = s.cy;
  }
};

}  // namespace pointseek
