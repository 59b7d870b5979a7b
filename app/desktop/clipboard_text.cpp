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

std::string CaptureOutcome(const ClipboardTextReading& reading) {
  if (reading.heldByAnother()) return "capture: clipboard held by another program";
  if (!reading.text() || reading.text()->gbk.empty()) return "capture copied nothing";
  const std::string& text = reading.text()->gbk;
  std::string line = "capture copied \"" + text + "\" (" + std::to_string(text.size()) + " bytes)";
  if (!IsUsableClipboardText(text)) line += ", not searched";
  return line;
}

}  // namespace pointseek
