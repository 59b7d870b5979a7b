// The settings across a run: what is read and pushed at start, what is written at exit, the
// start-with-Windows entry, and the order of the way out.
#include <gmock/gmock.h>

#include "tests/shell/tray_program.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using SavedSettings = TrayProgram;

// The key as the trace prints it, in quotes and with each backslash doubled; the C++ literal
// doubles them once more. The tests compare whole trace lines, so this spelling has to match the
// trace exactly, while direct registry reads go through SettingsKeyPath instead.
const std::string SettingsKeyShown = "\"HKCU\\\\Software\\\\Larkspur\\\\PointSeekVer3.20\"";
const std::string RunKeyShown = "\"HKLM\\\\SOFTWARE\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Run\"";

// The 24 number values written at exit, in order, with their defaults; the excluded
// programs follow them.
const std::pair<const char*, int> SavedDefaults[] = {
    {"Option_StartButton_TopBottom", 0},     {"Option_StartWinDelayTime", 100},
    {"Option_UrlSite", 0},                   {"Option_SearchButtonTip", 0},
    {"Option_SmartBrowser", 0},              {"Option_ExitSmartBrowser", 1},
    {"Option_ClickLinkExitSmartBrowser", 1}, {"Option_Short", 5},
    {"Option_Long", 100},                    {"Option_LeftClickSearchbox", 1},
    {"Option_LeftSelectMiddleClick", 1},     {"Option_LeftSelectText", 1},
    {"Option_RightClick", 1},                {"Option_RightSelectSearch", 1},
    {"Option_EnterSearch", 1},               {"Option_SearchurlBar_360", 1},
    {"Option_SearchurlBar_Chrome", 1},       {"Option_SearchurlBar_IE", 1},
    {"Option_SearchurlBar_Liebao", 1},       {"Option_SearchurlBar_Maxthon", 1},
    {"Option_SearchurlBar_Sogou", 1},        {"Option_SearchurlBar_Firefox", 1},
    {"Option_KeepClipboard", 1},             {"Option_DiagnosticLog", 0},
};

// Builds the trace lines expected at exit: the default numbers in table order, with the values in
// `changed` put in by name, then the excluded programs. A name that is not in the table changes
// nothing and gives no error, so a misspelt one shows up only as a mismatch in the calling test.
std::vector<std::string> savedLines(std::initializer_list<std::pair<const char*, int>> changed = {}) {
  std::vector<std::string> out;
  // The pair is copied, not referenced, so a changed value goes into this one line and the shared
  // table keeps its defaults for the next test.
  for (auto [name, value] : SavedDefaults) {
    // Names are compared as text, since two `const char*` with the same letters need not be the
    // same pointer.
    for (const auto& [n, v] : changed)
      if (std::string(n) == name) value = v;
    out.push_back("registry set " + SettingsKeyShown + " " + name + " dword " + std::to_string(value));
  }
  // The stored string includes its closing zero byte, which the trace shows as the four characters
  // \x00 before the quote.
  out.push_back("registry set " + SettingsKeyShown + " Option_ExcludedPrograms string \"" + ExcludedProgramsDefault +
                "\\x00\"");
  return out;
}

TEST_F(SavedSettings, WritesTheSavedValuesInOrderAtExit) {
  play("start\nwait 1000\n");
  // With nothing written after a second of running, the lines matched below can only come from the
  // way out.
  EXPECT_THAT(lines("registry set"), IsEmpty());
  exitThroughTrayMenu();
  // The whole list is compared, so a missing, repeated, extra or misplaced write fails as well as
  // a wrong value.
  EXPECT_THAT(lines("registry set " + SettingsKeyShown), ElementsAreArray(savedLines()));
  for (const auto& [name, value] : SavedDefaults)
    EXPECT_EQ(settingsValue(name), RegistryValue::ofNumber(value)) << name;
  // Read but never written.
  for (const char* name : {"bAutoRunning", "Option_RButtonClick", "Option_RButtonDblClick", "Option_RButtonDrag",
                           "Option_RButtonPress"})
    EXPECT_EQ(settingsValue(name), std::nullopt) << name;
}

