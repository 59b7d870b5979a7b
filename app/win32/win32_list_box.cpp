// Win32WindowSystem: the list boxes of our dialogs, through the system's list-box messages.
#include "app/win32/win32_window_system.h"

#include <windows.h>

#include "app/win32/wide_text.h"

namespace pointseek::win32 {

void Win32WindowSystem::setListItems(ui::WindowId listBox, const std::vector<std::string>& gbk) {
  const HWND list = toHwnd(listBox);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& item : gbk) {
    const std::wstring wide = gbkToWide(item);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  }
}

std::vector<std::string> Win32WindowSystem::listItems(ui::WindowId listBox) {
  const HWND list = toHwnd(listBox);
  std::vector<std::string> out;
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
    if (length < 0) continue;
    std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT got = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(wide.data()));
    wide.resize(got > 0 ? static_cast<size_t>(got) : 0);
    out.push_back(wideToGbk(wide));
  }
  return out;
}

int Win32WindowSystem::listSelection(ui::WindowId listBox) {
  const LRESULT i = SendMessageW(toHwnd(listBox), LB_GETCURSEL, 0, 0);
  return i == LB_ERR ? -1 : static_cast<int>(i);
}

}  // namespace pointseek::win32
