// Code-page conversion through the system: the ANSI code page and UTF-8.
#pragma once

#include "app/ui/code_page.h"

namespace pointseek::win32 {

class Win32CodePage final : public ui::CodePage {
 public:
  std::u16string ansiToUtf16(std::string_view ansi) override;
  std::string utf16ToUtf8(std::u16string_view wide) override;
};

}  // namespace pointseek::win32
