/*
 * Brings the browser control into its view lazily, from a posted message or on first demand, and
 * keeps it as large as the client area.
 */
#include "app/ui/html_view.h"

namespace pointseek::ui {

HtmlView::~HtmlView() = default;

HtmlBrowser* HtmlView::browser() {
  // The control takes the view's client area as it is when it comes.
  if (!browser_ && !browserTried_ && handle() != 0) {
    // Set before the call, so a nested request during creation gets null instead of a second
    // control.
    browserTried_ = true;
    browser_ = host_.createBrowser(handle(), *this);
  }
  return browser_.get();
}

bool HtmlView::onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                         std::intptr_t& result) {
  if (message == wm::Create) {
    postMessage(PrepareBrowserMessage, 0, 0);
    result = 0;
    return true;
  }
  if (message == PrepareBrowserMessage || message == BrowserReadyMessage) {
    if (message == BrowserReadyMessage || !host_.prepare(handle(), BrowserReadyMessage)) browser();
    result = 0;
    return true;
  }
  if (message == wm::Size && browser_) {
    // Width is the low word, height the high: 0x012C0190 gives 400 by 300.
    browser_->resize({0, 0, static_cast<int32_t>(lParam & 0xFFFF),
                      static_cast<int32_t>((lParam >> 16) & 0xFFFF)});
    result = 0;
    return true;
  }
  return View::onMessage(message, wParam, lParam, result);
}

}  // namespace pointseek::ui
