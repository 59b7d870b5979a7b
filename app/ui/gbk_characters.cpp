#include "app/ui/gbk_characters.h"

namespace pointseek::ui {
namespace {

bool isLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool isTrail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

bool isWhiteSpace(std::string_view character) {
  if (character.size() == 2) return character == "\xA1\xA1";
  const char c = character[0];
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::size_t gbkCharacterLength(std::string_view text, std::size_t at) {
  const bool pair = at + 1 < text.size() && isLead(static_cast<unsigned char>(text[at])) &&
                    isTrail(static_cast<unsigned char>(text[at + 1]));
  return pair ? 2 : 1;
}

std::string_view cutAtCharacter(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t end = 0;
  while (end < maxBytes) {
    const std::size_t next = end + gbkCharacterLength(text, end);
    if (next > maxBytes) break;
    end = next;
  }
  return text.substr(0, end);
}

std::string_view trimWhiteSpace(std::string_view text) {
  // A trail byte can look like a space's byte: only a walk from the start knows the
  // characters, so the end is found on the same walk.
  std::size_t begin = 0;
  std::size_t end = 0;
  bool seenOther = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = gbkCharacterLength(text, at);
    if (!isWhiteSpace(text.substr(at, length))) {
      if (!seenOther) begin = at;
      seenOther = true;
      end = at + length;
    }
    at += length;
  }
  return seenOther ? text.substr(begin, end - begin) : std::string_view();
}

}  // namespace pointseek::ui
