// Scenario text through the parser and the replay onto a desktop.
#include "sim/scenario/replay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pointseek::sim {
namespace {

using ::testing::ElementsAre;

// Steps read before a malformed line stay in the scenario, so a text that fails to parse is
// reported and its good part still replayed. The returned desktop belongs to `sim` and lives only
// as long as it does.
SimDesktop& play(Simulation& sim, std::string_view text) {
  const Scenario s = parseScenario(text);
  EXPECT_TRUE(s.ok()) << s.error->message;
  replay(sim, s.steps);
  return sim.desktop();
}

TEST(Replay, BuildsTheDesktopTheScenarioDescribes) {
  Simulation sim;
  SimDesktop& d = sim.desktop();
  play(sim,
       "screen 800 600\n"
       "window top \"Top Class\" title=\"标题\" rect=10,20,30,40\n"
       "window kid Kid parent=top\n"
       "foreground kid\n"
       "wait 250\n");
  const WindowId top = d.window("top");
  const WindowId kid = d.window("kid");
  EXPECT_EQ(d.screenWidth(), 800);
  EXPECT_EQ(d.screenHeight(), 600);
  EXPECT_EQ(d.className(top), "Top Class");
  // The scenario text is UTF-8, but the desktop holds GBK: 标题 arrives as four bytes, two per
  // character.
  EXPECT_EQ(d.title(top), "\xB1\xEA\xCC\xE2");
  EXPECT_EQ(d.rect(top), (Rect{10, 20, 30, 40}));
  EXPECT_EQ(d.parent(kid), top);
  EXPECT_EQ(d.processOf(kid), d.processOf(top));
  EXPECT_EQ(d.foreground(), kid);
  EXPECT_EQ(d.now(), 250);
}

TEST(Replay, DrivesInputAndTheHookLibrary) {
  Simulation sim;
  SimDesktop& d = sim.desktop();
  play(sim,
       "window w W rect=0,0,100,100\n"
       "foreground w\n"
       "option 999 5\n"
       "move 50 60\n"
       "press middle\nrelease middle\n"
       "wheel 120\n"
       "key 65 down\nkey 65 up sys\n");
  // The move is passed but not delivered to w, while buttons, wheel and keys get a pass line and
  // then a deliver line. Press and wheel name no position, so they carry 50 60 from the last move.
  EXPECT_THAT(d.trace(),
              ElementsAre("result 1", "pass move 50 60", "pass press middle 50 60", "deliver w press middle 50 60",
                          "pass release middle 50 60", "deliver w release middle 50 60", "pass wheel 120 50 60",
                          "deliver w wheel 120 50 60", "pass key 65 down", "deliver w key 65 down",
                          "pass key 65 up sys", "deliver w key 65 up sys"));
}

TEST(Replay, OpensFakeBrowsersThatShowTheirTextAndFollowTheirLinks) {
  Simulation sim;
  SimDesktop& d = play(sim,
                       "browser b chrome address=\"http://a.cn/\"\n"
                       "pagetext b \"ab cd\"\n"
                       "link b 0 20 \"http://l.cn/\"\n"
                       "click 5 300\n"
                       "wait 100\n"
                       "move 35 300\npress left\nmove 45 300\nrelease left\n");
  const FakeBrowser* b = sim.fakeBrowsers().find("b");
  ASSERT_NE(b, nullptr);
  // The click at x 5 falls in the link's span 0 to 20. The page keeps its text after the jump,
  // which is why the later drag from 35 to 45 can still select "cd".
  EXPECT_EQ(d.title(b->mainWindow()), "http://l.cn/ - Chrome");
  std::vector<std::string> lines;
  for (const std::string& l : d.trace())
    if (l.rfind("browser ", 0) == 0) lines.push_back(l);
  EXPECT_THAT(lines, ElementsAre("browser b go \"http://l.cn/\"", "browser b select \"cd\""));
}

}  // namespace
}  // namespace pointseek::sim
