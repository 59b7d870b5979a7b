#include "sim/scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace pointseek::sim {
namespace {

// The one step of a text that must parse.
template <typename T>
T only(std::string_view text) {
  const Scenario s = parseScenario(text);
  EXPECT_TRUE(s.ok()) << text << ": " << (s.error ? s.error->message : "");
  EXPECT_EQ(s.steps.size(), 1u) << text;
  if (s.steps.empty() || !std::holds_alternative<T>(s.steps.back().action)) {
    ADD_FAILURE() << text << ": not the expected step";
    return T{};
  }
  return std::get<T>(s.steps.back().action);
}

TEST(ScenarioParser, ReadsNumbersOfEveryVerb) {
  EXPECT_EQ(only<step::Screen>("screen 800 600").width, 800);
  EXPECT_EQ(only<step::Screen>("screen 800 600").height, 600);
  const auto cmd = only<step::Command>("command 1000 103 -7");
  EXPECT_EQ(cmd.type, 1000);
  EXPECT_EQ(cmd.a, 103);
  EXPECT_EQ(cmd.b, -7);
  const auto bare = only<step::Command>("command 1");
  EXPECT_EQ(bare.a, 0);
  EXPECT_EQ(bare.b, 0);
  const auto opt = only<step::Command>("option 304 1");
  EXPECT_EQ(opt.type, 10);
  EXPECT_EQ(opt.a, 304);
  EXPECT_EQ(opt.b, 1);
  EXPECT_EQ(only<step::Move>("move -5 32767").x, -5);
  EXPECT_EQ(only<step::Move>("move -5 32767").y, 32767);
  EXPECT_EQ(only<step::Wheel>("wheel -32768").delta, -32768);
  EXPECT_EQ(only<step::Wait>("wait 2147483647").ms, 2147483647);
}

TEST(ScenarioParser, ReadsButtonsKeysAndMessages) {
  EXPECT_EQ(only<step::Button>("press middle").button, MouseButton::Middle);
  EXPECT_FALSE(only<step::Button>("press middle").up);
  EXPECT_EQ(only<step::Button>("release right").button, MouseButton::Right);
  EXPECT_TRUE(only<step::Button>("release right").up);
  const auto k = only<step::Key>("key 37 up sys");
  EXPECT_EQ(k.vk, 37u);
  EXPECT_TRUE(k.up);
  EXPECT_TRUE(k.sys);
  EXPECT_FALSE(only<step::Key>("key 13 down").sys);

  const Scenario s = parseScenario(
      "window v x\nretrieve v lbuttondown 1 2\nretrieve v lbuttonup 3 4\n"
      "retrieve v lbuttondblclk -1 -2\n");
  ASSERT_TRUE(s.ok());
  ASSERT_EQ(s.steps.size(), 4u);
  const uint32_t messages[] = {513, 514, 515};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(std::get<step::Retrieve>(s.steps[i + 1].action).message, messages[i]);
  EXPECT_EQ(std::get<step::Retrieve>(s.steps[3].action).x, -1);
}

TEST(ScenarioParser, ReadsWindowsWithQuotedTextInGbk) {
  const Scenario s = parseScenario(
      "window ie IEFrame title=\"中文 # not a comment\" rect=0,0,800,600\n"
      "window view \"Internet Explorer_Server\" parent=ie rect=-10,60,800,600 # a comment\n"
      "window q \"say \\\"hi\\\" \\\\\" title=plain\n");
  ASSERT_TRUE(s.ok()) << s.error->message;
  ASSERT_EQ(s.steps.size(), 3u);
  const auto& ie = std::get<step::Window>(s.steps[0].action);
  EXPECT_EQ(ie.label, "ie");
  EXPECT_EQ(ie.className, "IEFrame");
  EXPECT_EQ(ie.title, "\xD6\xD0\xCE\xC4 # not a comment");
  EXPECT_EQ(ie.parent, "");
  EXPECT_EQ(ie.rect, (Rect{0, 0, 800, 600}));
  const auto& view = std::get<step::Window>(s.steps[1].action);
  EXPECT_EQ(view.className, "Internet Explorer_Server");
  EXPECT_EQ(view.parent, "ie");
  EXPECT_EQ(view.rect, (Rect{-10, 60, 800, 600}));
  const auto& q = std::get<step::Window>(s.steps[2].action);
  EXPECT_EQ(q.className, "say \"hi\" \\");
  EXPECT_EQ(q.title, "plain");
  EXPECT_FALSE(q.rect.has_value());
}

TEST(ScenarioParser, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  const Scenario s = parseScenario("# heading\r\n\r\n   \t\nmove 1 2   # there\r\n\nwait 5");
  ASSERT_TRUE(s.ok()) << s.error->message;
  ASSERT_EQ(s.steps.size(), 2u);
  EXPECT_EQ(s.steps[0].line, 4);
  EXPECT_EQ(s.steps[1].line, 6);
}

struct Bad {
  const char* text;
  int line;
  const char* words;  // part of the message
};

TEST(ScenarioParser, NamesTheLineOfEveryMalformedInput) {
  const Bad cases[] = {
      {"jump 1 2", 1, "unknown verb"},
      {"move 1\n", 1, "expected 2 arguments"},
      {"wait 1\nmove 1 2 3", 2, "expected 2 arguments"},
      {"move 1 x", 1, "decimal number"},
      {"move 1 +2", 1, "decimal number"},
      {"move 1 -", 1, "decimal number"},
      {"move 1 2.5", 1, "decimal number"},
      {"move 1 \"2\"", 1, "must not be quoted"},
      {"move 1 99999999999999999999", 1, "out of range"},
      {"move 40000 1", 1, "out of range"},
      {"wheel 32768", 1, "out of range"},
      {"wait -1", 1, "out of range"},
      {"screen 0 600", 1, "out of range"},
      {"key 256 down", 1, "out of range"},
      {"key 13 pressed", 1, "down or up"},
      {"key 13 down alt", 1, "sys"},
      {"press thumb", 1, "left, right or middle"},
      {"command", 1, "expected 1 to 3"},
      {"command 1 2 3 4", 1, "expected 1 to 3"},
      {"option 304 1 x=2", 1, "unexpected x="},
      {"window", 1, "expected 2 arguments"},
      {"window 1st x", 1, "label must start"},
      {"window main x", 1, "taken"},
      {"window a x\nwindow a y", 2, "taken"},
      {"window a x parent=b", 1, "no window labelled 'b'"},
      {"window a x colour=red", 1, "unknown option colour="},
      {"window a x title=t title=u", 1, "given twice"},
      {"window a x title=t extra", 1, "plain word after"},
      {"window a x rect=1,2,3", 1, "L,T,R,B"},
      {"window a x rect=1,2,3,4,5", 1, "L,T,R,B"},
      {"window a x rect=5,0,1,1", 1, "L <= R"},
      {"window a x rect=\"1,2,3,4\"", 1, "must not be quoted"},
      {"window a x title=\"\xFF\"", 1, "UTF-8"},
      {"window a x title=\"\xF0\x9F\x98\x80\"", 1, "GBK"},
      {"foreground nobody", 1, "no window labelled"},
      {"retrieve main lbuttonmash 1 2", 1, "lbuttondown"},
      {"retrieve ghost lbuttonup 1 2", 1, "no window labelled"},
      {"window a \"open", 1, "unterminated quote"},
      {"window a ab\"c", 1, "quote inside a word"},
      {"window a \"ab\"c", 1, "after a closing quote"},
      {"window a \"a\\n\"", 1, "unknown escape"},
      {"move 1\x01 2", 1, "control character"},
      {"\"move\" 1 2", 1, "start with a verb"},
      {"x=1", 1, "start with a verb"},
  };
  for (const Bad& c : cases) {
    const Scenario s = parseScenario(c.text);
    ASSERT_FALSE(s.ok()) << c.text;
    EXPECT_EQ(s.error->line, c.line) << c.text;
    EXPECT_NE(s.error->message.find(c.words), std::string::npos)
        << c.text << " gave: " << s.error->message;
  }
}

TEST(ScenarioParser, KeepsTheStepsBeforeTheMalformedLine) {
  const Scenario s = parseScenario("move 1 2\nwait 3\nbogus\nmove 4 5\n");
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error->line, 3);
  ASSERT_EQ(s.steps.size(), 2u);
  EXPECT_EQ(s.steps[1].line, 2);
}

TEST(ScenarioParser, KnowsEveryVerbInItsTable) {
  // A verb in the table with no arguments is refused for its arguments, never as unknown.
  for (const std::string_view verb : scenarioVerbs()) {
    const Scenario s = parseScenario(std::string(verb));
    ASSERT_FALSE(s.ok()) << verb;
    EXPECT_EQ(s.error->message.find("unknown verb"), std::string::npos) << verb;
    EXPECT_EQ(s.error->message.rfind(std::string(verb) + ":", 0), 0u) << s.error->message;
  }
}

TEST(ScenarioParser, SurvivesArbitraryBytes) {
  // Every byte value in every position of a short line: no crash, and an error has a line.
  std::string text = "window a \"x\" title=\"y\" rect=1,2,3,4";
  for (size_t i = 0; i < text.size(); ++i) {
    for (int b = 0; b < 256; ++b) {
      std::string t = text;
      t[i] = static_cast<char>(b);
      const Scenario s = parseScenario(t);
      if (!s.ok()) {
        EXPECT_GE(s.error->line, 1) << t;
      }
    }
  }
}

}  // namespace
}  // namespace pointseek::sim
