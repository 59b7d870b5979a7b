// The notification-area icon's requests to the shell. The shell answers a request only
// once the desktop's tray has taken it: for an add, a round trip to the desktop process
// that under Wine takes 15–30 ms (the first icon makes the tray's own window). An add is
// therefore handed to a thread of its own, and the program's start goes on meanwhile;
// every later request waits for it, so the shell sees them in the order they were made.
#pragma once

#include <windows.h>
#include <shellapi.h>

namespace pointseek::win32 {

class Win32Tray {
 public:
  Win32Tray() = default;
  ~Win32Tray();  // waits for an add still going on
  Win32Tray(const Win32Tray&) = delete;
  Win32Tray& operator=(const Win32Tray&) = delete;

  // NIM_ADD: true once the request is on its way (the shell's answer is not waited for);
  // the others: the shell's answer.
  bool notify(DWORD message, const NOTIFYICONDATAW& data);

 private:
  void finishPending();

  HANDLE pending_ = nullptr;  // the thread of the add on its way
};

}  // namespace pointseek::win32
