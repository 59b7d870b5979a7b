// Smart browsing and the page-click watch. In smart browsing the library's button and wheel
// gestures become the browser's Back, Forward, Refresh, Close tab and Reopen tab, and held
// buttons repeat page keys. The page-click watch notes a clicked browser's address and
// compares it again later: a click that followed a link starts smart browsing at the
// pointer. One class, since the watch exists for smart browsing and both compare their texts
// in the same two members (a watch's reading can follow a back's, as it always could).
#pragma once

#include <cstdint>
#include <string>

#include "app/desktop/decision_log.h"
#include "app/desktop/browser_identification.h"
#include "app/desktop/cursor_prompt.h"
#include "app/gestures/frame_services.h"
#include "app/gestures/popup_roles.h"
#include "app/ui/ports.h"

namespace pointseek {

class SmartBrowsing {
 public:
  // `pageBrowser`, `browserKind`, `plainSmartCursors`: g_hPageBrowser, g_nBrowserKind,
  // g_bPlainSmartCursors. `drawnBoxes` reads the address boxes that no window holds;
  // `drawnBoxFocus` is the browser whose such box has the keyboard focus (0: none).
  SmartBrowsing(ui::Desktop& desktop, ui::Input& input, SmartBar& bar, TimerService& timers, HookCommands& hooks,
                const SupportedBrowsers& browsers, CursorPrompt& cursors, ui::WindowId& pageBrowser,
                int32_t& browserKind, int32_t& plainSmartCursors, desktop::AccessibleAddressReader& drawnBoxes,
                const ui::WindowId& drawnBoxFocus, desktop::DecisionLog& log)
      : desktop_(desktop), input_(input), bar_(bar), timers_(timers), hooks_(hooks), browsers_(browsers),
        cursors_(cursors), pageBrowser_(pageBrowser), browserKind_(browserKind),
        plainSmartCursors_(plainSmartCursors), drawnBoxes_(drawnBoxes), drawnBoxFocus_(drawnBoxFocus),
        log_(log) {}

  void onSmartExit();
  // SmartLeftButton, SmartRightButton, SmartMiddleButton: `pressed` 1 starts the hold.
  void onSmartButton(int code, std::intptr_t pressed);
  void onSmartRightClickFresh();
  void onSmartRightClick();
  void onSmartRightClickHeld();
  void onSmartMiddleClick();
  void onSmartMiddleClickFresh();
  // The corner events SmartEntered and SmartRequest.
  void onSmartEntered();
  void onSmartRequest();
  void onPageClickWindow(ui::WindowId page);
  void onPageClicked(int32_t kind);
  // The hold and repeat timers, BackOrCloseTab and FollowedLink.
  void onTimer(int id);

  std::string m_strTextBefore;
  std::string m_strTextAfter;

 private:
  void stopSmartTimers();
  void closeTabIfStillThere();
  void detectFollowedLink();

  ui::Desktop& desktop_;
  ui::Input& input_;
  SmartBar& bar_;
  TimerService& timers_;
  HookCommands& hooks_;
  const SupportedBrowsers& browsers_;
  CursorPrompt& cursors_;
  ui::WindowId& pageBrowser_;
  int32_t& browserKind_;
  int32_t& plainSmartCursors_;
  desktop::AccessibleAddressReader& drawnBoxes_;
  const ui::WindowId& drawnBoxFocus_;
  desktop::DecisionLog& log_;
};

}  // namespace pointseek
