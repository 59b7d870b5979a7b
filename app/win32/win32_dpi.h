// The program's DPI awareness and the primary display's DPI. The functions for both came
// with later systems (and are missing from older Wine), so they are looked up at run time.
#pragma once

#include <cstdint>

namespace pointseek::win32 {

// Declares the process aware of each monitor's DPI (per-monitor v2 where the system knows
// it, else system-aware), so that the system does not stretch its windows. The manifest says
// so already; this covers a start where the manifest's settings are not read. Call before
// the first window is made.
void DeclareDpiAwareness();

// Dots per inch of the primary display: GetDpiForSystem where present, else the screen's
// LOGPIXELSY; 96 when neither answers. Fixed for the process, so it is read once.
int32_t SystemDpi();

}  // namespace pointseek::win32
