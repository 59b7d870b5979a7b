// Conversion between UTF-8 and the ANSI code page the simulated desktop speaks (GBK, 936).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pointseek::sim {

// nullopt when the text is not valid UTF-8 or holds a character GBK lacks.
std::optional<std::string> utf8ToGbk(std::string_view utf8);
// As the platform converts Unicode text to its ANSI code page: a character GBK lacks (or a
// byte that is no UTF-8) becomes "?".
std::string lossyGbk(std::string_view utf8);
// nullopt when the bytes are not valid GBK.
std::optional<std::string> gbkToUtf8(std::string_view gbk);
inline constexpr uint32_t GbkCodePage = 936;
inline constexpr uint32_t Utf8CodePage = 65001;

// As the platform converts Unicode text to the ANSI code page `codePage` ("?" for what it
// lacks), and back (U+FFFD for bytes that are no character). The code pages glibc knows
// as CPnnnn, and 65001.
std::string lossyAnsi(std::string_view utf8, uint32_t codePage);
std::string ansiToUtf8(std::string_view ansi, uint32_t codePage);
bool knownAnsiCodePage(uint32_t codePage);

bool isUtf8(std::string_view text);
// UTF-16 little-endian units, without a terminating zero; empty when the text is not UTF-8.
std::string utf16LeOfUtf8(std::string_view utf8);
// Bytes that are no GBK character become U+FFFD, one each.
std::string lossyUtf8(std::string_view gbk);

}  // namespace pointseek::sim
