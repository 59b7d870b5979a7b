#include "app/gestures/right_click_prompt.h"

#include "hooklib/protocol.h"

namespace pointseek {

void RightClickPrompt::onRightButtonDown(ui::WindowId pressed) {
  rightPressWindow_ = pressed;
  if (log_.keeping()) log_.note("right press, foreground " + browsers_.describe(0));
  // The library's right-button gestures act only over a browser that is served.
  hooks_.sendHook(protocol::ev::RightButtonDown, browsers_.IsSupportedBrowser(0), 0);
}

void RightClickPrompt::onRightClickPrompt() {
  // The window of the right press: the prompt belongs to the browser clicked in.
  if (log_.keeping()) log_.note("gesture right-click prompt, right-press window " + browsers_.describe(1));
  if (browsers_.IsSupportedBrowser(1) != 1) {
    hooks_.sendHook(protocol::cmd::Corner, protocol::sub::CaptureReset, 0);
    return;
  }
  bar_.showPrompt(screen_.m_cxScreen);
  hooks_.sendHook(protocol::cmd::Corner, protocol::sub::RightClickPromptMode, 1);
}

void RightClickPrompt::onEnterRightClickPrompt() {
  const std::string text = bar_.readSearchBox();
  // An empty box leaves the prompt open.
  log_.note(text.empty() ? "gesture right-click prompt Enter, box empty" : "gesture right-click prompt Enter");
  if (text.empty()) return;
  bar_.hide();
  bar_.search(text);
}

void RightClickPrompt::onTextModeCancel() { bar_.closeTextMode(); }

}  // namespace pointseek
