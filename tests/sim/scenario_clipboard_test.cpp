// The clipboard verbs that put several formats at once and show what the clipboard holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/scenario/scenario.h"

namespace pointseek::sim {
namespace {

using Kind = ClipboardPiece::Kind;

// One accepted line and the pieces it must give, in the order written. The texts in pieces are
// UTF-8; image and files carry an empty one, as does html="".
struct Good {
  const char* text;
  std::vector<ClipboardPiece> pieces;
};

TEST(ClipboardFormatsVerb, TakesAnySubsetInTheOrderWritten) {
  const Good cases[] = {
      {"clipboard formats image", {{Kind::Image, ""}}},
      {"clipboard formats text=\"词 a\" html=\"<b>词</b>\" image files",
       {{Kind::Text, "\xE8\xAF\x8D a"}, {Kind::Html, "<b>\xE8\xAF\x8D</b>"}, {Kind::Image, ""}, {Kind::Files, ""}}},
      // Plain words before and between key=value words.
      {"clipboard formats files text=x image html=\"\"",
       {{Kind::Files, ""}, {Kind::Text, "x"}, {Kind::Image, ""}, {Kind::Html, ""}}},
      {"clipboard formats html=plain", {{Kind::Html, "plain"}}},
  };
  for (const Good& c : cases) {
    const Scenario s = parseScenario(c.text);
    // The message after << is evaluated only when the check fails, so s.error is not dereferenced
    // for a text that parsed.
    ASSERT_TRUE(s.ok()) << c.text << ": " << s.error->message;
    ASSERT_EQ(s.steps.size(), 1u);
    // std::get throws if the step holds another type, which ends the test there instead of
    // comparing the wrong fields.
    const auto& step = std::get<step::Clipboard>(s.steps[0].action);
    EXPECT_EQ(step.kind, step::Clipboard::Kind::Formats) << c.text;
    // Has to stop the test on a mismatch, because the loop below indexes step.pieces by the length
    // of c.pieces.
    ASSERT_EQ(step.pieces.size(), c.pieces.size()) << c.text;
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      EXPECT_EQ(step.pieces[i].kind, c.pieces[i].kind) << c.text << " piece " << i;
      EXPECT_EQ(step.pieces[i].text, c.pieces[i].text) << c.text << " piece " << i;
    }
  }
}

TEST(ClipboardFormatsVerb, PeekTakesNothing) {
  const Scenario s = parseScenario("clipboard peek");
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(std::get<step::Clipboard>(s.steps[0].action).kind, step::Clipboard::Kind::Peek);
}

// Every row breaks one rule, and words is a fragment the message must contain. Quoting matters:
// "image" in quotes is refused although image alone is a format, and so is "formats" in quotes.
TEST(ClipboardFormatsVerb, RefusesWhatNoProgramCouldPutThere) {
  const struct {
    const char* text;
    const char* words;
  } cases[] = {
      {"clipboard formats", "at least one"},
      {"clipboard formats text", "text needs its text"},
      {"clipboard formats html", "html needs its text"},
      {"clipboard formats image=1", "image takes no value"},
      {"clipboard formats files=\"a\"", "files takes no value"},
      {"clipboard formats image image", "image given twice"},
      {"clipboard formats text=a text=b", "given twice"},
      {"clipboard formats sound", "expected text=, html=, image or files, got 'sound'"},
      {"clipboard formats \"image\"", "must not be quoted"},
      {"clipboard formats text=\"\xFF\"", "not UTF-8"},
      {"clipboard peek now", "only text takes a text"},
      {"clipboard peek x=1", "unexpected x="},
      {"clipboard image files", "only text takes a text"},
      {"clipboard \"formats\" image", "must not be quoted"},
  };
  // The rows parse independently, so a kind given in one row does not count as a repeat in the
  // next.
  for (const auto& c : cases) {
    const Scenario s = parseScenario(c.text);
    ASSERT_FALSE(s.ok()) << c.text;
    EXPECT_NE(s.error->message.find(c.words), std::string::npos) << c.text << " gave: " << s.error->message;
  }
}

}  // namespace
}  // namespace pointseek::sim
