/*
 * Owns one view, creates it inside the frame's own creation, keeps it at the size of the client
 * area and routes commands through it. Destroying the main frame ends the message loop first; its
 * object is released later, through the application.
 */
#include "app/ui/frame.h"

#include "app/ui/application.h"

namespace pointseek::ui {

FrameWindow::~FrameWindow() = default;

bool FrameWindow::loadFrame(const WindowSpec& spec, std::unique_ptr<View> view) {
  // Stored before the window is created, because onCreate() runs during that call and needs the
  // view.
  view_ = std::move(view);
  WindowSpec s = spec;
  preCreateWindow(s);
  return windowSystem().createWindow(*this, s) != 0;
}

void FrameWindow::onFinalDestroy() {
  // The application may delete this frame here, so nothing may touch its members afterwards.
  if (app_.mainWindow() == this) app_.onMainWindowDestroyed();
}

int FrameWindow::onCreate() {
  if (!view_) return 0;
  WindowSpec viewSpec;
  viewSpec.className = "PointSeekView";
  viewSpec.role = "view";
  viewSpec.style = ws::Child | ws::Visible;
  viewSpec.parent = handle();
  view_->preCreateWindow(viewSpec);
  return windowSystem().createWindow(*view_, viewSpec) != 0 ? 0 : -1;
}

bool FrameWindow::onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                            std::intptr_t& result) {
  if (message == wm::Create) {
    result = onCreate();
    return true;
  }
  if (message == wm::Close) {
    windowSystem().destroyWindow(handle());
    result = 0;
    return true;
  }
  // A zero wParam means the session is not ending after all, and the frame stays.
  if (message == wm::EndSession && wParam != 0) {
    // The process may be ended as soon as this returns: the frame ends now, not later.
    windowSystem().destroyWindow(handle());
    result = 0;
    return true;
  }
  if (message == wm::Destroy) {
    // The end of the main window ends the message loop.
    if (app_.mainWindow() == this) windowSystem().quit(0);
    return false;
  }
  // The size arrives packed, width in the low 16 bits and height in the next 16: 0x02580320 is 800
  // by 600. It can come before the view has a window, hence the handle test.
  if (message == wm::Size) {
    // The view always fills the client area.
    if (view_ && view_->handle() != 0)
      view_->setWindowPos(ZOrder::Keep,
                          {0, 0, static_cast<int32_t>(lParam & 0xFFFF),
                           static_cast<int32_t>((lParam >> 16) & 0xFFFF)},
                          swp::NoZOrder | swp::NoActivate);
    return false;
  }
  if (message == wm::Command) {
    if (view_ && view_->tryMessage(message, wParam, lParam, result)) return true;
    if (app_.onCommand(commandId(wParam))) {
      result = 0;
      return true;
    }
  }
  return Window::onMessage(message, wParam, lParam, result);
}

}  // namespace pointseek::ui
