#include "app/gestures/selection_search.h"

#include "app/desktop/clipboard_text.h"
#include "app/desktop/key_sequences.h"
#include "app/desktop/taskbar.h"
#include "app/gestures/frame_timers.h"
#include "hooklib/protocol.h"

namespace pointseek {

void SelectionSearch::CopySelection() {
  log_.note("gesture right drag");
  copy();
}

void SelectionSearch::copy() {
  capture_.starting(frametimer::OpenCopied);
  // Emptied first, so that a copy of nothing leaves no older text to be searched.
  if (clipboard_.hasText()) {
    if (clipboard_.open(owner_)) clipboard_.empty();
    clipboard_.close();
  }
  // A longer pause than the copy of a page selection: right after the gesture's own clicks.
  capture_.copySending(frametimer::OpenCopied);
  keys::ctrlChord(input_, 'C', 100);
  timers_.startTimer(frametimer::OpenCopied, 300);
}

void SelectionSearch::CopyWordAtPointer() {
  using namespace protocol::mouseflag;
  log_.note("gesture right double click");
  // A double click where the pointer is selects the word under it.
  for (int click = 0; click < 2; ++click) {
    input_.mouseButton(LeftDown);
    input_.mouseButton(LeftUp);
  }
  input_.sleep(100);
  copy();
}

void SelectionSearch::onRightDragStart(std::intptr_t started) {
  if (started == 1) timers_.startTimer(frametimer::RightButtonHold, 300);
  else if (started == 0) timers_.stopTimer(frametimer::RightButtonHold);
}

void SelectionSearch::onPageTextSelected() {
  screen_.remeasure(desktop_);
  const ui::WindowId taskbar = desktop_.findWindow(TaskbarClass, nullptr);
  if (log_.keeping()) log_.note("gesture left selection, foreground " + browsers_.describe(0));
  if (browsers_.IsSupportedBrowser(0) != 1 || taskbar == 0) return;
  // The selection a right drag made, reported as the page's: the drag's copy of it is on
  // its way. A second copy would race it for the clipboard (the copying program retries
  // its open while the drag's reading holds it, and the putting back waits on that
  // program), and emptying it first would erase the copy the drag's reading awaits.
  if (capture_.copyAwaited(frametimer::OpenCopied)) {
    capture_.joinAwaitedCopy(frametimer::ShowSelection, frametimer::OpenCopied);
    timers_.startTimer(frametimer::ShowSelection, 200);
    return;
  }
  capture_.starting(frametimer::ShowSelection);
  // Emptied once per burst of selections, so a copy that fails cannot leave an older text
  // to be shown as the selection.
  if (clipboard_.hasText()) {
    if (clipboard_.open(owner_) && clipCleared_ == 0) {
      clipboard_.empty();
      clipCleared_ = 1;
    }
    clipboard_.close();
  }
  capture_.copySending(frametimer::ShowSelection);
  keys::Copy(input_);
  timers_.startTimer(frametimer::ShowSelection, 200);
}

void SelectionSearch::onSelectionMiddleClick() {
  const bool shown = bar_.holdsCapturedText();
  log_.note(shown ? "gesture left selection + middle click" : "gesture middle click, no selection shown");
  if (shown) bar_.searchCapturedNow();
}

void SelectionSearch::onCapturedButtonClick() {
  bar_.takeCapturedText();
  bar_.windowTimers().startTimer(SearchCaptured, 100);
}

bool SelectionSearch::onBarTimer(int id) {
  if (id != SearchCaptured) return false;
  bar_.windowTimers().stopTimer(SearchCaptured);
  // With the button current when the timer fires, which the pointer may have changed since.
  bar_.searchWithCurrentButton();
  return true;
}

void SelectionSearch::onTimer(int id) {
  switch (id) {
    // Put back once the reading has closed the clipboard, after the search has started.
    case frametimer::OpenCopied:
      openCopiedText();
      capture_.readingDone(id);
      break;
    case frametimer::ShowSelection:
      showSelectionInBar();
      capture_.readingDone(id);
      break;
    // The right-button hold has no action of its own yet.
    case frametimer::RightButtonHold: timers_.stopTimer(frametimer::RightButtonHold); break;
    default: break;
  }
}

void SelectionSearch::openCopiedText() {
  timers_.stopTimer(frametimer::OpenCopied);
  ClipboardTextReading clip(clipboard_, codePage_, owner_);
  if (log_.keeping()) log_.note(CaptureOutcome(clip, "the search"));
  const auto text = clip.usableText();
  if (!text) return;
  bar_.searchCopied(*text);
  hooks_.sendHook(protocol::cmd::Corner, protocol::sub::CornerReset);
}

void SelectionSearch::showSelectionInBar() {
  timers_.stopTimer(frametimer::ShowSelection);
  clipCleared_ = 0;
  ClipboardTextReading clip(clipboard_, codePage_, owner_);
  if (log_.keeping()) log_.note(CaptureOutcome(clip, "the bar"));
  if (!clip.heldText()) return;
  const ui::SearchText text = clip.text().value_or(ui::SearchText{});
  m_strClipText = text.gbk;
  if (!IsUsableClipboardText(m_strClipText)) return;
  bar_.showCaptured(text, screen_.m_cxScreen);
}

}  // namespace pointseek
