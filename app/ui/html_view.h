// A view that hosts the system web-browser control.
#pragma once

#include <memory>
#include <string>

#include "app/ui/window.h"

namespace pointseek::ui {

// What the hosted browser reports.
class HtmlEvents {
 public:
  virtual ~HtmlEvents() = default;
  virtual void onStatusTextChange(const std::string& gbk) = 0;
  virtual void onBeforeNavigate2(const std::string&) {}
  virtual void onNewWindow2() {}
};

// The hosted browser control.
class HtmlBrowser {
 public:
  virtual ~HtmlBrowser() = default;
  virtual void navigate(const std::string& gbkAddress) = 0;
  virtual void goBack() = 0;
  virtual void goForward() = 0;
  virtual void refresh() = 0;
  virtual void stop() = 0;
  virtual void goHome() = 0;
  virtual void goSearch() = 0;
  virtual void resize(Rect client) = 0;
};

// Creates the browser control inside a window of ours.
class HtmlHost {
 public:
  virtual ~HtmlHost() = default;
  virtual std::unique_ptr<HtmlBrowser> createBrowser(WindowId host, HtmlEvents& events) = 0;
  // Gets a later createBrowser ready without waiting for it; posts READY to VIEW when done.
  // False: nothing to prepare, the control may come at once.
  virtual bool prepare(WindowId, uint32_t) { return false; }
};

class View : public Window {
 public:
  using Window::Window;
  virtual void onInitialUpdate() {}
};

// Posted by the view to itself when its window is made: the control comes after the message
// loop has started, once the host has its libraries ready (BrowserReadyMessage), so that
// loading them holds up neither the start nor the hooks on this thread.
inline constexpr uint32_t PrepareBrowserMessage = wm::User + 0x52;
inline constexpr uint32_t BrowserReadyMessage = wm::User + 0x53;

class HtmlView : public View, public HtmlEvents {
 public:
  HtmlView(WindowSystem& ws, HtmlHost& host) : View(ws), host_(host) {}
  ~HtmlView() override;

  void navigate2(const std::string& gbkAddress) {
    if (HtmlBrowser* b = browser()) b->navigate(gbkAddress);
  }
  // The control; created here when it is needed before it came.
  HtmlBrowser* browser();

  void onStatusTextChange(const std::string&) override {}

 protected:
  bool onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                 std::intptr_t& result) override;

 private:
  HtmlHost& host_;
  std::unique_ptr<HtmlBrowser> browser_;
  // Once only: a control that cannot be hosted leaves the view blank.
  bool browserTried_ = false;
};

}  // namespace pointseek::ui
