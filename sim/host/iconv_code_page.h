// Code-page conversion for the simulated desktop, whose ANSI code page is GBK (936).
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
  std::u16string ansiToUtf16(std::string_view ansi) override;
  // An unpaired surrogate becomes U+FFFD, as the platform does.
  std::string utf16ToUtf8(std::u16string_view wide) override;

 private:
  iconv_t fromAnsi_;
  iconv_t toUtf8_;
};

}  // namespace pointseek::sim
