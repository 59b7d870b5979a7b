#include "app/win32/win32_shell.h"

#include <windows.h>
#include <shellapi.h>

namespace pointseek::win32 {

void Win32Shell::open(WindowId owner, const std::string& address) {
  // The default browser (or the file's program) is the shell's choice; a failure is silent.
  ShellExecuteA(reinterpret_cast<HWND>(owner), "open", address.c_str(), nullptr, nullptr,
                SW_SHOWNORMAL);
}

}  // namespace pointseek::win32
