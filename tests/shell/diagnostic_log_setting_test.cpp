// The diagnostic log's switch: the right-button settings' check box shows Option_DiagnosticLog
// and stores it as the other boxes do, the program writes its lines from the moment it is
// on, and the value is saved at exit with the others.
#include <gmock/gmock.h>

#include "tests/shell/tray_program.h"

namespace pointseek::sim::testing {
namespace {

constexpr const char* LogFile = "C:\\Users\\user\\AppData\\Local\\PointSeek\\diagnostic.log";

struct SwitchCase {
  const char* name;
  const char* stored;  // scenario lines before the start
  bool shown;
  const char* user;    // in the open dialog
  int32_t saved;
  friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class DiagnosticLogSetting : public TrayProgram, public ::testing::WithParamInterface<SwitchCase> {
 protected:
  bool boxTicked() {
    const WindowId box = sim.desktop().window("rbuttonsettings.1009");
    EXPECT_NE(box, 0) << "the dialog has its check box";
    return box != 0 && sim.program()->windows().isChecked(box);
  }
};

TEST_P(DiagnosticLogSetting, TheBoxShowsTheSettingAndOkStoresItsStateAtOnce) {
  const SwitchCase& c = GetParam();
  play(std::string(c.stored) + "start\nwait 6500\ntray right\nmenu 32780\n");
  EXPECT_EQ(boxTicked(), c.shown);
  // The frame is in front after the menu: the right press over it is the line to look for.
  play(std::string(c.user) + "move 500 400\npress right\nrelease right\nwait 600\n");
  const std::optional<std::string> log = sim.userFiles().read(LogFile);
  if (c.saved == 1) {
    ASSERT_TRUE(log.has_value());
    EXPECT_THAT(*log, ::testing::HasSubstr(" right press, foreground \"PointSeekMainFrame\" \"PointSeek.exe\": not a browser\r\n"));
  } else {
    EXPECT_EQ(log, std::nullopt) << "nothing written while it is off";
  }
  exitThroughTrayMenu();
  EXPECT_EQ(settingsValue("Option_DiagnosticLog"), RegistryValue::ofNumber(c.saved));
}

constexpr const char* StoredOn = "registry HKCU Software\\Larkspur\\PointSeekVer3.20 Option_DiagnosticLog dword 1\n";
INSTANTIATE_TEST_SUITE_P(
    Switch, DiagnosticLogSetting,
    ::testing::Values(SwitchCase{"OffByDefaultLeftSo", "", false, "ok\n", 0},
                      SwitchCase{"OffByDefaultTicked", "", false, "tick 1009\nok\n", 1},
                      SwitchCase{"OnCleared", StoredOn, true, "tick 1009\nok\n", 0},
                      SwitchCase{"OnLeftSo", StoredOn, true, "ok\n", 1},
                      SwitchCase{"TickedThenCancelled", "", false, "tick 1009\ncancel\n", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pointseek::sim::testing
