// Choosing a search provider from the tray menu: the tip's size and the hook library's
// corner, the bar's buttons and the start page, the bar across the top, and the pointer
// frozen for six seconds, after which a click at the corner thaws it and the bar goes.
#include <gmock/gmock.h>

#include <algorithm>

#include "app/search/providers.h"
#include "tests/search/temp_dir.h"
#include "tests/search_ui/search_ui.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class Provider : public SearchUi {
 protected:
  // The tests' own button data files: Baidu and QQ with entries, 360 with none, and no
  // file for the other three, in the current directory and in the program's folder alike.
  void useFixtureFiles() {
    sim.setCurrentDirectory(SEARCH_UI_DATA_DIR "/providers");
    sim.setProgramDirectory(SEARCH_UI_DATA_DIR "/providers");
  }
  void startWithFixtures(int32_t showCompany = 0) {
    useFixtureFiles();
    showsCompany(showCompany);
    startAndSettle();
  }
  void showsCompany(int32_t v) {
    sim.registry().preset(ui::RegistryRoot::CurrentUser, SettingsKeyPath, "Option_SearchButtonTip",
                          RegistryValue::ofNumber(v));
  }
  void choose(int command) {
    play("tray left\n");
    clearTrace();
    play("menu " + std::to_string(command) + "\n");
  }
  std::vector<std::string> names() { return bar().m_arrButtonNames; }
  std::vector<std::string> urls() { return bar().m_arrSearchUrls; }
  // What ApplyProvider does once the start page has been chosen, in its order.
  static std::vector<std::string> tail() {
    return {"hook 1 0 0", "timer set frame 1019 6000", "cursors prompt 147",
            "place bar 0 0 1024 28 topmost noactivate", "show bar",
            "hook 10 209 1"};
  }
};

TEST_F(Provider, AppliesTheChoiceInItsOrder) {
  startWithFixtures();
  onProgram([this] {
    bar().m_nCurButton = 5;
    bar().m_nDefaultButton = 3;
  });
  choose(32787);  // QQ
  std::vector<std::string> expected = {"hook 10 201 52", "hook 10 202 12", "place tip 0 756 52 12 topmost noactivate",
                                       "shownoactivate tip", "sleep 100",
                                       // the start page exactly as the file has it, marker included
                                       "navigate \"http://qq.test/?from=GBK\""};
  for (const std::string& l : tail()) expected.push_back(l);
  EXPECT_THAT(trace(), ElementsAreArray(expected));
  EXPECT_EQ(tip().m_nProvider, 1);
  EXPECT_EQ(bar().m_nProvider, 1);
  EXPECT_THAT(names(), ElementsAre("qqhome", "qq1"));
  EXPECT_THAT(urls(), ElementsAre("http://qq.test/?from=GBK", "http://q1.test/?q=GBK"));
  // The current and default buttons are not the provider's business.
  EXPECT_EQ(bar().m_nCurButton, 5);
  EXPECT_EQ(bar().m_nDefaultButton, 3);
  EXPECT_TRUE(sim.desktop().isShown(barWindow()));
  EXPECT_EQ(*sim.desktop().rect(barWindow()), (Rect{0, 0, 1024, 28}));
  EXPECT_NE(sim.desktop().foreground(), barWindow()) << "the bar is shown without activating it";
}

class ProviderTipSize : public Provider, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ProviderTipSize, TheTipTakesItsSizeFromTheProviderOnlyWhenItShowsIt) {
  const int32_t showCompany = GetParam();
  showsCompany(showCompany);
  startAndSettle();
  struct Case {
    int command;
    int32_t provider, width, height;
  };
  const Case cases[] = {
      {32788, 2, 12, 40}, {32786, 0, 40, 12}, {32787, 1, 18, 18},
      {32789, 3, 34, 12}, {32790, 4, 18, 16}, {32792, 5, 28, 12},
  };
  for (const Case& c : cases) {
    choose(c.command);
    const int32_t w = showCompany ? c.width : 52, h = showCompany ? c.height : 12;
    const std::string place =
        "place tip 0 " + std::to_string(768 - h) + " " + std::to_string(w) + " " + std::to_string(h) + " topmost noactivate";
    EXPECT_THAT(lines("hook 10 20"), ElementsAre("hook 10 201 " + std::to_string(w), "hook 10 202 " + std::to_string(h),
                                                 "hook 10 209 1"))
        << c.command;
    EXPECT_THAT(placements("tip"), ElementsAre(place)) << c.command;
    EXPECT_EQ(tip().m_cxTip, w) << c.command;
    EXPECT_EQ(tip().m_cyTip, h) << c.command;
    EXPECT_EQ(sim.desktop().shared().tipWidth.get(), w) << c.command;
    EXPECT_EQ(sim.desktop().shared().tipHeight.get(), h) << c.command;
    EXPECT_EQ(tip().m_nProvider, c.provider) << c.command;
    EXPECT_EQ(bar().m_nProvider, c.provider) << c.command;
    play("wait 6000\n");
  }
}

