// The clipboard text a timer firing works with: read only when the clipboard holds text and
// could be opened, used only when it is at least two bytes long and its second byte is not
// a space (a stray letter or "a b" is no search).
#pragma once

#include <optional>
#include <string>

#include "app/ui/ports.h"

namespace pointseek {

bool IsUsableClipboardText(const std::string& text);

// Opens the clipboard when it holds text and closes it when the reading ends (or at
// close()), also when opening failed.
class ClipboardTextReading {
 public:
  ClipboardTextReading(ui::Clipboard& clipboard, ui::WindowId owner);
  ~ClipboardTextReading() { close(); }
  ClipboardTextReading(const ClipboardTextReading&) = delete;
  ClipboardTextReading& operator=(const ClipboardTextReading&) = delete;

  bool heldText() const { return heldText_; }
  // The text as read: nothing when there was none or the clipboard could not be opened.
  const std::optional<std::string>& text() const { return text_; }
  // The text when it passes the test.
  std::optional<std::string> usableText() const;
  void close();

 private:
  ui::Clipboard& clipboard_;
  bool heldText_ = false;
  bool open_ = false;
  std::optional<std::string> text_;
};

}  // namespace pointseek
