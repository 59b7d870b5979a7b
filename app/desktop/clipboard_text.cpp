#include "app/desktop/clipboard_text.h"

namespace pointseek {

bool IsUsableClipboardText(const std::string& text) { return text.size() >= 2 && text[1] != ' '; }

ClipboardTextReading::ClipboardTextReading(ui::Clipboard& clipboard, ui::WindowId owner)
    : clipboard_(clipboard) {
  if (!clipboard_.hasText()) return;
  heldText_ = true;
  open_ = true;
  if (clipboard_.open(owner)) text_ = clipboard_.text();
}

std::optional<std::string> ClipboardTextReading::usableText() const {
  if (text_ && IsUsableClipboardText(*text_)) return text_;
  return std::nullopt;
}

void ClipboardTextReading::close() {
  if (!open_) return;
  open_ = false;
  clipboard_.close();
}

}  // namespace pointseek