INSTANTIATE_TEST_SUITE_P(ShowCompany, ProviderTipSize, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "CompanyShown" : "CompanyHidden"; });

TEST_F(Provider, TheSameProviderAgainReadsItsFileAgain) {
  pointseek::testing::TempDir dir;
  dir.write("SearchButtonData_ForBaidu.txt", "----\nhome http://one.test/;\n----\nx http://x.test/?q=GBK;\n/\n");
  sim.setCurrentDirectory(dir.path().string());
  startAndSettle();
  EXPECT_THAT(urls(), ElementsAre("http://one.test/", "http://x.test/?q=GBK"));

  dir.write("SearchButtonData_ForBaidu.txt",
            "----\nhome http://two.test/;\n----\ny http://y.test/?q=GBK;\n----\nz http://z.test/?q=GBK;\n/\n");
  choose(32786);
  EXPECT_THAT(lines("navigate "), ElementsAre("navigate \"http://two.test/\""));
  EXPECT_THAT(names(), ElementsAre("home", "y", "z"));
  play("wait 6000\n");
  choose(32786);
  EXPECT_THAT(lines("navigate "), ElementsAre("navigate \"http://two.test/\"")) << "and goes to the start page again";
  EXPECT_THAT(lines("hook 1 "), ElementsAre("hook 1 0 0"));
}

TEST_F(Provider, AMissingFileKeepsTheButtonsAndTheStartPage) {
  startWithFixtures(1);
  ASSERT_THAT(names(), ElementsAre("home", "abcd", "efgh"));
  for (const int command : {32789, 32790, 32792}) {  // Sogou, Kingsoft Duba, Maxthon: no files
    choose(command);
    const search::SearchProvider& p = *std::find_if(
        search::searchProviders().begin(), search::searchProviders().end(),
        [command](const search::SearchProvider& s) { return s.menuCommand == command; });
    // The tip and the hook library follow the new provider all the same.
    EXPECT_THAT(lines("hook 10 20"), ElementsAre("hook 10 201 " + std::to_string(p.tipWidth),
                                                 "hook 10 202 " + std::to_string(p.tipHeight), "hook 10 209 1"))
        << command;
    EXPECT_EQ(bar().m_nProvider, p.index) << command;
    EXPECT_THAT(names(), ElementsAre("home", "abcd", "efgh")) << command;
    EXPECT_THAT(lines("navigate "), ElementsAre("navigate \"http://baidu.test/\"")) << command;
    play("wait 6000\n");
  }
}

TEST_F(Provider, AnEmptyListGoesNowhereAndSearchesNothing) {
  startWithFixtures();
  choose(32788);  // 360: a file without entries
  EXPECT_THAT(names(), IsEmpty());
  EXPECT_THAT(urls(), IsEmpty());
  std::vector<std::string> expected = {"hook 10 201 52", "hook 10 202 12", "place tip 0 756 52 12 topmost noactivate",
                                       "shownoactivate tip", "sleep 100"};
  for (const std::string& l : tail()) expected.push_back(l);
  EXPECT_THAT(trace(), ElementsAreArray(expected));

  // The bar has no buttons: moves, clicks and keys find nothing to search with.
  play("wait 6000\n");
  openBar(bar_mode::Closed);
  play("searchbox \"abc\"\n");
  moveOverBar(320, 10);
  clickAt(320, 10);
  clickAt(320, 10, "middle");
  EXPECT_THAT(sim.shell().launches(), IsEmpty());
  EXPECT_EQ(bar().m_nCurButton, 1);
  // Back to a provider with a file: its buttons and start page return.
  choose(32786);
  EXPECT_THAT(lines("navigate "), ElementsAre("navigate \"http://baidu.test/\""));
  EXPECT_THAT(names(), ElementsAre("home", "abcd", "efgh"));
}

