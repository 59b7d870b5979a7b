#include "app/win32/win32_shell.h"

#include <windows.h>
#include <shellapi.h>

#include "app/win32/wide_text.h"

namespace pointseek::win32 {

long Win32Shell::open(WindowId owner, const std::string& file, const std::string& parameters) {
  // The default browser (or the file's program) is the shell's choice.
  const std::wstring wideFile = gbkToWide(file);
  const std::wstring wideParameters = gbkToWide(parameters);
  const HINSTANCE r = ShellExecuteW(reinterpret_cast<HWND>(owner), L"open", wideFile.c_str(),
                                    parameters.empty() ? nullptr : wideParameters.c_str(), nullptr,
                                    SW_SHOWNORMAL);
  return static_cast<long>(reinterpret_cast<INT_PTR>(r));
}

int Win32Shell::userNotificationState() {
  // Looked up at run time: older systems lack it, and a failed look says nothing is in the way.
  // shell32 loads at its first use (the tray icon's, before the first look); loading it here
  // keeps the look right whatever came first.
  using Query = HRESULT(WINAPI*)(int*);
  static const auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"shell32.dll"), "SHQueryUserNotificationState")));
  int state = ui::quns::AcceptsNotifications;
  if (query == nullptr || FAILED(query(&state))) return ui::quns::AcceptsNotifications;
  return state;
}

}  // namespace pointseek::win32
