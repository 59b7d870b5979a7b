// The log file every Wine fixture writes for its driver script, and the argument lookup the
// fixtures share. Each fixture is a single source file, so the state lives here.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace pointseek::e2e {

inline FILE* g_log = nullptr;

// Plain writes bare \n; System lets the C library write \r\n, as a text-mode file does.
enum class LineEnds { Plain, System };

// Opens the --log PATH; without a path prints USAGE. False means: exit with status 2.
inline bool openLog(const char* path, const char* usage, LineEnds ends) {
  if (path == nullptr) {
    std::fputs(usage, stderr);
    std::fputc('\n', stderr);
    return false;
  }
  g_log = std::fopen(path, ends == LineEnds::Plain ? "wb" : "w");
  return g_log != nullptr;
}

inline void closeLog() {
  if (g_log != nullptr) std::fclose(g_log);
  g_log = nullptr;
}

// Flushed at once: the driver script reads the log while the fixture runs.
inline void logText(const char* line) {
  if (g_log == nullptr) return;
  std::fputs(line, g_log);
  std::fputc('\n', g_log);
  std::fflush(g_log);
}

inline void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline void logLine(const char* format, ...) {
  if (g_log == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(g_log, format, args);
  va_end(args);
  std::fputc('\n', g_log);
  std::fflush(g_log);
}

// The value after the argument NAME, or nullptr.
inline const char* argument(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  return nullptr;
}

// For the fixtures that refuse what they do not know: reports ARG, gives the exit status.
inline int badArgument(const char* program, const char* arg) {
  std::fprintf(stderr, "%s: bad argument '%s'\n", program, arg);
  return 2;
}

}  // namespace pointseek::e2e
