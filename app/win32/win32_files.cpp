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

std::optional<std::uint64_t> Win32Files::size(const std::string& name) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(gbkToWide(name).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return std::nullopt;
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

namespace {

// Writes all the bytes to a file opened with `access` and `disposition`; a reader (the
// user's editor) may have it open meanwhile.
bool writeAll(const std::string& name, std::string_view bytes, DWORD access, DWORD disposition) {
  HANDLE file = CreateFileW(gbkToWide(name).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  while (ok && !bytes.empty()) {
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
    DWORD wrote = 0;
    ok = WriteFile(file, bytes.data(), want, &wrote, nullptr) && wrote == want;
    bytes.remove_prefix(wrote);
  }
  CloseHandle(file);
  return ok;
}

}  // namespace

bool Win32Files::append(const std::string& name, std::string_view bytes) {
  // FILE_APPEND_DATA alone: every write goes to the end, whatever another writer did.
  return writeAll(name, bytes, FILE_APPEND_DATA, OPEN_ALWAYS);
}

bool Win32Files::rewrite(const std::string& name, std::string_view bytes) {
  return writeAll(name, bytes, GENERIC_WRITE, CREATE_ALWAYS);
}

bool Win32Files::createFolder(const std::string& name) {
  const std::wstring wide = gbkToWide(name);
  if (CreateDirectoryW(wide.c_str(), nullptr)) return true;
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace pointseek::win32
