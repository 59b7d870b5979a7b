// The frame's timer table: its own start-up timers and the watchdog, and each gesture
// timer's firing to the gesture that started it (app/gestures/frame_timers.h).
#include "app/gestures/gestures.h"
#include "app/search/search_nav_bar.h"
#include "app/shell/main_frame.h"
#include "hooklib/protocol.h"

namespace pointseek {

using namespace ui;

std::intptr_t CMainFrame::OnTimer(std::intptr_t wParam, std::intptr_t) {
  const int id = static_cast<int>(wParam);
  switch (id) {
    case StartupTimer:
      killTimer(StartupTimer);
      ApplyProvider();
      return 0;
    case FreezeTimer: EndStartupFreeze(); return 0;
    case frametimer::HookWatchdog:
      // The full-screen state is looked at on this slow tick only.
      checkHooks();
      standAside_.recheckFullScreen();
      return 0;
    default: break;
  }
  if (!gestures_) return 0;
  Gestures& g = *gestures_;
  switch (id) {
    case frametimer::OpenCopied:
    case frametimer::ShowSelection:
    case frametimer::RightButtonHold: g.selection.onTimer(id); break;
    case frametimer::ResubmitAddressBox: g.addressBox.onTimer(id); break;
    case frametimer::CopyLook: OnCopyLook(); break;
    case frametimer::CornerDelay:
    case frametimer::PlaceTip:
    case frametimer::CloseAfterBarClick: g.corner.onTimer(id); break;
    case frametimer::LeftHold:
    case frametimer::LeftRepeat:
    case frametimer::RightHold:
    case frametimer::RightHeld:
    case frametimer::MiddleHold:
    case frametimer::MiddleRepeat:
    case frametimer::BackOrCloseTab:
    case frametimer::FollowedLink: g.smart.onTimer(id); break;
    default: break;
  }
  return 0;
}

void CMainFrame::OnCopyLook() {
  for (const int id : capture_->landedCopies()) OnTimer(id, 0);
}

void CMainFrame::EndStartupFreeze() {
  killTimer(FreezeTimer);
  pushOption(protocol::opt::FreezePointer, 0);
  cursorPrompt_.ShowPromptCursor(RestoreCursorCode);
  // A click at the very corner, and the pointer back where it was.
  Input& in = platform_.input;
  const Point back = in.cursorPos();
  in.setCursorPos({1, 1});
  in.sleep(50);
  in.mouseButton(protocol::mouseflag::LeftDown);
  in.sleep(50);
  in.mouseButton(protocol::mouseflag::LeftUp);
  in.sleep(50);
  in.setCursorPos(back);
  state_.pSearchNavBar->showWindow(Show::Hide);
}

}  // namespace pointseek
