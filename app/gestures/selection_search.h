// The selection search: text selected in a browser page is captured through the clipboard
// and searched. A right drag or a right double click searches at once (timer OpenCopied); a
// left selection opens the bar with the text (timer ShowSelection), where a middle click
// searches it at once and a button with that button's engine (timer SearchCaptured, of the
// bar's own window).
#pragma once

#include <cstdint>
#include <string>

#include "app/desktop/browser_identification.h"
#include "app/desktop/clipboard_capture.h"
#include "app/desktop/decision_log.h"
#include "app/desktop/screen_extent.h"
#include "app/gestures/frame_services.h"
#include "app/gestures/popup_roles.h"
#include "app/ui/code_page.h"
#include "app/ui/ports.h"

namespace pointseek {

class SelectionSearch : public CapturedButtonObserver {
 public:
  // A timer of the bar's window: the search a button click asked for, 100 ms later.
  static constexpr int SearchCaptured = 301;

  // `owner`: the window that opens the clipboard. `clipCleared`: g_bClipCleared.
  SelectionSearch(ui::Clipboard& clipboard, ui::CodePage& codePage, ClipboardCapture& capture, ui::Input& input,
                  ui::Desktop& desktop, ui::WindowId owner, SelectionSearchBar& bar, TimerService& timers,
                  HookCommands& hooks, const SupportedBrowsers& browsers, ScreenExtent& screen,
                  int32_t& clipCleared, desktop::DecisionLog& log)
      : clipboard_(clipboard), codePage_(codePage), capture_(capture), input_(input), desktop_(desktop), owner_(owner), bar_(bar),
        timers_(timers), hooks_(hooks), browsers_(browsers), screen_(screen), clipCleared_(clipCleared), log_(log) {}

  // The browser's own copy command typed, the clipboard emptied first; timer OpenCopied
  // searches what it left there.
  void CopySelection();
  void CopyWordAtPointer();

  void onRightDragStart(std::intptr_t started);
  void onPageTextSelected();
  void onSelectionMiddleClick();
  // OpenCopied, ShowSelection and RightButtonHold; the first two also when their copy has
  // landed. After each reading the user's clipboard goes back.
  void onTimer(int id);

  // The bar's button clicked while it shows the captured selection, and its timer.
  void onCapturedButtonClick() override;
  bool onBarTimer(int id) override;

  std::string m_strClipText;  // what ShowSelection read last

 private:
  void copy();
  void openCopiedText();
  void showSelectionInBar();

  ui::Clipboard& clipboard_;
  ui::CodePage& codePage_;
  ClipboardCapture& capture_;
  ui::Input& input_;
  ui::Desktop& desktop_;
  ui::WindowId owner_;
  SelectionSearchBar& bar_;
  TimerService& timers_;
  HookCommands& hooks_;
  const SupportedBrowsers& browsers_;
  ScreenExtent& screen_;
  int32_t& clipCleared_;
  desktop::DecisionLog& log_;
};

}  // namespace pointseek
