// Code-page conversion for the simulated desktop: GBK (936) and UTF-8.
#pragma once

#include <iconv.h>

#include "app/ui/code_page.h"

namespace pointseek::sim {

class IconvCodePage final : public ui::CodePage {
 public:
  IconvCodePage();
  ~IconvCodePage() override;
  IconvCodePage(const IconvCodePage&) = delete;
  IconvCodePage& operator=(const IconvCodePage&) = delete;

  // Decodes as the platform's code page 936 does: codes outside glibc's GBK table (the
  // user-defined areas, the unassigned codes, 0xFF) become the platform's private-use
  // characters, and bytes that are no code at all "?".
  std::u16string gbkToUtf16(std::string_view gbk) override;
  // Through glibc's table, which holds what the platform's code page 936 encodes (the
  // private-use characters of the user-defined areas aside, which no test sends).
  std::optional<std::string> utf16ToGbk(std::u16string_view wide) override;
  // An unpaired surrogate becomes U+FFFD, as the platform does.
  std::string utf16ToUtf8(std::u16string_view wide) override;

 private:
  iconv_t fromAnsi_;
  iconv_t toUtf8_;
  iconv_t toGbk_;
};

}  // namespace pointseek::sim
