// PointSeekHook.dll: the shared record, this process's own state, and the exports that
// decode the system's hook records for the core.
#include <windows.h>

#include "hooklib/hook_core.h"
#include "hooklib/shared_state.h"
#include "hooklib/win32/hook_exports.h"
#include "hooklib/win32/win32_host.h"

namespace {

using namespace pointseek;

// One record for the whole desktop: every process that maps the DLL sees these bytes.
__attribute__((section("._WINCAP"), shared)) HookShared g_shared{};

// Each process maps the DLL at its own address, and a 64-bit handle does not fit the
// shared 32-bit field, so the full handle given to SetWindowsHookExA lives here.
HINSTANCE g_module = nullptr;
HookLocal g_local{};
Win32HookHost g_host{g_module, HookProcedures{&GetKeyProc, &GetMouseProc, &GetMsgProc}};

HookContext context() { return HookContext{g_shared, g_local, g_host}; }

HHOOK kept(HookHandle h) { return reinterpret_cast<HHOOK>(h); }

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID) {
  g_module = instance;
  g_shared.moduleInstance.set(static_cast<int32_t>(reinterpret_cast<std::intptr_t>(instance)));
  return TRUE;
}

extern "C" int InstallHook(HWND window, int type, int a, int b) {
  try {
    return installHook(context(), toWindowId(window), type, a, b);
  } catch (...) {
    return 0;
  }
}

extern "C" LRESULT CALLBACK GetMouseProc(int code, WPARAM wParam, LPARAM lParam) {
  try {
    if (lParam != 0) {
      const auto* rec = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
      const Point pt{static_cast<int32_t>(rec->pt.x), static_cast<int32_t>(rec->pt.y)};
      if (mouseProc(context(), static_cast<uint32_t>(wParam), pt,
                    static_cast<uint32_t>(rec->mouseData)) == Verdict::Swallow)
        return 1;
    }
  } catch (...) {
  }
  return CallNextHookEx(kept(g_local.mouseHook), code, wParam, lParam);
}

extern "C" LRESULT CALLBACK GetKeyProc(int code, WPARAM wParam, LPARAM lParam) {
  try {
    if (lParam != 0) {
      const auto* rec = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
      if (keyProc(context(), code, static_cast<uint32_t>(wParam),
                  static_cast<uint32_t>(rec->vkCode)) == Verdict::Swallow)
        return 1;
    }
  } catch (...) {
  }
  return CallNextHookEx(kept(g_local.keyboardHook), code, wParam, lParam);
}

extern "C" LRESULT CALLBACK GetMsgProc(int code, WPARAM wParam, LPARAM lParam) {
  try {
    if (lParam != 0) {
      const auto* m = reinterpret_cast<const MSG*>(lParam);
      messageProc(context(), code, toWindowId(m->hwnd), m->message,
                  static_cast<uint32_t>(m->lParam));
    }
  } catch (...) {
  }
  // The system passes the message on whatever handle is given (one per hooked thread here).
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
