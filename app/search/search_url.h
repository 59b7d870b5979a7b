// Putting a search text into a URL template, encoded the way the template's marker asks.
#pragma once

#include <string>
#include <string_view>

#include "app/ui/code_page.h"

namespace pointseek::search {

// The template's first "UTF8" (UTF-8, percent-encoded), else its first "GB2312" (the
// code-page bytes, percent-encoded), else its first "GBK" (the bytes unchanged) is replaced
// by the text. A marker counts only at position 1 or later.
//
// A template with no marker at position 1 or later gets the text, unencoded, appended at
// its end: the delivered files always hold a marker, and a hand-edited template that lost
// its marker still searches with the raw text, as a "GBK" one would.
std::string buildSearchUrl(ui::CodePage& codePage, std::string_view tmpl, std::string_view text);

// Both encoders scan the bytes from the first: a byte below 0xA1 is copied and the scan
// moves on by one; a byte of 0xA1 or more followed by another such byte is one two-byte
// character, encoded, and the scan moves on by two. A byte of 0xA1 or more without such a
// partner (a character whose second byte is below 0xA1, or a lone byte at the end) is
// copied unchanged and the scan moves on by one, like any other unpaired byte.
std::string encodeUtf8(ui::CodePage& codePage, std::string_view text);
std::string encodeGb2312(std::string_view text);

}  // namespace pointseek::search
