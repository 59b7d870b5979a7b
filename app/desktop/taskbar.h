// The taskbar ("Shell_TrayWnd") as the placements above it see it. Only a taskbar along the
// bottom of the screen counts: one docked at the top or a side, or one with an empty
// rectangle (Wine's), would otherwise give a taskbar as high as the screen.
#pragma once

#include <cstdint>
#include <optional>

#include "app/ui/ports.h"

namespace pointseek {

inline constexpr const char* TaskbarClass = "Shell_TrayWnd";
inline constexpr int32_t DefaultTaskbarHeight = 26;

// The top edge the windows above the taskbar end at: the taskbar's own when it lies in the
// lower half of the screen, else the screen's bottom. Nothing when there is no taskbar.
std::optional<int32_t> TaskbarTop(ui::Desktop& desktop, int32_t screenHeight);

// The taskbar height the hook library measures the corner with: the screen's height minus
// the top of a taskbar in the lower half, else DefaultTaskbarHeight.
int32_t TaskbarHeight(ui::Desktop& desktop, int32_t screenHeight);

}  // namespace pointseek
