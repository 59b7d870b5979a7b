#include "app/win32/win32_shell.h"

#include <windows.h>
#include <shellapi.h>

namespace pointseek::win32 {

long Win32Shell::open(WindowId owner, const std::string& file, const std::string& parameters) {
  // The default browser (or the file's program) is the shell's choice.
  const HINSTANCE r = ShellExecuteA(reinterpret_cast<HWND>(owner), "open", file.c_str(),
                                    parameters.empty() ? nullptr : parameters.c_str(), nullptr,
                                    SW_SHOWNORMAL);
  return static_cast<long>(reinterpret_cast<INT_PTR>(r));
}

}  // namespace pointseek::win32
