#include "app/win32/win32_code_page.h"

#include <windows.h>

#include <climits>

#include "app/win32/wide_text.h"

namespace pointseek::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 wide characters");

std::u16string Win32CodePage::gbkToUtf16(std::string_view gbk) {
  if (gbk.empty() || gbk.size() > INT_MAX) return {};
  const int length = static_cast<int>(gbk.size());
  // First for the length, then to convert; without flags undecodable bytes become the
  // code page's default character instead of failing.
  const int wideLength = MultiByteToWideChar(GbkCodePage, 0, gbk.data(), length, nullptr, 0);
  if (wideLength <= 0) return {};
  std::u16string wide(static_cast<std::size_t>(wideLength), u'\0');
  const int written = MultiByteToWideChar(GbkCodePage, 0, gbk.data(), length,
                                          reinterpret_cast<wchar_t*>(wide.data()), wideLength);
  wide.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return wide;
}

std::optional<std::string> Win32CodePage::utf16ToGbk(std::u16string_view wide) {
  if (wide.empty()) return std::string();
  if (wide.size() > INT_MAX) return std::nullopt;
  const int length = static_cast<int>(wide.size());
  const auto* source = reinterpret_cast<const wchar_t*>(wide.data());
  BOOL usedDefault = FALSE;
  const int gbkLength =
      WideCharToMultiByte(GbkCodePage, 0, source, length, nullptr, 0, nullptr, &usedDefault);
  if (gbkLength <= 0 || usedDefault) return std::nullopt;
  std::string gbk(static_cast<std::size_t>(gbkLength), '\0');
  const int written = WideCharToMultiByte(GbkCodePage, 0, source, length, gbk.data(), gbkLength,
                                          nullptr, &usedDefault);
  if (written <= 0 || usedDefault) return std::nullopt;
  gbk.resize(static_cast<std::size_t>(written));
  return gbk;
}

std::string Win32CodePage::utf16ToUtf8(std::u16string_view wide) {
  if (wide.empty() || wide.size() > INT_MAX) return {};
  const int length = static_cast<int>(wide.size());
  const auto* source = reinterpret_cast<const wchar_t*>(wide.data());
  const int utf8Length =
      WideCharToMultiByte(CP_UTF8, 0, source, length, nullptr, 0, nullptr, nullptr);
  if (utf8Length <= 0) return {};
  std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
  const int written =
      WideCharToMultiByte(CP_UTF8, 0, source, length, utf8.data(), utf8Length, nullptr, nullptr);
  utf8.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return utf8;
}

}  // namespace pointseek::win32
