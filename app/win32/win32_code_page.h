// Code-page conversion through the system: GBK by its number (936) and UTF-8.
#pragma once

#include "app/ui/code_page.h"

namespace pointseek::win32 {

class Win32CodePage final : public ui::CodePage {
 public:
  std::u16string gbkToUtf16(std::string_view gbk) override;
  std::optional<std::string> utf16ToGbk(std::u16string_view wide) override;
  std::string utf16ToUtf8(std::u16string_view wide) override;
};

}  // namespace pointseek::win32
