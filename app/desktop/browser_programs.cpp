#include "app/desktop/browser_programs.h"

namespace pointseek::desktop {
namespace {

using E = BrowserEngine;

constexpr BrowserProgram Browsers[] = {
    {"chrome.exe", E::Chromium},        {"msedge.exe", E::Chromium},
    {"brave.exe", E::Chromium},         {"vivaldi.exe", E::Chromium},
    {"opera.exe", E::Chromium},         {"chromium.exe", E::Chromium},
    {"360se.exe", E::Chromium},         {"360chrome.exe", E::Chromium},
    {"liebao.exe", E::Chromium},        {"SogouExplorer.exe", E::Chromium},
    {"QQBrowser.exe", E::Chromium},     {"2345Explorer.exe", E::Chromium},
    {"Maxthon.exe", E::Chromium},       {"firefox.exe", E::Firefox},
};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

std::span<const BrowserProgram> knownBrowserPrograms() { return Browsers; }

std::string_view programFileName(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::optional<BrowserEngine> browserEngineOf(std::string_view pathOrName) {
  const std::string_view name = programFileName(pathOrName);
  for (const BrowserProgram& b : Browsers)
    if (sameIgnoringCase(name, b.file)) return b.engine;
  return std::nullopt;
}

}  // namespace pointseek::desktop
