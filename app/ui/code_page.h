// Conversion between GBK (code page 936, the program's bytes whatever the system's ANSI code
// page is), UTF-16 and UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pointseek::ui {

class CodePage {
 public:
  virtual ~CodePage() = default;
  // Bytes the code page cannot decode come out as a replacement character, never as an
  // error: callers do not examine the conversion.
  virtual std::u16string gbkToUtf16(std::string_view gbk) = 0;
  // nullopt when some character has no GBK form.
  virtual std::optional<std::string> utf16ToGbk(std::u16string_view wide) = 0;
  // Without a terminating zero.
  virtual std::string utf16ToUtf8(std::u16string_view wide) = 0;
};

}  // namespace pointseek::ui
