#include "sim/host/sim_clipboard.h"

#include <string_view>

#include "sim/desktop/trace_text.h"

namespace pointseek::sim {

void SimClipboard::putText(std::string utf8) {
  store_.clear();
  store_.setText(utf8);
  refresh();
}

void SimClipboard::putImage() { putFormats({{Piece::Kind::Image, {}}}); }

std::optional<std::string> SimClipboard::tryReadText() const {
  if (busy_ || openBy_ || content_ != Content::Text) return std::nullopt;
  return codePage_.utf16ToUtf8(unitsOf(store_.data(ui::clipformat::UnicodeText).value_or(std::string())));
}

bool SimClipboard::open(WindowId owner) {
  if (busy_) return false;
  // The same window may open it again; a second opener must wait for the close.
  if (openBy_ && *openBy_ != owner) return false;
  openBy_ = owner;
  return true;
}

bool SimClipboard::empty() {
  if (!openBy_) return false;
  store_.clear();
  refresh();
  trace_("clipboard empty");
  return true;
}

std::optional<std::u16string> SimClipboard::unicodeText(std::size_t maxUnits) {
  if (!openBy_ || content_ != Content::Text) return std::nullopt;
  // As the system's memory block is read: up to the zero, but no further than asked.
  const std::u16string t = unitsOf(store_.data(ui::clipformat::UnicodeText).value_or(std::string()), maxUnits);
  trace_("clipboard read " + quoteUtf8(codePage_.utf16ToUtf8(t)));
  return t;
}

}  // namespace pointseek::sim
