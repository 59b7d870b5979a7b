// Reads another program's browser window through the tray program's own Win32 adapters and
// portable readers, for the browsers' Wine check, and measures what a reading costs.
//
//   accessprobe read    CLASS TITLE N        "address TEXT" (searched without the budget, so
//                                            that a loaded machine cannot fail it), then
//                                            "first MS" (that first search, the process's
//                                            first reading), "cold MEDIAN MAX FAILED" (each
//                                            reading a new search
//                                            within the budget; FAILED of them ran out of it),
//                                            "kept MEDIAN MAX" (readings of the kept box) over N
//                                            readings, and "client MEDIAN MAX" (the client
//                                            object alone), in ms
//   accessprobe program CLASS TITLE N        "program NAME", then "asked MEDIAN MAX" (open,
//                                            query, close) and "cached MEDIAN MAX", in ms
//   accessprobe watch   CLASS TITLE SECONDS LOG
//                                            logs "ready", then "focus address", "focus page"
//                                            or "focus elsewhere" for each focus event of that
//                                            window, for SECONDS
//
// CLASS or TITLE "-" matches any. Texts are printed as UTF-8. Exit 1 when no window matches
// or a reading fails, 2 on a usage error.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "app/desktop/accessible_address.h"
#include "app/desktop/address_focus.h"
#include "app/desktop/program_cache.h"
#include "app/win32/wide_text.h"
#include "app/win32/win32_accessibility.h"
#include "app/win32/win32_processes.h"

namespace {

using namespace pointseek;

double nowMs() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

std::string utf8(const std::string& gbk) {
  const std::wstring wide = win32::gbkToWide(gbk);
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

void printTimes(const char* what, std::vector<double> ms, int failed = -1) {
  if (ms.empty()) {
    std::printf("%s -\n", what);
    return;
  }
  std::sort(ms.begin(), ms.end());
  if (failed < 0)
    std::printf("%s %.3f %.3f\n", what, ms[ms.size() / 2], ms.back());
  else
    std::printf("%s %.3f %.3f %d\n", what, ms[ms.size() / 2], ms.back(), failed);
}

int read(ui::WindowId w, int n) {
  win32::Win32Accessibility acc;
  desktop::AccessibleAddressReader unbounded(acc, 5000);
  const double start = nowMs();
  std::optional<std::string> address = unbounded.read(w);
  const double first = nowMs() - start;
  if (!address) {
    std::puts("address failed");
    return 1;
  }
  std::printf("address %s\n", utf8(*address).c_str());
  desktop::AccessibleAddressReader reader(acc);
  std::vector<double> cold, kept;
  int failed = 0;
  for (int i = 0; i < n; ++i) {
    reader.forget(w);
    const double t = nowMs();
    if (reader.read(w) != address) ++failed;
    cold.push_back(nowMs() - t);
  }
  // The first reader keeps the box it found.
  for (int i = 0; address && i < n; ++i) {
    const double t = nowMs();
    address = unbounded.read(w);
    kept.push_back(nowMs() - t);
  }
  // The first step of a search alone: the window's client object.
  std::vector<double> client;
  for (int i = 0; address && i < n; ++i) {
    const double t = nowMs();
    const ui::AccessibleRef c = acc.clientOf(w);
    client.push_back(nowMs() - t);
  }
  std::printf("first %.3f\n", first);
  printTimes("cold", cold, failed);
  printTimes("kept", kept);
  printTimes("client", client);
  return 0;
}

int program(ui::WindowId w, int n) {
  win32::Win32Processes processes;
  desktop::ProgramCache cache(processes);
  std::vector<double> asked, cached;
  std::string name;
  for (int i = 0; i < n; ++i) {
    const double t = nowMs();
    name = processes.programOf(w);
    asked.push_back(nowMs() - t);
  }
  for (int i = 0; i < n; ++i) {
    const double t = nowMs();
    const std::string again = cache.programOf(w);
    cached.push_back(nowMs() - t);
    if (again != name) name = "different:" + again;
  }
  std::printf("program %s\n", name.empty() ? "-" : utf8(name).c_str());
  printTimes("asked", asked);
  printTimes("cached", cached);
  return name.empty() ? 1 : 0;
}

int watch(ui::WindowId w, int seconds, const wchar_t* logPath) {
  FILE* log = _wfopen(logPath, L"wb");
  if (log == nullptr) return 2;
  win32::Win32Accessibility acc;
  desktop::AccessibleAddressReader reader(acc);
  desktop::AddressFocusWatcher watcher(acc, reader);
  const bool started = watcher.start([w](ui::WindowId top) { return top == w; },
                                     [log](ui::WindowId, desktop::FocusPlace p) {
                                       std::fprintf(log, "focus %s\n", p == desktop::FocusPlace::AddressBox ? "address"
                                                                       : p == desktop::FocusPlace::Page ? "page"
                                                                                                        : "elsewhere");
                                       std::fflush(log);
                                     });
  std::fputs(started ? "ready\n" : "hook failed\n", log);
  std::fflush(log);
  if (!started) return 1;
  // The hook's events come with this thread's messages.
  const double end = nowMs() + seconds * 1000.0;
  MSG msg;
  while (nowMs() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  watcher.stop();
  std::fclose(log);
  return 0;
}

int usage() {
  std::fputs("usage: accessprobe read|program CLASS TITLE N | watch CLASS TITLE SECONDS LOG\n", stderr);
  return 2;
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc < 5) return usage();
  const std::wstring verb = argv[1];
  const wchar_t* className = std::wcscmp(argv[2], L"-") == 0 ? nullptr : argv[2];
  const wchar_t* title = std::wcscmp(argv[3], L"-") == 0 ? nullptr : argv[3];
  const int number = static_cast<int>(std::wcstol(argv[4], nullptr, 10));
  HWND window = FindWindowW(className, title);
  const auto w = reinterpret_cast<ui::WindowId>(window);
  int rc = 0;
  if (window == nullptr) rc = 1;
  else if (verb == L"read" && number > 0) rc = read(w, number);
  else if (verb == L"program" && number > 0) rc = program(w, number);
  else if (verb == L"watch" && argc >= 6 && number > 0) rc = watch(w, number, argv[5]);
  else rc = usage();
  std::fflush(stdout);
  LocalFree(argv);
  return rc;
}
