// Plays the tray program for the hook library: installs the hooks for its own window,
// pushes options, and logs every hook event the library posts to it.
//
//   hookfixture.exe --log PATH [ID=VALUE ...]
//
// Log lines: "ready" once hooks and options are in, then "event W L" per event.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "fixture_log.h"
#include "hooklib/protocol.h"
#include "hooklib/win32/hook_exports.h"

namespace {

constexpr int MaxOptions = 64;
constexpr char WindowClass[] = "PointSeekE2EHookFixture";

using pointseek::e2e::logLine;

bool parseInt(const char* text, int& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0') return false;
  out = static_cast<int>(v);
  return true;
}

// "ID=VALUE" with both parts decimal.
bool parseOption(const char* arg, int& id, int& value) {
  const char* eq = std::strchr(arg, '=');
  if (eq == nullptr || eq == arg || eq - arg >= 16) return false;
  char idText[16];
  std::memcpy(idText, arg, static_cast<std::size_t>(eq - arg));
  idText[eq - arg] = '\0';
  return parseInt(idText, id) && parseInt(eq + 1, value);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == pointseek::protocol::HookEventMessage) {
    logLine("event %lld %lld", static_cast<long long>(static_cast<LONG_PTR>(wParam)),
            static_cast<long long>(lParam));
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  const char* logPath = nullptr;
  int ids[MaxOptions];
  int values[MaxOptions];
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--log") == 0 && i + 1 < argc) {
      logPath = argv[++i];
    } else if (count < MaxOptions && parseOption(argv[i], ids[count], values[count])) {
      ++count;
    } else {
      return pointseek::e2e::badArgument("hookfixture", argv[i]);
    }
  }
  if (!pointseek::e2e::openLog(logPath, "usage: hookfixture --log PATH [ID=VALUE ...]",
                               pointseek::e2e::LineEnds::Plain))
    return 2;

  WNDCLASSA wc{};
  wc.lpfnWndProc = windowProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = WindowClass;
  if (RegisterClassA(&wc) == 0) {
    logLine("error RegisterClassA %lu", GetLastError());
    return 1;
  }
  HWND window = CreateWindowExA(0, WindowClass, "PointSeek hook fixture", WS_OVERLAPPED, 0, 0,
                                0, 0, nullptr, nullptr, wc.hInstance, nullptr);
  if (window == nullptr) {
    logLine("error CreateWindowExA %lu", GetLastError());
    return 1;
  }

  using namespace pointseek::protocol;
  if (InstallHook(window, cmd::Hook, 0, 0) != 1) {
    logLine("error InstallHook failed");
    return 1;
  }
  for (int i = 0; i < count; ++i) InstallHook(window, cmd::SetOption, ids[i], values[i]);
  logLine("ready");

  // The low-level hooks run on this thread, inside this loop.
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  InstallHook(window, cmd::Unhook, 0, 0);
  pointseek::e2e::closeLog();
  return 0;
}
