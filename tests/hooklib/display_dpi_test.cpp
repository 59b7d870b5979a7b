// The library's own distances and strips, given at 96 DPI, grow with the display's DPI
// (option 210) as the system's drag threshold does: each case stands just inside and just
// beyond its figure, at 96 and at 144 (150 %).
#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "hooklib/pixel_scale.h"
#include "tests/hooklib/gesture_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;
namespace opt = protocol::opt;

TEST(PixelScale, RoundsAsMulDivDoes) {
  struct Case {
    int32_t px96, dpi;
    int64_t expected;
  };
  const Case cases[] = {
      {28, 96, 28},   {28, 144, 42},  {50, 144, 75},  {297, 144, 446},  // 445.5 rounds up
      {1, 144, 2},    {3, 144, 5},    {5, 120, 6},    {4, 120, 5},      // 4.5 and 6.25
      {30, 120, 38},  {7, 168, 12},   {-1, 144, -2},  {-3, 144, -5},    // halves away from 0
      {0, 144, 0},    {22, 192, 44},  {28, 0, 28},    {28, -144, 28},   // no DPI: as given
      // The largest figures at the largest DPI: (2^31 - 1)^2 / 96, in 64 bits.
      {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 48038395980546048},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scalePixels(c.px96, c.dpi), c.expected) << c.px96 << " at " << c.dpi;
}

// How far from its start a gesture went, and whether the library took it as gone beyond.
enum class Gesture { RightDrag, LeftClickSlop, TopStripPress, SmartStep, SmartJump };

struct DpiCase {
  Gesture gesture;
  int32_t dpi;
  int32_t distance;
  bool beyond;
  friend void PrintTo(const DpiCase& c, std::ostream* os) {
    const char* names[] = {"RightDrag", "LeftClickSlop", "TopStripPress", "SmartStep", "SmartJump"};
    *os << names[static_cast<int>(c.gesture)] << "At" << c.dpi << "By" << c.distance;
  }
};

class DisplayDpi : public GestureTest, public ::testing::WithParamInterface<DpiCase> {};

TEST_P(DisplayDpi, FiguresGrowWithTheDisplay) {
  const DpiCase c = GetParam();
  options({{opt::DisplayDpi, c.dpi}, {opt::RightSelectSearch, 1}, {opt::SmartBrowser, 0},
           {opt::ExitSmartBrowser, 1}, {opt::Short, 50}, {opt::Long, 200}});
  constexpr Point Start{400, 300};
  at(Start.x, Start.y);
  d.clearTrace();
  switch (c.gesture) {
    case Gesture::RightDrag:  // more than 6 pixels to the right starts the selection
      d.press(MouseButton::Right);
      at(Start.x + c.distance, Start.y);
      EXPECT_EQ(events().size() > 1, c.beyond);
      if (c.beyond) {
        EXPECT_THAT(events(), Contains("event 2401 0"));
      }
      break;
    case Gesture::LeftClickSlop:  // a release within 4 pixels is still a click
      d.press(MouseButton::Left);
      at(Start.x, Start.y + c.distance);
      d.release(MouseButton::Left);
      EXPECT_EQ(d.shared().leftSelectionFlag.get(), c.beyond ? 1 : 0);
      break;
    case Gesture::TopStripPress:  // a press below the 28-pixel strip ends the text mode
      d.command(protocol::cmd::Corner, protocol::sub::AddressBoxMode, 1);
      at(Start.x, c.distance);
      d.clearTrace();
      d.press(MouseButton::Left);
      if (c.beyond) EXPECT_THAT(events(), Contains("event 5000 0"));
      else EXPECT_THAT(events(), Not(Contains("event 5000 0")));
      break;
    case Gesture::SmartStep:  // more than 10 pixels up turns the paging upwards
      d.wheel(-120);
      d.clearTrace();
      at(Start.x, Start.y - c.distance);
      EXPECT_EQ(d.shared().smartDirectionUp.get(), c.beyond ? 1 : 0);
      break;
    case Gesture::SmartJump:  // a left drag of more than 20 pixels up jumps to the top
      d.wheel(-120);
      d.press(MouseButton::Left);
      d.clearTrace();
      at(Start.x, Start.y - c.distance);
      if (c.beyond) EXPECT_THAT(events(), Contains("event 201 0"));
      else EXPECT_THAT(events(), Not(Contains("event 201 0")));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayDpi,
    ::testing::Values(DpiCase{Gesture::RightDrag, 96, 6, false}, DpiCase{Gesture::RightDrag, 96, 7, true},
                      DpiCase{Gesture::RightDrag, 144, 9, false}, DpiCase{Gesture::RightDrag, 144, 10, true},
                      DpiCase{Gesture::LeftClickSlop, 96, 4, false}, DpiCase{Gesture::LeftClickSlop, 96, 5, true},
                      DpiCase{Gesture::LeftClickSlop, 144, 6, false},
                      DpiCase{Gesture::LeftClickSlop, 144, 7, true},
                      DpiCase{Gesture::TopStripPress, 96, 28, false}, DpiCase{Gesture::TopStripPress, 96, 29, true},
                      DpiCase{Gesture::TopStripPress, 144, 42, false},
                      DpiCase{Gesture::TopStripPress, 144, 43, true},
                      DpiCase{Gesture::SmartStep, 96, 10, false}, DpiCase{Gesture::SmartStep, 96, 11, true},
                      DpiCase{Gesture::SmartStep, 144, 15, false}, DpiCase{Gesture::SmartStep, 144, 16, true},
                      DpiCase{Gesture::SmartJump, 96, 20, false}, DpiCase{Gesture::SmartJump, 96, 21, true},
                      DpiCase{Gesture::SmartJump, 144, 30, false}, DpiCase{Gesture::SmartJump, 144, 31, true},
                      // Never told (0) measures at 96.
                      DpiCase{Gesture::RightDrag, 0, 7, true}, DpiCase{Gesture::TopStripPress, 0, 29, true}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace pointseek::sim::testing
