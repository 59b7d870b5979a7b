// A top-level frame with one view filling its client area; commands it does not take go
// to the view, then to the application.
#pragma once

#include <memory>

#include "app/ui/html_view.h"
#include "app/ui/window.h"

namespace pointseek::ui {

class Application;

class FrameWindow : public Window {
 public:
  FrameWindow(WindowSystem& ws, Application& app) : Window(ws), app_(app) {}
  ~FrameWindow() override;

  // Creates the window with `spec`; the view is created as its child during wm::Create.
  bool loadFrame(const WindowSpec& spec, std::unique_ptr<View> view);
  View* activeView() const { return view_.get(); }
  void onFinalDestroy() override;
  Application& application() const { return app_; }

 protected:
  // The base creation: creates the view. Returns -1 when that fails.
  virtual int onCreate();
  bool onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                 std::intptr_t& result) override;

 private:
  Application& app_;
  std::unique_ptr<View> view_;
};

}  // namespace pointseek::ui
