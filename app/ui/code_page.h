// Conversion between the ANSI code page (GBK, 936, on the systems served), UTF-16 and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace pointseek::ui {

class CodePage {
 public:
  virtual ~CodePage() = default;
  // Bytes the code page cannot decode come out as a replacement character, never as an
  // error: callers do not examine the conversion.
  virtual std::u16string ansiToUtf16(std::string_view ansi) = 0;
  // Without a terminating zero.
  virtual std::string utf16ToUtf8(std::u16string_view wide) = 0;
};

}  // namespace pointseek::ui
