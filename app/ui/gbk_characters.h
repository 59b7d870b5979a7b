// Walking GBK text (code page 936) by characters: a lead byte 0x81 to 0xFE with a trail
// byte 0x40 to 0xFE (not 0x7F) is one character, every other byte is one of its own. Texts
// are cut and trimmed only at these boundaries, so that no pair is split and the UTF-8 made
// from the text never ends inside a sequence.
#pragma once

#include <cstddef>
#include <string_view>

namespace pointseek::ui {

// 1 or 2: the length of the character that starts at `at` (at < text.size()).
std::size_t gbkCharacterLength(std::string_view text, std::size_t at);

// The longest beginning of the text, at most maxBytes long, that ends at a character
// boundary; the text itself when it is no longer than that.
std::string_view cutAtCharacter(std::string_view text, std::size_t maxBytes);

// The text without the white space at either end: spaces, tabs, line ends (CR, LF, also
// vertical tab and form feed) and the ideographic space (A1 A1).
std::string_view trimWhiteSpace(std::string_view text);

}  // namespace pointseek::ui
