#include <gtest/gtest.h>

#include <optional>

#include "app/search/search_nav_state.h"
#include "sim/host/directory_files.h"
#include "sim/host/fixed_process_info.h"
#include "sim/host/iconv_code_page.h"
#include "sim/host/recording_shell.h"
#include "tests/search/gbk_text.h"

namespace pointseek::search {
namespace {

using pointseek::testing::gbk;

constexpr WindowId BarWindow = 0x4D2;

// A bar with a start page and one search button per marker, as a button data file gives.
class BarFixture {
 public:
  BarFixture() : bar_(SearchPorts{shell_, codePage_, files_, process_}) {
    bar_.setLaunchOwner(BarWindow);
    bar_.m_arrButtonNames = {"home", "utf8", "gb2312", "gbk"};
    bar_.m_arrSearchUrls = {"https://home.test/", "https://s.test/s?wd=UTF8",
                            "https://g.test/s?wd=GB2312&x=1", "https://k.test/s?q=GBK"};
  }

  SearchNavState& bar() { return bar_; }
  const std::vector<sim::Launch>& launches() const { return shell_.launches(); }

 private:
  sim::RecordingShell shell_;
  sim::IconvCodePage codePage_;
  sim::DirectoryFiles files_;
  sim::FixedProcessInfo process_{""};  // no program folder: the current directory only
  SearchNavState bar_;
};

struct LaunchCase {
  const char* name;
  std::string text;
  std::string opened;
  friend void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }
};

class OpenOrSearchTest : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(OpenOrSearchTest, LaunchesOneAddressOwnedByTheBar) {
  BarFixture f;
  f.bar().OpenOrSearch(GetParam().text);
  ASSERT_EQ(f.launches().size(), 1u);
  EXPECT_EQ(f.launches()[0].address, GetParam().opened);
  EXPECT_EQ(f.launches()[0].owner, BarWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OpenOrSearchTest,
    ::testing::Values(
        // Search terms go into the current button's template (button 1, UTF-8).
        LaunchCase{"ChinesePhrase", gbk("中文"), "https://s.test/s?wd=%E4%B8%AD%E6%96%87"},
        LaunchCase{"Word", "word", "https://s.test/s?wd=word"},
        LaunchCase{"HttpWithoutDot", "http://localhost", "https://s.test/s?wd=http://localhost"},
        LaunchCase{"HttpsWithoutDot", "https://localhost", "https://s.test/s?wd=https://localhost"},
        LaunchCase{"LeadingNetOnly", ".net", "https://s.test/s?wd=.net"},
        LaunchCase{"LeadingDotUnknownSuffix", ".q.zz", "https://s.test/s?wd=.q.zz"},
        LaunchCase{"EmptyText", "", "https://s.test/s?wd="},
        LaunchCase{"SpacesTrimmed", "  a b ", "https://s.test/s?wd=a%20b"},
        // Addresses open as they are, with "http://" put in front when no scheme leads.
        LaunchCase{"DotInside", "abc.def", "http://abc.def"},
        LaunchCase{"UpperSuffix", "x.COM", "http://x.COM"},
        LaunchCase{"Sentence", "Hello world.", "http://Hello world."},
        LaunchCase{"LeadingDotThenTw", ".q.tw", "http://.q.tw"},
        LaunchCase{"WwwPrefix", "www.q", "http://www.q"},
        LaunchCase{"HttpUnchanged", "http://a.b/x?y=1", "http://a.b/x?y=1"},
        LaunchCase{"HttpsUnchanged", "https://a.b/x?y=1", "https://a.b/x?y=1"},
        LaunchCase{"SchemeIsCaseSensitive", "HTTPS://a.b", "http://HTTPS://a.b"},
        LaunchCase{"ChineseAddressKeepsItsBytes", gbk("中.cn"), "http://" + gbk("中.cn")},
        // Quotes and control bytes never reach the browser's command line as they are.
        LaunchCase{"QuoteInAddress", "a\".b", "http://a%22.b"},
        LaunchCase{"QuoteBreakOut", "x.cn\" --new \"y", "http://x.cn%22 --new %22y"},
        LaunchCase{"LineEndsInAddress", "x.y\r\nz", "http://x.y%0D%0Az"},
        LaunchCase{"DeleteInAddress", "a\x7F.b", "http://a%7F.b"},
        LaunchCase{"QuoteInSearchTerm", "\"q\"", "https://s.test/s?wd=%22q%22"},
        LaunchCase{"TabInSearchTerm", "a\tb", "https://s.test/s?wd=a%09b"},
        LaunchCase{"PercentStays", "%22.x", "http://%22.x"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the user selected is what the engine is asked for, with either encoding.
struct MeaningCase {
  const char* name;
  int32_t button;  // 1: the UTF-8 template, 2: the GB2312 one, 3: the GBK one
  std::string text;
  std::string opened;
};

class SearchTextMeaningTest : public ::testing::TestWithParam<MeaningCase> {};

TEST_P(SearchTextMeaningTest, KeepsItsMeaningInTheAddress) {
  BarFixture f;
  f.bar().m_nCurButton = GetParam().button;
  f.bar().OpenOrSearch(GetParam().text);
  ASSERT_EQ(f.launches().size(), 1u);
  EXPECT_EQ(f.launches()[0].address, GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SearchTextMeaningTest,
    ::testing::Values(
        MeaningCase{"AmpersandUtf8", 1, "AT&T", "https://s.test/s?wd=AT%26T"},
        MeaningCase{"AmpersandGb2312", 2, "AT&T", "https://g.test/s?wd=AT%26T&x=1"},
        MeaningCase{"AmpersandGbk", 3, "AT&T", "https://k.test/s?q=AT%26T"},
        MeaningCase{"PercentUtf8", 1, "50%", "https://s.test/s?wd=50%25"},
        MeaningCase{"PercentBeforeHexGb2312", 2, "%41", "https://g.test/s?wd=%2541&x=1"},
        MeaningCase{"HashUtf8", 1, "C#", "https://s.test/s?wd=C%23"},
        MeaningCase{"HashGb2312", 2, "C#", "https://g.test/s?wd=C%23&x=1"},
        MeaningCase{"PlusUtf8", 1, "c++", "https://s.test/s?wd=c%2B%2B"},
        MeaningCase{"AngleAndBackslashUtf8", 1, "<a\\b>", "https://s.test/s?wd=%3Ca%5Cb%3E"},
        MeaningCase{"SpacesUtf8", 1, " world pointseek ", "https://s.test/s?wd=world%20pointseek"},
        MeaningCase{"SpacesGb2312", 2, gbk("你好 世界"), "https://g.test/s?wd=%C4%E3%BA%C3%20%CA%C0%BD%E7&x=1"},
        MeaningCase{"LineEndsAroundWordUtf8", 1, "\r\n\tword\r\n", "https://s.test/s?wd=word"},
        // The ideographic space (A1 A1) is white space at the ends, a character inside.
        MeaningCase{"IdeographicSpaceTrimmedGb2312", 2, "\xA1\xA1" + gbk("中文") + "\xA1\xA1",
                    "https://g.test/s?wd=%D6%D0%CE%C4&x=1"},
        MeaningCase{"IdeographicSpaceInsideUtf8", 1, gbk("中") + "\xA1\xA1" + gbk("文"),
                    "https://s.test/s?wd=%E4%B8%AD%E3%80%80%E6%96%87"},
        // 啊 is B0 A1: its trail byte and a following A1 are no ideographic space.
        MeaningCase{"TrailByteIsNoSpaceGb2312", 2, gbk("啊") + "\xA1",
                    "https://g.test/s?wd=%B0%A1\xA1&x=1"},
        // Only white space: searched as the empty text is.
        MeaningCase{"OnlyWhiteSpaceUtf8", 1, " \t\r\n\xA1\xA1 ", "https://s.test/s?wd="},
        MeaningCase{"OnlyWhiteSpaceGb2312", 2, "\xA1\xA1\xA1\xA1", "https://g.test/s?wd=&x=1"},
        // Trimmed before the address test: a copied address with its line end opens.
        MeaningCase{"AddressWithLineEnd", 1, " www.q.cn\r\n", "http://www.q.cn"},
        MeaningCase{"AddressWithIdeographicSpace", 1, "\xA1\xA1" "a.b", "http://a.b"},
        // Queries and addresses that worked before are left as they were.
        MeaningCase{"PunctuationStays", 1, "a-b_c~d!e*(f):g@h=i$j,k/l?m", "https://s.test/s?wd=a-b_c~d!e*(f):g@h=i$j,k/l?m"},
        MeaningCase{"AddressKeepsQuery", 1, "a.b/s?x=1&y=%41#top", "http://a.b/s?x=1&y=%41#top"}),
    [](const auto& info) { return std::string(info.param.name); });

// A selection of a whole page: the search goes out with its first 1,000 bytes, cut before
// a character that does not fit whole.
TEST(SearchTextLength, LongTextsAreCutAtACharacterBeforeEncoding) {
  BarFixture f;
  std::string chinese = "a";
  for (int i = 0; i < 600; ++i) chinese += gbk("中");  // 1,201 bytes: byte 1,000 is a lead
  std::string expected = "https://g.test/s?wd=a";
  for (int i = 0; i < 499; ++i) expected += "%D6%D0";
  f.bar().m_nCurButton = 2;
  f.bar().OpenOrSearch(chinese);
  ASSERT_EQ(f.launches().size(), 1u);
  EXPECT_EQ(f.launches()[0].address, expected + "&x=1");

  f.bar().m_nCurButton = 1;
  f.bar().OpenOrSearch(std::string(1000, 'x') + "y");
  f.bar().OpenOrSearch(std::string(1000, 'x'));
  ASSERT_EQ(f.launches().size(), 3u);
  EXPECT_EQ(f.launches()[1].address, "https://s.test/s?wd=" + std::string(1000, 'x'));
  EXPECT_EQ(f.launches()[2].address, f.launches()[1].address);
}

struct ButtonCase {
  const char* name;
  int32_t button;
  std::optional<std::string> opened;  // nullopt: nothing launched
  friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }
};

class CurrentButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(CurrentButtonTest, SearchesWithThatTemplateOrNotAtAll) {
  BarFixture f;
  f.bar().m_nCurButton = GetParam().button;
  f.bar().m_nMode = bar_mode::RightClick;
  f.bar().OpenOrSearch(gbk("中"));
  if (GetParam().opened) {
    ASSERT_EQ(f.launches().size(), 1u);
    EXPECT_EQ(f.launches()[0].address, *GetParam().opened);
  } else {
    EXPECT_TRUE(f.launches().empty());
  }
  EXPECT_EQ(f.bar().m_nMode, bar_mode::Closed);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, CurrentButtonTest,
    ::testing::Values(ButtonCase{"Utf8", 1, "https://s.test/s?wd=%E4%B8%AD"},
                      ButtonCase{"Gb2312", 2, "https://g.test/s?wd=%D6%D0&x=1"},
                      ButtonCase{"Gbk", 3, "https://k.test/s?q=" + gbk("中")},
                      // The start page holds no marker: the text is appended.
                      ButtonCase{"StartPage", 0, "https://home.test/" + gbk("中")},
                      ButtonCase{"PastTheEnd", 4, std::nullopt},
                      ButtonCase{"FarPastTheEnd", 1000, std::nullopt},
                      ButtonCase{"Negative", -1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenOrSearchLists, WithoutTemplatesASearchLaunchesNothingButAnAddressStillOpens) {
  BarFixture f;
  f.bar().m_arrSearchUrls.clear();
  f.bar().m_arrButtonNames.clear();
  f.bar().m_nMode = bar_mode::CapturedText;
  f.bar().OpenOrSearch("word");
  EXPECT_TRUE(f.launches().empty());
  EXPECT_EQ(f.bar().m_nMode, bar_mode::Closed);

  f.bar().OpenOrSearch("a.b");
  ASSERT_EQ(f.launches().size(), 1u);
  EXPECT_EQ(f.launches()[0].address, "http://a.b");
}

struct ModeCase {
  const char* name;
  int32_t before;
  int32_t after;
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class ModeAfterLaunchTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeAfterLaunchTest, FallsBackToClosedExceptInCornerNavigation) {
  for (const char* text : {"a.b", "word"}) {
    for (const int32_t button : {1, 99}) {  // with a template, and with none
      BarFixture f;
      f.bar().m_nCurButton = button;
      f.bar().m_nMode = GetParam().before;
      f.bar().OpenOrSearch(text);
      EXPECT_EQ(f.bar().m_nMode, GetParam().after) << text << " with button " << button;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeAfterLaunchTest,
                         ::testing::Values(ModeCase{"Closed", 0, 0}, ModeCase{"Captured", 1, 0},
                                           ModeCase{"AddressBox", 2, 0},
                                           ModeCase{"RightClick", 3, 0},
                                           ModeCase{"CornerNavigation", 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpenOrSearchState, ChangesNothingButTheMode) {
  BarFixture f;
  f.bar().m_nCurButton = 2;
  f.bar().m_nDefaultButton = 3;
  f.bar().m_nProvider = 5;
  f.bar().m_strSearchText = "box";
  const auto urls = f.bar().m_arrSearchUrls;
  const auto names = f.bar().m_arrButtonNames;
  f.bar().OpenOrSearch("word");
  f.bar().OpenOrSearch("a.b");
  EXPECT_EQ(f.bar().m_nCurButton, 2);
  EXPECT_EQ(f.bar().m_nDefaultButton, 3);
  EXPECT_EQ(f.bar().m_nProvider, 5);
  EXPECT_EQ(f.bar().m_strSearchText, "box");
  EXPECT_EQ(f.bar().m_arrSearchUrls, urls);
  EXPECT_EQ(f.bar().m_arrButtonNames, names);
  EXPECT_EQ(f.launches().size(), 2u);
}

TEST(OpenOrSearchState, StartsAsTheBarIsCreated) {
  BarFixture f;
  SearchNavState& fresh = f.bar();
  EXPECT_EQ(fresh.m_nCurButton, 1);
  EXPECT_EQ(fresh.m_nDefaultButton, 1);
  EXPECT_EQ(fresh.m_nMode, 0);
  EXPECT_TRUE(fresh.m_strSearchText.empty());
}

}  // namespace
}  // namespace pointseek::search
