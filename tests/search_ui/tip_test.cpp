// The search-button tip: where PlaceTip puts it (or why it hides it), what it paints for
// each provider, and a click on it opening the start menu.
#include <gmock/gmock.h>

#include "tests/search_ui/search_ui.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class Tip : public SearchUi {
 protected:
  void SetUp() override {
    // The rects are left, top, right, bottom on a screen 768 high. The maximised window ends at
    // 776, past the screen, and the editor at 767, so the cases cover both sides of the bottom
    // edge.
    startAndSettle(
        "window fullscreen Chrome_WidgetWin_1 rect=0,0,1024,768\n"
        "window maximised Chrome_WidgetWin_1 rect=-8,-8,1032,776\n"
        "window desktop WorkerW rect=0,0,1024,768\n"
        "window programs Progman rect=0,0,1024,768\n"
        "window editor Notepad rect=100,100,900,767\n");
  }
  // The foreground window is set before PlaceTip runs because the placement depends on it. A null
  // label means no foreground window at all. The corner is captured by value for the call made
  // inside the program.
  void placeWith(const char* foreground, int32_t corner) {
    sim.desktop().setForeground(foreground ? sim.desktop().window(foreground) : 0);
    onProgram([this, corner] {
      tip().m_nCorner = corner;
      tip().PlaceTip();
    });
  }
};

TEST_F(Tip, HidesUnderAWindowReachingTheScreensBottomExceptTheDesktop) {
  struct Case {
    const char* foreground;  // label, or none
    int32_t corner;
    const char* placement;  // nullptr: hidden
  };
  // For corner 1 the tip sits at the bottom left: its top is 768 - 12 = 756. For the other corners
  // listed its top is 0. A covering foreground window hides it whichever corner is set.
  const Case cases[] = {
      {nullptr, 1, "place tip 0 756 52 12 topmost noactivate"},
      {"editor", 1, "place tip 0 756 52 12 topmost noactivate"},  // ends one pixel above the bottom
      {"desktop", 1, "place tip 0 756 52 12 topmost noactivate"},
      {"fullscreen", 1, nullptr},
      {"maximised", 1, nullptr},
      {"programs", 1, nullptr},  // only the desktop's WorkerW window lets the tip show
      {nullptr, 2, "place tip 0 0 52 12 topmost noactivate"},
      {"desktop", 2, "place tip 0 0 52 12 topmost noactivate"},
      {nullptr, 0, "place tip 0 0 52 12 topmost noactivate"},  // any corner but 1 is the top-left
      {"fullscreen", 2, nullptr},
  };
  for (const Case& c : cases) {
    const std::string label = std::string(c.foreground ? c.foreground : "none") + " corner " + std::to_string(c.corner);
    // The trace and the recorded invalidations are both emptied for each case, since the exact
    // matchers below would otherwise count what earlier cases left.
    clearTrace();
    invalidations_->clear();
    placeWith(c.foreground, c.corner);
    if (c.placement) {
      // The order matters as well as the lines: the tip is positioned first and then shown without
      // being activated.
      EXPECT_THAT(trace(), ElementsAre(c.placement, "shownoactivate tip")) << label;
      EXPECT_EQ(tip().m_bShown, 1) << label;
      EXPECT_TRUE(sim.desktop().isShown(tipWindow())) << label;
      EXPECT_TRUE(sim.desktop().isTopmost(tipWindow())) << label;
    } else {
      // Hiding leaves a single line, so no placement may be traced before it.
      EXPECT_THAT(trace(), ElementsAre("hide tip")) << label;
      EXPECT_EQ(tip().m_bShown, 0) << label;
      EXPECT_FALSE(sim.desktop().isShown(tipWindow())) << label;
    }
    // Shown or hidden, it is redrawn.
    EXPECT_THAT(invalidations(), ElementsAre(Invalidation{tipWindow(), ui::Rect{0, 0, 100, 100}, true})) << label;
    EXPECT_EQ(sim.desktop().foreground(), c.foreground ? sim.desktop().window(c.foreground) : 0)
        << label << ": the tip never takes the foreground";
  }
}

