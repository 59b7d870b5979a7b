// Text in the ANSI code page (GBK) cut into characters: a lead byte 0x81..0xFE takes the
// byte after it, any other byte stands alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pointseek::sim {

std::vector<std::string> splitCharacters(std::string_view gbk);
std::string joinCharacters(const std::vector<std::string>& chars, size_t from, size_t to);  // [from, to)

}  // namespace pointseek::sim
