// How the trace shows texts: in double quotes, with the scenario's own escapes.
#pragma once

#include <string>
#include <string_view>

namespace pointseek::sim {

// GBK bytes shown as UTF-8 in double quotes. `"` and `\` are escaped as `\"` and `\\`
// (as in scenario files); control bytes and bytes that are not GBK show as `\xHH`.
std::string quoteGbk(std::string_view gbk);
// The same for text that is already UTF-8 (the program's own captions); bytes that are not
// UTF-8 show as `\xHH`.
std::string quoteUtf8(std::string_view utf8);

}  // namespace pointseek::sim
