// The frame's table of the hook library's events: the cursor step first, then each code to
// the gesture that owns its road (app/gestures). Unlisted codes and sub-codes do nothing.
#include "app/gestures/gestures.h"
#include "app/shell/main_frame.h"
#include "hooklib/protocol.h"

namespace pointseek {

namespace ev = protocol::ev;
namespace corner = protocol::corner;

namespace {

// The codes whose first step is the cursor prompt.
constexpr bool hasCursorStep(std::intptr_t code) { return code >= 10 && code <= 300; }

}  // namespace

std::intptr_t CMainFrame::OnHookEvent(std::intptr_t wParam, std::intptr_t lParam) {
  if (!actsOnEvent(wParam)) return 0;
  if (hasCursorStep(wParam)) cursorPrompt_.ShowPromptCursor(static_cast<int>(wParam));
  // Events before the popups exist, or after they are gone, have nothing to act on.
  if (!gestures_) return 0;
  Gestures& g = *gestures_;
  switch (wParam) {
    case ev::Corner: onCornerEvent(lParam); break;

    case ev::RightDragStart: g.selection.onRightDragStart(lParam); break;
    case ev::RightDoubleClick: g.selection.CopyWordAtPointer(); break;
    case ev::RightDragSelectEnd: g.selection.CopySelection(); break;
    case ev::PageTextSelected:
      // Firefox's address box is part of its page's window: a selection there is the box's.
      if (drawnBoxFocus_ == 0 || drawnBoxFocus_ != platform_.desktop.foreground()) g.selection.onPageTextSelected();
      break;
    case ev::SelectionMiddleClick: g.selection.onSelectionMiddleClick(); break;

    case ev::AddressBoxClicked: g.addressBox.onAddressBoxClicked(); break;
    case ev::EnterAddressBox: g.addressBox.onEnterAddressBox(lParam); break;

    case ev::RightButtonDown: g.prompt.onRightButtonDown(static_cast<ui::WindowId>(lParam)); break;
    case ev::RightClickPrompt: g.prompt.onRightClickPrompt(); break;
    case ev::EnterRightClickPrompt: g.prompt.onEnterRightClickPrompt(); break;
    case ev::TextModeCancel: g.prompt.onTextModeCancel(); break;

    case ev::CapturedKey: g.corner.onCapturedKey(lParam); break;
    case ev::EnterCornerNavigation: g.corner.onEnterCornerNavigation(); break;
    case ev::LeftButtonUp: g.corner.onLeftButtonUp(); break;
    case TopStripReleaseEvent: g.corner.onTopStripRelease(); break;

    case ev::SmartExit: g.smart.onSmartExit(); break;
    case ev::SmartLeftButton:
    case ev::SmartRightButton:
    case ev::SmartMiddleButton: g.smart.onSmartButton(static_cast<int>(wParam), lParam); break;
    case ev::SmartRightClickFresh: g.smart.onSmartRightClickFresh(); break;
    case ev::SmartRightClick: g.smart.onSmartRightClick(); break;
    case ev::SmartRightClickHeld: g.smart.onSmartRightClickHeld(); break;
    case ev::SmartMiddleClick: g.smart.onSmartMiddleClick(); break;
    case ev::SmartMiddleClickFresh: g.smart.onSmartMiddleClickFresh(); break;
    case ev::PageClickWindow: g.smart.onPageClickWindow(static_cast<ui::WindowId>(lParam)); break;
    case ev::PageClicked: g.smart.onPageClicked(static_cast<int32_t>(lParam)); break;
    case ev::PointerWindow: hookThreads_.seen(static_cast<ui::WindowId>(lParam)); break;
    default: break;  // cursor-only events, and those the frame ignores
  }
  return 0;
}

void CMainFrame::onCornerEvent(std::intptr_t sub) {
  Gestures& g = *gestures_;
  switch (sub) {
    case corner::Enter:
    case corner::EnterTopLeft:
    case corner::Confirmed:
    case corner::MovedIn:
    case corner::Cancel:
    case corner::TipEnter:
    case corner::TipLeave: g.corner.onCornerEvent(sub); break;
    case corner::AddressTyping: g.addressBox.onAddressTyping(); break;
    case corner::SmartEntered: g.smart.onSmartEntered(); break;
    case corner::SmartRequest: g.smart.onSmartRequest(); break;
    default: break;
  }
}

}  // namespace pointseek
