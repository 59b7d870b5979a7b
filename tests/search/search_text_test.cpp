// Texts whose characters GBK cannot all hold: their GBK form ("?" for each lost character)
// with the original beside it, cut and trimmed alike, and searched with the original only
// by a UTF-8 template.
#include "app/ui/search_text.h"

#include <gtest/gtest.h>

#include "app/search/search_url.h"
#include "sim/host/iconv_code_page.h"
#include "tests/search/gbk_text.h"

namespace pointseek::ui {
namespace {

using pointseek::testing::gbk;

struct FromCase {
  const char* name;
  std::u16string wide;
  std::string gbkAsUtf8;               // the expected GBK form, written in UTF-8
  std::optional<std::string> original;  // the expected original
  std::size_t maxBytes = std::string::npos;
};

class SearchTextFromUtf16 : public ::testing::TestWithParam<FromCase> {};

TEST_P(SearchTextFromUtf16, GivesTheGbkFormAndKeepsTheOriginalOnlyWhenSomethingIsLost) {
  sim::IconvCodePage codePage;
  const SearchText t = searchTextFromUtf16(codePage, GetParam().wide, GetParam().maxBytes);
  EXPECT_EQ(t.gbk, gbk(GetParam().gbkAsUtf8));
  EXPECT_EQ(t.utf8, GetParam().original);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTextFromUtf16,
    ::testing::Values(
        FromCase{"GbkOnly", u"中文 abc", "中文 abc", std::nullopt},
        FromCase{"Empty", u"", "", std::nullopt},
        FromCase{"KoreanAndEmoji", u"한국어 검색 😀 日本", "??? ?? ? 日本", "한국어 검색 😀 日本"},
        // A pair of surrogates is one character: one "?", not two.
        FromCase{"EmojiIsOneCharacter", u"😀😀", "??", "😀😀"},
        FromCase{"UnpairedSurrogate", std::u16string(u"a\xD800" "b", 3), "a?b", "a\xEF\xBF\xBD" "b"},
        FromCase{"RealQuestionMarkIsNoLoss", u"a?", "a?", std::nullopt},
        // The cut falls before a character that does not fit whole, the original with it.
        FromCase{"CutBeforeAPair", u"ab中", "ab", std::nullopt, 3},
        FromCase{"CutKeepsTheOriginalsCharacters", u"한a中", "?a", "한a", 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct TrimCase {
  const char* name;
  std::string utf8;
  std::size_t maxBytes;
  std::string gbkAsUtf8;
  std::optional<std::string> original;
};

class TrimmedAndCut : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimmedAndCut, TheOriginalLosesTheSameCharacters) {
  sim::IconvCodePage codePage;
  const SearchText t = trimmedAndCut(searchTextFromUtf8(codePage, GetParam().utf8), GetParam().maxBytes);
  EXPECT_EQ(t.gbk, gbk(GetParam().gbkAsUtf8));
  EXPECT_EQ(t.utf8, GetParam().original);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimmedAndCut,
    ::testing::Values(
        // The ideographic space (A1 A1 in GBK) is white space in both forms.
        TrimCase{"TrimsBothEnds", " \t　한 中\r\n", 100, "? 中", "한 中"},
        TrimCase{"CutsAtTheSameCharacter", "😀中中", 4, "?中", "😀中"},
        TrimCase{"AllWhiteSpace", "  　 ", 100, "", std::nullopt},
        TrimCase{"NothingLost", " 中 ", 100, "中", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchTextFromUtf8, InvalidBytesAreLostCharacters) {
  sim::IconvCodePage codePage;
  const SearchText t = searchTextFromUtf8(codePage, "a\xFF" "\xE4\xB8" "b");
  // One each: FF, and E4 and B8 of a sequence cut short.
  EXPECT_EQ(t.gbk, "a???b");
  EXPECT_EQ(t.utf8, "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b");
}

struct MarkerCase {
  const char* name;
  std::string tmpl;
  std::string url;
};

class OriginalBySearch : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(OriginalBySearch, OnlyUtf8SearchesTheOriginalCharacters) {
  sim::IconvCodePage codePage;
  const SearchText text = searchTextFromUtf16(codePage, u" 한국어 검색 😀 日本&x ");
  EXPECT_EQ(search::buildSearchUrl(codePage, GetParam().tmpl, text), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, OriginalBySearch,
    ::testing::Values(
        MarkerCase{"Utf8", "http://e/s?wd=UTF8&y=1",
                   "http://e/s?wd=%ED%95%9C%EA%B5%AD%EC%96%B4%20%EA%B2%80%EC%83%89%20%F0%9F%98%80"
                   "%20%E6%97%A5%E6%9C%AC%26x&y=1"},
        MarkerCase{"Gb2312", "http://e/s?wd=GB2312", "http://e/s?wd=???%20??%20?%20%C8%D5%B1%BE%26x"},
        MarkerCase{"Gbk", "http://e/s?wd=GBK", "http://e/s?wd=???%20??%20?%20" + gbk("日本") + "%26x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OriginalBySearch, TheOriginalIsCutWithTheSearchText) {
  sim::IconvCodePage codePage;
  // 999 ASCII bytes, then a lost character (the 1,000th byte), then one past the cut.
  const std::u16string wide = std::u16string(999, u'a') + u"한글";
  const SearchText text = searchTextFromUtf16(codePage, wide);
  EXPECT_EQ(search::buildSearchUrl(codePage, "http://e/?q=UTF8", text),
            "http://e/?q=" + std::string(999, 'a') + "%ED%95%9C");
}

}  // namespace
}  // namespace pointseek::ui
