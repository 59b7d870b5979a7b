#include "app/search/search_url.h"

#include "app/ui/gbk_characters.h"

namespace pointseek::search {
namespace {

constexpr unsigned char PairThreshold = 0xA1;

// ASCII that would change the query's meaning (a new parameter, a fragment, an escape, a
// space read as "+") or that an address cannot carry as it is.
bool needsPercent(unsigned char b) {
  switch (b) {
    case ' ': case '"': case '#': case '%': case '&': case '+': case '<': case '>': case '\\':
      return true;
    default:
      return b < 0x20 || b == 0x7F;
  }
}

constexpr char HexDigits[] = "0123456789ABCDEF";

// 0xD6 splits into 13 and 6 and is written as "%D6".
void appendPercent(std::string& out, unsigned char b) {
  out.push_back('%');
  out.push_back(HexDigits[b >> 4]);
  out.push_back(HexDigits[b & 0x0F]);
}

// The scan shared by both encoders; `encodePair` receives the two bytes of a character.
template <typename EncodePair>
std::string scanText(std::string_view text, EncodePair encodePair) {
  std::string out;
  out.reserve(text.size() * 3);
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b >= PairThreshold && i + 1 < text.size() &&
        static_cast<unsigned char>(text[i + 1]) >= PairThreshold) {
      encodePair(out, text.substr(i, 2));
      i += 2;
    } else if (needsPercent(b)) {
      appendPercent(out, b);
      i += 1;
    } else {
      out.push_back(text[i]);
      i += 1;
    }
  }
  return out;
}

// Position of the marker's first occurrence when it counts (position 1 or later).
std::size_t countingMarker(std::string_view tmpl, std::string_view marker) {
  // Only the first occurrence is looked at: a template that begins with the marker does not count,
  // even if the marker comes again later.
  const std::size_t at = tmpl.find(marker);
  return at != std::string_view::npos && at >= 1 ? at : std::string_view::npos;
}

// With "a?q=GBK&p=1", at = 4, a length of 3 and "x" inserted, the result is "a?q=x&p=1".
std::string spliced(std::string_view tmpl, std::size_t at, std::size_t markerLength,
                    std::string_view inserted) {
  std::string out(tmpl.substr(0, at));
  out.append(inserted);
  out.append(tmpl.substr(at + markerLength));
  return out;
}

}  // namespace

std::string encodeUtf8(ui::CodePage& codePage, std::string_view text) {
  return scanText(text, [&codePage](std::string& out, std::string_view pair) {
    const std::string utf8 = codePage.utf16ToUtf8(codePage.gbkToUtf16(pair));
    for (const char c : utf8) appendPercent(out, static_cast<unsigned char>(c));
  });
}

std::string encodeUtf8(ui::CodePage& codePage, const ui::SearchText& text) {
  if (!text.utf8) return encodeUtf8(codePage, text.gbk);
  std::string out;
  out.reserve(text.utf8->size() * 3);
  for (const char c : *text.utf8) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 || needsPercent(b)) appendPercent(out, b);
    else out.push_back(c);
  }
  return out;
}

std::string encodeGb2312(std::string_view text) {
  return scanText(text, [](std::string& out, std::string_view pair) {
    appendPercent(out, static_cast<unsigned char>(pair[0]));
    appendPercent(out, static_cast<unsigned char>(pair[1]));
  });
}

std::string escapeAscii(std::string_view text) {
  return scanText(text, [](std::string& out, std::string_view pair) { out.append(pair); });
}

std::string_view boundedSearchText(std::string_view text) {
  return ui::cutAtCharacter(ui::trimWhiteSpace(text), SearchTextLimit);
}

std::string buildSearchUrl(ui::CodePage& codePage, std::string_view tmpl, std::string_view text) {
  return buildSearchUrl(codePage, tmpl, ui::SearchText{std::string(text), std::nullopt});
}

std::string buildSearchUrl(ui::CodePage& codePage, std::string_view tmpl, const ui::SearchText& whole) {
  const ui::SearchText bounded = ui::trimmedAndCut(whole, SearchTextLimit);
  const std::string_view text = bounded.gbk;
  constexpr std::string_view Utf8 = "UTF8";
  constexpr std::string_view Gb2312 = "GB2312";
  constexpr std::string_view Gbk = "GBK";
  if (const std::size_t at = countingMarker(tmpl, Utf8); at != std::string_view::npos) {
    return spliced(tmpl, at, Utf8.size(), encodeUtf8(codePage, bounded));
  }
  if (const std::size_t at = countingMarker(tmpl, Gb2312); at != std::string_view::npos) {
    return spliced(tmpl, at, Gb2312.size(), encodeGb2312(text));
  }
  if (const std::size_t at = countingMarker(tmpl, Gbk); at != std::string_view::npos) {
    return spliced(tmpl, at, Gbk.size(), escapeAscii(text));
  }
  std::string out(tmpl);
  out.append(escapeAscii(text));
  return out;
}

}  // namespace pointseek::search
