#include "app/ui/window.h"

namespace pointseek::ui {

Window::~Window() {
  // Deleting an object whose window still exists destroys the window; the calls it makes
  // back into this object reach only this base class by now.
  if (handle_ != 0) ws_.destroyWindow(handle_);
}

std::intptr_t Window::windowProc(uint32_t message, std::intptr_t wParam, std::intptr_t lParam) {
  std::intptr_t result = 0;
  if (onMessage(message, wParam, lParam, result)) return result;
  return defaultProc(message, wParam, lParam);
}

bool Window::preTranslateMessage(const Message&) { return false; }

bool Window::onMessage(uint32_t, std::intptr_t, std::intptr_t, std::intptr_t&) { return false; }

}  // namespace pointseek::ui
