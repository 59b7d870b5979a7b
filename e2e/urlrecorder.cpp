// Stands in for the web browser: registered as the handler of http and https addresses, it
// records each address the shell starts it with, then exits at once. A windowless program,
// so that the browser in front keeps the foreground.
//
//   urlrecorder.exe --log PATH ADDRESS...
//
// Appends one line "open ADDRESS" per address, as UTF-8. The addresses are read from
// GetCommandLineW, which keeps Chinese text that the ANSI command line would lose. Started
// with no address it appends "open" alone, so that an empty launch shows too.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "fixture_log.h"

namespace {

std::string utf8(const wchar_t* wide) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return {};
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), n, nullptr, nullptr);
  out.resize(static_cast<std::size_t>(n - 1));
  return out;
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc < 3 || std::wcscmp(argv[1], L"--log") != 0) {
    std::fputs("usage: urlrecorder --log PATH ADDRESS...\n", stderr);
    return 2;
  }
  // Appended, since every launch is a new process; each line goes out in one write, so
  // launches close together do not mix their lines.
  pointseek::e2e::g_log = _wfopen(argv[2], L"ab");
  if (pointseek::e2e::g_log == nullptr) return 1;
  if (argc == 3) pointseek::e2e::logText("open");
  for (int i = 3; i < argc; ++i) {
    const std::string line = "open " + utf8(argv[i]);
    pointseek::e2e::logText(line.c_str());
  }
  pointseek::e2e::closeLog();
  LocalFree(argv);
  return 0;
}
