#include "app/search/address.h"

#include <gtest/gtest.h>

#include "tests/search/gbk_text.h"

namespace pointseek::search {
namespace {

using pointseek::testing::gbk;

struct AddressCase {
  const char* name;
  std::string text;
  bool address;
  friend void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }
};

class AddressTest : public ::testing::TestWithParam<AddressCase> {};

// The quotes in the failure message make empty text and leading spaces visible.
TEST_P(AddressTest, Classifies) {
  EXPECT_EQ(isAddress(GetParam().text), GetParam().address) << '"' << GetParam().text << '"';
}

// In "x.COM" the full stop at index 1 settles it and the suffix is not looked at. In ".x.COM" the
// first one is at index 0, so a known token is needed, and upper case does not match. The
// ideographic full stop is two bytes in GBK, neither of them 0x2E.
INSTANTIATE_TEST_SUITE_P(
    Texts, AddressTest,
    ::testing::Values(
        // No full stop after the first character: searched for, whatever it looks like.
        AddressCase{"ChinesePhrase", gbk("中文"), false}, AddressCase{"SingleWord", "word", false},
        AddressCase{"Empty", "", false}, AddressCase{"HttpWithoutDot", "http://localhost", false},
        AddressCase{"HttpsWithoutDot", "https://localhost", false},
        // The single full stop decides once it is past the first character.
        AddressCase{"DotInside", "abc.def", true}, AddressCase{"UpperSuffix", "x.COM", true},
        AddressCase{"SentenceWithFullStop", "Hello world.", true},
        AddressCase{"DotSecond", "a.", true}, AddressCase{"WwwPrefix", "www.q", true},
        AddressCase{"ChineseBeforeDot", gbk("中.cn"), true},
        AddressCase{"SpaceBeforeCom", " .com", true},
        // A leading full stop counts only through a longer token further on.
        AddressCase{"OnlyLeadingNet", ".net", false}, AddressCase{"OnlyLeadingDot", ".", false},
        AddressCase{"LeadingDotThenTw", ".q.tw", true},
        AddressCase{"LeadingDotThenUnknown", ".q.zz", false},
        AddressCase{"LeadingDotThenCom", ".x.com", true},
        AddressCase{"LeadingDotThenWww", ".www.", true},
        AddressCase{"TokensAreCaseSensitive", ".x.COM", false},
        // An ideographic full stop is not a full stop.
        AddressCase{"IdeographicFullStop", gbk("你好。世界"), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SchemeCase {
  const char* name;
  std::string address;
  std::string opened;
  friend void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }
};

class SchemeTest : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeTest, PrefixesOnlyWhatLacksAScheme) {
  EXPECT_EQ(withScheme(GetParam().address), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, SchemeTest,
    ::testing::Values(SchemeCase{"Bare", "abc.def", "http://abc.def"},
                      SchemeCase{"Http", "http://a.b/", "http://a.b/"},
                      SchemeCase{"Https", "https://a.b/", "https://a.b/"},
                      SchemeCase{"UpperCaseScheme", "HTTP://a.b", "http://HTTP://a.b"},
                      SchemeCase{"OtherScheme", "ftp://a.b", "http://ftp://a.b"},
                      SchemeCase{"ShortOfPrefix", "http:/", "http://http:/"},
                      SchemeCase{"HttpsShortOfPrefix", "https:/a.b", "http://https:/a.b"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EscapeCase {
  const char* name;
  std::string address;
  std::string escaped;
  friend void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }
};

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

// A raw quote would end a quoted command-line argument early, so it becomes %22. The percent sign
// stays, or an address that is already encoded would be encoded twice.
TEST_P(EscapeTest, EncodesQuotesAndControlBytesOnly) {
  EXPECT_EQ(escapeForShell(GetParam().address), GetParam().escaped);
}

// Codes are always two upper-case hex digits, so a tab gives %09. The NUL case passes its length,
// because a plain literal would stop at "a". Bytes from 0x80 up are negative where char is signed,
// and a careless test for values below 0x20 would encode them.
INSTANTIATE_TEST_SUITE_P(
    Addresses, EscapeTest,
    ::testing::Values(EscapeCase{"Plain", "http://a.b/?q=x&y=1#z", "http://a.b/?q=x&y=1#z"},
                      EscapeCase{"Quote", "http://a\"b", "http://a%22b"},
                      EscapeCase{"BreakOut", "http://a.b/\" --flag \"",
                                 "http://a.b/%22 --flag %22"},
                      EscapeCase{"LineEnds", "x.y\r\nz", "x.y%0D%0Az"},
                      EscapeCase{"TabAndEscape", "\t\x1B", "%09%1B"},
                      EscapeCase{"Delete", "a\x7F", "a%7F"},
                      EscapeCase{"NulByte", std::string("a\0b", 3), "a%00b"},
                      EscapeCase{"PercentStays", "%22%41", "%22%41"},
                      EscapeCase{"SpaceAndApostropheStay", "a b'c", "a b'c"},
                      EscapeCase{"HighBytesStay", "\x80\xD6\xD0\xFF", "\x80\xD6\xD0\xFF"},
                      EscapeCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pointseek::search
