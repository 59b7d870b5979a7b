// The benchmark's Windows side (bench/wine/run.sh), one console program with four jobs:
//
//   benchprobe launch CLASS PROGRAM [ARG...]
//       starts PROGRAM and prints "idle MS", milliseconds from just before the start until
//       the program first waits for input with nothing left to do (WaitForInputIdle: in its
//       message loop), then "answered MS", until a top-level window of CLASS answers a sent
//       message (WM_NULL) after that
//   benchprobe watch CLASS MS [COMMAND AT]
//       sends WM_NULL to the window of CLASS every 2 ms for MS milliseconds and prints
//       "block AT DURATION" (ms) for every answer that took 5 ms or more; with COMMAND, posts
//       WM_COMMAND COMMAND to the window AT ms into the watch and prints "posted AT".
//       Ends with "longest DURATION"
//   benchprobe input LOG X Y W H [CLASS]
//       a window at (X, Y), W by H, that appends "move X Y US", "down X Y US", "up X Y US"
//       to LOG for each mouse message it gets (US: the system time in microseconds since
//       1970, the clock the X sender stamps with); "ready" once it shows. Its class is
//       PointSeekBenchInput, or CLASS (a browser's page class makes it one to the hooks)
//   benchprobe hold
//       a hidden window of class PointSeekBenchHold and a message loop: while it runs,
//       Wine's desktop process does not end between the programs measured
//   benchprobe close CLASS
//       posts WM_CLOSE to the window of CLASS: the program ends as it ends for the user
//   benchprobe stamp LOG ADDRESS
//       registered as the http handler: appends "open CREATED_US NOW_US LENGTH" (its own
//       process's creation time, that is when the shell started it, now, and the length of
//       the address it was given)
//
// Exit 1 when no window of CLASS comes within 30 s, 2 on a usage error.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double nowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// FILETIME (100 ns since 1601) to microseconds since 1970.
long long unixUs(const FILETIME& t) {
  const unsigned long long ticks =
      (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  return static_cast<long long>(ticks / 10) - 11644473600000000LL;
}
long long systemUs() {
  FILETIME t;
  GetSystemTimePreciseAsFileTime(&t);
  return unixUs(t);
}

std::wstring wide(const char* s) {
  const int n = MultiByteToWideChar(CP_ACP, 0, s, -1, nullptr, 0);
  std::wstring out(static_cast<size_t>(n > 0 ? n : 1), L'\0');
  MultiByteToWideChar(CP_ACP, 0, s, -1, out.data(), n);
  out.resize(wcslen(out.c_str()));
  return out;
}

bool answers(HWND window, DWORD timeoutMs) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &result) != 0;
}

int launch(const char* className, int argc, char** argv) {
  std::wstring commandLine;
  for (int i = 0; i < argc; ++i) {
    if (i > 0) commandLine += L' ';
    commandLine += L'"' + wide(argv[i]) + L'"';
  }
  const std::wstring cls = wide(className);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  const double start = nowMs();
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &si, &pi)) {
    std::printf("error cannot start %s\n", argv[0]);
    return 1;
  }
  CloseHandle(pi.hThread);
  // A thread answers sent messages while it waits for the answer to one it sent itself, in
  // the middle of its window's creation too: an answer alone does not say that the program
  // has come to its message loop. Waiting for input with nothing left to do does.
  const DWORD idle = WaitForInputIdle(pi.hProcess, 30000);
  const double idleMs = nowMs() - start;
  CloseHandle(pi.hProcess);
  if (idle != 0) {
    std::printf("error not idle within 30 s\n");
    return 1;
  }
  while (nowMs() - start < 30000) {
    HWND window = FindWindowW(cls.c_str(), nullptr);
    if (window != nullptr && answers(window, 30000)) {
      std::printf("idle %.1f\nanswered %.1f\n", idleMs, nowMs() - start);
      return 0;
    }
    Sleep(1);
  }
  std::printf("error no answer within 30 s\n");
  return 1;
}

