// The programs known to be web browsers. Programs built on the Chromium runtime (editors,
// chat programs) have the same window classes as Chrome, and other Mozilla programs the
// same as Firefox; only the program file tells a browser from them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace pointseek::desktop {

// Which family of window classes a browser's windows have.
enum class BrowserEngine { Chromium, Firefox };

struct BrowserProgram {
  std::string_view file;  // as installed
  BrowserEngine engine;
};

std::span<const BrowserProgram> knownBrowserPrograms();

// The file name part of a path ("C:\\x\\chrome.exe" gives "chrome.exe"); either slash.
std::string_view programFileName(std::string_view path);

// The engine of the browser whose program file (a name, or a full path) this is, the name
// compared without regard to ASCII case as the file system compares it; nullopt for any
// other program.
std::optional<BrowserEngine> browserEngineOf(std::string_view pathOrName);

}  // namespace pointseek::desktop