TEST_F(Provider, SixSecondsLaterACornerClickEndsTheFreezeAndTheBarGoes) {
  startWithFixtures();
  play("move 500 400\n");
  choose(32786);
  clearTrace();
  play("wait 5999\n");
  // Only the tip's re-placement after the menu click happens meanwhile, and the hook
  // watchdog's looks, which find no input since the last and leave the library alone.
  EXPECT_THAT(trace(), ElementsAre("timer fire frame 1008", "timer kill frame 1008",
                                   "place tip 0 756 52 12 topmost noactivate", "shownoactivate tip",
                                   "timer fire frame 7100", "timer fire frame 7100", "timer fire frame 7100"));
  clearTrace();
  play("wait 1\n");
  std::vector<std::string> actions;
  for (const std::string& l : trace())
    if (l.rfind("event ", 0) != 0 && l.rfind("pass ", 0) != 0 && l.rfind("timer set frame 1008", 0) != 0)
      actions.push_back(l);
  EXPECT_THAT(actions, ElementsAre("timer fire frame 1019", "timer kill frame 1019", "hook 10 209 0",
                                   "cursors standard", "cursor 1 1", "sleep 50", "inject press left 1 1",
                                   "deliver bar press left 1 1", "sleep 50", "inject release left 1 1",
                                   "deliver bar release left 1 1", "sleep 50", "cursor 500 400", "hide bar",
                                   "hook 1050 0 0"));
  EXPECT_EQ(sim.desktop().pointer(), (Point{500, 400}));
  EXPECT_EQ(sim.desktop().shared().freezePointer.get(), 0);
  EXPECT_FALSE(sim.desktop().isShown(barWindow()));
  EXPECT_THAT(sim.desktop().heldButtons(), IsEmpty());
}

TEST_F(Provider, NoPointerMoveGetsThroughForSixSecondsAfterTheLastChoice) {
  startWithFixtures();
  play("move 500 400\n");
  struct Step {
    int wait;           // ms since the step before
    int command;        // a provider chosen, or 0
    int32_t x, y;       // then the user moves the pointer here
    bool passes;
  };
  const Step steps[] = {
      {0, 32787, 600, 400, false},  {1, 0, 601, 401, false},   {2999, 0, 700, 300, false},
      {0, 32786, 10, 760, false},   // a second choice 3 s later starts the six seconds again
      {5999, 0, 800, 500, false},   {1, 0, 801, 501, true},
  };
  for (const Step& s : steps) {
    if (s.wait > 0) play("wait " + std::to_string(s.wait) + "\n");
    if (s.command != 0) choose(s.command);
    clearTrace();
    const Point before = sim.desktop().pointer();
    play("move " + std::to_string(s.x) + " " + std::to_string(s.y) + "\n");
    const std::string move = std::to_string(s.x) + " " + std::to_string(s.y);
    if (s.passes) {
      EXPECT_THAT(lines("pass move"), ElementsAre("pass move " + move));
      EXPECT_EQ(sim.desktop().pointer(), (Point{s.x, s.y}));
    } else {
      EXPECT_THAT(lines("swallow move"), ElementsAre("swallow move " + move)) << move;
      EXPECT_EQ(sim.desktop().pointer(), before) << move;
    }
  }
}

TEST_F(Provider, StartUpAppliesTheSavedProvider) {
  useFixtureFiles();
  sim.registry().preset(ui::RegistryRoot::CurrentUser, SettingsKeyPath, "Option_UrlSite", RegistryValue::ofNumber(1));
  showsCompany(1);
  startProgram();
  play("wait 500\n");
  EXPECT_THAT(lines("navigate "), ElementsAre("navigate \"http://qq.test/?from=GBK\""));
  EXPECT_THAT(placements("tip"), ElementsAre("place tip 0 750 18 18 topmost noactivate"));
  EXPECT_EQ(bar().m_nProvider, 1);
}

TEST_F(Provider, AnUnknownSavedProviderKeepsTheTipSizeItHad) {
  // A saved index outside the table names no size and no file: the tip keeps its 0 x 0,
  // the bar its empty lists, and the browser goes nowhere.
  useFixtureFiles();
  sim.registry().preset(ui::RegistryRoot::CurrentUser, SettingsKeyPath, "Option_UrlSite", RegistryValue::ofNumber(9));
  showsCompany(1);
  startProgram();
  clearTrace();
  play("wait 500\n");
  std::vector<std::string> expected = {"timer fire frame 9999", "timer kill frame 9999", "hook 10 201 0", "hook 10 202 0",
                                       "place tip 0 768 0 0 topmost noactivate", "shownoactivate tip", "sleep 100"};
  for (const std::string& l : tail()) expected.push_back(l);
  EXPECT_THAT(trace(), ElementsAreArray(expected));
  EXPECT_EQ(bar().m_nProvider, 9);
  EXPECT_THAT(names(), IsEmpty());
  // A known provider chosen afterwards sets both.
  play("wait 6000\n");
  choose(32787);
  EXPECT_THAT(lines("hook 10 20"), ElementsAre("hook 10 201 18", "hook 10 202 18", "hook 10 209 1"));
  EXPECT_THAT(names(), ElementsAre("qqhome", "qq1"));
}

}  // namespace
}  // namespace pointseek::sim::testing
