// The selected text of another program is captured through the clipboard: the program
// types the browser's own copy command, and timer OpenCopied reads what it left there.
#include "app/events/key_sequences.h"
#include "app/shell/main_frame.h"
#include "hooklib/protocol.h"

namespace pointseek {

void CMainFrame::CopySelection() {
  ui::Clipboard& clip = platform_.clipboard;
  ui::Input& in = platform_.input;
  // Emptied first, so that a copy of nothing leaves no older text to be searched.
  if (clip.hasText()) {
    if (clip.open(handle())) clip.empty();
    clip.close();
  }
  // A longer pause than the copy of a page selection: right after the gesture's own clicks.
  keys::ctrlChord(in, 'C', 100);
  setTimer(frametimer::OpenCopied, 300);
}

void CMainFrame::CopyWordAtPointer() {
  ui::Input& in = platform_.input;
  using namespace protocol::mouseflag;
  // A double click where the pointer is selects the word under it.
  for (int click = 0; click < 2; ++click) {
    in.mouseButton(LeftDown);
    in.mouseButton(LeftUp);
  }
  in.sleep(100);
  CopySelection();
}

}  // namespace pointseek
