// A text as the program carries it from the clipboard or the search box to a search: its
// GBK bytes, on which every byte rule works (the clipboard test, the bounds, the address
// test, the GB2312 and GBK encodings), and, when some of its characters have no GBK form
// (Korean, emoji, …), the original text in UTF-8, which a UTF-8 search sends as it was.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/ui/code_page.h"

namespace pointseek::ui {

struct SearchText {
  std::string gbk;
  // Only when the GBK form lost characters; every GBK character of `gbk` then stands for
  // one code point of it, in order ("?" for each lost one).
  std::optional<std::string> utf8;

  bool operator==(const SearchText&) const = default;
};

// Each code point becomes one GBK character, "?" where GBK has none (as the system's own
// conversion makes it); the text ends before the first character whose GBK form would
// take it past maxGbkBytes. An unpaired surrogate is a lost character (U+FFFD).
SearchText searchTextFromUtf16(CodePage& codePage, std::u16string_view wide,
                               std::size_t maxGbkBytes = std::string::npos);
// Invalid UTF-8 bytes are lost characters (U+FFFD), one each.
SearchText searchTextFromUtf8(CodePage& codePage, std::string_view utf8,
                              std::size_t maxGbkBytes = std::string::npos);

// trimWhiteSpace and then cutAtCharacter on the GBK bytes; the original loses the same
// characters.
SearchText trimmedAndCut(const SearchText& text, std::size_t maxGbkBytes);

// What a Unicode control shows: the original, or the GBK bytes decoded.
std::string displayUtf8(CodePage& codePage, const SearchText& text);

}  // namespace pointseek::ui
