#include "app/search/search_url.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/search/search_nav_state.h"
#include "sim/host/directory_files.h"
#include "sim/host/fixed_process_info.h"
#include "sim/host/iconv_code_page.h"
#include "sim/host/recording_shell.h"
#include "tests/search/gbk_text.h"

namespace pointseek::search {
namespace {

using pointseek::testing::gbk;

struct UrlCase {
  const char* name;
  std::string tmpl;
  std::string text;
  std::string url;
  friend void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }
};

class BuildSearchUrlTest : public ::testing::TestWithParam<UrlCase> {
 protected:
  sim::RecordingShell shell_;
  sim::IconvCodePage codePage_;
  sim::DirectoryFiles files_;
  sim::FixedProcessInfo process_{""};  // no program folder: the current directory only
  SearchNavState bar_{SearchPorts{shell_, codePage_, files_, process_}};
};

// Building the address must not open it, hence the check that the shell saw nothing.
TEST_P(BuildSearchUrlTest, PutsTheEncodedTextInPlaceOfTheMarker) {
  EXPECT_EQ(bar_.BuildSearchUrl(GetParam().tmpl, GetParam().text), GetParam().url);
  EXPECT_TRUE(shell_.launches().empty());
}

// Markers are tried in the order UTF8, GB2312, GBK, and one replacement ends the work, so a losing
// marker stays in the address as plain text. For "UTF8?q=UTF8" the first UTF8 is at position 0 and
// does not count, the second is not looked at, and no other marker is present, so "x" is appended:
// "UTF8?q=UTF8x".
INSTANTIATE_TEST_SUITE_P(
    Templates, BuildSearchUrlTest,
    ::testing::Values(
        UrlCase{"Utf8AtEnd", "https://a.test/s?wd=UTF8", gbk("中"),
                "https://a.test/s?wd=%E4%B8%AD"},
        UrlCase{"Gb2312InMiddle", "https://a.test/s?wd=GB2312&x=1", gbk("中"),
                "https://a.test/s?wd=%D6%D0&x=1"},
        UrlCase{"GbkRawBytes", "https://a.test/s?wd=GBK", gbk("中"),
                "https://a.test/s?wd=\xD6\xD0"},
        UrlCase{"AsciiUnescaped", "https://a.test/s?wd=UTF8", gbk("a b&c中"),
                "https://a.test/s?wd=a b&c%E4%B8%AD"},
        UrlCase{"Utf8BeatsGb2312", "https://a.test/s?a=GB2312&b=UTF8", gbk("中"),
                "https://a.test/s?a=GB2312&b=%E4%B8%AD"},
        UrlCase{"Gb2312BeatsGbk", "https://a.test/s?a=GBK&b=GB2312", gbk("中"),
                "https://a.test/s?a=GBK&b=%D6%D0"},
        UrlCase{"EmptyTextDropsMarker", "https://a.test/s?wd=UTF8", "", "https://a.test/s?wd="},
        UrlCase{"EmptyTextGbk", "https://a.test/s?wd=GBK&x", "", "https://a.test/s?wd=&x"},
        UrlCase{"OnlyFirstOccurrence", "https://a.test/s?q=UTF8&r=UTF8", "x",
                "https://a.test/s?q=x&r=UTF8"},
        UrlCase{"MarkerInPath", "https://a.test/search/UTF8/all", gbk("中文"),
                "https://a.test/search/%E4%B8%AD%E6%96%87/all"},
        UrlCase{"MarkerAtPositionOne", "/UTF8", "x", "/x"},
        // A marker at position 0 does not count, and its first occurrence is the one that
        // decides: the next marker in order is tried.
        UrlCase{"Utf8AtStartFallsToGb2312", "UTF8?q=GB2312", gbk("中"), "UTF8?q=%D6%D0"},
        UrlCase{"Utf8AtStartHidesLaterUtf8", "UTF8?q=UTF8", "x", "UTF8?q=UTF8x"},
        UrlCase{"GbkAtStartOnly", "GBK?q=", gbk("中"), "GBK?q=\xD6\xD0"},
        // No marker: the raw text is appended.
        UrlCase{"NoMarker", "https://a.test/s?q=", gbk("中"), "https://a.test/s?q=\xD6\xD0"},
        UrlCase{"MarkersAreCaseSensitive", "https://a.test/s?q=utf8", "x",
                "https://a.test/s?q=utf8x"},
        UrlCase{"EmptyTemplate", "", "x", "x"}, UrlCase{"EmptyBoth", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct EncodeCase {
  const char* name;
  std::string text;
  std::string utf8;
  std::string gb2312;
  friend void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }
};

class EncodersTest : public ::testing::TestWithParam<EncodeCase> {
 protected:
  sim::RecordingShell shell_;
  sim::IconvCodePage codePage_;
  sim::DirectoryFiles files_;
  sim::FixedProcessInfo process_{""};  // no program folder: the current directory only
  SearchNavState bar_{SearchPorts{shell_, codePage_, files_, process_}};
};

TEST_P(EncodersTest, Utf8) { EXPECT_EQ(bar_.EncodeUtf8(GetParam().text), GetParam().utf8); }

TEST_P(EncodersTest, Gb2312) { EXPECT_EQ(bar_.EncodeGb2312(GetParam().text), GetParam().gb2312); }

// A pair is two bytes that are both 0xA1 or above; whatever else comes up is copied one byte at a
// time. In 81 A1 A1 the 81 is copied alone, and the scan then finds the pair A1 A1: "%A1%A1" in
// GB2312, or U+3000 and so "%E3%80%80" in UTF-8. Skipping two bytes after the 81 would leave a
// lone A1 instead.
INSTANTIATE_TEST_SUITE_P(
    Texts, EncodersTest,
    ::testing::Values(
        EncodeCase{"Empty", "", "", ""},
        EncodeCase{"AsciiStays", "a b&c#+%/?=", "a b&c#+%/?=", "a b&c#+%/?="},
        EncodeCase{"OneCharacter", gbk("中"), "%E4%B8%AD", "%D6%D0"},
        EncodeCase{"TwoCharacters", gbk("中文"), "%E4%B8%AD%E6%96%87", "%D6%D0%CE%C4"},
        EncodeCase{"Mixed", gbk("a中b文c"), "a%E4%B8%ADb%E6%96%87c", "a%D6%D0b%CE%C4c"},
        EncodeCase{"IdeographicSpace", "\xA1\xA1", "%E3%80%80", "%A1%A1"},
        EncodeCase{"LastGb2312Character", gbk("齄"), "%E9%BD%84", "%F7%FE"},
        // A lead byte in 0x81..0xA0 is no pair: both bytes are copied.
        EncodeCase{"LowLeadCopied", gbk("丂"), "\x81\x40", "\x81\x40"},
        // ... and its second byte is scanned as a new first byte.
        EncodeCase{"LowLeadThenPair", "\x81\xA1\xA1", "\x81%E3%80%80", "\x81%A1%A1"},
        // A high byte whose follower is below 0xA1 is copied, and the scan moves on by one.
        EncodeCase{"HighLeadLowTrail", gbk("ˊ"), "\xA8\x40", "\xA8\x40"},
        EncodeCase{"LoneHighByteAtEnd", "a\xD6", "a\xD6", "a\xD6"},
        EncodeCase{"PairThenLoneByte", "\xD6\xD0\xD6", "%E4%B8%AD\xD6", "%D6%D0\xD6"},
        EncodeCase{"HighThenAscii", "\xD6!", "\xD6!", "\xD6!"},
        EncodeCase{"ThresholdMinusOne", "\xA0\xA1\xA1", "\xA0%E3%80%80", "\xA0%A1%A1"},
        EncodeCase{"ControlBytesStay", "\t\r\n", "\t\r\n", "\t\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls the free function directly, without a bar. The 95 by 95 pairs include those with 0xFF,
// since the encoder goes by byte values alone.
TEST(EncodeGb2312, PercentEncodesEveryPairWithUppercaseHex) {
  // Every two-byte value the scan can see as a pair.
  for (int lead = 0xA1; lead <= 0xFF; ++lead) {
    for (int trail = 0xA1; trail <= 0xFF; ++trail) {
      // The braces make a string of these two bytes; with parentheses the first value would be
      // taken as a repeat count.
      const std::string text{static_cast<char>(lead), static_cast<char>(trail)};
      // Room for "%A1%A1", six characters, and the closing zero.
      char expected[8];
      // Prints the int counters, not the chars of `text`: where char is signed, a byte such as
      // 0xA1 would be widened to a negative number and print as FFFFFFA1.
      std::snprintf(expected, sizeof expected, "%%%02X%%%02X", lead, trail);
      ASSERT_EQ(encodeGb2312(text), expected);
    }
  }
}

}  // namespace
}  // namespace pointseek::search