TEST_F(Tip, PaintsTheFourCharactersOrTheProvider) {
  // Builds the trace line of one painted text. Only position and characters vary; font, size,
  // colour and transparent background are the same for every text the tip paints here.
  auto text = [](int32_t x, int32_t y, const std::string& utf8) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " \"" + utf8 +
           "\" font \"宋体\" -12 color 0,0,255 transparent";
  };
  struct Case {
    int32_t showCompany;
    int32_t provider;
    std::vector<std::string> painted;
  };
  const std::vector<std::string> plain = {text(2, 0, "搜索导航")};
  // With showCompany 0 the provider makes no difference, not even 9, which has no picture of its
  // own. With showCompany 1 the provider selects the content, and 6 or -1 paints nothing. Provider
  // 2 stacks its digits 12 pixels apart, at 3, 15 and 27, inside a frame 12 wide and 40 high.
  const Case cases[] = {
      {0, 0, plain},
      {0, 2, plain},
      {0, 5, plain},
      {0, 9, plain},
      {1, 0, {text(2, 0, PortalName)}},
      {1, 1, {"bitmap 0 0 158"}},
      {1, 2,
       {"rectangle 0 0 12 40 pen 0,0,0 1 brush 255,255,255", text(3, 3, "3"), text(3, 15, "6"), text(3, 27, "0")}},
      {1, 3, {text(2, 0, "sogou")}},
      {1, 4, {"bitmap 0 0 159"}},
      {1, 5, {text(2, 0, "466")}},
      {1, 6, {}},
      {1, -1, {}},
  };
  for (const Case& c : cases) {
    // PlaceTip follows the two assignments because it is what has the tip redrawn; the fields are
    // plain values that are read when it paints.
    onProgram([this, c] {
      tip().m_bShowCompany = c.showCompany;
      tip().m_nProvider = c.provider;
      tip().PlaceTip();
    });
    EXPECT_THAT(painted(tipWindow()), ElementsAreArray(c.painted))
        << "company " << c.showCompany << " provider " << c.provider;
  }
}

// Checks the constant that the provider 0 case above is compared with, so it needs no simulation.
// Both length and alphabet are tested, since six bytes alone could also be three GBK characters.
TEST(TipPortalName, IsSixLatinLetters) {
  const std::string name = PortalName;
  EXPECT_EQ(name.size(), 6u);
  for (const char ch : name) EXPECT_TRUE((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) << name;
}

TEST_F(Tip, ALeftClickOnItPressesTheWindowsKey) {
  // The press alone does nothing; the release presses and releases the left Windows key.
  // The pointer entering the tip hides it (the corner navigation is on its way); a pointer
  // resting there finds it shown again once the tip is placed anew.
  play("move 10 760\n");
  // The move above hid the tip, so it is placed again to lie under the pointer: 10, 760 is inside
  // the area from 0, 756 to 52, 768. Otherwise the press would not be delivered to it.
  onProgram([this] { tip().PlaceTip(); });
  clearTrace();
  play("press left\n");
  EXPECT_THAT(lines("deliver tip"), ElementsAre("deliver tip press left 10 760"));
  EXPECT_THAT(lines("inject "), IsEmpty());
  play("release left\n");
  // The trace is not cleared between press and release, so these two lines are all that the whole
  // click injected, the key going down before it comes up.
  EXPECT_THAT(lines("inject "), ElementsAre("inject key 91 down", "inject key 91 up"));
  EXPECT_FALSE(sim.desktop().keyDown(91)) << "no key is left down";
}

TEST_F(Tip, ConsumesBothLeftButtonMessagesAndOnlyTheReleaseOpensTheStartMenu) {
  struct Case {
    uint32_t message;
    std::vector<std::string> injected;
  };
  const Case cases[] = {
      {ui::wm::LButtonDown, {}},
      {ui::wm::LButtonUp, {"inject key 91 down", "inject key 91 up"}},
      {ui::wm::RButtonDown, {}},
      {ui::wm::RButtonUp, {}},
      {ui::wm::MButtonUp, {}},
  };
  for (const Case& c : cases) {
    clearTrace();
    bool consumed = false;
    onProgram([this, &consumed, c] {
      // The message is handed straight to the tip, without pointer input or the message loop, so
      // each case tests this one decision alone.
      consumed = tip().preTranslateMessage(ui::Message{tipWindow(), c.message, 0, 0, {10, 760}});
    });
    EXPECT_THAT(lines("inject "), ElementsAreArray(c.injected)) << std::hex << c.message;
    // The return value is checked for the two left-button messages only. For the other buttons the
    // test requires just that nothing is injected.
    if (c.message == ui::wm::LButtonDown || c.message == ui::wm::LButtonUp) {
      EXPECT_TRUE(consumed) << std::hex << c.message;
    }
  }
}

}  // namespace
}  // namespace pointseek::sim::testing
