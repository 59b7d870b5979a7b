// The scenario verb `searchbox "TEXT"`: the user has typed TEXT into the bar's search box.
#include <gmock/gmock.h>

#include "resources/resource_ids.h"
#include "sim/desktop/gbk.h"
#include "tests/search_ui/search_ui.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(SearchBoxVerb, TakesOneUnicodeText) {
  struct Case {
    const char* line;
    const char* text;   // UTF-8 text of the step, when the line is taken
    const char* error;  // else the start of the message
  };
  const Case cases[] = {
      {"searchbox \"中文 搜索\"", "中文 搜索", nullptr},
      {"searchbox \"한글 😀\"", "한글 😀", nullptr},
      {"searchbox abc", "abc", nullptr},
      {"searchbox \"\"", "", nullptr},
      {"searchbox \"say \\\"hi\\\"\"", "say \"hi\"", nullptr},
      {"searchbox", nullptr, "searchbox: expected 1 arguments, got 0"},
      {"searchbox a b", nullptr, "searchbox: expected 1 arguments, got 2"},
      {"searchbox text=a", nullptr, "searchbox:"},
      {"searchbox \"\xFF\"", nullptr, "searchbox: text is not UTF-8 text"},
  };
  for (const Case& c : cases) {
    const Scenario s = parseScenario(c.line);
    if (c.error == nullptr) {
      ASSERT_TRUE(s.ok()) << c.line << ": " << s.error->message;
      ASSERT_EQ(s.steps.size(), 1u) << c.line;
      const auto* step = std::get_if<step::SearchBox>(&s.steps[0].action);
      ASSERT_NE(step, nullptr) << c.line;
      EXPECT_EQ(step->text, c.text) << c.line;
    } else {
      ASSERT_FALSE(s.ok()) << c.line;
      EXPECT_EQ(s.error->line, 1) << c.line;
      EXPECT_EQ(s.error->message.rfind(c.error, 0), 0u) << c.line << ": " << s.error->message;
    }
  }
}

class SearchBoxTyping : public SearchUi {};

TEST_F(SearchBoxTyping, PutsTheTextInTheBarsBoxInPlaceOfWhatItHeld) {
  startAndSettle();
  // Two steps run in one play, so a box that appended would hold both texts and fail the checks
  // below.
  play("searchbox \"旧的\"\nsearchbox \"中文\"\n");
  EXPECT_EQ(boxText(), "\xD6\xD0\xCE\xC4");
  EXPECT_EQ(sim.desktop().title(searchBox()), "\xD6\xD0\xCE\xC4");
  EXPECT_THAT(trace(), IsEmpty()) << "typing is not traced";
  // The bar reads it like typed text.
  onProgram([this] { bar().updateData(true); });
  EXPECT_EQ(bar().m_strSearchText, "\xD6\xD0\xCE\xC4");
  // An empty text is a real step that clears the box, not one to be skipped.
  play("searchbox \"\"\n");
  EXPECT_EQ(boxText(), "");
}

TEST_F(SearchBoxTyping, FindsTheBoxWhenAScenarioWindowHoldsItsLabel) {
  // The scenario's window is created first and takes the plain label, which leaves "searchbox-2"
  // for the program's own box.
  startAndSettle("window searchbox Edit rect=0,0,10,10\n");
  ASSERT_EQ(sim.desktop().window("searchbox-2"), bar().control(res::SearchBox));
  play("searchbox \"abc\"\n");
  EXPECT_EQ(sim.program()->windows().controlText(sim.desktop().window("searchbox-2")), "abc");
  EXPECT_EQ(sim.desktop().title(sim.desktop().window("searchbox")), "") << "the scenario's window is not the box";
}

// Nothing is started here, so the step finds no program. It must end as one remark in the trace.
TEST_F(SearchBoxTyping, WithoutTheProgramLeavesARemark) {
  play("searchbox \"abc\"\n");
  EXPECT_THAT(trace(), ElementsAre("# no search box to type into"));
}

// A bar of its own that writes down the notifications its dialog receives.
class NotifiedBar : public ui::Dialog {
 public:
  explicit NotifiedBar(ui::WindowSystem& ws) : Dialog(ws, res::BarDialog, "bar") {}
  std::vector<std::intptr_t> commands;  // wParam of each wm::Command

 protected:
  // The command is noted before the base class handles it, and the base's answer is returned
  // unchanged, so recording does not alter how the dialog behaves.
  bool onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam, std::intptr_t& result) override {
    if (message == ui::wm::Command) commands.push_back(wParam);
    return Dialog::onMessage(message, wParam, lParam, result);
  }
};

TEST(SearchBoxNotification, TellsTheBarItsBoxChanged) {
  Simulation sim;
  // The filter and the bar live on this function's stack. The pointer fetched below is valid only
  // while the message loop is still running.
  sim.start([](ui::Platform& p) {
    struct PassAll : ui::MessageFilter {
      bool preTranslate(const ui::Message&) override { return false; }
    } filter;
    NotifiedBar bar(p.windows);
    bar.create(0);
    return p.windows.runMessageLoop(filter);
  });
  const Scenario s = parseScenario("searchbox \"x\"\n");
  replay(sim, s.steps);
  auto* bar = dynamic_cast<NotifiedBar*>(sim.program()->object("bar"));
  ASSERT_NE(bar, nullptr);
  constexpr std::intptr_t EditChange = 5;  // CBN_EDITCHANGE from control 1001
  // A command's wParam carries the notification code in its high word and the control id in its
  // low word: 5 << 16 is 327680, plus 1001 gives 328681. ElementsAre also demands that it arrives
  // exactly once.
  EXPECT_THAT(bar->commands, ElementsAre((EditChange << 16) | res::SearchBox));
  EXPECT_EQ(sim.program()->windows().controlText(sim.desktop().window("searchbox")), "x");
}

}  // namespace
}  // namespace pointseek::sim::testing