TEST_F(SavedSettings, StoredValuesAreUsedAndWrittenBack) {
  // The first line gives the key in quotes with doubled backslashes, the others bare. Both forms
  // have to reach the same key, or the 300 or the 7 would not come back at exit.
  play("registry HKCU \"Software\\\\Larkspur\\\\PointSeekVer3.20\" Option_StartWinDelayTime dword 300\n"
       "registry HKCU Software\\Larkspur\\PointSeekVer3.20 Option_Short dword 7\n"
       "registry HKCU Software\\Larkspur\\PointSeekVer3.20 Option_RButtonClick dword 0\n"
       "registry HKCU Software\\Larkspur\\PointSeekVer3.20 Option_Long dword -4\n"
       "start\n");
  // Taken before the exit, so these are the pushes of the load. Option 110 carries Option_Short,
  // 111 Option_Long and 1 Option_RButtonClick, whose default push is 2. The start delay is not
  // pushed; its 300 shows only in what is written back.
  const auto pushes = lines("hook 10 ");
  EXPECT_THAT(pushes, ::testing::Contains("hook 10 110 7"));
  EXPECT_THAT(pushes, ::testing::Contains("hook 10 1 0"));
  EXPECT_THAT(pushes, ::testing::Contains("hook 10 111 -4")) << "out of range, pushed unchanged";
  exitThroughTrayMenu();
  EXPECT_THAT(lines("registry set " + SettingsKeyShown),
              ElementsAreArray(savedLines({{"Option_StartWinDelayTime", 300}, {"Option_Short", 7}, {"Option_Long", -4}})));
  // This value is read but not among those saved, so the 0 put there by the scenario is still in
  // place after the exit.
  EXPECT_EQ(settingsValue("Option_RButtonClick"), RegistryValue::ofNumber(0)) << "left as it was";
}

TEST_F(SavedSettings, OnlyAFourByteNumberValueIsANumber) {
  // Option_StartWinDelayTime (default 100, not pushed) is read at the start of the load,
  // Option_Short (default 5, option 110) with the smart-browsing values.
  struct Case {
    const char* stored;  // as the scenario verb writes it
    // Both values get the same stored text. A rejected one leaves each at its own default, 100 and
    // 5, while the accepted dword makes both 7, so falling back and reading cannot be confused.
    int expectedDelay, expectedShort;
  };
  const Case cases[] = {
      {"string \"1\"", 100, 5},  // would read as 49
      {"string \"abc\"", 100, 5},  // would read as 6513249
      {"string \"\"", 100, 5},
      {"binary 07000000", 100, 5},  // the size of a number, not its type
      {"binary 0700", 100, 5},
      {"binary \"\"", 100, 5},
      {"dword 7", 7, 7},
  };
  const std::string key = "registry HKCU Software\\Larkspur\\PointSeekVer3.20 ";
  for (const Case& c : cases) {
    // Each case needs its own registry and trace, because the exit writes both values back as
    // numbers and would spoil the next case. The fixture's own simulation is not used here.
    Simulation fresh;
    // The scenario runs through to Exit, menu command 57665, since the values are written back
    // only then.
    const std::string text = key + "Option_StartWinDelayTime " + c.stored + "\n" + key + "Option_Short " +
                             c.stored + "\nstart\ntray right\nmenu 57665\n";
    const Scenario s = parseScenario(text);
    ASSERT_TRUE(s.ok()) << text;
    replay(fresh, s.steps);
    const auto& t = fresh.desktop().trace();
    const auto count = [&](const std::string& line) { return std::count(t.begin(), t.end(), line); };
    EXPECT_EQ(count("hook 10 110 " + std::to_string(c.expectedShort)), 1) << c.stored;
    for (const auto& [name, value] : {std::pair{"Option_StartWinDelayTime", c.expectedDelay},
                                      std::pair{"Option_Short", c.expectedShort}}) {
      EXPECT_EQ(count("registry set " + SettingsKeyShown + " " + name + " dword " + std::to_string(value)), 1)
          << c.stored << " " << name;
      // The trace shows the write, this the result: a value that began as a string or binary now
      // has the number type. With "binary 0700" the delay ends as the number 100.
      EXPECT_EQ(fresh.registry().value(ui::RegistryRoot::CurrentUser, SettingsKeyPath, name),
                RegistryValue::ofNumber(value))
          << c.stored << " " << name << ": saved back as a number";
    }
  }
}

