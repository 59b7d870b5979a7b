#include "sim/desktop/gbk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pointseek::sim {
namespace {

struct Pair {
  const char* utf8;
  std::string gbk;
};

TEST(Gbk, ConvertsBothWays) {
  const Pair cases[] = {
      {"", ""},
      {"Chrome_WidgetWin_1", "Chrome_WidgetWin_1"},
      {"中文", "\xD6\xD0\xCE\xC4"},
      {"新标签页 - Chrome", "\xD0\xC2\xB1\xEA\xC7\xA9\xD2\xB3 - Chrome"},
  };
  for (const Pair& c : cases) {
    EXPECT_EQ(utf8ToGbk(c.utf8), std::optional<std::string>(c.gbk)) << c.utf8;
    EXPECT_EQ(gbkToUtf8(c.gbk), std::optional<std::string>(c.utf8)) << c.utf8;
  }
}

TEST(Gbk, RefusesWhatItCannotConvert) {
  EXPECT_EQ(utf8ToGbk("\xE4\xB8"), std::nullopt) << "truncated UTF-8 sequence";
  // The good letters on either side do not help: one bad byte refuses the whole text.
  EXPECT_EQ(utf8ToGbk("a\xFFz"), std::nullopt) << "byte that is never UTF-8";
  EXPECT_EQ(utf8ToGbk("\xF0\x9F\x98\x80"), std::nullopt) << "a character GBK lacks";
  EXPECT_EQ(gbkToUtf8("\xD6"), std::nullopt) << "lead byte without its trail";
  EXPECT_EQ(gbkToUtf8("\xFF\xFF"), std::nullopt) << "bytes outside GBK";
}

TEST(Gbk, ConvertsLongTextWhole) {
  // Longer than the converter's working buffer, so the output is assembled in pieces.
  std::string utf8, gbk;
  // Each round adds four bytes of UTF-8 but three of GBK, 2000 and 1500 in all.
  for (int i = 0; i < 500; ++i) {
    utf8 += "中a";
    // The literal is split because a hex escape would otherwise take the a as another digit.
    gbk += "\xD6\xD0" "a";
  }
  EXPECT_EQ(utf8ToGbk(utf8), std::optional<std::string>(gbk));
  EXPECT_EQ(gbkToUtf8(gbk), std::optional<std::string>(utf8));
}

}  // namespace
}  // namespace pointseek::sim
