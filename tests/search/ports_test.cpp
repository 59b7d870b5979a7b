// The simulator's adapters of the code page, shell and files ports.
#include <gtest/gtest.h>

#include <filesystem>

#include "sim/host/directory_files.h"
#include "sim/host/iconv_code_page.h"
#include "sim/host/recording_shell.h"
#include "tests/search/gbk_text.h"
#include "tests/search/temp_dir.h"

namespace pointseek::sim {
namespace {

using pointseek::testing::gbk;
using pointseek::testing::TempDir;

struct AnsiCase {
  const char* name;
  std::string ansi;
  std::u16string wide;
  friend void PrintTo(const AnsiCase& c, std::ostream* os) { *os << c.name; }
};

class IconvAnsiTest : public ::testing::TestWithParam<AnsiCase> {};

TEST_P(IconvAnsiTest, DecodesGbk) {
  IconvCodePage codePage;
  EXPECT_EQ(codePage.gbkToUtf16(GetParam().ansi), GetParam().wide);
}

// The user-area values follow from counting codes. From FD FD to FE FE is one row of 94 trail
// bytes (A1 to FE) plus one step, 95 in all: U+E466 + 0x5F = U+E4C5. The third area goes on at
// U+E4C6 with seven leads, A1 to A7, of 96 trails each (40 to A0 without 7F), 672 codes, and so
// ends at U+E765. Among the bad codes, 81 20 gives a single "?" for both bytes, while FF stands
// alone and leaves the "!" behind it intact. The names become part of the test names, so they must
// be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Texts, IconvAnsiTest,
    ::testing::Values(AnsiCase{"Empty", "", u""}, AnsiCase{"Ascii", "a b", u"a b"},
                      AnsiCase{"Chinese", gbk("中文"), u"中文"},
                      AnsiCase{"IdeographicSpace", "\xA1\xA1", u"\u3000"},
                      AnsiCase{"GbkOnlyCharacter", "\x81\x40", u"丂"},
                      AnsiCase{"Nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                      AnsiCase{"Euro", "\x80", u"\u20AC"},
                      AnsiCase{"GbkSymbol", "\xA6\xE0", u"\uFE35"},
                      // As the platform's table: the user-defined areas map onto the
                      // private-use characters, in order ...
                      AnsiCase{"UserAreaOneFirst", "\xAA\xA1", u"\uE000"},
                      AnsiCase{"UserAreaTwo", "\xFD\xFD", u"\uE466"},
                      AnsiCase{"UserAreaTwoLast", "\xFE\xFE", u"\uE4C5"},
                      AnsiCase{"UserAreaThreeFirst", "\xA1\x40", u"\uE4C6"},
                      AnsiCase{"UserAreaThreeLast", "\xA7\xA0", u"\uE765"},
                      // ... and the codes unassigned in both follow them, in code order.
                      AnsiCase{"UnassignedFirst", "\xA2\xAB", u"\uE766"},
                      AnsiCase{"UnassignedMiddle", "\xD7\xFA", u"\uE810"},
                      AnsiCase{"UnassignedLast", "\xFE\xA0", u"\uE864"},
                      // ... 0xFF onto U+F8F5, and what is no code at all becomes "?";
                      // decoding goes on after it.
                      AnsiCase{"HighestByte", "\xFF\xFF", u"\uF8F5\uF8F5"},
                      AnsiCase{"HighestByteThenValid", "\xFF!\xD6\xD0", u"\uF8F5!中"},
                      AnsiCase{"BadTrailTakenAlong", "\x81\x20!", u"?!"},
                      AnsiCase{"DeleteAsTrail", "\x81\x7F", u"?"},
                      AnsiCase{"LoneLeadAtEnd", "a\xD6", u"a?"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Utf8Case {
  const char* name;
  std::u16string wide;
  std::string utf8;
  friend void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }
};

class IconvUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(IconvUtf8Test, EncodesUtf8) {
  IconvCodePage codePage;
  EXPECT_EQ(codePage.utf16ToUtf8(GetParam().wide), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IconvUtf8Test,
    ::testing::Values(Utf8Case{"Empty", u"", ""}, Utf8Case{"Ascii", u"ab", "ab"},
                      Utf8Case{"Chinese", u"中", "\xE4\xB8\xAD"},
                      Utf8Case{"SurrogatePair", u"\U0001F600", "\xF0\x9F\x98\x80"},
                      Utf8Case{"LoneSurrogate", std::u16string(1, char16_t{0xD800}) + u"!",
                               "\xEF\xBF\xBD!"}),
    [](const auto& info) { return std::string(info.param.name); });

// Window 0 is recorded like any other, and the listener hears of each launch in the same order as
// the list keeps it.
TEST(RecordingShell, RecordsEveryLaunchInOrderAndTellsTheListener) {
  RecordingShell shell;
  std::vector<std::string> told;
  shell.setListener([&told](const Launch& l) { told.push_back(l.address); });
  shell.open(7, "http://a/");
  shell.open(0, "readme.txt");
  EXPECT_EQ(shell.launches(), (std::vector<Launch>{{7, "http://a/"}, {0, "readme.txt"}}));
  EXPECT_EQ(told, (std::vector<std::string>{"http://a/", "readme.txt"}));
  shell.clear();
  EXPECT_TRUE(shell.launches().empty());
}

TEST(RecordingShell, FindsNoProgramForAFileOfAnUnassociatedType) {
  RecordingShell shell;
  shell.unassociate(".TXT");
  struct Case {
    const char* file;
    long result;
  };
  const Case cases[] = {
      {"readme.txt", 31},
      {"C:\\Program Files\\PointSeek\\README.Txt", 31},
      {"C:\\docs.txt\\readme", 42},  // the folder's name is no type
      {"readme.txt.bak", 42},
      {"http://a.b/readme.txt", 42},  // an address, opened by the browser
      {"notepad.exe", 42},
  };
  for (const Case& c : cases) EXPECT_EQ(shell.open(3, c.file), c.result) << c.file;
  EXPECT_EQ(shell.launches()[0], (Launch{3, "readme.txt", "", 31}));
  shell.unassociate(".exe");
  EXPECT_EQ(shell.open(3, "notepad.exe", "\"readme.txt\""), 31);
  EXPECT_EQ(shell.launches().back(), (Launch{3, "notepad.exe", "\"readme.txt\"", 31}));
}

// Only a file counts as existing, so the folder "sub" does not. Reading a missing file gives an
// empty string rather than an error, which a caller can't tell from an empty file without asking
// exists().
TEST(DirectoryFiles, FindsFilesRelativeToItsDirectory) {
  TempDir a;
  TempDir b;
  a.write("one.txt", "1");
  std::filesystem::create_directory(a.path() / "sub");
  DirectoryFiles files(a.path());
  EXPECT_TRUE(files.exists("one.txt"));
  EXPECT_FALSE(files.exists("two.txt"));
  EXPECT_FALSE(files.exists("sub"));
  EXPECT_EQ(files.readWhole("two.txt", 10), "");
  // The directory can change during the object's life; names are looked up in the new one from
  // then on.
  files.setDirectory(b.path());
  EXPECT_FALSE(files.exists("one.txt"));
}

TEST(DirectoryFiles, ReadsAtMostTheLimit) {
  TempDir dir;
  // The zero byte in front would cut short any handling as a C string, and the "y" at the end
  // shows whether the last byte was reached: a limit of 199'999 must end in "x", one of 200'000 in
  // "y".
  std::string data(200'000, 'x');
  data[0] = '\0';
  data.back() = 'y';
  dir.write("big.bin", data);
  DirectoryFiles files(dir.path());
  for (const std::size_t limit :
       {std::size_t{0}, std::size_t{1}, std::size_t{65'536}, std::size_t{199'999},
        std::size_t{200'000}, std::size_t{1'000'000}}) {
    // substr stops at the end of the data, so the limit of 1'000'000 expects just the 200'000
    // bytes there are.
    EXPECT_EQ(files.readWhole("big.bin", limit), data.substr(0, limit)) << limit;
  }
}

// The current directory stays empty, so whatever is found must have come through the program
// folder.
TEST(DirectoryFiles, ReadsFullPathsInTheProgramFolderFromItsDirectory) {
  TempDir cwd;
  TempDir program;
  program.write("readme.txt", "r");
  std::filesystem::create_directory(program.path() / "sub");
  program.write("sub/a.txt", "a");
  DirectoryFiles files(cwd.path());
  files.setProgramFolder("C:\\Program Files\\PointSeek", program.path());
  EXPECT_TRUE(files.exists("C:\\Program Files\\PointSeek\\readme.txt"));
  EXPECT_TRUE(files.exists("c:\\PROGRAM FILES\\pointseek\\readme.txt")) << "Windows ignores the case of the folder";
  EXPECT_EQ(files.readWhole("C:\\Program Files\\PointSeek\\sub\\a.txt", 10), "a");
  EXPECT_FALSE(files.exists("readme.txt")) << "a relative name is the current directory's";
  // The folder must match as a whole path component: "PointSeekOld" merely begins with the same
  // letters.
  EXPECT_FALSE(files.exists("C:\\Program Files\\PointSeekOld\\readme.txt"));
  EXPECT_FALSE(files.exists("D:\\readme.txt"));
  EXPECT_EQ(files.readWhole("D:\\readme.txt", 10), "");
}

}  // namespace
}  // namespace pointseek::sim
