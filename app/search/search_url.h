// Putting a search text into a URL template, encoded the way the template's marker asks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/ui/code_page.h"
#include "app/ui/search_text.h"

namespace pointseek::search {

// Search texts longer than this are cut, at a character boundary, before they are encoded:
// a whole page's selection would make an address of tens of kilobytes that no engine takes.
inline constexpr std::size_t SearchTextLimit = 1000;

// The template's first "UTF8" (UTF-8, percent-encoded), else its first "GB2312" (the
// code-page bytes, percent-encoded), else its first "GBK" (the bytes unchanged) is replaced
// by the text. A marker counts only at position 1 or later. The text goes in as
// boundedSearchText makes it.
//
// A template with no marker at position 1 or later gets the text appended at its end as a
// "GBK" one would: the delivered files always hold a marker, and a hand-edited template
// that lost its marker still searches.
//
// A text with its original (characters GBK lacks) is searched with the original characters
// by a "UTF8" template; the other two take its GBK bytes ("?" for those characters).
std::string buildSearchUrl(ui::CodePage& codePage, std::string_view tmpl, const ui::SearchText& text);
std::string buildSearchUrl(ui::CodePage& codePage, std::string_view tmpl, std::string_view text);

// The search text without white space at its ends, cut to SearchTextLimit bytes.
std::string_view boundedSearchText(std::string_view text);

// Both encoders scan the bytes from the first: a byte of 0xA1 or more followed by another
// such byte is one two-byte character, encoded, and the scan moves on by two. Every other
// byte moves the scan on by one: control bytes, space (as %20), '"', '#', '%', '&', '+',
// '<', '>', '\\' and 0x7F are percent-encoded, so that "AT&T", "50%" or "C#" search for
// themselves; the other bytes are copied unchanged (letters, digits, the other
// punctuation, and a byte of 0xA1 or more without such a partner).
std::string encodeUtf8(ui::CodePage& codePage, std::string_view text);
// With an original: its UTF-8 bytes, the same ASCII percent-encoded as above and every
// other byte percent-encoded; without, the GBK bytes as above.
std::string encodeUtf8(ui::CodePage& codePage, const ui::SearchText& text);
std::string encodeGb2312(std::string_view text);
// What a "GBK" template gets: the same ASCII percent-encoded, every other byte unchanged.
std::string escapeAscii(std::string_view text);

}  // namespace pointseek::search
