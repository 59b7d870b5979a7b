// Texts of any length are bounded: the clipboard is read no further than the program takes
// (2,048 bytes), a search text is cut to 1,000 bytes, and neither cut splits a character.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/search/search_url.h"
#include "app/ui/bounded_clipboard.h"
#include "sim/desktop/gbk.h"
#include "sim/host/iconv_code_page.h"
#include "tests/shell/tray_program.h"

namespace pointseek {
namespace {

// A clipboard that offers only text: the format operations find nothing.
class TextOnlyClipboard : public ui::Clipboard {
 public:
  uint32_t sequenceNumber() override { return 0; }
  ui::ClipboardFormat registerFormat(std::string_view) override { return 0; }
  std::vector<ui::ClipboardFormat> formats() override { return {}; }
  std::optional<std::size_t> dataSize(ui::ClipboardFormat) override { return std::nullopt; }
  std::optional<std::string> data(ui::ClipboardFormat) override { return std::nullopt; }
  bool setData(ui::ClipboardFormat, std::string_view) override { return false; }
};

// A clipboard holding one Unicode text that notes how much of it was asked for.
class RecordingClipboard final : public TextOnlyClipboard {
 public:
  explicit RecordingClipboard(std::u16string text) : text_(std::move(text)) {}
  bool hasText() override { return true; }
  bool open(ui::WindowId) override { return true; }
  bool empty() override { return false; }
  std::optional<std::u16string> unicodeText(std::size_t maxUnits) override {
    asked.push_back(maxUnits);
    const std::u16string t = text_.substr(0, maxUnits);
    return t.substr(0, t.find(u'\0'));
  }
  void close() override {}
  std::vector<std::size_t> asked;

