/*
 * Stores what was set and works out the rest. set and clear change the entries, rebuild the cached
 * ANSI and Unicode texts through deriveAnsi, then move the sequence number on; setAnsiCodePage
 * rebuilds the texts alone. formats lists the entries and appends the derived formats, while data
 * answers from an entry first and from the caches after that. Registered names live apart from the
 * entries, so clear leaves them and their numbers intact.
 */
#include "sim/host/clipboard_store.h"

#include <algorithm>
#include <cctype>

#include "sim/desktop/gbk.h"

namespace pointseek::sim {
namespace {

namespace cf = ui::clipformat;

std::string lowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string littleEndian32(uint32_t v) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

}  // namespace

// Pairs bytes low one first; an odd byte at the end is dropped. The bytes 41 00 42 00 00 00 43 00
// give "AB", since reading stops at the zero unit.
std::u16string unitsOf(std::string_view bytes, std::size_t maxUnits) {
  std::u16string out;
  for (std::size_t i = 0; i + 1 < bytes.size() && out.size() < maxUnits; i += 2) {
    const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                            (static_cast<unsigned char>(bytes[i + 1]) << 8));
    if (unit == 0) break;
    out.push_back(unit);
  }
  return out;
}

void ClipboardStore::clear() {
  set_.clear();
  deriveAnsi();
  ++sequence_;
}

// A format set again keeps its place in the list, so formats reports the order of first setting
// since the last clear.
void ClipboardStore::set(ui::ClipboardFormat format, std::optional<std::string> bytes) {
  auto it = std::find_if(set_.begin(), set_.end(), [&](const Entry& e) { return e.format == format; });
  if (it != set_.end()) *it = Entry{format, std::move(bytes)};
  else set_.push_back({format, std::move(bytes)});
  deriveAnsi();
  ++sequence_;
}

void ClipboardStore::setText(const std::string& utf8) {
  set(cf::UnicodeText, utf16LeOfUtf8(utf8) + std::string(2, '\0'));
}

// The pointer goes into set_ and holds only until the next set or clear.
const ClipboardStore::Entry* ClipboardStore::find(ui::ClipboardFormat format) const {
  for (const Entry& e : set_)
    if (e.format == format) return &e;
  return nullptr;
}

std::optional<ui::ClipboardFormat> ClipboardStore::textSource() const {
  if (find(cf::UnicodeText)) return cf::UnicodeText;
  if (find(cf::Text)) return cf::Text;
  return std::nullopt;
}

// Both caches are dropped first, so nothing stays from an earlier text. ANSI bytes win over
// Unicode ones; an ANSI entry without bytes falls through to the Unicode branch. unicode_ is
// filled only when no Unicode entry exists.
void ClipboardStore::deriveAnsi() {
  ansi_.reset();
  unicode_.reset();
  // A program that sets the ANSI text itself is read as it set it.
  if (const Entry* t = find(cf::Text); t && t->bytes) {
    ansi_ = t->bytes->substr(0, t->bytes->find('\0'));
    if (!find(cf::UnicodeText)) unicode_ = unicodeOf(*ansi_);
  } else if (const Entry* u = find(cf::UnicodeText); u && u->bytes) {
    ansi_ = lossyAnsi(codePage_.utf16ToUtf8(unitsOf(*u->bytes)), ansiCodePage_);
  }
}

void ClipboardStore::setAnsiCodePage(uint32_t codePage) {
  ansiCodePage_ = codePage;
  deriveAnsi();
}

// Both ways end in a zero unit because data hands unicode_ out as it is; ansi_ gets its zero byte
// only there.
std::string ClipboardStore::unicodeOf(std::string_view ansi) {
  if (ansiCodePage_ != GbkCodePage) return utf16LeOfUtf8(ansiToUtf8(ansi, ansiCodePage_)) + std::string(2, '\0');
  std::string out;
  for (const char16_t unit : codePage_.gbkToUtf16(ansi)) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
  }
  out.append(2, '\0');
  return out;
}

// ANSI text alone lists as Text, Locale, UnicodeText, OemText. derive passes over a format that
// was set, so none is listed twice.
std::vector<ui::ClipboardFormat> ClipboardStore::formats() const {
  std::vector<ui::ClipboardFormat> out;
  for (const Entry& e : set_) out.push_back(e.format);
  const auto derive = [&](ui::ClipboardFormat f) {
    if (!find(f)) out.push_back(f);
  };
  if (const auto source = textSource()) {
    derive(cf::Locale);
    derive(*source == cf::UnicodeText ? cf::Text : cf::UnicodeText);
    derive(cf::OemText);
  }
  if (find(cf::Dib) || find(cf::DibV5)) derive(cf::Bitmap);
  return out;
}

bool ClipboardStore::holds(ui::ClipboardFormat format) const {
  const std::vector<ui::ClipboardFormat> all = formats();
  return std::find(all.begin(), all.end(), format) != all.end();
}

std::optional<std::string> ClipboardStore::data(ui::ClipboardFormat format) const {
  // A set format answers here even without bytes, so a promise is not covered up by a derived
  // text.
  if (const Entry* e = find(format)) return e->bytes;
  if (!holds(format)) return std::nullopt;
  switch (format) {
    case cf::Text:
    case cf::OemText: return ansi_ ? std::optional(*ansi_ + '\0') : std::nullopt;
    case cf::UnicodeText: return unicode_;
    // 0x0804 becomes the bytes 04 08 00 00.
    case cf::Locale: return littleEndian32(ChineseLocale);
    default: return std::nullopt;  // the bitmap: a drawing object
  }
}

std::optional<std::size_t> ClipboardStore::dataSize(ui::ClipboardFormat format) const {
  if (const Entry* e = find(format)) return e->bytes ? std::optional(e->bytes->size()) : std::nullopt;
  const std::optional<std::string> derived = data(format);  // a derived text or the locale
  return derived ? std::optional(derived->size()) : std::nullopt;
}

ui::ClipboardFormat ClipboardStore::registerFormat(std::string_view name) {
  if (name.empty()) return 0;
  const std::string key = lowerCase(name);
  const auto it = registered_.find(key);
  if (it != registered_.end()) return it->second.first;
  // Names are never removed, so the map's size gives the next unused number: the third name gets
  // RegisteredFirst + 2.
  const auto id = static_cast<ui::ClipboardFormat>(cf::RegisteredFirst + registered_.size());
  registered_.emplace(key, std::pair{id, std::string(name)});
  return id;
}

std::optional<std::string> ClipboardStore::formatName(ui::ClipboardFormat format) const {
  for (const auto& [key, entry] : registered_)
    if (entry.first == format) return entry.second;
  return std::nullopt;
}

}  // namespace pointseek::sim
