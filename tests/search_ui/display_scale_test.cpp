// On a display at 150 % (144 DPI) the program's own windows, their fonts and the figures it
// pushes to the hook library are half as large again; a measured taskbar is pushed as
// measured. At 96 DPI nothing changes (every other test and scenario shows that).
#include <gmock/gmock.h>

#include <cstdint>
#include <limits>

#include "app/ui/display_scale.h"
#include "tests/search_ui/search_ui.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

TEST(DisplayScale, ScalesEachFigureAsMulDivRounds) {
  const ui::DisplayScale at144(144), at120(120), base;
  EXPECT_EQ(at144(ui::Rect{5, 3, 295, 25}), (ui::Rect{8, 5, 443, 38}));  // 7.5, 4.5, 442.5, 37.5 up
  EXPECT_EQ(at120(ui::Rect{0, 28, 1024, 50}), (ui::Rect{0, 35, 1280, 63}));  // 62.5 up
  EXPECT_EQ(at144(Point{3, 27}), (Point{5, 41}));
  EXPECT_EQ(at144(ui::Font{"宋体", -14}), (ui::Font{"宋体", -21}));
  EXPECT_EQ(at144(ui::Font{"宋体", -12}), (ui::Font{"宋体", -18}));
  EXPECT_EQ(base(ui::Rect{5, 3, 295, 25}), (ui::Rect{5, 3, 295, 25}));
  EXPECT_TRUE(base.isBase());
  // A platform that gives no DPI leaves every figure as written.
  EXPECT_TRUE(ui::DisplayScale(0).isBase());
  EXPECT_EQ(ui::DisplayScale(-1)(28), 28);
  // Figures that leave 32 bits stop at its ends.
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(at144(Max), Max);
  EXPECT_EQ(at144(-Max), std::numeric_limits<int32_t>::min());
}

class At144 : public SearchUi {
 protected:
  void SetUp() override { startAndSettle("dpi 144\nwindow taskbar Shell_TrayWnd rect=0,738,1024,768\n"); }
};

TEST_F(At144, PushesTheScaledGeometryAndTheDpiFirst) {
  Simulation fresh;
  const Scenario s = parseScenario("dpi 144\nstart\nwait 500\n");
  ASSERT_TRUE(s.ok());
  replay(fresh, s.steps);
  std::vector<std::string> pushed;
  for (const std::string& l : fresh.desktop().trace())
    if (l.rfind("hook 10 2", 0) == 0 && l[9] != ' ') pushed.push_back(l);  // ids 200 to 299
  // The DPI before the strips, the default taskbar height (no taskbar) and the tip scaled.
  EXPECT_THAT(pushed, ElementsAre("hook 10 210 144", "hook 10 203 150", "hook 10 204 39", "hook 10 201 78",
                                  "hook 10 202 18", "hook 10 209 1"));
  EXPECT_EQ(fresh.desktop().shared().displayDpi.get(), 144);
  EXPECT_EQ(fresh.desktop().shared().edgeStripWidth.get(), 150);
}

TEST_F(At144, AMeasuredTaskbarIsPushedAsMeasured) {
  EXPECT_EQ(sim.desktop().shared().taskbarHeight.get(), 30);
  EXPECT_EQ(sim.desktop().shared().tipWidth.get(), 78);
  EXPECT_EQ(sim.desktop().shared().tipHeight.get(), 18);
}

TEST_F(At144, TheBarPaintsItsFiguresAndFontScaled) {
  setButtons({"abcd", "efgh"});  // 1.5 x (7 x 4 + 6) = 51 pixels each, from x = 446
  openBar(bar_mode::CornerNavigation);
  onProgram([this] { bar().m_nCurButton = 2; });
  repaint(barWindow());
  const std::string font = " font \"宋体\" -21 color ";
  EXPECT_THAT(painted(barWindow()),
              ElementsAre("rectangle 0 0 1024 42 pen 204,204,204 1 brush 255,255,255",
                          "rectangle 0 74 1024 75 pen 204,204,204 1 brush 255,255,255",
                          "text 451 12 \"abcd\"" + font + "0,0,255 transparent",
                          "rectangle 497 8 548 36 pen 0,0,255 1 brush 0,0,255",
                          "text 502 12 \"efgh\"" + font + "255,255,255 transparent",
                          "text 15 48 \"提示：\"" + font + "0,0,0 transparent",
                          "text 69 48 \"【无需左键单击搜索，可以直接输入字符串进行搜索操作】\"" + font +
                              "204,0,0 transparent",
                          ::testing::StartsWith("text 645 48 ")));
}

TEST_F(At144, TheBarGrowsInTheScaledStripAndItsButtonsTakeTheScaledBand) {
  setButtons({"abcd", "efgh"});
  openBar(bar_mode::AddressBox);
  moveOverBar(700, 44);  // inside the 45-pixel strip, right of the buttons
  EXPECT_THAT(lines("place bar"), ElementsAre("place bar 0 0 1024 75 topmost"));
  clearTrace();
  moveOverBar(700, 45);
  EXPECT_THAT(lines("place bar"), ElementsAre("place bar 0 0 1024 42 topmost"));
  moveOverBar(500, 41);  // over the second button, inside the 42-pixel band
  EXPECT_EQ(bar().m_nCurButton, 2);
  moveOverBar(460, 42);  // over the first, below the band
  EXPECT_EQ(bar().m_nCurButton, 2);
  moveOverBar(460, 30);
  EXPECT_EQ(bar().m_nCurButton, 1);
}

TEST_F(At144, TheTipStandsScaledInTheCornerAndPaintsItsContentScaled) {
  EXPECT_EQ(sim.desktop().rect(tipWindow()), (Rect{0, 750, 78, 768}));
  repaint(tipWindow());
  EXPECT_THAT(painted(tipWindow()),
              ElementsAre("text 3 0 \"搜索导航\" font \"宋体\" -18 color 0,0,255 transparent"));
  // The logo of provider 1 is stretched by the same scale.
  onProgram([this] {
    tip().m_bShowCompany = 1;
    tip().m_nProvider = 1;
  });
  repaint(tipWindow());
  EXPECT_THAT(painted(tipWindow()), ElementsAre("bitmap 0 0 158 dpi 144"));
}

TEST_F(At144, TheCornerNavigationLiesBelowTheScaledStrip) {
  play("move 500 400\nmove 20 760\nwait 200\n");  // onto the 78 x 18 tip, then its delay
  EXPECT_THAT(lines("place "), IsSupersetOf({"place frame 0 42 1024 696 topmost", "place bar 0 0 1024 75 topmost"}));
  // The library's top strip is the scaled one: at y = 40 the pointer has gone along it
  // (at 96 DPI it would be in the body of the screen), and the corner navigation closes.
  clearTrace();
  play("move 500 40\n");
  EXPECT_THAT(lines("event 1000 "), ElementsAre("event 1000 21", "event 1000 0"));  // tip left, closed
  EXPECT_EQ(sim.desktop().shared().cornerMode.get(), 0);
}

}  // namespace
}  // namespace pointseek::sim::testing
