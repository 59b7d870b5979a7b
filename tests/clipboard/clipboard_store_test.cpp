// The simulated clipboard as other programs leave it: the formats they set, what the system
// derives from them, the sequence number, and what a scenario's peek shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sim/host/sim_clipboard.h"
#include "sim/desktop/gbk.h"

namespace pointseek::sim {
namespace {

using ::testing::ElementsAre;
using Piece = ClipboardPiece;
namespace cf = ui::clipformat;

class SimClipboardFormats : public ::testing::Test {
 protected:
  std::vector<std::string> trace;
  SimClipboard clip{[this](std::string l) { trace.push_back(std::move(l)); }};

  std::string peek() {
    clip.peek();
    return trace.back();
  }
};

TEST_F(SimClipboardFormats, TextIsUnicodeWithTheAnsiTextAndLocaleDerived) {
  clip.putText("词a");
  ASSERT_TRUE(clip.open(1));
  EXPECT_THAT(clip.formats(), ElementsAre(cf::UnicodeText, cf::Locale, cf::Text, cf::OemText));
  EXPECT_EQ(clip.data(cf::UnicodeText), std::string("\xCD\x8B" "a\0\0\0", 6));
  EXPECT_EQ(clip.data(cf::Text), "\xB4\xCA" "a" + std::string(1, '\0'));
  EXPECT_EQ(clip.data(cf::Locale), std::string("\x04\x08\0\0", 4));
  EXPECT_EQ(clip.textBytes(), "\xB4\xCA" "a");
  clip.close();
}

TEST_F(SimClipboardFormats, UnicodeTextPutBackGivesTheAnsiTextAgain) {
  ASSERT_TRUE(clip.open(1));
  clip.empty();
  clip.setData(cf::UnicodeText, std::string("\xCD\x8B" "a\0\0\0", 6));
  EXPECT_EQ(clip.textBytes(), "\xB4\xCA" "a");
  // A character the ANSI code page lacks comes out as "?", as the platform's conversion does.
  clip.setData(cf::UnicodeText, std::string("\x3D\xD8\x00\xDE" "b\0\0\0", 8));
  EXPECT_EQ(clip.textBytes(), "?b");
  clip.close();
}

// The system derives the ANSI text in its own code page: the program, which reads the
// Unicode text, sees the same under each.
TEST_F(SimClipboardFormats, TheAnsiTextIsDerivedInTheSystemsCodePage) {
  const struct {
    uint32_t codePage;
    std::string ansi;
  } cases[] = {
      {936, "\xD6\xD0?\xA8\xA6"},          // 中, 한 lacking, é
      {1252, "??\xE9"},
      {65001, "中한é"},
  };
  for (const auto& c : cases) {
    clip.setAnsiCodePage(c.codePage);
    clip.putText("中한é");
    EXPECT_EQ(clip.textBytes(), c.ansi) << c.codePage;
    ASSERT_TRUE(clip.open(1));
    EXPECT_EQ(clip.unicodeText(64), u"中한é") << c.codePage;
    clip.close();
  }
  // And the other way round: an ANSI text a program sets is read in the code page.
  clip.setAnsiCodePage(1252);
  ASSERT_TRUE(clip.open(1));
  clip.empty();
  clip.setData(cf::Text, std::string("\xE9\0", 2));
  EXPECT_EQ(clip.unicodeText(64), u"é");
  clip.close();
}

TEST_F(SimClipboardFormats, EveryChangeMovesTheSequenceNumberOn) {
  uint32_t last = clip.sequenceNumber();
  const auto moved = [&] {
    const uint32_t now = clip.sequenceNumber();
    const bool m = now != last;
    last = now;
    return m;
  };
  clip.putText("a");
  EXPECT_TRUE(moved());
  clip.putImage();
  EXPECT_TRUE(moved());
  ASSERT_TRUE(clip.open(1));
  EXPECT_FALSE(moved()) << "opening changes nothing";
  clip.empty();
  EXPECT_TRUE(moved());
  clip.setData(cf::Dib, "bits");
  EXPECT_TRUE(moved());
  (void)clip.unicodeText(SIZE_MAX);
  (void)clip.data(cf::Dib);
  EXPECT_FALSE(moved()) << "reading changes nothing";
  clip.close();
  EXPECT_TRUE(clip.tryPutCopy("x"));
  EXPECT_TRUE(moved());
}

TEST_F(SimClipboardFormats, NamedFormatsAreTheSameForEveryNameCase) {
  const ui::ClipboardFormat html = clip.registerFormat("HTML Format");
  EXPECT_GE(html, cf::RegisteredFirst);
  EXPECT_EQ(clip.registerFormat("html format"), html);
  EXPECT_NE(clip.registerFormat("Rich Text Format"), html);
  EXPECT_EQ(clip.registerFormat(""), 0u);
  EXPECT_EQ(clip.store().formatName(html), "HTML Format");
}

TEST_F(SimClipboardFormats, TheFormatsWorkOnlyWhileTheClipboardIsOpen) {
  clip.putText("abc");
  EXPECT_TRUE(clip.formats().empty());
  EXPECT_FALSE(clip.dataSize(cf::UnicodeText));
  EXPECT_FALSE(clip.data(cf::UnicodeText));
  EXPECT_FALSE(clip.setData(cf::Dib, "bits"));
  EXPECT_EQ(peek(), "clipboard holds text \"abc\"");
}

TEST_F(SimClipboardFormats, ABrowsersCopyIsTextAndHtmlWithItsOffsets) {
  ASSERT_TRUE(clip.tryPutCopy("a<词>"));
  ASSERT_TRUE(clip.open(1));
  const std::string html = *clip.data(clip.registerFormat("HTML Format"));
  clip.close();
  const auto offset = [&](const std::string& name) {
    const std::size_t at = html.find(name + ":");
    return at == std::string::npos ? std::string::npos : std::stoul(html.substr(at + name.size() + 1, 10));
  };
  const std::size_t start = offset("StartFragment"), end = offset("EndFragment");
  ASSERT_LT(start, end);
  EXPECT_EQ(html.substr(start, end - start), "a&lt;词&gt;");
  EXPECT_EQ(html.substr(offset("StartHTML"), 6), "<html>");
  EXPECT_EQ(offset("EndHTML"), html.size());
  EXPECT_EQ(peek(), "clipboard holds text \"a<词>\" html");
}

TEST_F(SimClipboardFormats, PeekNamesTheFormatsTextFirst) {
  const struct {
    std::vector<Piece> pieces;
    const char* line;
  } cases[] = {
      {{}, "clipboard holds nothing"},
      {{{Piece::Kind::Files, ""}, {Piece::Kind::Image, ""}}, "clipboard holds image files"},
      {{{Piece::Kind::Html, "<b>b</b>"}, {Piece::Kind::Text, "t"}}, "clipboard holds text \"t\" html"},
      {{{Piece::Kind::Image, ""}, {Piece::Kind::Html, "x"}}, "clipboard holds html image"},
  };
  for (const auto& c : cases) {
    clip.putFormats(c.pieces);
    EXPECT_EQ(peek(), c.line);
  }
  clip.putFormats({});
  clip.putData(cf::PrivateFirst, std::string("p"));
  EXPECT_EQ(peek(), "clipboard holds nothing") << "formats without a name in the verb are not shown";
}

}  // namespace
}  // namespace pointseek::sim
