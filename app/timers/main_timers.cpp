// The frame's timers: each finishes work that had to wait for another program (a copy to
// reach the clipboard, an address to change), or repeats a page key while a button is held.
#include "app/events/key_sequences.h"
#include "app/search/search_button_tip.h"
#include "app/search/search_nav_bar.h"
#include "app/shell/main_frame.h"
#include "app/timers/browser_identification.h"
#include "app/timers/clipboard_text.h"
#include "app/ui/display_scale.h"
#include "hooklib/protocol.h"

namespace pointseek {

using namespace ui;
namespace hookcmd = protocol::cmd;

namespace {

// Hook commands the library ignores, sent as a trace of what the program did.
constexpr int MiddleRepeatCommand = 1030;
constexpr int ResubmitCommandSub = 5201;  // with type 1000
constexpr int ClosedTabCommand = 5040;

}  // namespace

std::intptr_t CMainFrame::OnTimer(std::intptr_t id, std::intptr_t) {
  switch (id) {
    case StartupTimer:
      killTimer(StartupTimer);
      ApplyProvider();
      break;
    case FreezeTimer: EndStartupFreeze(); break;
    case frametimer::CornerDelay:
      killTimer(frametimer::CornerDelay);
      hook(hookcmd::Corner, protocol::sub::CornerConfirm);
      break;
    case frametimer::PlaceTip:
      killTimer(frametimer::PlaceTip);
      if (state_.bSettingsDialogOpen == 0) state_.pSearchButtonTip->PlaceTip();
      break;
    // A hold that lasted 300 ms turns into its repeat (or, for the right button, one report).
    case frametimer::LeftHold:
      killTimer(frametimer::LeftHold);
      setTimer(frametimer::LeftRepeat, 100);
      break;
    case frametimer::RightHold:
      killTimer(frametimer::RightHold);
      setTimer(frametimer::RightHeld, 100);
      break;
    case frametimer::MiddleHold:
      killTimer(frametimer::MiddleHold);
      setTimer(frametimer::MiddleRepeat, 100);
      break;
    case frametimer::LeftRepeat: hook(hookcmd::PageKey); break;
    case frametimer::RightHeld:
      killTimer(frametimer::RightHeld);
      hook(hookcmd::SmartRightHeld);
      break;
    case frametimer::MiddleRepeat: hook(MiddleRepeatCommand); break;
    case frametimer::OpenCopied: openCopiedText(); break;
    case frametimer::ResubmitAddressBox: resubmitAddressBox(); break;
    case frametimer::ShowSelection: showSelectionInBar(); break;
    case frametimer::BackOrCloseTab: closeTabIfStillThere(); break;
    case frametimer::FollowedLink: detectFollowedLink(); break;
    case frametimer::CloseAfterBarClick: {
      killTimer(frametimer::CloseAfterBarClick);
      const CSearchNavBar& bar = *state_.pSearchNavBar;
      if (bar.m_nMode == bar_mode::CornerNavigation && !bar.m_strSearchText.empty())
        OnHookEvent(protocol::ev::Corner, protocol::corner::Cancel);
      break;
    }
    case frametimer::HookWatchdog: watchdog_.check(handle()); break;
    // The right-button hold has no action of its own yet.
    case frametimer::RightButtonHold: killTimer(frametimer::RightButtonHold); break;
    default: break;
  }
  return 0;
}

void CMainFrame::EndStartupFreeze() {
  killTimer(FreezeTimer);
  pushOption(209, 0);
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

void CMainFrame::openCopiedText() {
  killTimer(frametimer::OpenCopied);
  ClipboardTextReading clip(platform_.clipboard, handle());
  const auto text = clip.usableText();
  if (!text) return;
  CSearchNavBar& bar = *state_.pSearchNavBar;
  bar.m_strSearchText = *text;
  bar.showInBoxUnlessAddress();
  bar.setFocus();
  bar.OpenOrSearch(bar.m_strSearchText);
  bar.showWindow(Show::Hide);
  hook(hookcmd::Corner, protocol::sub::CornerReset);
}

void CMainFrame::resubmitAddressBox() {
  killTimer(frametimer::ResubmitAddressBox);
  ClipboardTextReading clip(platform_.clipboard, handle());
  if (!clip.usableText()) return;
  hook(hookcmd::Corner, ResubmitCommandSub);
  // Closed before the paste: while the clipboard is open no other program can read it.
  clip.close();
  Input& in = platform_.input;
  keys::ctrlChord(in, 'V', 50);
  in.sleep(150);
  keys::press(in, keys::Return);
  in.sleep(50);
}

void CMainFrame::showSelectionInBar() {
  killTimer(frametimer::ShowSelection);
  state_.g_bClipCleared = 0;
  ClipboardTextReading clip(platform_.clipboard, handle());
  if (!clip.heldText()) return;
  m_strClipText = clip.text().value_or(std::string());
  if (!IsUsableClipboardText(m_strClipText)) return;
  CSearchNavBar& bar = *state_.pSearchNavBar;
  bar.m_nMode = bar_mode::CapturedText;
  bar.m_strCaptured = m_strClipText;
  bar.m_strSearchText = m_strClipText;
  bar.showInBoxUnlessAddress();
  bar.m_nCurButton = bar.m_nDefaultButton;
  bar.setWindowPos(ZOrder::Topmost, {0, 0, m_cxScreen, displayScale(platform_.desktop)(50)}, swp::NoActivate);
  bar.showWindow(Show::ShowNoActivate);
  bar.m_nMode = bar_mode::CapturedText;
  bar.m_bSelectAllOnClick = 0;
  bar.m_bExpanded = 0;
  bar.setFocus();
}

void CMainFrame::closeTabIfStillThere() {
  killTimer(frametimer::BackOrCloseTab);
  Desktop& desk = platform_.desktop;
  m_strTextAfter = desk.title(desk.foreground(), TitleCapacity);
  // Going back left the title as it was: there was no page to go back to.
  if (m_strTextAfter == m_strTextBefore && IsSupportedBrowser(0) == 1) {
    keys::CloseTab(platform_.input);
    hook(ClosedTabCommand);
  }
}

void CMainFrame::detectFollowedLink() {
  killTimer(frametimer::FollowedLink);
  ReadBrowserAddress(platform_.desktop, state_.g_nBrowserKind, state_.g_hPageBrowser, m_strTextAfter);
  const bool followed = m_strTextAfter != m_strTextBefore;
  hook(hookcmd::SmartAtCursor, followed ? protocol::sub::EnterSmartBrowseAtCursor : 0);
}

}  // namespace pointseek
