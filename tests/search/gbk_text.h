// Test text in GBK, written in the test sources as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pointseek::testing {

// The GBK bytes of `utf8`; aborts the test program on text GBK cannot hold.
std::string gbk(std::string_view utf8);
// nullopt when `bytes` are not valid GBK.
std::optional<std::string> gbkToUtf8(std::string_view bytes);

}  // namespace pointseek::testing
