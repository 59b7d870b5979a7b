// The address box: a click in a browser's address box shows the bar below it; Enter in the
// box copies the box's text and either searches it (timer OpenCopied, the selection
// search's) or pastes it back and submits it to the browser (timer ResubmitAddressBox).
#pragma once

#include <cstdint>

#include "app/desktop/browser_identification.h"
#include "app/desktop/clipboard_capture.h"
#include "app/desktop/decision_log.h"
#include "app/desktop/screen_extent.h"
#include "app/gestures/frame_services.h"
#include "app/gestures/popup_roles.h"
#include "app/ui/code_page.h"
#include "app/ui/ports.h"

namespace pointseek {

class AddressBox {
 public:
  // `owner`: the window that opens the clipboard.
  AddressBox(ui::Clipboard& clipboard, ui::CodePage& codePage, ClipboardCapture& capture, ui::Input& input,
             ui::WindowId owner, AddressBoxBar& bar, TimerService& timers, HookCommands& hooks,
             const SupportedBrowsers& browsers, const ScreenExtent& screen, desktop::DecisionLog& log)
      : clipboard_(clipboard), codePage_(codePage), capture_(capture), input_(input), owner_(owner), bar_(bar),
        timers_(timers), hooks_(hooks), browsers_(browsers), screen_(screen), log_(log) {}

  void onAddressBoxClicked();
  // The corner event AddressTyping: a key typed into the box.
  void onAddressTyping();
  // `flag` 0: the text goes back into the box; else it is searched.
  void onEnterAddressBox(std::intptr_t flag);
  // ResubmitAddressBox, also when its copy has landed; the user's clipboard goes back after
  // the paste.
  void onTimer(int id);

 private:
  void resubmitAddressBox();

  ui::Clipboard& clipboard_;
  ui::CodePage& codePage_;
  ClipboardCapture& capture_;
  ui::Input& input_;
  ui::WindowId owner_;
  AddressBoxBar& bar_;
  TimerService& timers_;
  HookCommands& hooks_;
  const SupportedBrowsers& browsers_;
  const ScreenExtent& screen_;
  desktop::DecisionLog& log_;
};

}  // namespace pointseek
