#include "app/gestures/corner_navigation.h"

#include "app/desktop/taskbar.h"
#include "app/gestures/frame_timers.h"
#include "app/ui/display_scale.h"
#include "app/ui/messages.h"
#include "hooklib/protocol.h"

namespace pointseek {

using namespace ui;
namespace corner = protocol::corner;

namespace {

// The frame lies below the collapsed bar (at 96 DPI).
constexpr int32_t TopStrip = 28;

// g_nCornerSide: where the navigation was asked for from (0: not yet).
constexpr int32_t TopLeftPixel = 1;
constexpr int32_t StartCorner = 2;

}  // namespace

void CornerNavigation::onCornerEvent(std::intptr_t sub) {
  switch (sub) {
    case corner::Enter:
    case corner::EnterTopLeft:
      // Over a hidden tip (a full-screen window in front) the corner does nothing.
      if (!tip_.isShown()) break;
      timers_.startTimer(frametimer::CornerDelay, settings_.Option_StartWinDelayTime);
      cornerSide_ = sub == corner::Enter ? StartCorner : TopLeftPixel;
      break;
    case corner::Confirmed:
      log_.note("gesture corner navigation");
      ShowCornerNavigation();
      break;
    case corner::MovedIn: onCornerMovedIn(); break;
    case corner::Cancel: cancel(); break;
    case corner::TipEnter:
      timers_.stopTimer(frametimer::PlaceTip);
      tip_.hide();
      break;
    case corner::TipLeave:
      // The tip goes back to the corner that was used last.
      if (cornerSide_ == TopLeftPixel) tip_.placeIn(tip_corner::TopLeft);
      else if (cornerSide_ == StartCorner) tip_.placeIn(tip_corner::BottomLeft);
      break;
    default: break;
  }
}

void CornerNavigation::ShowCornerNavigation() {
  screen_.remeasure(desktop_);
  const auto taskbarTop = TaskbarTop(desktop_, screen_.m_cyScreen);
  if (!taskbarTop) return;
  bar_.chooseDefaultButton();
  pane_.placeTopmost({0, displayScale(desktop_)(TopStrip), screen_.m_cxScreen, *taskbarTop}, swp::ShowWindow);
  bar_.showOverNavigation(screen_.m_cxScreen, cornerSide_ == TopLeftPixel || cornerSide_ == StartCorner);
}

void CornerNavigation::onCornerMovedIn() {
  bar_.collapse(screen_.m_cxScreen);
  const auto top = TaskbarTop(desktop_, screen_.m_cyScreen);
  if (!top) return;
  pane_.placeTopmost({0, displayScale(desktop_)(TopStrip), screen_.m_cxScreen, *top}, swp::ShowWindow);
  pane_.bringForward();
}

void CornerNavigation::cancel() {
  timers_.stopTimer(frametimer::CornerDelay);
  pane_.hide();
  bar_.hide();
  hooks_.sendHook(protocol::cmd::Corner, protocol::sub::CornerReset);
}

void CornerNavigation::onCapturedKey(std::intptr_t vk) {
  cornerSide_ = StartCorner;
  bar_.focusForTyping();
  // Only the press: the key's own release comes from the keyboard, into the box.
  input_.key(static_cast<uint8_t>(vk), false);
  bar_.setSelectAllOnClick(true);
}

void CornerNavigation::onEnterCornerNavigation() {
  const std::string text = bar_.readSearchBox();
  // An empty box leaves the navigation open, as Enter in the other prompts does.
  log_.note(text.empty() ? "gesture corner navigation Enter, box empty" : "gesture corner navigation Enter");
  if (text.empty()) return;
  bar_.search(text);
  pane_.hide();
  cancel();
}

void CornerNavigation::onLeftButtonUp() { timers_.startTimer(frametimer::PlaceTip, 500); }

void CornerNavigation::onTopStripRelease() { timers_.startTimer(frametimer::CloseAfterBarClick, 200); }

void CornerNavigation::onTimer(int id) {
  switch (id) {
    case frametimer::CornerDelay:
      timers_.stopTimer(frametimer::CornerDelay);
      hooks_.sendHook(protocol::cmd::Corner, protocol::sub::CornerConfirm);
      break;
    case frametimer::PlaceTip:
      timers_.stopTimer(frametimer::PlaceTip);
      if (settingsDialogOpen_ == 0) tip_.place();
      break;
    case frametimer::CloseAfterBarClick:
      timers_.stopTimer(frametimer::CloseAfterBarClick);
      if (bar_.navigationSearched()) cancel();
      break;
    default: break;
  }
}

}  // namespace pointseek
