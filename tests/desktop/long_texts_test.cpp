// Texts of any length are bounded: the clipboard is read no further than the program takes
// (2,048 bytes), a search text is cut to 1,000 bytes, and neither cut splits a character.
#include <gmock/gmock.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/search/search_url.h"
#include "app/ui/bounded_clipboard.h"
#include "sim/desktop/gbk.h"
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

// A clipboard holding one text that notes how much of it was asked for.
class RecordingClipboard final : public TextOnlyClipboard {
 public:
  explicit RecordingClipboard(std::string text) : text_(std::move(text)) {}
  bool hasText() override { return true; }
  bool open(ui::WindowId) override { return true; }
  bool empty() override { return false; }
  std::optional<std::string> text(std::size_t maxBytes) override {
    asked.push_back(maxBytes);
    const std::string t = text_.substr(0, maxBytes);
    return t.substr(0, t.find('\0'));
  }
  void close() override {}
  std::vector<std::size_t> asked;

 private:
  std::string text_;
};

std::string repeat(const std::string& unit, std::size_t times) {
  std::string out;
  out.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += unit;
  return out;
}

const std::string Zhong = "\xD6\xD0";  // 中

struct BoundCase {
  const char* name;
  std::string text;
  std::size_t keptBytes;
};

class BoundedClipboardTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(BoundedClipboardTest, TakesWholeCharactersUpToTheLimit) {
  RecordingClipboard clip(GetParam().text);
  const std::optional<std::string> read = ui::readBoundedText(clip);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size(), GetParam().keptBytes);
  EXPECT_TRUE(GetParam().text.starts_with(*read));
  EXPECT_THAT(clip.asked, ::testing::Each(::testing::Le(ui::ClipboardTextLimit + 1)));
}

INSTANTIATE_TEST_SUITE_P(
    AtTheLimit, BoundedClipboardTest,
    ::testing::Values(
        BoundCase{"ShortWhole", "ab" + Zhong, 4},
        BoundCase{"AsciiAtTheLimit", std::string(2048, 'a'), 2048},
        BoundCase{"AsciiOneOver", std::string(2049, 'a'), 2048},
        BoundCase{"PairEndsAtTheLimit", std::string(2046, 'a') + Zhong + "b", 2048},
        BoundCase{"PairAcrossTheLimit", std::string(2047, 'a') + Zhong, 2047},
        BoundCase{"OnlyPairsEvenLimit", repeat(Zhong, 5000), 2048},
        BoundCase{"OnlyPairsOffByOne", "a" + repeat(Zhong, 5000), 2047},
        // A lone lead byte that ends the text within the limit is kept as it is.
        BoundCase{"LoneLeadEndsTheText", std::string(2047, 'a') + "\xD6", 2048},
        // Trail bytes of 0x81 or more look like leads: the walk from the start decides.
        // 81 81 81 ...: a lead byte at 2,047 is the trail of the pair from 2,046 on.
        BoundCase{"LookalikeTrails", std::string(2201, '\x81'), 2048},
        BoundCase{"ZeroBeforeTheLimit", std::string("ab\0cd", 5) + std::string(3000, 'e'), 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundedClipboard, NoTextStaysNoText) {
  class Empty final : public TextOnlyClipboard {
   public:
    bool hasText() override { return false; }
    bool open(ui::WindowId) override { return true; }
    bool empty() override { return true; }
    std::optional<std::string> text(std::size_t) override { return std::nullopt; }
    void close() override {}
  } clip;
  EXPECT_EQ(ui::readBoundedText(clip), std::nullopt);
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
  // The text of every `clipboard read "TEXT"` line, as GBK bytes.
  std::vector<std::string> reads() {
    std::vector<std::string> out;
    for (std::string l : lines("clipboard read \"")) {
      l = l.substr(16, l.size() - 17);
      out.push_back(sim::utf8ToGbk(l).value_or("not GBK: " + l));
    }
    return out;
  }
  static constexpr std::string_view Prefix = "launch \"https://www.baidu.com/s?ie=utf-8&wd=";
};

TEST_F(LongSelection, TenThousandCharactersSearchTheFirstThousandBytes) {
  // 10,000 characters, 15,000 GBK bytes: "a中" 5,000 times.
  searchWordOfPage(repeat("a中", 5000));
  // The clipboard's first 2,048 bytes end inside a 中: 2,047 are taken ...
  for (const std::string& r : reads()) EXPECT_LE(r.size(), ui::ClipboardTextLimit + 1);
  EXPECT_THAT(lines("browser chrome copy "), ::testing::SizeIs(::testing::Ge(1u)));
  // ... and the search its first 1,000 bytes, 333 times "a中" and an "a".
  EXPECT_EQ(launched(), std::string(Prefix) + repeat("a%E4%B8%AD", 333) + "a\"");
}

TEST_F(LongSelection, AHugeClipboardTextGivesABoundedAddress) {
  // A megabyte of one word, with a 中 across byte 1,000 of the search.
  searchWordOfPage(std::string(999, 'x') + repeat("中", 500'000));
  const std::vector<std::string> r = reads();
  ASSERT_FALSE(r.empty());
  for (const std::string& text : r) EXPECT_LE(text.size(), ui::ClipboardTextLimit + 1);
  EXPECT_EQ(launched(), std::string(Prefix) + std::string(999, 'x') + "\"");
}

}  // namespace
}  // namespace pointseek
