#include "app/win32/win32_processes.h"

#include <windows.h>

#include <string_view>

#include "app/win32/wide_text.h"

namespace pointseek::win32 {
namespace {

HANDLE toHandle(ui::ProcessHandle p) { return reinterpret_cast<HANDLE>(p); }

// Whether the token says elevated; a token that cannot be read says not.
bool elevated(HANDLE token) {
  TOKEN_ELEVATION e{};
  DWORD size = 0;
  return GetTokenInformation(token, TokenElevation, &e, sizeof e, &size) && e.TokenIsElevated != 0;
}

bool weAreElevated() {
  static const bool ours = [] {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    const bool e = elevated(token);
    CloseHandle(token);
    return e;
  }();
  return ours;
}

}  // namespace

ui::ProcessId Win32Processes::processOf(ui::WindowId w) {
  if (w == 0) return 0;
  DWORD pid = 0;
  if (GetWindowThreadProcessId(reinterpret_cast<HWND>(w), &pid) == 0) return 0;
  return pid;
}

ui::Processes::ThreadId Win32Processes::threadOf(ui::WindowId w) {
  if (w == 0) return 0;
  return GetWindowThreadProcessId(reinterpret_cast<HWND>(w), nullptr);
}

ui::ProcessHandle Win32Processes::open(ui::ProcessId pid) {
  if (pid == 0) return 0;
  HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, pid);
  return reinterpret_cast<ui::ProcessHandle>(h);
}

bool Win32Processes::hasEnded(ui::ProcessHandle p) {
  // A process object is signalled once the process has ended.
  return WaitForSingleObject(toHandle(p), 0) != WAIT_TIMEOUT;
}

std::string Win32Processes::programFile(ui::ProcessHandle p) {
  wchar_t path[MAX_PATH * 2];
  DWORD size = sizeof path / sizeof path[0];
  if (!QueryFullProcessImageNameW(toHandle(p), 0, path, &size)) return {};
  const std::wstring_view full(path, size);
  const size_t slash = full.find_last_of(L"\\/");
  return wideToGbk(slash == std::wstring_view::npos ? full : full.substr(slash + 1));
}

bool Win32Processes::runsAbove(ui::ProcessHandle p) {
  // A process of higher rights does not let us open its token at all.
  HANDLE token = nullptr;
  if (!OpenProcessToken(toHandle(p), TOKEN_QUERY, &token)) return true;
  const bool above = elevated(token) && !weAreElevated();
  CloseHandle(token);
  return above;
}

void Win32Processes::close(ui::ProcessHandle p) {
  if (p != 0) CloseHandle(toHandle(p));
}

}  // namespace pointseek::win32
