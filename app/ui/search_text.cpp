#include "app/ui/search_text.h"

#include "app/ui/gbk_characters.h"

namespace pointseek::ui {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

void appendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
    return;
  }
  cp -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

// The code point that starts at `at` and its length in bytes; an invalid sequence (a stray
// continuation byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF) is one
// replacement for its first byte.
std::pair<char32_t, std::size_t> decodeUtf8(std::string_view s, std::size_t at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t n = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) n = 2, cp = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) n = 3, cp = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) n = 4, cp = lead & 0x07;
  else return {Replacement, 1};
  if (at + n > s.size()) return {Replacement, 1};
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[at + k]);
    if ((b & 0xC0) != 0x80) return {Replacement, 1};
    cp = (cp << 6) | (b & 0x3F);
  }
  const char32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {Replacement, 1};
  return {cp, n};
}

std::size_t utf8Length(std::string_view s, std::size_t at) { return decodeUtf8(s, at).second; }

// Byte offset of the code point numbered `count` (the end when there are fewer).
std::size_t utf8Offset(std::string_view s, std::size_t count) {
  std::size_t at = 0;
  for (; count > 0 && at < s.size(); --count) at += utf8Length(s, at);
  return at;
}

std::size_t gbkCharacters(std::string_view gbk) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < gbk.size(); at += gbkCharacterLength(gbk, at)) ++count;
  return count;
}

}  // namespace

SearchText searchTextFromUtf16(CodePage& codePage, std::u16string_view wide,
                               std::size_t maxGbkBytes) {
  SearchText out;
  std::string original;
  bool lost = false;
  for (std::size_t at = 0; at < wide.size();) {
    std::size_t units = 1;
    char32_t cp = wide[at];
    if (isHighSurrogate(wide[at]) && at + 1 < wide.size() && isLowSurrogate(wide[at + 1])) {
      cp = 0x10000 + ((static_cast<char32_t>(wide[at]) - 0xD800) << 10) + (wide[at + 1] - 0xDC00);
      units = 2;
    } else if (isHighSurrogate(wide[at]) || isLowSurrogate(wide[at])) {
      cp = Replacement;
    }
    std::optional<std::string> gbk;
    if (cp != Replacement || wide[at] == Replacement) gbk = codePage.utf16ToGbk(wide.substr(at, units));
    // One character exactly, or the walks over both forms would part.
    const bool kept = gbk && !gbk->empty() && gbkCharacterLength(*gbk, 0) == gbk->size();
    const std::string piece = kept ? *gbk : std::string("?");
    if (out.gbk.size() + piece.size() > maxGbkBytes) break;
    out.gbk += piece;
    appendUtf8(original, cp);
    lost = lost || !kept;
    at += units;
  }
  if (lost) out.utf8 = std::move(original);
  return out;
}

SearchText searchTextFromUtf8(CodePage& codePage, std::string_view utf8, std::size_t maxGbkBytes) {
  std::u16string wide;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [cp, n] = decodeUtf8(utf8, at);
    appendUtf16(wide, cp);
    at += n;
  }
  return searchTextFromUtf16(codePage, wide, maxGbkBytes);
}

SearchText trimmedAndCut(const SearchText& text, std::size_t maxGbkBytes) {
  const std::string_view gbk = text.gbk;
  const std::string_view trimmed = trimWhiteSpace(gbk);
  if (trimmed.empty()) return {};
  const std::string_view cut = cutAtCharacter(trimmed, maxGbkBytes);
  SearchText out{std::string(cut), std::nullopt};
  if (!text.utf8) return out;
  const std::size_t skipped = gbkCharacters(gbk.substr(0, static_cast<std::size_t>(trimmed.data() - gbk.data())));
  const std::string_view original = *text.utf8;
  const std::size_t begin = utf8Offset(original, skipped);
  const std::size_t end = begin + utf8Offset(original.substr(begin), gbkCharacters(cut));
  out.utf8 = std::string(original.substr(begin, end - begin));
  return out;
}

std::string displayUtf8(CodePage& codePage, const SearchText& text) {
  if (text.utf8) return *text.utf8;
  return codePage.utf16ToUtf8(codePage.gbkToUtf16(text.gbk));
}

}  // namespace pointseek::ui
