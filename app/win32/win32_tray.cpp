#include "app/win32/win32_tray.h"

#include <memory>

namespace pointseek::win32 {
namespace {

DWORD WINAPI addIcon(void* request) {
  const std::unique_ptr<NOTIFYICONDATAW> data(static_cast<NOTIFYICONDATAW*>(request));
  return Shell_NotifyIconW(NIM_ADD, data.get()) ? 0 : 1;
}

}  // namespace

Win32Tray::~Win32Tray() { finishPending(); }

void Win32Tray::finishPending() {
  if (pending_ == nullptr) return;
  WaitForSingleObject(pending_, INFINITE);
  CloseHandle(pending_);
  pending_ = nullptr;
}

bool Win32Tray::notify(DWORD message, const NOTIFYICONDATAW& data) {
  finishPending();
  if (message == NIM_ADD) {
    auto request = std::make_unique<NOTIFYICONDATAW>(data);
    pending_ = CreateThread(nullptr, 0, addIcon, request.get(), 0, nullptr);
    if (pending_ != nullptr) {
      request.release();  // the thread's now
      return true;
    }
  }
  NOTIFYICONDATAW request = data;
  return Shell_NotifyIconW(message, &request) != FALSE;
}

}  // namespace pointseek::win32
