/*
 * Cuts GBK text into whole characters and joins a range of them back, so that callers can count in
 * characters rather than bytes.
 */
#include "sim/browsers/characters.h"

#include <algorithm>

namespace pointseek::sim {

std::vector<std::string> splitCharacters(std::string_view gbk) {
  std::vector<std::string> out;
  for (size_t i = 0; i < gbk.size();) {
    const auto b = static_cast<unsigned char>(gbk[i]);
    // A lead byte that ends the text has nothing to take and stands alone.
    const size_t n = b >= 0x81 && b <= 0xFE && i + 1 < gbk.size() ? 2 : 1;
    out.emplace_back(gbk.substr(i, n));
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
