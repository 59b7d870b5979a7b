// The focus of an address box that no window holds (today's Chromium browsers, Firefox)
// takes the road of a click in an address window only where that click would: in the
// browser in front, a known browser whose switch is on, with the address-box click
// switched on.
#include <gmock/gmock.h>

#include "tests/shell/tray_program.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct FocusCase {
  const char* name;
  const char* before;  // scenario lines before the start
  bool road;           // the bar shows for the address box
};

class DrawnAddressBox : public TrayProgram, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(DrawnAddressBox, TheFocusInTheBoxShowsTheBarOnlyWhereAClickInABoxWindowWould) {
  const FocusCase& c = GetParam();
  play(std::string("window taskbar Shell_TrayWnd rect=0,738,1024,768\n") + c.before +
       "start\nwait 500\nwait 6000\n");
  clearTrace();
  play("move 300 40\npress left\nrelease left\nwait 100\n");  // in the box
  if (c.road) {
    EXPECT_THAT(lines("hook 1000 5200"), ElementsAre("hook 1000 5200 2", "hook 1000 5200 1"));
    EXPECT_TRUE(has("shownoactivate bar"));
    EXPECT_EQ(sim.desktop().shared().textMode.get(), 2) << "the address-box text mode";
    EXPECT_EQ(sim.desktop().shared().addressBoxClicked.get(), 1);
  } else {
    EXPECT_THAT(lines("hook 1000 5200"), IsEmpty());
    EXPECT_FALSE(has("shownoactivate bar"));
  }
  // The page takes the focus: the address-box mode ends, in the program and the library.
  clearTrace();
  play("move 300 400\npress left\nrelease left\nwait 100\n");
  EXPECT_FALSE(sim.desktop().isShown(sim.desktop().window("bar")));
  EXPECT_EQ(lines("hook 1000 5200 3").size(), c.road ? 1u : 0u);
  EXPECT_EQ(sim.desktop().shared().textMode.get(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawnAddressBox,
    ::testing::Values(FocusCase{"Chromium", "browser b chromium\n", true},
                      FocusCase{"Edge", "browser b chromium program=msedge.exe\n", true},
                      FocusCase{"Firefox", "browser b firefox\n", true},
                      FocusCase{"NoBrowser", "browser b chromium program=Code.exe\n", false},
                      FocusCase{"MozillaNoBrowser", "browser b firefox program=thunderbird.exe\n", false},
                      FocusCase{"ChromeSwitchOff",
                                "registry HKCU Software\\Larkspur\\PointSeekVer3.20 Option_SearchurlBar_Chrome dword 0\n"
                                "browser b chromium\n",
                                false},
                      FocusCase{"FirefoxSwitchOff",
                                "registry HKCU Software\\Larkspur\\PointSeekVer3.20 Option_SearchurlBar_Firefox dword 0\n"
                                "browser b firefox\n",
                                false},
                      FocusCase{"AddressBoxClickOff",
                                "registry HKCU Software\\Larkspur\\PointSeekVer3.20 Option_LeftClickSearchbox dword 0\n"
                                "browser b chromium\n",
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pointseek::sim::testing
