#include "app/shell/web_pane_view.h"

namespace pointseek {

using ui::onCommand;
struct WebPaneViewMap {
  static constexpr ui::MessageEntry<CWebPaneView> entries[] = {
    onCommand<CWebPaneView>(viewcmd::GoBack, &CWebPaneView::OnGoBack),
    onCommand<CWebPaneView>(viewcmd::GoForward, &CWebPaneView::OnGoForward),
    onCommand<CWebPaneView>(viewcmd::Refresh, &CWebPaneView::OnRefresh),
    onCommand<CWebPaneView>(viewcmd::GoSearch, &CWebPaneView::OnGoSearch),
    onCommand<CWebPaneView>(viewcmd::Stop, &CWebPaneView::OnStop),
    onCommand<CWebPaneView>(viewcmd::GoHome, &CWebPaneView::OnGoHome),
  };
};

bool CWebPaneView::onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                             std::intptr_t& result) {
  if (message == ui::wm::Create) {
    // The pane has no caption of its own inside the frame.
    if (!HtmlView::onMessage(message, wParam, lParam, result)) result = 0;
    if (result == -1) return true;
    modifyStyle(ui::ws::Caption, 0, ui::swp::FrameChanged);
    result = 0;
    return true;
  }
  if (ui::dispatchMessage(*this, WebPaneViewMap::entries, message, wParam, lParam, result)) return true;
  return HtmlView::onMessage(message, wParam, lParam, result);
}

std::intptr_t CWebPaneView::OnGoBack(std::intptr_t, std::intptr_t) {
  if (browser()) browser()->goBack();
  return 0;
}
std::intptr_t CWebPaneView::OnGoForward(std::intptr_t, std::intptr_t) {
  if (browser()) browser()->goForward();
  return 0;
}
std::intptr_t CWebPaneView::OnRefresh(std::intptr_t, std::intptr_t) {
  if (browser()) browser()->refresh();
  return 0;
}
std::intptr_t CWebPaneView::OnStop(std::intptr_t, std::intptr_t) {
  if (browser()) browser()->stop();
  return 0;
}
std::intptr_t CWebPaneView::OnGoSearch(std::intptr_t, std::intptr_t) {
  if (browser()) browser()->goSearch();
  return 0;
}
std::intptr_t CWebPaneView::OnGoHome(std::intptr_t, std::intptr_t) {
  if (browser()) browser()->goHome();
  return 0;
}

}  // namespace pointseek
