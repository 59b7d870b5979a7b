#include "app/win32/win32_dpi.h"

#include <windows.h>

namespace pointseek::win32 {
namespace {

// Per-monitor v2, as user32 names its awareness contexts: the handle value -4.
const HANDLE PerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-4));

template <typename Fn>
Fn user32Function(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

int32_t readSystemDpi() {
  using GetDpiForSystemFn = UINT(WINAPI*)();
  if (auto getDpi = user32Function<GetDpiForSystemFn>("GetDpiForSystem")) {
    if (const UINT dpi = getDpi(); dpi > 0) return static_cast<int32_t>(dpi);
  }
  int dpi = 0;
  if (HDC screen = GetDC(nullptr)) {
    dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
  }
  return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace

void DeclareDpiAwareness() {
  using SetContextFn = BOOL(WINAPI*)(HANDLE);
  using SetAwareFn = BOOL(WINAPI*)();
  // Fails harmlessly when the manifest has set the awareness already.
  if (auto setContext = user32Function<SetContextFn>("SetProcessDpiAwarenessContext")) {
    if (setContext(PerMonitorAwareV2)) return;
    if (GetLastError() == ERROR_ACCESS_DENIED) return;
  }
  if (auto setAware = user32Function<SetAwareFn>("SetProcessDPIAware")) setAware();
}

int32_t SystemDpi() {
  static const int32_t dpi = readSystemDpi();
  return dpi;
}

}  // namespace pointseek::win32
