#include "app/win32/dialog_font.h"

#include <windows.h>

#include <cwchar>
#include <map>

#include "app/win32/wide_text.h"

namespace pointseek::win32 {
namespace {

// 宋体 under its other name first, then the common Chinese faces of Windows and of Linux.
constexpr const wchar_t* ChineseFaces[] = {
    L"SimSun", L"NSimSun", L"Microsoft YaHei", L"SimHei",
    L"WenQuanYi Micro Hei", L"WenQuanYi Zen Hei", L"Noto Sans CJK SC", L"Droid Sans Fallback",
};

int CALLBACK noteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one is enough
}

bool installed(const std::wstring& face) {
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::wcsncpy(wanted.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  HDC screen = GetDC(nullptr);
  bool found = false;
  EnumFontFamiliesExW(screen, &wanted, noteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

}  // namespace

std::wstring installedDialogFace(const char* utf8Face) {
  const std::wstring face = utf8ToWide(utf8Face ? utf8Face : "");
  // The fonts do not change while the program runs: each face is looked up once.
  static std::map<std::wstring, std::wstring> chosen;
  if (const auto it = chosen.find(face); it != chosen.end()) return it->second;
  std::wstring use = face;
  if (!installed(face)) {
    for (const wchar_t* candidate : ChineseFaces) {
      if (installed(candidate)) {
        use = candidate;
        break;
      }
    }
  }
  chosen.emplace(face, use);
  return use;
}

}  // namespace pointseek::win32
