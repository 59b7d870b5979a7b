#include "sim/host/sim_clipboard.h"

#include <string_view>

#include "sim/desktop/trace_text.h"

namespace pointseek::sim {

void SimClipboard::putText(std::string gbk) {
  store_.clear();
  store_.setText(gbk);
  refresh();
}

void SimClipboard::putImage() { putFormats({{Piece::Kind::Image, {}}}); }

std::optional<std::string> SimClipboard::tryReadText() const {
  if (busy_ || openBy_ || content_ != Content::Text) return std::nullopt;
  return text_.substr(0, text_.find('\0'));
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

std::optional<std::string> SimClipboard::text(std::size_t maxBytes) {
  if (!openBy_ || content_ != Content::Text) return std::nullopt;
  // As the system's memory block is read: up to the zero, but no further than asked.
  const std::string_view taken = std::string_view(text_).substr(0, maxBytes);
  std::string t(taken.substr(0, taken.find('\0')));
  trace_("clipboard read " + quoteGbk(t));
  return t;
}

}  // namespace pointseek::sim
