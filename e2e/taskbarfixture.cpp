// A taskbar for programs that measure it: Wine's own "Shell_TrayWnd" is hidden and has an
// empty rectangle, so this one, visible and topmost at the bottom of the screen, is what
// FindWindow("Shell_TrayWnd") finds once it runs. Start it before the program under test.
//
//   taskbarfixture.exe --log PATH [--height H]
//
// Log line: "ready LEFT TOP RIGHT BOTTOM", its screen rectangle, once shown.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "fixture_log.h"

namespace {

constexpr char TaskbarClass[] = "Shell_TrayWnd";

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  const char* logPath = nullptr;
  int height = 30;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--log") == 0 && i + 1 < argc) {
      logPath = argv[++i];
    } else if (std::strcmp(argv[i], "--height") == 0 && i + 1 < argc &&
               std::atoi(argv[i + 1]) > 0) {
      height = std::atoi(argv[++i]);
    } else {
      return pointseek::e2e::badArgument("taskbarfixture", argv[i]);
    }
  }
  if (!pointseek::e2e::openLog(logPath, "usage: taskbarfixture --log PATH [--height H]",
                               pointseek::e2e::LineEnds::Plain))
    return 2;

  WNDCLASSA wc{};
  wc.lpfnWndProc = windowProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = CreateSolidBrush(RGB(32, 48, 80));
  wc.lpszClassName = TaskbarClass;
  if (RegisterClassA(&wc) == 0) return 1;
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int top = GetSystemMetrics(SM_CYSCREEN) - height;
  HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TaskbarClass, "", WS_POPUP, 0,
                                top, width, height, nullptr, nullptr, wc.hInstance, nullptr);
  if (window == nullptr) return 1;
  // Shown without taking the foreground from the browser the check drives.
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);

  RECT r{};
  GetWindowRect(window, &r);
  pointseek::e2e::logLine("ready %ld %ld %ld %ld", r.left, r.top, r.right, r.bottom);

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  pointseek::e2e::closeLog();
  return 0;
}
