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
  const std::string bytes = store_.data(ui::clipformat::UnicodeText).value_or(std::string());
  std::u16string units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8));
    if (unit == 0) break;
    units.push_back(unit);
  }
  return codePage_.utf16ToUtf8(units);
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
  const std::string bytes = store_.data(ui::clipformat::UnicodeText).value_or(std::string());
  std::u16string t;
  for (std::size_t i = 0; i + 1 < bytes.size() && t.size() < maxUnits; i += 2) {
    const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8));
    if (unit == 0) break;
    t.push_back(unit);
  }
  trace_("clipboard read " + quoteUtf8(codePage_.utf16ToUtf8(t)));
  return t;
}

}  // namespace pointseek::sim
