/*
 * Converts test text between UTF-8 and GBK through iconv, where a failure aborts in one direction
 * and yields nullopt in the other.
 */
#include "tests/search/gbk_text.h"

#include <iconv.h>

#include <cstdio>
#include <cstdlib>

namespace pointseek::testing {
namespace {

std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Four bytes per input byte exceed what either direction needs, so one call suffices.
  std::string out(in.size() * 4 + 4, '\0');
  char* i = const_cast<char*>(in.data());
  std::size_t iLeft = in.size();
  char* o = out.data();
  std::size_t oLeft = out.size();
  const std::size_t r = iconv(cd, &i, &iLeft, &o, &oLeft);
  iconv_close(cd);
  // Covers invalid sequences and a character cut off at the end.
  if (r == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - oLeft);
  return out;
}

}  // namespace

std::string gbk(std::string_view utf8) {
  std::optional<std::string> bytes = convert("CP936", "UTF-8", utf8);
  if (!bytes) {
    std::fprintf(stderr, "test text not representable in GBK\n");
    std::abort();
  }
  return *bytes;
}

std::optional<std::string> gbkToUtf8(std::string_view bytes) {
  return convert("UTF-8", "CP936", bytes);
}

}  // namespace pointseek::testing
