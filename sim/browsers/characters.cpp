/*
 * Cuts UTF-8 into code points and joins a range of them again, without checking that the bytes are
 * valid.
 */
#include "sim/browsers/characters.h"

#include <algorithm>

namespace pointseek::sim {

std::vector<std::string> splitCharacters(std::string_view utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = 1;
    // Takes at most three continuation bytes: E4 B8 AD becomes one entry, a stray 80 one of its
    // own.
    if (static_cast<unsigned char>(utf8[i]) >= 0xC0) {
      while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80 && n < 4) ++n;
    }
    out.emplace_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

std::string joinCharacters(const std::vector<std::string>& chars, size_t from, size_t to) {
  std::string out;
  to = std::min(to, chars.size());
  for (size_t i = from; i < to; ++i) out += chars[i];
  return out;
}

}  // namespace pointseek::sim
