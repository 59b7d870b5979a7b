#include "sim/desktop/trace_text.h"

#include <cstdint>

#include "sim/desktop/gbk.h"

namespace pointseek::sim {
namespace {

void appendHex(std::string& out, unsigned char b) {
  static constexpr char digits[] = "0123456789ABCDEF";
  out += "\\x";
  out += digits[b >> 4];
  out += digits[b & 0xF];
}

// One ASCII byte; true when it was one.
bool appendAscii(std::string& out, unsigned char b) {
  if (b >= 0x80) return false;
  if (b < 0x20 || b == 0x7F) appendHex(out, b);
  else if (b == '"') out += "\\\"";
  else if (b == '\\') out += "\\\\";
  else out += static_cast<char>(b);
  return true;
}

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
size_t utf8Length(std::string_view s, size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  size_t n = 0;
  uint32_t cp = 0;
  if (b >= 0xC2 && b <= 0xDF) { n = 2; cp = b & 0x1F; }
  else if (b >= 0xE0 && b <= 0xEF) { n = 3; cp = b & 0x0F; }
  else if (b >= 0xF0 && b <= 0xF4) { n = 4; cp = b & 0x07; }
  else return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string quoteGbk(std::string_view gbk) {
  std::string out = "\"";
  for (size_t i = 0; i < gbk.size();) {
    const auto b = static_cast<unsigned char>(gbk[i]);
    if (appendAscii(out, b)) {
      ++i;
      continue;
    }
    // A GBK character is a lead byte 0x81..0xFE and a trail byte; anything else is shown raw.
    if (b >= 0x81 && b <= 0xFE && i + 1 < gbk.size()) {
      if (auto utf8 = gbkToUtf8(gbk.substr(i, 2))) {
        out += *utf8;
        i += 2;
        continue;
      }
    }
    appendHex(out, b);
    ++i;
  }
  return out + "\"";
}

std::string quoteUtf8(std::string_view utf8) {
  std::string out = "\"";
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (appendAscii(out, b)) {
      ++i;
    } else if (const size_t n = utf8Length(utf8, i)) {
      out.append(utf8.substr(i, n));
      i += n;
    } else {
      appendHex(out, b);
      ++i;
    }
  }
  return out + "\"";
}

}  // namespace pointseek::sim
