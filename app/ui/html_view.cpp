#include "app/ui/html_view.h"

namespace pointseek::ui {

HtmlView::~HtmlView() = default;

bool HtmlView::onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                         std::intptr_t& result) {
  if (message == wm::Create) {
    browser_ = host_.createBrowser(handle(), *this);
    result = 0;
    return true;
  }
  if (message == wm::Size && browser_) {
    browser_->resize({0, 0, static_cast<int32_t>(lParam & 0xFFFF),
                      static_cast<int32_t>((lParam >> 16) & 0xFFFF)});
    result = 0;
    return true;
  }
  return View::onMessage(message, wParam, lParam, result);
}

}  // namespace pointseek::ui