 private:
  std::u16string text_;
};

template <typename Text>
Text repeat(const Text& unit, std::size_t times) {
  Text out;
  out.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += unit;
  return out;
}

std::u16string as(std::size_t n, char16_t c) { return std::u16string(n, c); }

const std::u16string Zhong = u"中";     // two GBK bytes
const std::u16string Smile = u"\U0001F600";  // two units, no GBK form: one "?"

struct BoundCase {
  const char* name;
  std::u16string text;
  std::size_t keptBytes;
  bool lost = false;  // the GBK form lost characters, the original comes with it
};

class BoundedClipboardTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(BoundedClipboardTest, TakesWholeCharactersUpToTheLimit) {
  sim::IconvCodePage codePage;
  RecordingClipboard clip(GetParam().text);
  const std::optional<ui::SearchText> read = ui::readBoundedText(clip, codePage);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->gbk.size(), GetParam().keptBytes);
  const ui::SearchText whole = ui::searchTextFromUtf16(codePage, GetParam().text);
  EXPECT_TRUE(whole.gbk.starts_with(read->gbk));
  EXPECT_EQ(read->utf8.has_value(), GetParam().lost);
  if (read->utf8) {
    EXPECT_TRUE(whole.utf8->starts_with(*read->utf8));
  }
  EXPECT_THAT(clip.asked, ::testing::Each(::testing::Le(2 * ui::ClipboardTextLimit + 2)));
  // Twice as far only where pairs of units left the GBK form short of the bound.
  if (GetParam().text.size() > ui::ClipboardTextLimit && !GetParam().lost) {
    EXPECT_THAT(clip.asked, ::testing::ElementsAre(ui::ClipboardTextLimit + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    AtTheLimit, BoundedClipboardTest,
    ::testing::Values(
        BoundCase{"ShortWhole", u"ab" + Zhong, 4},
        BoundCase{"AsciiAtTheLimit", as(2048, u'a'), 2048},
        BoundCase{"AsciiOneOver", as(2049, u'a'), 2048},
        BoundCase{"PairEndsAtTheLimit", as(2046, u'a') + Zhong + u"b", 2048},
        BoundCase{"PairAcrossTheLimit", as(2047, u'a') + Zhong, 2047},
        BoundCase{"OnlyPairsEvenLimit", repeat(Zhong, 5000), 2048},
        BoundCase{"OnlyPairsOffByOne", u"a" + repeat(Zhong, 5000), 2047},
        // A character GBK lacks is one "?" byte, however many units it takes.
        BoundCase{"LostCharacterAtTheLimit", as(2047, u'a') + Smile + u"b", 2048, true},
        BoundCase{"OnlyLostCharacters", repeat(Smile, 5000), 2048, true},
        BoundCase{"ZeroBeforeTheLimit", std::u16string(u"ab\0cd", 5) + as(3000, u'e'), 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundedClipboard, NoTextStaysNoText) {
  class Empty final : public TextOnlyClipboard {
   public:
    bool hasText() override { return false; }
    bool open(ui::WindowId) override { return true; }
    bool empty() override { return true; }
    std::optional<std::u16string> unicodeText(std::size_t) override { return std::nullopt; }
    void close() override {}
  } clip;
  sim::IconvCodePage codePage;
  EXPECT_EQ(ui::readBoundedText(clip, codePage), std::nullopt);
}

// ---- on the simulated desktop: a right double click copies one long word of the page

class LongSelection : public sim::testing::TrayProgram {
 protected:
  // The page shows WORD (UTF-8) from its left edge; a right double click over its first
  // character selects all of it, copies it and searches it with 网页 (UTF-8).
  void searchWordOfPage(const std::string& word) {
    play("window taskbar Shell_TrayWnd rect=0,738,1024,768\n"
         "browser chrome chrome address=\"http://start.test/\"\n"
         "pagetext chrome \"" + word + "\"\n"
         "start\nwait 500\nwait 6000\n"
         "move 5 200\npress right\nrelease right\nwait 100\npress right\nrelease right\n"
         "wait 400\n");
  }
  std::string launched() {
    const std::vector<std::string> l = lines("launch ");
    return l.size() == 1 ? l[0] : "launches: " + std::to_string(l.size());
  }
  // How many characters every `clipboard read "TEXT"` line read (the texts here are ASCII
  // and Chinese).
  std::vector<std::size_t> reads() {
    std::vector<std::size_t> out;
    for (std::string l : lines("clipboard read \"")) {
      l = l.substr(16, l.size() - 17);
      out.push_back(static_cast<std::size_t>(std::count_if(l.begin(), l.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      })));
    }
    return out;
  }
  static constexpr std::string_view Prefix = "launch \"https://www.baidu.com/s?ie=utf-8&wd=";
};

TEST_F(LongSelection, TenThousandCharactersSearchTheFirstThousandBytes) {
  // 10,000 characters, 15,000 GBK bytes: "a中" 5,000 times.
  searchWordOfPage(repeat(std::string("a中"), 5000));
  // The clipboard is read no further than 2,049 characters; its first 2,048 GBK bytes end
  // inside a 中: 2,047 are taken ...
  for (const std::size_t r : reads()) EXPECT_LE(r, ui::ClipboardTextLimit + 1);
  EXPECT_THAT(lines("browser chrome copy "), ::testing::SizeIs(::testing::Ge(1u)));
  // ... and the search its first 1,000 bytes, 333 times "a中" and an "a".
  EXPECT_EQ(launched(), std::string(Prefix) + repeat(std::string("a%E4%B8%AD"), 333) + "a\"");
}

TEST_F(LongSelection, AHugeClipboardTextGivesABoundedAddress) {
  // A megabyte of one word, with a 中 across byte 1,000 of the search.
  searchWordOfPage(std::string(999, 'x') + repeat(std::string("中"), 500'000));
  const std::vector<std::size_t> r = reads();
  ASSERT_FALSE(r.empty());
  for (const std::size_t characters : r) EXPECT_LE(characters, ui::ClipboardTextLimit + 1);
  EXPECT_EQ(launched(), std::string(Prefix) + std::string(999, 'x') + "\"");
}

}  // namespace
}  // namespace pointseek
