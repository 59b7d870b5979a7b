// The frame's reactions to the hook library's events: the corner navigation, the
// right-button searches, page selections, the address box, typed keys and smart browsing.
// The page-click watch and the smart-browsing timers are in smart_events.cpp.
#include "app/events/key_sequences.h"
#include "app/search/search_button_tip.h"
#include "app/search/search_nav_bar.h"
#include "app/shell/main_frame.h"
#include "app/timers/browser_identification.h"
#include "app/timers/taskbar.h"
#include "app/ui/display_scale.h"
#include "hooklib/protocol.h"

namespace pointseek {

using namespace ui;
namespace ev = protocol::ev;
namespace corner = protocol::corner;

namespace {

// The bar's heights as the handlers place it, at 96 DPI.
constexpr int32_t CollapsedBar = CSearchNavBar::CollapsedHeight;
constexpr int32_t AddressBoxBar = 30;
constexpr int32_t PromptBar = CSearchNavBar::ExpandedHeight;

// The codes whose first step is the cursor prompt.
constexpr bool hasCursorStep(std::intptr_t code) { return code >= 10 && code <= 300; }

}  // namespace

void CMainFrame::placeBar(int32_t height, uint32_t swpFlags) {
  const int32_t scaled = displayScale(platform_.desktop)(height);
  state_.pSearchNavBar->setWindowPos(ZOrder::Topmost, {0, 0, m_cxScreen, scaled}, swpFlags);
}

std::intptr_t CMainFrame::OnHookEvent(std::intptr_t wParam, std::intptr_t lParam) {
  if (hasCursorStep(wParam)) cursorPrompt_.ShowPromptCursor(static_cast<int>(wParam));
  // Events before the popups exist, or after they are gone, have nothing to act on.
  if (state_.pSearchNavBar == nullptr || state_.pSearchButtonTip == nullptr) return 0;
  CSearchNavBar& bar = *state_.pSearchNavBar;
  Input& in = platform_.input;
  switch (wParam) {
    case ev::Corner: onCornerEvent(lParam); break;
    case ev::RightButtonDown:
      state_.g_hRightPressWindow = static_cast<WindowId>(lParam);
      hook(ev::RightButtonDown, IsSupportedBrowser(0), 0);
      break;
    case ev::RightDragStart:
      if (lParam == 1) setTimer(frametimer::RightButtonHold, 300);
      else if (lParam == 0) killTimer(frametimer::RightButtonHold);
      break;
    case ev::RightDoubleClick: CopyWordAtPointer(); break;
    case ev::RightDragSelectEnd: CopySelection(); break;
    case ev::RightClickPrompt: onRightClickPrompt(); break;
    case ev::PageTextSelected: onPageTextSelected(); break;
    case ev::SelectionMiddleClick:
      if (bar.m_nMode == bar_mode::CapturedText) {
        bar.showWindow(Show::Hide);
        bar.OpenOrSearch(bar.m_strSearchText);
      }
      break;
    case ev::AddressBoxClicked: onAddressBoxClicked(); break;
    case ev::CapturedKey: onCapturedKey(lParam); break;
    case ev::EnterAddressBox: onEnterAddressBox(lParam); break;
    case ev::EnterRightClickPrompt:
      bar.updateData(true);
      if (!bar.m_strSearchText.empty()) {
        bar.showWindow(Show::Hide);
        bar.OpenOrSearch(bar.m_strSearchText);
      }
      break;
    case ev::EnterCornerNavigation:
      bar.updateData(true);
      // An empty box leaves the navigation open, as Enter in the other prompts does.
      if (!bar.m_strSearchText.empty()) {
        bar.OpenOrSearch(bar.m_strSearchText);
        showWindow(Show::Hide);
        OnHookEvent(ev::Corner, corner::Cancel);
      }
      break;
    case ev::TextModeCancel:
      bar.showWindow(Show::Hide);
      bar.m_nMode = bar_mode::Closed;
      break;
    case ev::LeftButtonUp: setTimer(frametimer::PlaceTip, 500); break;
    case TopStripReleaseEvent: setTimer(frametimer::CloseAfterBarClick, 200); break;

    // Smart browsing and the page-click watch.
    case ev::SmartExit:
      OnHookEvent(ev::RestoreCursor, 0);
      stopSmartTimers();
      break;
    case ev::SmartLeftButton:
    case ev::SmartRightButton:
    case ev::SmartMiddleButton:
      // The hold timers share the events' codes: 10, 20 and 30.
      if (lParam == 1) setTimer(static_cast<int>(wParam), 300);
      else stopSmartTimers();
      break;
    case ev::SmartRightClickFresh:
      if (IsSupportedBrowser(0) == 1) keys::Refresh(in);
      break;
    case ev::SmartRightClick:
      if (IsSupportedBrowser(0) == 1) {
        m_strTextBefore = platform_.desktop.title(platform_.desktop.foreground(), TitleCapacity);
        keys::Back(in);
        setTimer(frametimer::BackOrCloseTab, 500);
      }
      break;
    case ev::SmartRightClickHeld:
      if (IsSupportedBrowser(0) == 1) keys::CloseTab(in);
      break;
    case ev::SmartMiddleClick:
      if (IsSupportedBrowser(0) == 1) keys::Forward(in);
      break;
    case ev::SmartMiddleClickFresh:
      if (IsSupportedBrowser(0) == 1) keys::ReopenTab(in);
      break;
    case ev::PageClickWindow: onPageClickWindow(static_cast<WindowId>(lParam)); break;
    case ev::PageClicked: onPageClicked(static_cast<int32_t>(lParam)); break;
    default: break;  // cursor-only events, and those the frame ignores
  }
  return 0;
}

void CMainFrame::onCornerEvent(std::intptr_t sub) {
  CSearchNavBar& bar = *state_.pSearchNavBar;
  CSearchButtonTip& tip = *state_.pSearchButtonTip;
  switch (sub) {
    case corner::Enter:
    case corner::EnterTopLeft:
      // Over a hidden tip (a full-screen window in front) the corner does nothing.
      if (tip.m_bShown != 1) break;
      setTimer(frametimer::CornerDelay, state_.settings.Option_StartWinDelayTime);
      state_.g_nCornerSide = sub == corner::Enter ? 2 : 1;
      break;
    case corner::Confirmed: ShowCornerNavigation(); break;
    case corner::MovedIn: onCornerMovedIn(); break;
    case corner::Cancel:
      killTimer(frametimer::CornerDelay);
      showWindow(Show::Hide);
      bar.showWindow(Show::Hide);
      hook(protocol::cmd::Corner, protocol::sub::CornerReset);
      break;
    case corner::TipEnter:
      killTimer(frametimer::PlaceTip);
      tip.showWindow(Show::Hide);
      break;
    case corner::TipLeave:
      // The tip goes back to the corner that was used last.
      if (state_.g_nCornerSide == 1) {
        tip.m_nCorner = 2;
        tip.PlaceTip();
      } else if (state_.g_nCornerSide == 2) {
        tip.m_nCorner = 1;
        tip.PlaceTip();
      }
      break;
    case corner::AddressTyping:
      placeBar(CollapsedBar, swp::NoActivate);
      bar.m_bSelectAllOnClick = 1;
      break;
    case corner::SmartEntered:
      state_.g_bPlainSmartCursors = IsSupportedBrowser(0) != 1 ? 1 : 0;
      break;
    case corner::SmartRequest:
      if (IsSupportedBrowser(0) == 1) hook(protocol::cmd::Corner, protocol::sub::EnterSmartBrowse);
      break;
    default: break;
  }
}

void CMainFrame::onCornerMovedIn() {
  placeBar(CollapsedBar, swp::NoActivate);
  const auto top = TaskbarTop(platform_.desktop, m_cyScreen);
  if (!top) return;
  // The frame starts below the collapsed bar.
  setWindowPos(ZOrder::Topmost, {0, displayScale(platform_.desktop)(CollapsedBar), m_cxScreen, *top},
               swp::ShowWindow);
  setForeground();
}

void CMainFrame::onRightClickPrompt() {
  CSearchNavBar& bar = *state_.pSearchNavBar;
  // The window of the right press: the prompt belongs to the browser clicked in.
  if (IsSupportedBrowser(1) != 1) {
    hook(protocol::cmd::Corner, protocol::sub::CaptureReset, 0);
    return;
  }
  bar.m_nMode = bar_mode::RightClick;
  bar.m_bSelectAllOnClick = 0;
  bar.m_nCurButton = bar.m_nDefaultButton;
  // Not activated: the browser keeps the keyboard until the first typed key brings the bar
  // forward (where the system lets a background program activate a window, as Wine does,
  // the bar would otherwise take the typing meant for the browser).
  placeBar(PromptBar, swp::NoActivate);
  bar.showWindow(Show::ShowNoActivate);
  bar.m_bExpanded = 0;
  hook(protocol::cmd::Corner, protocol::sub::RightClickPromptMode, 1);
}

void CMainFrame::onPageTextSelected() {
  const Size screen = platform_.desktop.screenSize();
  m_cxScreen = screen.cx;
  m_cyScreen = screen.cy;
  const WindowId taskbar = platform_.desktop.findWindow(TaskbarClass, nullptr);
  if (IsSupportedBrowser(0) != 1 || taskbar == 0) return;
  Clipboard& clip = platform_.clipboard;
  // Emptied once per burst of selections, so a copy that fails cannot leave an older text
  // to be shown as the selection.
  if (clip.hasText()) {
    if (clip.open(handle()) && state_.g_bClipCleared == 0) {
      clip.empty();
      state_.g_bClipCleared = 1;
    }
    clip.close();
  }
  keys::Copy(platform_.input);
  setTimer(frametimer::ShowSelection, 200);
}

void CMainFrame::onAddressBoxClicked() {
  CSearchNavBar& bar = *state_.pSearchNavBar;
  if (IsSupportedBrowser(0) != 1) {
    hook(protocol::cmd::Corner, protocol::sub::AddressBoxMode, 0);
    return;
  }
  bar.m_nCurButton = bar.m_nDefaultButton;
  // Not activated: the user goes on typing into the browser's address box.
  placeBar(AddressBoxBar, swp::NoActivate);
  bar.showWindow(Show::ShowNoActivate);
  bar.m_nMode = bar_mode::AddressBox;
  bar.m_bExpanded = 0;
  hook(protocol::cmd::Corner, protocol::sub::AddressBoxMode, 1);
  bar.m_bSelectAllOnClick = 0;
}

void CMainFrame::onCapturedKey(std::intptr_t vk) {
  CSearchNavBar& bar = *state_.pSearchNavBar;
  state_.g_nCornerSide = 2;
  bar.setForeground();
  bar.FocusSearchBox();
  // Only the press: the key's own release comes from the keyboard, into the box.
  platform_.input.key(static_cast<uint8_t>(vk), false);
  bar.m_bSelectAllOnClick = 1;
}

void CMainFrame::onEnterAddressBox(std::intptr_t flag) {
  Input& in = platform_.input;
  keys::SelectAll(in);
  in.sleep(50);
  keys::Copy(in);
  in.sleep(50);
  state_.pSearchNavBar->m_bSelectAllOnClick = 0;
  if (flag == 0) setTimer(frametimer::ResubmitAddressBox, 300);
  else setTimer(frametimer::OpenCopied, 300);
}

int32_t CMainFrame::IsSupportedBrowser(int which) {
  const WindowId w = which == 0 ? platform_.desktop.foreground() : state_.g_hRightPressWindow;
  return SupportedBrowserClass(platform_.desktop.className(w), state_.settings);
}

}  // namespace pointseek
