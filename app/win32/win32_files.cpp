#include "app/win32/win32_files.h"

#include <windows.h>

#include <algorithm>

#include "app/win32/wide_text.h"

namespace pointseek::win32 {

bool Win32Files::exists(const std::string& name) {
  const DWORD attributes = GetFileAttributesW(gbkToWide(name).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string Win32Files::readWhole(const std::string& name, std::size_t limit) {
  HANDLE file = CreateFileW(gbkToWide(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string data;
  char chunk[64 * 1024];
  while (data.size() < limit) {
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(sizeof chunk, limit - data.size()));
    DWORD got = 0;
    if (!ReadFile(file, chunk, want, &got, nullptr) || got == 0) break;
    data.append(chunk, got);
  }
  CloseHandle(file);
  return data;
}

}  // namespace pointseek::win32
