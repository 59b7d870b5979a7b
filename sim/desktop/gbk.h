// Conversion between UTF-8 and the ANSI code page the simulated desktop speaks (GBK, 936).
#pragma once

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

}  // namespace pointseek::sim
