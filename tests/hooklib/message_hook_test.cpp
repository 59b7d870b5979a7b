// The message hook inside browsers: address-box clicks, page clicks and page selections.
#include <gmock/gmock.h>

#include "tests/hooklib/gesture_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace opt = protocol::opt;
// Win32 mouse message numbers for the left button: WM_LBUTTONDOWN, WM_LBUTTONUP and
// WM_LBUTTONDBLCLK.
constexpr uint32_t Down = 513, Up = 514, Dbl = 515;

class MessageHook : public GestureTest {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    ie = d.addWindow({"ie", "IEFrame", "", 0, std::nullopt});
    ieView = d.addWindow({"ieview", "Internet Explorer_Server", "", ie, std::nullopt});
    mx = d.addWindow({"mx", "Maxthon3Cls_WebViewHost", "", ie, std::nullopt});
    band = d.addWindow({"band", "Address Band Root", "", ie, std::nullopt});
    edit = d.addWindow({"edit", "Edit", "", band, std::nullopt});
    other = d.addWindow({"other", "Edit", "", ie, std::nullopt});
    omni = d.addWindow({"omni", "Chrome_OmniboxView", "", browser, std::nullopt});
    strayOmni = d.addWindow({"strayomni", "Chrome_OmniboxView", "", ie, std::nullopt});
    mozilla = d.addWindow({"mozilla", "MozillaWindowClass", "", 0, std::nullopt});
    hookThreadsOf({ie, mozilla});
    options({{opt::LeftClickSearchbox, 1}, {opt::LeftSelectText, 1}});
  }
  void click(WindowId w, int32_t x, int32_t y) {
    d.retrieve(w, Down, x, y);
    d.retrieve(w, Up, x, y);
  }
  WindowId ie = 0, ieView = 0, mx = 0, band = 0, edit = 0, other = 0, omni = 0, strayOmni = 0, mozilla = 0;
};

TEST_F(MessageHook, PageClicksReportTheWindowAndItsKind) {
  click(ieView, 100, 100);
  click(mx, 100, 100);
  click(page, 100, 100);
  click(mozilla, 100, 100);  // Firefox's pages are its main window
  EXPECT_THAT(events(), ElementsAre("event 6001 ieview", "event 6010 0", "event 6001 mx", "event 6010 3",
                                    "event 6001 page", "event 6010 1", "event 6001 mozilla", "event 6010 4"));
  d.clearTrace();
  d.retrieve(mozilla, Down, 100, 100);
  d.retrieve(mozilla, Up, 140, 100);
  EXPECT_THAT(events(), ElementsAre("event 5100 0")) << "a selection there, as in any page";
}

// The tolerance holds for each axis by itself: (104, 96) is 4 away on both axes and still a click,
// although the two add up to 8. At (105, 100) one axis reaches 5, which is enough for a selection.
TEST_F(MessageHook, FourPixelsIsAClickFiveIsASelection) {
  d.retrieve(ieView, Down, 100, 100);
  d.retrieve(ieView, Up, 104, 96);
  EXPECT_THAT(events(), ElementsAre("event 6001 ieview", "event 6010 0"));
  d.clearTrace();
  d.retrieve(ieView, Down, 100, 100);
  d.retrieve(ieView, Up, 105, 100);
  EXPECT_THAT(events(), ElementsAre("event 5100 0"));
  EXPECT_EQ(d.shared().textMode.get(), 1);
  EXPECT_EQ(d.shared().selectionPending.get(), 1);
}

// The double-click message posts 5100 by itself, without waiting for a release. The release after
// it is still at the pressed point, so it reports an ordinary click as well.
TEST_F(MessageHook, DoubleClickSelectsBetweenTwoClicks) {
  d.retrieve(ieView, Down, 50, 60);
  d.retrieve(ieView, Up, 50, 60);
  d.retrieve(ieView, Dbl, 50, 60);
  d.retrieve(ieView, Up, 50, 60);
  EXPECT_THAT(events(), ElementsAre("event 6001 ieview", "event 6010 0", "event 5100 0",
                                    "event 6001 ieview", "event 6010 0"));
}

