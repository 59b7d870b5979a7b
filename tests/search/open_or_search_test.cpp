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

// The value itself does not matter; it only has to come back as the owner of the recorded launch.
constexpr WindowId BarWindow = 0x4D2;

// A bar with a start page and one search button per marker, as a button data file gives.
class BarFixture {
 public:
  // Index 0 is the start page without a marker; 1, 2 and 3 hold UTF8, GB2312 and GBK. bar_ is
  // declared last, so the ports it is given are built before it and destroyed after it.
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

// No button is set, so searches use the one a new bar starts with, button 1.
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
        LaunchCase{"UntrimmedSpaces", "  a b ", "https://s.test/s?wd=  a b "},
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
  // Starts from a mode other than Closed, so the last check shows a real change, also for the
  // buttons that launch nothing.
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

// The Gb2312 case shows that only the marker is replaced: the text becomes "%D6%D0" and the "&x=1"
// behind it stays. With four URLs, 4 is the first index past the end.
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

// An address needs no template, so it opens even with both lists empty. The launch count is still
// 1 after the second call, which confirms that the first added none.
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
    // Button 99 has no template, so "word" launches nothing there while "a.b" still opens. The
    // mode must come out the same in all four combinations, each on a new bar.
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
  // These values differ from those of a new bar, so a reset to the defaults would not go
  // unnoticed.
  f.bar().m_nCurButton = 2;
  f.bar().m_nDefaultButton = 3;
  f.bar().m_nProvider = 5;
  f.bar().m_strSearchText = "box";
  // Copies, not references; otherwise the lists would be compared with themselves.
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
  // Confirms that both routes really ran: one search through button 2 and one address.
  EXPECT_EQ(f.launches().size(), 2u);
}

// The lists are not checked, because the fixture has already filled them. Button 1 is the first
// search button, as 0 is the start page.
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
