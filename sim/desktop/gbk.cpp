/*
 * Converts text between UTF-8 and ANSI code pages through iconv, either strictly or with
 * replacement characters. Strict conversions go through convert, which opens a converter for the
 * one call and gives nullopt as soon as a character is bad or has no counterpart. The lossy
 * functions try the whole text strictly first, and only when that fails walk it piece by piece,
 * putting a replacement where a piece fails. No state is kept between calls.
 */
#include "sim/desktop/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace pointseek::sim {
namespace {

iconv_t openConverter(const char* to, const char* from) {
  // glibc knows code page 936 by both names; try the code page first.
  iconv_t cd = iconv_open(to, from);
  if (cd != reinterpret_cast<iconv_t>(-1)) return cd;
  return iconv_open(std::string_view(to) == "UTF-8" ? "UTF-8" : "GBK",
                    std::string_view(from) == "UTF-8" ? "UTF-8" : "GBK");
}

std::optional<std::string> convert(const char* to, const char* from, std::string_view text) {
  iconv_t cd = openConverter(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  // iconv takes a non-const pointer for its input but only moves the pointer; the text itself is
  // not written to.
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char buffer[256];
  bool ok = true;
  for (;;) {
    char* o = buffer;
    size_t oLeft = sizeof buffer;
    const size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    // Append before looking at the result: a call that stops with E2BIG has still filled the
    // buffer, and has moved in and inLeft past what it converted, so the next round goes on from
    // there.
    out.append(buffer, static_cast<size_t>(o - buffer));
    if (r != static_cast<size_t>(-1)) break;
    if (errno != E2BIG) {  // EILSEQ or EINVAL: bad or truncated input
      ok = false;
      break;
    }
  }
  if (ok) {
    char* o = buffer;
    size_t oLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &o, &oLeft);  // any final shift sequence
    out.append(buffer, static_cast<size_t>(o - buffer));
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> utf8ToGbk(std::string_view utf8) { return convert("CP936", "UTF-8", utf8); }

std::optional<std::string> gbkToUtf8(std::string_view gbk) { return convert("UTF-8", "CP936", gbk); }

std::string lossyGbk(std::string_view utf8) {
  if (auto whole = utf8ToGbk(utf8)) return *whole;
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length of the character: 0xE4 starts one of 3 bytes. A stray
    // continuation byte such as 0x80 keeps n at 1 and gets a "?" of its own.
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    // A character cut off by the end of the text must not count past it.
    n = std::min(n, utf8.size() - i);
    const auto one = utf8ToGbk(utf8.substr(i, n));
    out += one ? *one : "?";
    i += n;
  }
  return out;
}

// UTF-16 can hold every Unicode character, so the conversion fails on bad input and not for want
// of a counterpart.
bool isUtf8(std::string_view text) { return convert("UTF-16LE", "UTF-8", text).has_value(); }

std::string utf16LeOfUtf8(std::string_view utf8) {
  return convert("UTF-16LE", "UTF-8", utf8).value_or(std::string());
}

std::string lossyUtf8(std::string_view gbk) {
  if (auto whole = gbkToUtf8(gbk)) return *whole;
  std::string out;
  for (std::size_t i = 0; i < gbk.size();) {
    const auto b = static_cast<unsigned char>(gbk[i]);
    const std::size_t n = b >= 0x81 && b <= 0xFE && i + 1 < gbk.size() ? 2 : 1;
    if (const auto one = gbkToUtf8(gbk.substr(i, n))) {
      out += *one;
      i += n;
    } else {
      out += "\xEF\xBF\xBD";
      // Step over one byte only, even when two were tried, so that the second gets its own chance:
      // 0x81 0x20 gives U+FFFD and then a space.
      i += 1;
    }
  }
  return out;
}

namespace {

std::string iconvName(uint32_t codePage) {
  return codePage == Utf8CodePage ? "UTF-8" : "CP" + std::to_string(codePage);
}

}  // namespace

bool knownAnsiCodePage(uint32_t codePage) {
  if (codePage == Utf8CodePage) return true;
  // Being able to open a converter is the whole test, so it is closed again unused.
  iconv_t cd = iconv_open("UTF-8", iconvName(codePage).c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(cd);
  return true;
}

std::string lossyAnsi(std::string_view utf8, uint32_t codePage) {
  if (codePage == GbkCodePage) return lossyGbk(utf8);
  if (codePage == Utf8CodePage) return std::string(utf8);
  const std::string name = iconvName(codePage);
  if (auto whole = convert(name.c_str(), "UTF-8", utf8)) return *whole;
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    // A piece is one byte and the continuation bytes (10xxxxxx) after it, 4 bytes at most, so a
    // multi-byte character the code page lacks becomes a single "?".
    std::size_t n = 1;
    while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80 && n < 4) ++n;
    const auto one = convert(name.c_str(), "UTF-8", utf8.substr(i, n));
    out += one ? *one : "?";
    i += n;
  }
  return out;
}

std::string ansiToUtf8(std::string_view ansi, uint32_t codePage) {
  if (codePage == GbkCodePage) return lossyUtf8(ansi);
  const std::string name = iconvName(codePage);
  if (auto whole = convert("UTF-8", name.c_str(), ansi)) return *whole;
  std::string out;
  for (const char c : ansi) out += convert("UTF-8", name.c_str(), std::string_view(&c, 1)).value_or("\xEF\xBF\xBD");
  return out;
}

}  // namespace pointseek::sim
