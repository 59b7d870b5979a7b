// A plain visible window for input to land on; it logs the mouse button messages it gets.
//
//   targetfixture.exe --log PATH --rect X,Y,W,H [--moves]
//
// Log lines: "ready CX CY" once shown (the client origin in screen pixels), then
// "MESSAGE X Y" with client positions, MESSAGE one of lbuttondown lbuttonup rbuttondown
// rbuttonup mbuttondown mbuttonup contextmenu (contextmenu from the keyboard: -1 -1), and
// with --moves also mousemove. The window also shows its latest lines, for screenshots.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "fixture_log.h"

namespace {

constexpr char WindowClass[] = "PointSeekE2ETarget";
constexpr int ShownLines = 16;
// Room for 63 characters and the terminator; vsnprintf in logLine cuts a longer line to fit.
constexpr int LineLength = 64;

bool g_logMoves = false;
// A ring: line n sits in slot n % ShownLines, so the 17th line (n = 16) overwrites slot 0.
char g_lines[ShownLines][LineLength] = {};
int g_lineCount = 0;

// Sends one formatted line to the log and into the ring that paint reads. A null window skips the
// repaint.
void logLine(HWND window, const char* format, ...) {
  char line[LineLength];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  pointseek::e2e::logText(line);
  std::memcpy(g_lines[g_lineCount % ShownLines], line, sizeof line);
  ++g_lineCount;
  // TRUE erases the background first: paint draws its text transparently, so old lines would
  // otherwise show through the new ones.
  if (window != nullptr) InvalidateRect(window, nullptr, TRUE);
}

void paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  SetBkMode(dc, TRANSPARENT);
  const char title[] = "PointSeek e2e target";
  TextOutA(dc, 8, 8, title, static_cast<int>(std::strlen(title)));
  // Index of the oldest line still in the ring. After 20 lines first is 4, and i runs from 4 to 19
  // over slots 4 to 15, then 0 to 3, which puts the oldest line on top.
  const int first = g_lineCount > ShownLines ? g_lineCount - ShownLines : 0;
  for (int i = first; i < g_lineCount; ++i) {
    const char* line = g_lines[i % ShownLines];
    TextOutA(dc, 8, 32 + 18 * (i - first), line, static_cast<int>(std::strlen(line)));
  }
  EndPaint(window, &ps);
}

// Null means "not a logged button message"; windowProc relies on that to go on to its own switch.
const char* buttonName(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN: return "lbuttondown";
    case WM_LBUTTONUP: return "lbuttonup";
    case WM_RBUTTONDOWN: return "rbuttondown";
    case WM_RBUTTONUP: return "rbuttonup";
    case WM_MBUTTONDOWN: return "mbuttondown";
    case WM_MBUTTONUP: return "mbuttonup";
    default: return nullptr;
  }
}

// The cast to short keeps the sign: 0xffff becomes -1, not 65535. Positions left of or above the
// client origin need this, and so does the keyboard's -1 -1.
int lowSigned(LPARAM v) { return static_cast<short>(v & 0xffff); }
int highSigned(LPARAM v) { return static_cast<short>((v >> 16) & 0xffff); }

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const char* name = buttonName(message)) {
    logLine(window, "%s %d %d", name, lowSigned(lParam), highSigned(lParam));
    // As a plain window would: a right release turns into WM_CONTEXTMENU here.
    return DefWindowProcA(window, message, wParam, lParam);
  }
  switch (message) {
    case WM_MOUSEMOVE:
      if (g_logMoves) logLine(window, "mousemove %d %d", lowSigned(lParam), highSigned(lParam));
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_CONTEXTMENU: {
      POINT p{lowSigned(lParam), highSigned(lParam)};
      // WM_CONTEXTMENU carries screen coordinates, unlike the button messages, so they are
      // converted to match the other log lines. The keyboard's -1 -1 is no position and stays as
      // it is.
      if (p.x != -1 || p.y != -1) ScreenToClient(window, &p);
      logLine(window, "contextmenu %ld %ld", p.x, p.y);
      return 0;
    }
    case WM_PAINT: paint(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

// Accepts exactly four integers with a positive width and height; X and Y may be negative. The
// extra %c catches trailing text: "1,2,3,4x" yields five conversions and is refused. A refused
// text may already have changed r, but main then exits through badArgument.
bool parseRect(const char* text, int (&r)[4]) {
  char tail = 0;
  return std::sscanf(text, "%d,%d,%d,%d%c", &r[0], &r[1], &r[2], &r[3], &tail) == 4 &&
         r[2] > 0 && r[3] > 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* logPath = nullptr;
  int rect[4] = {100, 100, 600, 400};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--log") == 0 && i + 1 < argc) {
      logPath = argv[++i];
    } else if (std::strcmp(argv[i], "--rect") == 0 && i + 1 < argc && parseRect(argv[i + 1], rect)) {
      ++i;
    } else if (std::strcmp(argv[i], "--moves") == 0) {
      g_logMoves = true;
    } else {
      return pointseek::e2e::badArgument("targetfixture", argv[i]);
    }
  }
  if (!pointseek::e2e::openLog(logPath,
                               "usage: targetfixture --log PATH [--rect X,Y,W,H] [--moves]",
                               pointseek::e2e::LineEnds::Plain))
    return 2;

  WNDCLASSA wc{};
  wc.lpfnWndProc = windowProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = CreateSolidBrush(RGB(236, 244, 255));
  wc.lpszClassName = WindowClass;
  if (RegisterClassA(&wc) == 0) return 1;
  HWND window = CreateWindowExA(0, WindowClass, "PointSeek e2e target", WS_POPUP | WS_BORDER,
                                rect[0], rect[1], rect[2], rect[3], nullptr, nullptr,
                                wc.hInstance, nullptr);
  if (window == nullptr) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  // Paints at once, before the message loop runs, so the window has been drawn by the time "ready"
  // is logged.
  UpdateWindow(window);
  SetForegroundWindow(window);

  // The border sets the client area in from the window's corner, so the origin is asked for
  // instead of taken from rect.
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  logLine(window, "ready %ld %ld", origin.x, origin.y);

  MSG msg;
  // Ends on WM_QUIT, which returns 0, and on an error, which returns -1.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  pointseek::e2e::closeLog();
  return 0;
}
