#include "app/desktop/clipboard_text.h"

#include "app/ui/bounded_clipboard.h"

namespace pointseek {

bool IsUsableClipboardText(const std::string& text) { return text.size() >= 2 && text[1] != ' '; }

ClipboardTextReading::ClipboardTextReading(ui::Clipboard& clipboard, ui::CodePage& codePage,
                                           ui::WindowId owner)
    : clipboard_(clipboard) {
  if (!clipboard_.hasText()) return;
  heldText_ = true;
  open_ = true;
  opened_ = clipboard_.open(owner);
  if (opened_) text_ = ui::readBoundedText(clipboard_, codePage);
}

std::optional<ui::SearchText> ClipboardTextReading::usableText() const {
  if (text_ && IsUsableClipboardText(text_->gbk)) return text_;
  return std::nullopt;
}

void ClipboardTextReading::close() {
  if (!open_) return;
  open_ = false;
  clipboard_.close();
}

std::string CaptureOutcome(const ClipboardTextReading& reading, std::string_view purpose) {
  std::string line = "capture for " + std::string(purpose) + ": ";
  if (reading.heldByAnother()) return line + "clipboard held by another program";
  if (!reading.text() || reading.text()->gbk.empty()) return line + "nothing copied";
  const std::string& text = reading.text()->gbk;
  line += "copied \"" + text + "\" (" + std::to_string(text.size()) + " bytes)";
  if (!IsUsableClipboardText(text)) line += ", not used";
  return line;
}

}  // namespace pointseek
