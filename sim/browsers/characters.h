// A browser's texts (its page, its address box) are Unicode, held in UTF-8 and cut into
// characters (code points): a lead byte takes its continuation bytes, any other byte
// stands alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pointseek::sim {

std::vector<std::string> splitCharacters(std::string_view utf8);
std::string joinCharacters(const std::vector<std::string>& chars, size_t from, size_t to);  // [from, to)

}  // namespace pointseek::sim
