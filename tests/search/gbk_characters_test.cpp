#include "app/ui/gbk_characters.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/search/gbk_text.h"

namespace pointseek::ui {
namespace {

using pointseek::testing::gbk;

struct CutCase {
  const char* name;
  std::string text;
  std::size_t maxBytes;
  std::string kept;
};

class CutAtCharacterTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutAtCharacterTest, NeverSplitsAPair) {
  EXPECT_EQ(std::string(cutAtCharacter(GetParam().text, GetParam().maxBytes)), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, CutAtCharacterTest,
    ::testing::Values(
        CutCase{"ShortTextWhole", "abc", 3, "abc"},
        CutCase{"AsciiCutAtTheBound", "abcd", 3, "abc"},
        CutCase{"PairEndsAtTheBound", "a" + gbk("中文"), 5, "a" + gbk("中文")},
        CutCase{"PairAcrossTheBound", "a" + gbk("中文"), 4, "a" + gbk("中")},
        CutCase{"PairAcrossTheBoundAtStart", gbk("中"), 1, ""},
        CutCase{"NothingKept", "abc", 0, ""},
        // A lead byte of 0x81..0xA0 and a trail byte in the ASCII range are one character.
        CutCase{"LowLeadAsciiTrail", "a" + gbk("丂"), 2, "a"},
        // A trail byte of 0x81 or more looks like a lead: only a walk from the start tells
        // that 81 81 is one character and the 'A' after it another.
        CutCase{"TrailThatLooksLikeALead", "\x81\x81" "A", 2, "\x81\x81"},
        CutCase{"RunOfLookalikes", "\x81\x81\x81\x81\x81\x81", 5, "\x81\x81\x81\x81"},
        // A lead byte without a trail is a character of its own.
        CutCase{"LeadBeforeNonTrail", "a\x81!", 2, "a\x81"},
        CutCase{"LeadBeforeDelete", "\xD6\x7F" "b", 1, "\xD6"},
        CutCase{"LoneLeadAtTheEndWithin", "ab\xD6", 3, "ab\xD6"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TrimCase {
  const char* name;
  std::string text;
  std::string trimmed;
};

class TrimWhiteSpaceTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimWhiteSpaceTest, TrimsWhiteSpaceCharactersAtBothEnds) {
  EXPECT_EQ(std::string(trimWhiteSpace(GetParam().text)), GetParam().trimmed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TrimWhiteSpaceTest,
    ::testing::Values(
        TrimCase{"Empty", "", ""},
        TrimCase{"OnlyAsciiWhiteSpace", " \t\r\n\v\f", ""},
        TrimCase{"OnlyIdeographicSpace", "\xA1\xA1\xA1\xA1", ""},
        TrimCase{"Word", " a b\r\n", "a b"},
        TrimCase{"IdeographicSpaceAtTheEnds", "\xA1\xA1" + gbk("中") + "\xA1\xA1 ", gbk("中")},
        TrimCase{"IdeographicSpaceInside", gbk("中") + "\xA1\xA1" + gbk("文"),
                 gbk("中") + "\xA1\xA1" + gbk("文")},
        // B0 A1 is a character; the lone A1 after it is not half of a space.
        TrimCase{"TrailA1ThenLoneA1", gbk("啊") + "\xA1", gbk("啊") + "\xA1"},
        TrimCase{"SpaceThenLoneA1", "\xA1\xA1\xA1", "\xA1"},
        // A1 A1 is a space only where a character starts: here A1 is 啊's trail byte.
        TrimCase{"SpaceAfterAPairEndingInA1", gbk("啊") + "\xA1\xA1", gbk("啊")},
        TrimCase{"LowLeadBeforeSpace", "\x81 ", "\x81"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pointseek::ui
