// The known browsers are told by their program file's name alone, whatever its case and
// wherever it lies; programs on the same runtime are not browsers.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "app/desktop/browser_programs.h"

namespace pointseek::desktop {
namespace {

struct ProgramCase {
  std::string_view path;
  std::optional<BrowserEngine> engine;
};

constexpr auto C = BrowserEngine::Chromium;
constexpr auto F = BrowserEngine::Firefox;

TEST(BrowserPrograms, AreKnownByTheirFileNameInAnyCaseAndFolder) {
  const ProgramCase cases[] = {
      {"chrome.exe", C},
      {"CHROME.EXE", C},
      {"C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe", C},
      {"C:/Program Files (x86)/Microsoft/Edge/Application/MsEdge.exe", C},
      {"\\\\?\\C:\\Users\\u\\AppData\\Local\\BraveSoftware\\brave.exe", C},
      {"vivaldi.exe", C}, {"opera.exe", C}, {"chromium.exe", C}, {"360se.exe", C},
      {"360chrome.exe", C}, {"liebao.exe", C}, {"sogouexplorer.exe", C},
      {"qqbrowser.exe", C}, {"2345explorer.exe", C}, {"maxthon.exe", C},
      {"D:\\Mozilla Firefox\\FireFox.exe", F},
      // Chromium-runtime programs and other Mozilla programs.
      {"Code.exe", std::nullopt},
      {"C:\\Users\\u\\AppData\\Local\\slack\\slack.exe", std::nullopt},
      {"thunderbird.exe", std::nullopt},
      // Only the whole file name counts.
      {"chrome.exe.bak", std::nullopt},
      {"mychrome.exe", std::nullopt},
      {"chrome", std::nullopt},
      {"C:\\chrome.exe\\updater.exe", std::nullopt},
      {"", std::nullopt},
      {"C:\\Browsers\\", std::nullopt},
  };
  for (const ProgramCase& c : cases) EXPECT_EQ(browserEngineOf(c.path), c.engine) << c.path;
}

TEST(ProgramFileName, IsThePartAfterTheLastSlashOfEitherKind) {
  EXPECT_EQ(programFileName("C:\\a\\b.exe"), "b.exe");
  EXPECT_EQ(programFileName("C:/a\\b/c.exe"), "c.exe");
  EXPECT_EQ(programFileName("c.exe"), "c.exe");
  EXPECT_EQ(programFileName("C:\\a\\"), "");
}

}  // namespace
}  // namespace pointseek::desktop