int watch(const char* className, double durationMs, int command, double commandAt) {
  const std::wstring cls = wide(className);
  HWND window = nullptr;
  for (double t0 = nowMs(); window == nullptr && nowMs() - t0 < 30000; Sleep(5))
    window = FindWindowW(cls.c_str(), nullptr);
  if (window == nullptr) {
    std::printf("error no window\n");
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  const double start = nowMs();
  double longest = 0;
  bool posted = command == 0;
  while (nowMs() - start < durationMs) {
    if (!posted && nowMs() - start >= commandAt) {
      PostMessageW(window, WM_COMMAND, static_cast<WPARAM>(command), 0);
      std::printf("posted %.1f\n", nowMs() - start);
      posted = true;
    }
    const double sent = nowMs();
    if (!answers(window, 30000)) break;
    const double took = nowMs() - sent;
    if (took >= 5) std::printf("block %.1f %.1f\n", sent - start, took);
    if (took > longest) longest = took;
    Sleep(2);
  }
  std::printf("longest %.1f\n", longest);
  return 0;
}

FILE* g_log = nullptr;
void logMouse(const char* what, LPARAM lParam) {
  std::fprintf(g_log, "%s %d %d %lld\n", what, static_cast<short>(LOWORD(lParam)),
               static_cast<short>(HIWORD(lParam)), systemUs());
}

LRESULT CALLBACK inputProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      logMouse("move", lParam);
      return 0;
    case WM_LBUTTONDOWN:
      logMouse("down", lParam);
      return 0;
    case WM_LBUTTONUP:
      logMouse("up", lParam);
      std::fflush(g_log);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// Client coordinates are logged; the window has no frame, so they are the screen's less
// the window's place.
int input(const char* path, int x, int y, int w, int h, const char* className) {
  g_log = std::fopen(path, "wb");
  if (g_log == nullptr) return 1;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = inputProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  const std::wstring cls = wide(className);
  wc.lpszClassName = cls.c_str();
  RegisterClassExW(&wc);
  HWND window = CreateWindowExW(0, wc.lpszClassName, L"input", WS_POPUP | WS_VISIBLE, x, y, w, h,
                                nullptr, nullptr, wc.hInstance, nullptr);
  if (window == nullptr) return 1;
  UpdateWindow(window);
  std::fprintf(g_log, "ready\n");
  std::fflush(g_log);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  std::fclose(g_log);
  return 0;
}

LRESULT CALLBACK holdProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

int hold() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = holdProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"PointSeekBenchHold";
  RegisterClassExW(&wc);
  if (CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"hold", WS_POPUP, 0, 0, 1, 1, nullptr,
                      nullptr, wc.hInstance, nullptr) == nullptr)
    return 1;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}

int stamp(const char* path, const char* address) {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  const long long now = systemUs();
  FILE* log = std::fopen(path, "ab");
  if (log == nullptr) return 1;
  std::fprintf(log, "open %lld %lld %lu\n", unixUs(created), now,
               static_cast<unsigned long>(std::strlen(address)));
  std::fclose(log);
  return 0;
}

int close(const char* className) {
  HWND window = FindWindowW(wide(className).c_str(), nullptr);
  return window != nullptr && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
}

int usage() {
  std::fputs(
      "usage: benchprobe launch CLASS PROGRAM [ARG...] | watch CLASS MS [COMMAND AT] |\n"
      "       input LOG X Y W H [CLASS] | hold | close CLASS | stamp LOG ADDRESS\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "hold") return hold();
  if (argc < 3) return usage();
  const std::string job = argv[1];
  if (job == "launch" && argc >= 4) return launch(argv[2], argc - 3, argv + 3);
  if (job == "watch" && (argc == 4 || argc == 6))
    return watch(argv[2], std::atof(argv[3]), argc == 6 ? std::atoi(argv[4]) : 0,
                 argc == 6 ? std::atof(argv[5]) : 0);
  if (job == "input" && (argc == 7 || argc == 8))
    return input(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                 std::atoi(argv[6]), argc == 8 ? argv[7] : "PointSeekBenchInput");
  if (job == "close" && argc == 3) return close(argv[2]);
  if (job == "stamp" && argc >= 3) return stamp(argv[2], argc >= 4 ? argv[3] : "");
  return usage();
}
