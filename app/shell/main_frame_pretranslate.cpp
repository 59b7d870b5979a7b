// The frame's look at its own messages before they are dispatched: a left release in the
// top strip may have been a search from the bar, and a left click on a link of the
// navigation browser opens the link in the user's default browser instead.
#include <string_view>

#include "app/search/address.h"
#include "app/search/search_nav_bar.h"
#include "app/shell/main_frame.h"
#include "app/shell/web_pane_view.h"
#include "app/ui/display_scale.h"
#include "hooklib/protocol.h"

namespace pointseek {

namespace {

constexpr int32_t TopStrip = 30;  // where the bar lies, at 96 DPI
constexpr std::string_view LinkScheme = "http://";

}  // namespace

bool CMainFrame::preTranslateMessage(const ui::Message& m) {
  if (m.message != ui::wm::LButtonUp) return FrameWindow::preTranslateMessage(m);
  if (m.pt.y < ui::displayScale(platform_.desktop)(TopStrip)) {
    OnHookEvent(TopStripReleaseEvent, 0);
    return FrameWindow::preTranslateMessage(m);
  }
  const auto* view = dynamic_cast<const CWebPaneView*>(activeView());
  // The page's last status text is the address of the link under the pointer.
  const std::string status = view ? view->m_strStatus : std::string();
  if (status.size() < 2 || state_.bSettingsDialogOpen != 0 || !status.starts_with(LinkScheme))
    return FrameWindow::preTranslateMessage(m);
  if (state_.pSearchNavBar) state_.pSearchNavBar->showWindow(ui::Show::Hide);
  showWindow(ui::Show::Hide);
  OnHookEvent(protocol::ev::Corner, protocol::corner::Cancel);
  // Escaped like every search address: the page writes its own status text.
  platform_.shell.open(handle(), search::escapeForShell(status));
  return true;
}

}  // namespace pointseek
