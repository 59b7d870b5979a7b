// Hosts the web-browser control through the tray program's Win32HtmlHost in a plain window
// and drives it, logging what happens, so the Wine check can see that hosting, navigation,
// the six browser operations, resizing and tear-down neither crash nor hang.
//
//   htmlhostfixture.exe --log PATH --url ADDRESS
//
// Log lines: "created", "container W H" after each resize, "status TEXT" for every status
// text the page reports (GBK bytes as received), "navigated", "operations", "done".
// "error TEXT" when the control cannot be hosted.
#include <windows.h>
#include <ole2.h>

#include <memory>
#include <string>

#include "app/win32/win32_html_host.h"
#include "fixture_log.h"

namespace {

constexpr wchar_t WindowClass[] = L"PointSeekE2EHtmlHost";
constexpr UINT_PTR StepTimer = 1;

using pointseek::e2e::argument;
using pointseek::e2e::logLine;

class LoggedEvents final : public pointseek::ui::HtmlEvents {
 public:
  void onStatusTextChange(const std::string& gbk) override { logLine("status %s", gbk.c_str()); }
};

struct Fixture {
  HWND window = nullptr;
  LoggedEvents events;
  std::unique_ptr<pointseek::ui::HtmlBrowser> browser;
  std::string url;
  int step = 0;
};
Fixture g_fixture;

void logContainer(HWND window) {
  HWND container = FindWindowExW(window, nullptr, L"AtlAxWin", nullptr);
  RECT r{};
  if (container != nullptr) GetWindowRect(container, &r);
  logLine("container %ld %ld", r.right - r.left, r.bottom - r.top);
}

// One step per timer tick, so the control gets the message loop between them.
void nextStep(HWND window) {
  pointseek::ui::HtmlBrowser& b = *g_fixture.browser;
  switch (g_fixture.step++) {
    case 0:
      b.navigate(g_fixture.url);
      logLine("navigated");
      break;
    case 1:
      b.resize({0, 0, 300, 200});
      logContainer(window);
      break;
    case 2:
      b.goBack();
      b.goForward();
      b.refresh();
      b.stop();
      b.goHome();
      b.goSearch();
      logLine("operations");
      break;
    case 3:
      break;  // lets late events arrive
    default:
      KillTimer(window, StepTimer);
      DestroyWindow(window);
      break;
  }
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return 0;
    case WM_TIMER:
      if (wParam == StepTimer && g_fixture.browser) nextStep(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* logPath = argument(argc, argv, "--log");
  const char* url = argument(argc, argv, "--url");
  // Without an address there is nothing to do, so no log either.
  if (!pointseek::e2e::openLog(url != nullptr ? logPath : nullptr,
                               "usage: htmlhostfixture --log PATH --url ADDRESS",
                               pointseek::e2e::LineEnds::System))
    return 2;
  g_fixture.url = url;
  OleInitialize(nullptr);

  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = windowProc;
  wc.hInstance = instance;
  wc.lpszClassName = WindowClass;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassW(&wc);
  HWND window = CreateWindowExW(0, WindowClass, L"html host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400,
                                100, 500, 400, nullptr, nullptr, instance, nullptr);
  g_fixture.window = window;

  int rc = 0;
  {
    pointseek::win32::Win32HtmlHost host(instance);
    g_fixture.browser =
        host.createBrowser(reinterpret_cast<std::intptr_t>(window), g_fixture.events);
    if (!g_fixture.browser) {
      logLine("error the browser control could not be hosted");
      rc = 1;
      DestroyWindow(window);
    } else {
      logLine("created");
      logContainer(window);
      SetTimer(window, StepTimer, 300, nullptr);
    }
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // The window is gone: the browser object outlives its container, as in the program.
    g_fixture.browser.reset();
  }
  OleUninitialize();
  logLine("done");
  pointseek::e2e::closeLog();
  return rc;
}