TEST_F(SavedSettings, TheRunValueSaysWhetherToStartWithWindows) {
  const std::string path = Simulation::DefaultModulePath;
  struct Case {
    const char* preset;  // bAutoRunning, or nothing
    RegistryValue expected;
    std::string line;
  };
  // Only a bAutoRunning of 0 puts the program's path, with its zero byte, into the Run value.
  // Other numbers are written there as they are, so 2 stays 2, and a missing value counts as 1.
  const Case cases[] = {
      {"", RegistryValue::ofNumber(1), "dword 1"},
      {"dword 1", RegistryValue::ofNumber(1), "dword 1"},
      {"dword 2", RegistryValue::ofNumber(2), "dword 2"},
      {"dword 0", RegistryValue::ofBytes(path + '\0'),
       "string \"C:\\\\Program Files\\\\PointSeek\\\\PointSeek.exe\\x00\""},
  };
  for (const Case& c : cases) {
    Simulation fresh;
    std::string text;
    // An empty preset adds no registry line at all, which leaves bAutoRunning absent rather than
    // present and empty.
    if (*c.preset) text += std::string("registry HKCU Software\\Larkspur\\PointSeekVer3.20 bAutoRunning ") + c.preset + "\n";
    text += "start\ntray right\nmenu 57665\n";
    const Scenario s = parseScenario(text);
    ASSERT_TRUE(s.ok()) << text;
    replay(fresh, s.steps);
    EXPECT_EQ(fresh.registry().value(ui::RegistryRoot::LocalMachine, RunKeyPath, RunValueName), c.expected)
        << c.preset;
    const auto& t = fresh.desktop().trace();
    EXPECT_EQ(std::count(t.begin(), t.end(), "registry set " + RunKeyShown + " PointSeek " + c.line), 1) << c.preset;
  }
}

TEST_F(SavedSettings, AModulePathIsCutTo199Bytes) {
  // The path set here is 303 bytes long: 3 for the drive and backslash, 300 for the letters. After
  // the cut 3 + 196 = 199 remain, and the zero byte follows as the 200th. bAutoRunning is 0 so
  // that the path is what gets written.
  sim.setModulePath("C:\\" + std::string(300, 'p'));
  play("registry HKCU Software\\Larkspur\\PointSeekVer3.20 bAutoRunning dword 0\nstart\n");
  exitThroughTrayMenu();
  EXPECT_EQ(runValue(), RegistryValue::ofBytes("C:\\" + std::string(196, 'p') + '\0'));
}

TEST_F(SavedSettings, WithoutWriteAccessToTheMachineTheRunValueStaysAsItWas) {
  // The old entry differs from the program's own path, and bAutoRunning 0 asks for that path to be
  // written, so a write that got through would be visible.
  play("registry HKLM SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run PointSeek string \"D:\\\\Old\\\\PointSeek.exe\"\n"
       "registry HKCU Software\\Larkspur\\PointSeekVer3.20 bAutoRunning dword 0\n"
       "deny HKLM\n"
       "start\n");
  exitThroughTrayMenu();
  EXPECT_EQ(runValue(), RegistryValue::ofBytes(std::string("D:\\Old\\PointSeek.exe") + '\0'));
  EXPECT_THAT(lines("registry set \"HKLM"), IsEmpty());
  EXPECT_THAT(lines("messagebox"), IsEmpty()) << "nothing is reported";
  // The refused machine write costs none of the user's settings: all 25 lines are still there, in
  // order.
  EXPECT_THAT(lines("registry set " + SettingsKeyShown), ElementsAreArray(savedLines()));
  EXPECT_TRUE(has("exit"));
}

TEST_F(SavedSettings, TheWayOutSavesThenUnhooksThenRemovesTheIcon) {
  play("start\nwait 500\n");
  // The start's lines are dropped, so the positions below count from the beginning of the way out.
  clearTrace();
  exitThroughTrayMenu();
  const auto& t = trace();
  const size_t unhook = indexOf("hook 0 0 0");
  const size_t removed = indexOf("tray remove 128");
  const size_t exited = indexOf("exit");
  ASSERT_LT(exited, t.size());
  // Each registry write, the Run value as well as the settings, has to come before the hooks are
  // removed. The loop alone would pass with no writes at all; that they happen is checked by the
  // first test.
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i].rfind("registry set", 0) == 0) {
      EXPECT_LT(i, unhook) << t[i];
    }
  }
  EXPECT_LT(unhook, removed);
  EXPECT_LT(removed, exited);
  // The exit line is the last one: no timer, hook or window activity follows it.
  EXPECT_EQ(exited, t.size() - 1);
  // Nothing of the program is left on the desktop.
  EXPECT_TRUE(sim.programs().empty());
  EXPECT_EQ(frame(), 0);
  EXPECT_TRUE(sim.trayIcons().empty());
  for (const HookKind k : {HookKind::Mouse, HookKind::Keyboard, HookKind::Message})
    EXPECT_THAT(sim.desktop().hookChain(k), IsEmpty());
}

}  // namespace
}  // namespace pointseek::sim::testing
