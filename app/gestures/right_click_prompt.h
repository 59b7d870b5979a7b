// The right-click prompt: a plain right click in a browser shows the bar as a prompt, the
// typed keys go to its search box, and Enter searches what was typed. Also the end of the
// bar's text modes, when the pointer leaves the top strip.
#pragma once

#include <cstdint>

#include "app/desktop/browser_identification.h"
#include "app/desktop/decision_log.h"
#include "app/desktop/screen_extent.h"
#include "app/gestures/frame_services.h"
#include "app/gestures/popup_roles.h"

namespace pointseek {

class RightClickPrompt {
 public:
  // `rightPressWindow`: g_hRightPressWindow, the window the prompt belongs to.
  RightClickPrompt(PromptBar& bar, HookCommands& hooks, const SupportedBrowsers& browsers,
                   const ScreenExtent& screen, ui::WindowId& rightPressWindow, desktop::DecisionLog& log)
      : bar_(bar), hooks_(hooks), browsers_(browsers), screen_(screen), rightPressWindow_(rightPressWindow),
        log_(log) {}

  void onRightButtonDown(ui::WindowId pressed);
  void onRightClickPrompt();
  void onEnterRightClickPrompt();
  void onTextModeCancel();

 private:
  PromptBar& bar_;
  HookCommands& hooks_;
  const SupportedBrowsers& browsers_;
  const ScreenExtent& screen_;
  ui::WindowId& rightPressWindow_;
  desktop::DecisionLog& log_;
};

}  // namespace pointseek
