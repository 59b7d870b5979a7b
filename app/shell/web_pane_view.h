// The content of the search navigation browser: a web-browser pane that remembers the
// status text its page reports (the address of the link under the pointer).
#pragma once

#include <string>

#include "app/ui/html_view.h"

namespace pointseek {

namespace viewcmd {
inline constexpr int GoForward = 32771;
inline constexpr int GoBack = 32772;
inline constexpr int Refresh = 32773;
inline constexpr int Stop = 32774;
inline constexpr int GoSearch = 32775;
inline constexpr int GoHome = 32776;
}  // namespace viewcmd

class CWebPaneView : public ui::HtmlView {
 public:
  using HtmlView::HtmlView;

  void onStatusTextChange(const std::string& text) override { m_strStatus = text; }
  // The requested place only: the frame sizes the view to its client area right after.
  void preCreateWindow(ui::WindowSpec& spec) override { spec.rect = {100, 100, 900, 700}; }

  std::string m_strStatus;

 protected:
  bool onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                 std::intptr_t& result) override;

 private:
  friend struct WebPaneViewMap;
  std::intptr_t OnGoBack(std::intptr_t, std::intptr_t);
  std::intptr_t OnGoForward(std::intptr_t, std::intptr_t);
  std::intptr_t OnRefresh(std::intptr_t, std::intptr_t);
  std::intptr_t OnStop(std::intptr_t, std::intptr_t);
  std::intptr_t OnGoSearch(std::intptr_t, std::intptr_t);
  std::intptr_t OnGoHome(std::intptr_t, std::intptr_t);
};

}  // namespace pointseek
