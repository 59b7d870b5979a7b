#include "app/desktop/taskbar.h"

namespace pointseek {

namespace {

// The taskbar's top edge when the taskbar lies below the middle of the screen.
std::optional<int32_t> bottomTaskbarTop(ui::Desktop& desktop, ui::WindowId taskbar, int32_t screenHeight) {
  const auto r = desktop.windowRect(taskbar);
  if (!r || 2 * static_cast<int64_t>(r->top) <= screenHeight) return std::nullopt;
  return r->top;
}

}  // namespace

std::optional<int32_t> TaskbarTop(ui::Desktop& desktop, int32_t screenHeight) {
  const ui::WindowId taskbar = desktop.findWindow(TaskbarClass, nullptr);
  if (taskbar == 0) return std::nullopt;
  return bottomTaskbarTop(desktop, taskbar, screenHeight).value_or(screenHeight);
}

int32_t TaskbarHeight(ui::Desktop& desktop, int32_t screenHeight) {
  const ui::WindowId taskbar = desktop.findWindow(TaskbarClass, nullptr);
  if (taskbar == 0) return DefaultTaskbarHeight;
  if (const auto top = bottomTaskbarTop(desktop, taskbar, screenHeight)) return screenHeight - *top;
  return DefaultTaskbarHeight;
}

}  // namespace pointseek
