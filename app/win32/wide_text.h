// UTF-8 and GBK text to the wide strings the Win32 API takes, and back to GBK bytes. The
// program's bytes are GBK whatever the system's ANSI code page is (an English system has
// 1252, some have 65001): every conversion names code page 936, never CP_ACP.
#pragma once

#include <windows.h>

#include <climits>
#include <string>
#include <string_view>

namespace pointseek::win32 {

// Invalid input bytes become replacement characters; the caller never examines failures.
inline std::wstring toWide(std::string_view text, UINT codePage) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const int length = static_cast<int>(text.size());
  const int wideLength = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  if (wideLength <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
  const int written =
      MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), wideLength);
  wide.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return wide;
}

inline std::wstring utf8ToWide(std::string_view utf8) { return toWide(utf8, CP_UTF8); }
inline constexpr UINT GbkCodePage = 936;

inline std::wstring gbkToWide(std::string_view gbk) { return toWide(gbk, GbkCodePage); }

// Characters GBK lacks become "?".
inline std::string wideToGbk(std::wstring_view wide) {
  if (wide.empty() || wide.size() > INT_MAX) return {};
  const int length = static_cast<int>(wide.size());
  const int ansiLength =
      WideCharToMultiByte(GbkCodePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (ansiLength <= 0) return {};
  std::string gbk(static_cast<std::size_t>(ansiLength), '\0');
  const int written = WideCharToMultiByte(GbkCodePage, 0, wide.data(), length, gbk.data(), ansiLength,
                                          nullptr, nullptr);
  gbk.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return gbk;
}

inline std::string wideToUtf8(std::wstring_view wide) {
  if (wide.empty() || wide.size() > INT_MAX) return {};
  const int length = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string utf8(static_cast<std::size_t>(n), '\0');
  const int written =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), n, nullptr, nullptr);
  utf8.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return utf8;
}

// Window handles travel through the ports as integers.
inline HWND toHwnd(std::intptr_t id) { return reinterpret_cast<HWND>(id); }
inline std::intptr_t toId(HWND h) { return reinterpret_cast<std::intptr_t>(h); }

}  // namespace pointseek::win32
