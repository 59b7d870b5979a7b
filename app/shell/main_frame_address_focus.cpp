// Today's Chromium browsers and Firefox draw their address box inside their main window, so
// no message of a box window tells the hook library of a click there. Where the keyboard
// focus goes tells it instead: the system's focus events, watched out of context, reach
// this thread between its messages.
#include "app/gestures/gestures.h"
#include "app/search/search_nav_bar.h"
#include "app/shell/main_frame.h"
#include "hooklib/protocol.h"

namespace pointseek {

namespace {
constexpr const char* OmniboxClass = "Chrome_OmniboxView";
}  // namespace

void CMainFrame::watchDrawnAddressBoxes() {
  drawnBoxFocusWatcher_.start([this](ui::WindowId top) { return watchesFocusIn(top); },
                              [this](ui::WindowId browser, desktop::FocusPlace place) {
                                onDrawnAddressFocus(browser, place);
                              });
}

bool CMainFrame::watchesFocusIn(ui::WindowId topLevel) const {
  if (topLevel != platform_.desktop.foreground() || browsers_.IsSupportedBrowser(0) != 1) return false;
  const auto engine = browsers_.engineOf(topLevel);
  if (engine == desktop::BrowserEngine::Firefox) return true;
  // A Chromium browser with an omnibox window reports its clicks through the message hook.
  return engine == desktop::BrowserEngine::Chromium && platform_.desktop.findChild(topLevel, 0, OmniboxClass) == 0;
}

void CMainFrame::onDrawnAddressFocus(ui::WindowId browser, desktop::FocusPlace place) {
  namespace sub = protocol::sub;
  namespace box = protocol::addressbox;
  if (place == desktop::FocusPlace::AddressBox) {
    drawnBoxFocus_ = browser;
    // As the message hook does for a click in an address window, under the same switch.
    if (state_.settings.Option_LeftClickSearchbox != 1) return;
    hook(protocol::cmd::Corner, sub::AddressBoxMode, box::Focused);
    OnHookEvent(protocol::ev::AddressBoxClicked, 0);
    return;
  }
  const bool wasInBox = drawnBoxFocus_ == browser;
  drawnBoxFocus_ = 0;
  // The page took the focus from the box: the end a left press in the page makes.
  if (!wasInBox || place != desktop::FocusPlace::Page) return;
  CSearchNavBar* bar = state_.pSearchNavBar;
  if (bar == nullptr || bar->m_nMode != bar_mode::AddressBox) return;
  hook(protocol::cmd::Corner, sub::AddressBoxMode, box::Left);
  OnHookEvent(protocol::ev::TextModeCancel, 0);
}

}  // namespace pointseek
