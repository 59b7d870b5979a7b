#include "sim/host/iconv_code_page.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

namespace pointseek::sim {
namespace {

const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

iconv_t openAnsi(const char* to) {
  // glibc knows code page 936 by both names.
  iconv_t cd = iconv_open(to, "CP936");
  if (cd == NoConverter) cd = iconv_open(to, "GBK");
  return cd;
}

// Converts `in` with `cd`; where the converter rejects the input, `onInvalid` is given the
// rest of it, appends a replacement and says how many bytes to pass over.
template <typename OnInvalid>
std::string convert(iconv_t cd, const char* in, std::size_t inLeft, OnInvalid onInvalid) {
  std::string out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buffer[512];
  while (inLeft > 0) {
    char* o = buffer;
    std::size_t oLeft = sizeof buffer;
    char* i = const_cast<char*>(in);
    const std::size_t r = iconv(cd, &i, &inLeft, &o, &oLeft);
    const int error = errno;
    out.append(buffer, static_cast<std::size_t>(o - buffer));
    in = i;
    if (r != static_cast<std::size_t>(-1)) break;
    if (error == E2BIG) continue;
    // EILSEQ, or EINVAL for an incomplete sequence at the end.
    const std::size_t skip =
        std::clamp<std::size_t>(onInvalid(out, std::string_view(in, inLeft)), 1, inLeft);
    in += skip;
    inLeft -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

void appendUtf16Le(std::string& out, char16_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>(unit >> 8));
}

// Where the Windows code page 936 decodes what glibc's GBK table lacks: the three
// user-defined areas map onto the private-use characters in order, then every other
// unassigned code of the two-byte range takes the next private-use character, in code
// order; 0xFF alone is U+F8F5.
constexpr unsigned FirstLead = 0x81, LastLead = 0xFE, FirstTrail = 0x40, LastTrail = 0xFE;

bool isTrail(unsigned trail) { return trail >= FirstTrail && trail <= LastTrail && trail != 0x7F; }

char16_t userDefinedArea(unsigned lead, unsigned trail) {
  if (trail >= 0xA1 && lead >= 0xAA && lead <= 0xAF) {
    return static_cast<char16_t>(0xE000 + (lead - 0xAA) * 94 + (trail - 0xA1));
  }
  if (trail >= 0xA1 && lead >= 0xF8 && lead <= 0xFE) {
    return static_cast<char16_t>(0xE234 + (lead - 0xF8) * 94 + (trail - 0xA1));
  }
  if (trail <= 0xA0 && lead >= 0xA1 && lead <= 0xA7) {
    return static_cast<char16_t>(0xE4C6 + (lead - 0xA1) * 96 +
                                 (trail - (trail < 0x7F ? 0x40 : 0x41)));
  }
  return 0;
}

using PrivateUseTable =
    std::array<char16_t, (LastLead - FirstLead + 1) * (LastTrail - FirstTrail + 1)>;

std::size_t tableIndex(unsigned lead, unsigned trail) {
  return (lead - FirstLead) * (LastTrail - FirstTrail + 1) + (trail - FirstTrail);
}

// Built once per process by asking glibc about every two-byte code.
const PrivateUseTable& privateUseTable() {
  static const PrivateUseTable table = [] {
    PrivateUseTable t{};
    iconv_t cd = openAnsi("UTF-16LE");
    if (cd == NoConverter) return t;
    char16_t next = 0xE766;
    for (unsigned lead = FirstLead; lead <= LastLead; ++lead) {
      for (unsigned trail = FirstTrail; trail <= LastTrail; ++trail) {
        if (!isTrail(trail)) continue;
        char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        char out[8];
        char* i = in;
        char* o = out;
        std::size_t iLeft = 2, oLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &i, &iLeft, &o, &oLeft) != static_cast<std::size_t>(-1)) continue;
        const char16_t user = userDefinedArea(lead, trail);
        t[tableIndex(lead, trail)] = user != 0 ? user : next++;
      }
    }
    iconv_close(cd);
    return t;
  }();
  return table;
}

// A lead byte glibc rejects takes the following byte with it into one character: the
// platform's one, or "?" when the pair is not a code at all.
std::size_t replaceUndecodable(std::string& out, std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  if (lead == 0xFF) {
    appendUtf16Le(out, u'\uF8F5');
    return 1;
  }
  if (lead < FirstLead || rest.size() < 2) {
    appendUtf16Le(out, u'?');
    return 1;
  }
  const auto trail = static_cast<unsigned char>(rest[1]);
  const char16_t unit = isTrail(trail) ? privateUseTable()[tableIndex(lead, trail)] : 0;
  appendUtf16Le(out, unit != 0 ? unit : u'?');
  return 2;
}

}  // namespace

IconvCodePage::IconvCodePage()
    : fromAnsi_(openAnsi("UTF-16LE")), toUtf8_(iconv_open("UTF-8", "UTF-16LE")),
      toGbk_(iconv_open("CP936", "UTF-16LE")) {
  if (fromAnsi_ == NoConverter || toUtf8_ == NoConverter || toGbk_ == NoConverter) {
    if (fromAnsi_ != NoConverter) iconv_close(fromAnsi_);
    if (toUtf8_ != NoConverter) iconv_close(toUtf8_);
    if (toGbk_ != NoConverter) iconv_close(toGbk_);
    throw std::runtime_error("iconv lacks the GBK or UTF-16LE converter");
  }
}

IconvCodePage::~IconvCodePage() {
  iconv_close(fromAnsi_);
  iconv_close(toUtf8_);
  iconv_close(toGbk_);
}

std::optional<std::string> IconvCodePage::utf16ToGbk(std::u16string_view wide) {
  std::string bytes;
  for (const char16_t unit : wide) appendUtf16Le(bytes, unit);
  bool lacking = false;
  std::string gbk = convert(toGbk_, bytes.data(), bytes.size(), [&](std::string&, std::string_view) {
    lacking = true;
    return std::size_t{2};
  });
  if (lacking) return std::nullopt;
  return gbk;
}

std::u16string IconvCodePage::gbkToUtf16(std::string_view ansi) {
  const std::string bytes = convert(fromAnsi_, ansi.data(), ansi.size(), replaceUndecodable);
  std::u16string wide(bytes.size() / 2, u'\0');
  for (std::size_t k = 0; k < wide.size(); ++k) {
    wide[k] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                    static_cast<unsigned char>(bytes[2 * k + 1]) << 8);
  }
  return wide;
}

std::string IconvCodePage::utf16ToUtf8(std::u16string_view wide) {
  std::string bytes;
  bytes.reserve(wide.size() * 2);
  for (const char16_t unit : wide) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return convert(toUtf8_, bytes.data(), bytes.size(), [](std::string& out, std::string_view) {
    out.append("\xEF\xBF\xBD");
    return std::size_t{2};
  });
}

}  // namespace pointseek::sim
