// The selected text of another program is captured through the clipboard: the program
// types the browser's own copy command, and timer OpenCopied reads what it left there.
#include "app/shell/main_frame.h"
#include "hooklib/protocol.h"

namespace pointseek {

namespace {

constexpr uint8_t VkControl = 17;

}  // namespace

void CMainFrame::CopySelection() {
  ui::Clipboard& clip = platform_.clipboard;
  ui::Input& in = platform_.input;
  // Emptied first, so that a copy of nothing leaves no older text to be searched.
  if (clip.hasText()) {
    if (clip.open(handle())) clip.empty();
    clip.close();
  }
  in.key(VkControl, false);
  in.sleep(100);
  in.key('C', false);
  in.key('C', true);
  in.key(VkControl, true);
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