TEST_F(MessageHook, AddressBoxesByTheirClassOrTheirParents) {
  struct Case {
    WindowId* w;
    bool box;
  };
  WindowId smart = d.addWindow({"smart", "SmartUI.Win32.Edit", "", ie, std::nullopt});
  WindowId tuotuo = d.addWindow({"tuotuo", "SE_TuotuoSearchBarEditCtrl", "", ie, std::nullopt});
  const Case cases[] = {{&edit, true},  {&omni, true},       {&smart, true},
                        {&tuotuo, true}, {&other, false},    {&strayOmni, false}};
  for (const Case& c : cases) {
    // Cleared for each case, so that the 1 expected below can only come from this release.
    d.shared().addressBoxClicked.set(0);
    d.clearTrace();
    // No press is sent first: for an address box the release alone is enough.
    d.retrieve(*c.w, Up, 10, 10);
    if (c.box) {
      EXPECT_THAT(events(), ElementsAre("event 5200 0", "event 5210 " + d.label(*c.w)));
      EXPECT_EQ(d.shared().addressBoxClicked.get(), 1);
    } else {
      EXPECT_THAT(events(), IsEmpty()) << d.label(*c.w);
    }
  }
  d.option(opt::LeftClickSearchbox, 0);
  d.clearTrace();
  d.retrieve(edit, Up, 10, 10);
  EXPECT_THAT(events(), IsEmpty());
}

// The release at (400, 400) is 79 and 277 pixels from the press and would be a selection with the
// option on.
TEST_F(MessageHook, WithBothOptionsOffOnlyThePressPositionIsKept) {
  d.option(opt::LeftClickSearchbox, 0);
  d.option(opt::LeftSelectText, 0);
  d.clearTrace();
  d.retrieve(ieView, Down, 321, 123);
  d.retrieve(ieView, Up, 400, 400);
  d.retrieve(edit, Up, 1, 1);
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_EQ(d.shared().pageLeftDownX.get(), 321);
  EXPECT_EQ(d.shared().pageLeftDownY.get(), 123);
}

// The release at (102, 101) is 2 and 1 pixels from the page press, hence a click. Measured from
// (300, 300) it would be 198 and 199 away, a selection. The event names the window of the release,
// not that of the press.
TEST_F(MessageHook, AReleaseIsJudgedAgainstTheLastPressInPageContent) {
  d.retrieve(ieView, Down, 100, 100);
  d.retrieve(other, Down, 300, 300);  // not page content: not recorded
  d.retrieve(mx, Up, 102, 101);
  EXPECT_THAT(events(), ElementsAre("event 6001 mx", "event 6010 3"));
}

TEST_F(MessageHook, RunsInTheReceivingProcessWithItsOwnClassBuffer) {
  click(ieView, 5, 5);
  const int ieProcess = d.processOf(ieView);
  ASSERT_NE(ieProcess, 0);
  EXPECT_STREQ(d.local(ieProcess).className, "Internet Explorer_Server");
  EXPECT_STRNE(d.trayLocal().className, "Internet Explorer_Server");
}

// The name left in the buffer is what makes this test bite: if the procedure went on after a
// failed read, the old name would match and the pair would be reported as a page click.
TEST_F(MessageHook, AWindowWhoseClassCannotBeReadMatchesNothing) {
  click(ieView, 5, 5);  // leaves "Internet Explorer_Server" in that process's buffer
  d.clearTrace();
  HookContext ctx{d.shared(), d.local(d.processOf(ieView)), d.host()};
  messageProc(ctx, 0, 0x7777770, Down, 0);
  messageProc(ctx, 0, 0x7777770, Up, 0);
  EXPECT_THAT(events(), IsEmpty());
}

}  // namespace
}  // namespace pointseek::sim::testing
