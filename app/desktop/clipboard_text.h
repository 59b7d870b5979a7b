// The clipboard text a timer firing works with: read only when the clipboard holds text and
// could be opened, used only when it is at least two bytes long and its second byte is not
// a space (a stray letter or "a b" is no search).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/ui/code_page.h"
#include "app/ui/ports.h"
#include "app/ui/search_text.h"

namespace pointseek {

bool IsUsableClipboardText(const std::string& text);

// Opens the clipboard when it holds text and closes it when the reading ends (or at
// close()), also when opening failed.
class ClipboardTextReading {
 public:
  ClipboardTextReading(ui::Clipboard& clipboard, ui::CodePage& codePage, ui::WindowId owner);
  ~ClipboardTextReading() { close(); }
  ClipboardTextReading(const ClipboardTextReading&) = delete;
  ClipboardTextReading& operator=(const ClipboardTextReading&) = delete;

  bool heldText() const { return heldText_; }
  // It held text but another program had it open.
  bool heldByAnother() const { return heldText_ && !opened_; }
  // The text as read: nothing when there was none or the clipboard could not be opened.
  const std::optional<ui::SearchText>& text() const { return text_; }
  // The text when its GBK form passes the test.
  std::optional<ui::SearchText> usableText() const;
  void close();

 private:
  ui::Clipboard& clipboard_;
  bool heldText_ = false;
  bool open_ = false;
  bool opened_ = false;
  std::optional<ui::SearchText> text_;
};

// A capture's outcome in the diagnostic log's words, `purpose` the reading's ("the search",
// "the bar"): `capture for the search: copied "TEXT" (N bytes)`, `...: nothing copied`,
// `...: clipboard held by another program`, and for a text the test refuses `...: copied
// "a" (1 bytes), not used`.
std::string CaptureOutcome(const ClipboardTextReading& reading, std::string_view purpose);

}  // namespace pointseek
