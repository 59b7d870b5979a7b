/*
 * Starts the program, hands this object to the message loop as its filter, and offers messages to
 * windows before they are dispatched.
 */
#include "app/ui/application.h"

namespace pointseek::ui {

int Application::run() {
  if (!initInstance()) return 0;
  return ws_.runMessageLoop(*this);
}

bool Application::onCommand(int id) {
  if (id == cmd::AppExit) {
    // Posted, so this handler returns before the window closes.
    if (mainWindow_) ws_.postMessage(mainWindow_->handle(), wm::Close, 0, 0);
    return true;
  }
  return false;
}

bool Application::preTranslate(const Message& m) {
  const WindowId stop = mainWindow_ ? mainWindow_->handle() : 0;
  for (WindowId w = m.window; w != 0; w = ws_.parentOrOwner(w)) {
    if (Window* obj = ws_.objectOf(w); obj && obj->preTranslateMessage(m)) return true;
    // The main window has already declined by now; stopping here avoids asking it twice.
    if (w == stop) return false;
  }
  // Messages of windows outside the main window's family still reach its pre-translation.
  return mainWindow_ && mainWindow_->preTranslateMessage(m);
}

}  // namespace pointseek::ui
