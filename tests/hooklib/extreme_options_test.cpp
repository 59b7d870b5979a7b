// Geometry options at the ends of the 32-bit range: any caller of InstallHook can set them,
// and the tip and the corner navigation must still lie where their sizes put them.
#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/hooklib/gesture_fixture.h"

namespace pointseek::sim::testing {
namespace {

namespace opt = protocol::opt;
constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

// A size as it may stand in a test's name.
std::string sizeName(int32_t v) {
  if (v == Min) return "Min";
  if (v == Max) return "Max";
  return v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v);
}

// On the 1024 x 768 screen the tip holds y > 768 - tipHeight and x < tipWidth; the corner
// confirmation also takes the top-left square of side tipWidth.
struct TipCase {
  int32_t tipWidth;
  int32_t tipHeight;
  Point at;
  bool inTip;
  bool confirms;
  friend void PrintTo(const TipCase& c, std::ostream* os) {
    *os << "Tip" << sizeName(c.tipWidth) << "By" << sizeName(c.tipHeight) << "At" << c.at.x << "_" << c.at.y;
  }
};

class ExtremeTip : public GestureTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(ExtremeTip, TipAndCornerLieWhereTheirSizesPutThem) {
  const TipCase c = GetParam();
  options({{opt::TipWidth, c.tipWidth}, {opt::TipHeight, c.tipHeight}});
  d.move(c.at.x, c.at.y);
  if (c.inTip)
    EXPECT_THAT(events(), ::testing::ElementsAre("event 1000 20", "event 1000 1"));
  else
    EXPECT_THAT(events(), ::testing::IsEmpty());
  d.clearTrace();
  d.command(protocol::cmd::Corner, protocol::sub::CornerConfirm);
  EXPECT_EQ(d.shared().cornerMode.get(), c.confirms ? 1 : 0);
  EXPECT_EQ(events().empty(), !c.confirms);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremeTip,
    ::testing::Values(TipCase{52, 12, {10, 760}, true, true},
                      // Taller than any screen upwards: the whole left column.
                      TipCase{Max, Max, {1023, 0}, true, true},
                      // Negative heights put the tip below the screen.
                      TipCase{52, Min, {10, 767}, false, false},
                      TipCase{52, Min, {10, 100}, false, false},
                      TipCase{52, -1, {10, 767}, false, false},
                      // Only the top-left square is left of a tip that lies below the screen.
                      TipCase{Max, Min, {0, 767}, false, true},
                      TipCase{Min, Max, {0, 767}, false, false}),
    ::testing::PrintToStringParamName());

// In the corner navigation the taskbar strip holds y > 768 - taskbarHeight.
struct TaskbarCase {
  int32_t taskbarHeight;
  std::vector<std::string> intoBody;     // move to (80, 400), within the edge strip
  std::vector<std::string> ontoBottom;   // then to (90, 767)
  std::vector<std::string> pastTheStrip;  // then to (150, 400)
  int32_t cornerModeAfter;
  friend void PrintTo(const TaskbarCase& c, std::ostream* os) {
    *os << "TaskbarHeight" << sizeName(c.taskbarHeight);
  }
};

class ExtremeTaskbar : public GestureTest, public ::testing::WithParamInterface<TaskbarCase> {};

TEST_P(ExtremeTaskbar, NavigationEndsOnlyOnTheTaskbarItsHeightGives) {
  const TaskbarCase c = GetParam();
  options({{opt::TipWidth, 52}, {opt::TipHeight, 12}, {opt::EdgeStripWidth, 100},
           {opt::TaskbarHeight, c.taskbarHeight}});
  d.move(10, 760);
  d.command(protocol::cmd::Corner, protocol::sub::CornerConfirm);
  d.clearTrace();
  d.move(80, 400);
  EXPECT_EQ(events(), c.intoBody);
  d.clearTrace();
  d.move(90, 767);
  EXPECT_EQ(events(), c.ontoBottom);
  d.clearTrace();
  d.move(150, 400);
  EXPECT_EQ(events(), c.pastTheStrip);
  EXPECT_EQ(d.shared().cornerMode.get(), c.cornerModeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremeTaskbar,
    ::testing::Values(
        TaskbarCase{26, {"event 1000 21", "event 1000 3"}, {"event 1000 0"}, {}, 0},
        // A taskbar below the screen is never reached.
        TaskbarCase{Min, {"event 1000 21", "event 1000 3"}, {}, {}, 1},
        // A taskbar higher than the screen leaves no body to move into; outside the edge
        // strip the pointer is on it.
        TaskbarCase{Max, {"event 1000 21"}, {}, {"event 1000 0"}, 0}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace pointseek::sim::testing
