#include "app/gestures/smart_browsing.h"

#include <string_view>

#include "app/desktop/key_sequences.h"
#include "app/gestures/frame_timers.h"
#include "hooklib/protocol.h"

namespace pointseek {

using namespace ui;
namespace hookcmd = protocol::cmd;

namespace {

// Hook commands the library ignores, sent as a trace of what the program did.
constexpr int MiddleRepeatCommand = 1030;
constexpr int ClosedTabCommand = 5040;

constexpr int PageClassCapacity = 100;

}  // namespace

void SmartBrowsing::stopSmartTimers() {
  for (const int id : {frametimer::LeftHold, frametimer::RightHold, frametimer::MiddleHold,
                       frametimer::LeftRepeat, frametimer::RightHeld, frametimer::MiddleRepeat})
    timers_.stopTimer(id);
}

void SmartBrowsing::onSmartExit() {
  log_.note("smart browsing left");
  cursors_.ShowPromptCursor(RestoreCursorCode);
  stopSmartTimers();
}

void SmartBrowsing::onSmartButton(int code, std::intptr_t pressed) {
  // The hold timers share the events' codes: 10, 20 and 30.
  if (pressed == 1) timers_.startTimer(code, 300);
  else stopSmartTimers();
}

void SmartBrowsing::onSmartRightClickFresh() {
  if (browsers_.IsSupportedBrowser(0) == 1) keys::Refresh(input_);
}

void SmartBrowsing::onSmartRightClick() {
  if (browsers_.IsSupportedBrowser(0) != 1) return;
  m_strTextBefore = desktop_.title(desktop_.foreground(), TitleCapacity);
  keys::Back(input_);
  timers_.startTimer(frametimer::BackOrCloseTab, 500);
}

void SmartBrowsing::onSmartRightClickHeld() {
  if (browsers_.IsSupportedBrowser(0) == 1) keys::CloseTab(input_);
}

void SmartBrowsing::onSmartMiddleClick() {
  if (browsers_.IsSupportedBrowser(0) == 1) keys::Forward(input_);
}

void SmartBrowsing::onSmartMiddleClickFresh() {
  if (browsers_.IsSupportedBrowser(0) == 1) keys::ReopenTab(input_);
}

void SmartBrowsing::onSmartEntered() {
  if (log_.keeping()) log_.note("smart browsing entered, foreground " + browsers_.describe(0));
  plainSmartCursors_ = browsers_.IsSupportedBrowser(0) != 1 ? 1 : 0;
}

void SmartBrowsing::onSmartRequest() {
  if (browsers_.IsSupportedBrowser(0) == 1) hooks_.sendHook(hookcmd::Corner, protocol::sub::EnterSmartBrowse);
}

void SmartBrowsing::onPageClickWindow(WindowId page) {
  WindowId top = page;
  if (top != 0)
    while (const WindowId up = desktop_.parent(top)) top = up;
  pageBrowser_ = top;
  bar_.setBrowserWindow(top);
}

void SmartBrowsing::onPageClicked(int32_t kind) {
  const WindowId browser = pageBrowser_;
  browserKind_ = kind;
  switch (kind) {
    case browser_kind::InternetExplorer: {
      // Internet Explorer's page also lives in the 360 and Sogou browsers.
      std::string cls = desktop_.className(browser);
      if (cls.size() >= PageClassCapacity) cls.resize(PageClassCapacity - 1);
      if (cls == "IEFrame") break;
      if (cls == "360se5_Frame") browserKind_ = browser_kind::Browser360;
      else if (cls == "SE_AxControl") browserKind_ = browser_kind::Sogou;
      else return;
      break;
    }
    case browser_kind::ChromeStyle:
      // Editors and chat programs have Chrome's windows too.
      if (browsers_.engineOf(browser) != desktop::BrowserEngine::Chromium) return;
      break;
    case browser_kind::Maxthon: break;
    case browser_kind::Firefox:
      // Firefox's address box is part of its page's window: a click there is no page click.
      if (browsers_.engineOf(browser) != desktop::BrowserEngine::Firefox || drawnBoxFocus_ == browser) return;
      break;
    default: return;
  }
  const int32_t settled = browserKind_;
  const bool read = ReadBrowserAddress(desktop_, settled, browser, m_strTextBefore, &drawnBoxes_);
  // A title can always be compared later; a missing edit or omnibox ends the watch.
  const bool titleKind = settled == browser_kind::Maxthon || settled == browser_kind::Sogou;
  if (!read && !titleKind) return;
  const bool slowKind = settled == browser_kind::InternetExplorer || settled == browser_kind::Browser360;
  timers_.startTimer(frametimer::FollowedLink, slowKind ? 300 : 200);
}

void SmartBrowsing::onTimer(int id) {
  switch (id) {
    // A hold that lasted 300 ms turns into its repeat (or, for the right button, one report).
    case frametimer::LeftHold:
      timers_.stopTimer(frametimer::LeftHold);
      timers_.startTimer(frametimer::LeftRepeat, 100);
      break;
    case frametimer::RightHold:
      timers_.stopTimer(frametimer::RightHold);
      timers_.startTimer(frametimer::RightHeld, 100);
      break;
    case frametimer::MiddleHold:
      timers_.stopTimer(frametimer::MiddleHold);
      timers_.startTimer(frametimer::MiddleRepeat, 100);
      break;
    case frametimer::LeftRepeat: hooks_.sendHook(hookcmd::PageKey); break;
    case frametimer::RightHeld:
      timers_.stopTimer(frametimer::RightHeld);
      hooks_.sendHook(hookcmd::SmartRightHeld);
      break;
    case frametimer::MiddleRepeat: hooks_.sendHook(MiddleRepeatCommand); break;
    case frametimer::BackOrCloseTab: closeTabIfStillThere(); break;
    case frametimer::FollowedLink: detectFollowedLink(); break;
    default: break;
  }
}

void SmartBrowsing::closeTabIfStillThere() {
  timers_.stopTimer(frametimer::BackOrCloseTab);
  m_strTextAfter = desktop_.title(desktop_.foreground(), TitleCapacity);
  // Going back left the title as it was: there was no page to go back to.
  if (m_strTextAfter == m_strTextBefore && browsers_.IsSupportedBrowser(0) == 1) {
    keys::CloseTab(input_);
    hooks_.sendHook(ClosedTabCommand);
  }
}

void SmartBrowsing::detectFollowedLink() {
  timers_.stopTimer(frametimer::FollowedLink);
  ReadBrowserAddress(desktop_, browserKind_, pageBrowser_, m_strTextAfter, &drawnBoxes_);
  const bool followed = m_strTextAfter != m_strTextBefore;
  hooks_.sendHook(hookcmd::SmartAtCursor, followed ? protocol::sub::EnterSmartBrowseAtCursor : 0);
}

}  // namespace pointseek
