#include "app/search/button_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/search/search_nav_state.h"
#include "sim/host/directory_files.h"
#include "sim/host/fixed_process_info.h"
#include "sim/host/iconv_code_page.h"
#include "sim/host/recording_shell.h"
#include "tests/search/gbk_text.h"
#include "tests/search/temp_dir.h"

namespace pointseek::search {
namespace {

using pointseek::testing::gbk;
using pointseek::testing::TempDir;
using Entries = std::vector<ButtonEntry>;

// The example file: two entries, CR LF line ends.
const std::string ExampleFile = "----\r\nhome http://a/;\r\n----\r\nx http://b/?q=GBK;\r\n/\r\n";
// The URL stops before the ";", and the marker GBK is still in it: parsing does not fill in the
// template.
const Entries ExampleEntries = {{"home", "http://a/"}, {"x", "http://b/?q=GBK"}};

struct ParseCase {
  const char* name;
  std::string data;
  Entries entries;
  friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
};

class ParseButtonDataTest : public ::testing::TestWithParam<ParseCase> {};

// Whole vectors are compared, so a missing, extra or reordered entry fails as much as a wrong
// label or URL.
TEST_P(ParseButtonDataTest, YieldsTheEntriesInFileOrder) {
  EXPECT_EQ(parseButtonData(GetParam().data), GetParam().entries);
}

// Tracing SeveralSpacesSkipped: the header line goes by, the label is "home" up to the first
// space, the four further spaces are skipped, the URL runs up to the ";", and the "/" opening the
// next separator line ends the list. NulBytesAreData passes its length, 26, because a string built
// from the bare literal would stop at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, ParseButtonDataTest,
    ::testing::Values(
        ParseCase{"Example", ExampleFile, ExampleEntries},
        ParseCase{"ExampleBareLineFeeds", "----\nhome http://a/;\n----\nx http://b/?q=GBK;\n/\n",
                  ExampleEntries},
        ParseCase{"SeveralSpacesSkipped",
                  "----\r\nhome     http://a/;\r\n/\r\n",
                  {{"home", "http://a/"}}},
        ParseCase{"SpacesInsideUrlKept",
                  "----\r\nx  http://b/?q=a b GBK ;\r\n/\r\n",
                  {{"x", "http://b/?q=a b GBK "}}},
        ParseCase{"RestOfEntryLineIgnored",
                  "----\r\nhome http://a/; old: http://z/;\r\n/\r\n",
                  {{"home", "http://a/"}}},
        ParseCase{"GbkLabels",
                  "----\r\n" + gbk("首页 https://a/;\r\n-\r\n网页 https://b/?q=UTF8;\r\n/"),
                  {{gbk("首页"), "https://a/"}, {gbk("网页"), "https://b/?q=UTF8"}}},
        ParseCase{"SeparatorWithSlashEndsList",
                  "----\r\nhome http://a/;\r\n/----\r\nx http://b/GBK;\r\n/\r\n",
                  {{"home", "http://a/"}}},
        ParseCase{"NothingAfterEndMark",
                  "----\r\nhome http://a/;\r\n/\r\nx http://b/GBK;\r\n-\r\ny http://c/GBK;\r\n",
                  {{"home", "http://a/"}}},
        ParseCase{"EmptySeparatorWithCrLf",
                  "----\r\nhome http://a/;\r\n\r\nx http://b/GBK;\r\n/\r\n",
                  {{"home", "http://a/"}, {"x", "http://b/GBK"}}},
        // With a bare line feed an empty separator line swallows the entry line after it.
        ParseCase{"EmptySeparatorWithBareLineFeed",
                  "----\nhome http://a/;\n\nx http://b/GBK;\ny http://c/GBK;\n/\n",
                  {{"home", "http://a/"}, {"y", "http://c/GBK"}}},
        // The byte after the header's "-" is passed over: a bare line feed there takes the
        // next line along as the rest of the header.
        ParseCase{"HeaderDashEndsItsLine",
                  "-\nhome http://a/;\n-\nx http://b/GBK;\n/",
                  {{"-\nx", "http://b/GBK"}}},
        ParseCase{"HeaderWithText",
                  gbk("百度搜索按钮 -- 第一行\r\nhome http://a/;\r\n/\r\n"),
                  {{"home", "http://a/"}}},
        ParseCase{"HeaderDashSlash", "-/\r\nhome http://a/;\r\n/\r\n", {}},
        ParseCase{"HeaderTextThenDashSlash", "abc-/\r\nhome http://a/;\r\n/\r\n", {}},
        ParseCase{"NoDash", "home http://a/;\r\nx http://b/GBK;\r\n/\r\n", {}},
        ParseCase{"Empty", "", {}}, ParseCase{"OnlyDash", "-", {}},
        ParseCase{"DashAndOneByte", "--", {}}, ParseCase{"HeaderOnly", "----\r\n", {}},
        // A label runs to the first space, across line ends if need be.
        ParseCase{"LabelAcrossLines",
                  "----\r\nhome\r\nmore http://a/;\r\n/",
                  {{"home\r\nmore", "http://a/"}}},
        ParseCase{"EmptyLabel", "----\r\n http://a/;\r\n/", {{"", "http://a/"}}},
        ParseCase{"EmptyUrl", "----\r\nhome ;\r\n/", {{"home", ""}}},
        // Unfinished data: an entry counts once its ";" was read.
        ParseCase{"EndsAfterSemicolon", "----\r\nhome http://a/;", {{"home", "http://a/"}}},
        ParseCase{"EndsAfterEntryLine", "----\r\nhome http://a/;\r\n", {{"home", "http://a/"}}},
        ParseCase{"EndsInsideUrl", "----\r\nhome http://a/", {}},
        ParseCase{"EndsInsideSpaces", "----\r\nhome   ", {}},
        ParseCase{"EndsInsideLabel", "----\r\nho", {}},
        ParseCase{"EndsInsideSeparator", "----\r\nhome http://a/;\r\n---", {{"home", "http://a/"}}},
        ParseCase{"NulBytesAreData",
                  std::string("----\r\nho\0me http://a/\0;\r\n/", 26),
                  {{std::string("ho\0me", 5), std::string("http://a/\0", 10)}}}),
    [](const auto& info) { return std::string(info.param.name); });

// In the example the semicolons sit at offsets 20 and 46 of 52 bytes. Cuts of 0 to 20 bytes must
// give no entry, 21 to 46 bytes the first one, and 47 or more both.
TEST(ParseButtonData, KeepsExactlyTheEntriesWhoseSemicolonWasReadWhenCutAnywhere) {
  std::vector<std::size_t> semicolons;
  for (std::size_t i = 0; i < ExampleFile.size(); ++i) {
    if (ExampleFile[i] == ';') semicolons.push_back(i);
  }
  // The loop below uses k for both vectors, so their sizes have to match before it runs.
  ASSERT_EQ(semicolons.size(), ExampleEntries.size());
  for (std::size_t length = 0; length <= ExampleFile.size(); ++length) {
    Entries expected;
    for (std::size_t k = 0; k < semicolons.size(); ++k) {
      if (semicolons[k] < length) expected.push_back(ExampleEntries[k]);
    }
    // An exact-size copy, so that reading past the cut would be a read past the data.
    const std::string cut = ExampleFile.substr(0, length);
    EXPECT_EQ(parseButtonData(cut), expected) << "cut after " << length << " bytes";
  }
}

// A file whose second entry has its ";" at `semicolonAt`, with a long separator line
// before it.
std::string fileWithSecondSemicolonAt(std::size_t semicolonAt) {
  // The head is 23 bytes, the entry text 17 and the line end between them 2, so the separator gets
  // semicolonAt - 42 dashes. For 1000 that is 958, and 23 + 958 + 2 + 17 puts the ";" at offset
  // 1000. A position below 42 would wrap the unsigned subtraction to a huge count.
  const std::string head = "----\r\nhome http://a/;\r\n";
  const std::string entry = "x http://b/?q=GBK";
  const std::size_t separator = semicolonAt - head.size() - 2 - entry.size();
  std::string data = head + std::string(separator, '-') + "\r\n" + entry + ";\r\n/\r\n";
  return data;
}

// Gives each test an empty directory that stands for the current directory, and a bar whose ports
// read from it.
class BarWithFiles : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, not in the order written here: dir_ must
  // come before files_, which takes its path, and bar_ last, after the four ports it is handed.
  BarWithFiles() : files_(dir_.path()), bar_(SearchPorts{shell_, codePage_, files_, process_}) {}

  // Lists as a previous provider left them.
  void givePreviousLists() {
    // Neither list shares a value with the files the tests write, so kept lists cannot be mistaken
    // for reloaded ones.
    bar_.m_arrButtonNames = {"old", "older"};
    bar_.m_arrSearchUrls = {"https://old/", "https://old/?q=UTF8"};
  }
  void expectPreviousLists() {
    EXPECT_EQ(bar_.m_arrButtonNames, (std::vector<std::string>{"old", "older"}));
    EXPECT_EQ(bar_.m_arrSearchUrls,
              (std::vector<std::string>{"https://old/", "https://old/?q=UTF8"}));
  }
  Entries loaded() const {
    // A size mismatch is reported here, and the double bound in the loop then keeps the pairing
    // inside the shorter list. ASSERT_EQ would not compile in a function that returns a value.
    EXPECT_EQ(bar_.m_arrButtonNames.size(), bar_.m_arrSearchUrls.size());
    Entries entries;
    for (std::size_t i = 0; i < bar_.m_arrButtonNames.size() && i < bar_.m_arrSearchUrls.size();
         ++i) {
      entries.push_back({bar_.m_arrButtonNames[i], bar_.m_arrSearchUrls[i]});
    }
    return entries;
  }

  TempDir dir_;
  sim::RecordingShell shell_;
  sim::IconvCodePage codePage_;
  sim::DirectoryFiles files_;
  sim::FixedProcessInfo process_{""};  // no program folder: the current directory only
  SearchNavState bar_;
};

TEST_F(BarWithFiles, LoadsTheExampleFile) {
  dir_.write("SearchButtonData_ForBaidu.txt", ExampleFile);
  givePreviousLists();
  bar_.m_nProvider = 0;
  bar_.LoadButtonData();
  EXPECT_EQ(loaded(), ExampleEntries);
}

// All six files exist before the first load, and each holds one entry made from its own name and
// index, so reading the wrong file shows up in both label and URL. The same bar is used
// throughout, so each load must also replace the entry of the one before.
TEST_F(BarWithFiles, EachProviderReadsItsOwnFile) {
  const std::vector<std::pair<int32_t, std::string>> files = {
      {0, "SearchButtonData_ForBaidu.txt"}, {1, "SearchButtonData_ForQQ.txt"},
      {2, "SearchButtonData_For360.txt"},   {3, "SearchButtonData_ForSogou.txt"},
      {4, "SearchButtonData_ForDuba.txt"},  {5, "SearchButtonData_ForMaxthon.txt"}};
  for (const auto& [index, name] : files) {
    dir_.write(name, "----\r\n" + name + " https://" + std::to_string(index) + "/;\r\n/\r\n");
  }
  for (const auto& [index, name] : files) {
    bar_.m_nProvider = index;
    bar_.LoadButtonData();
    EXPECT_EQ(loaded(), (Entries{{name, "https://" + std::to_string(index) + "/"}})) << index;
  }
}

TEST_F(BarWithFiles, ProviderOutsideTheTableKeepsTheLists) {
  dir_.write("SearchButtonData_ForBaidu.txt", ExampleFile);
  dir_.write("SearchButtonData_ForMaxthon.txt", ExampleFile);
  // Valid indexes run from 0 to 5. The files of providers 0 and 5 are present, so clamping -1 or 6
  // to the nearest provider would load entries and fail the test.
  for (const int32_t index : {-1, 6, 7, 100}) {
    givePreviousLists();
    bar_.m_nProvider = index;
    bar_.LoadButtonData();
    expectPreviousLists();
  }
}

// A missing file is not treated like an empty one: the old buttons stay, and the other provider's
// file is not used in its place.
TEST_F(BarWithFiles, MissingFileKeepsTheLists) {
  dir_.write("SearchButtonData_ForBaidu.txt", ExampleFile);  // another provider's
  givePreviousLists();
  bar_.m_nProvider = 1;
  bar_.LoadButtonData();
  expectPreviousLists();
}

// A directory with the right name must count as no file, not as a file with empty contents, which
// would clear the lists.
TEST_F(BarWithFiles, DirectoryOfThatNameKeepsTheLists) {
  std::filesystem::create_directory(dir_.path() / "SearchButtonData_ForQQ.txt");
  givePreviousLists();
  bar_.m_nProvider = 1;
  bar_.LoadButtonData();
  expectPreviousLists();
}

struct EmptyingCase {
  const char* name;
  std::string data;
  friend void PrintTo(const EmptyingCase& c, std::ostream* os) { *os << c.name; }
};

class FileWithoutEntries : public BarWithFiles,
                           public ::testing::WithParamInterface<EmptyingCase> {};

// The lists are filled first, so the test shows that loading clears them and not merely that they
// started out empty.
TEST_P(FileWithoutEntries, EmptiesBothLists) {
  dir_.write("SearchButtonData_ForSogou.txt", GetParam().data);
  givePreviousLists();
  bar_.m_nProvider = 3;
  bar_.LoadButtonData();
  EXPECT_TRUE(bar_.m_arrButtonNames.empty());
  EXPECT_TRUE(bar_.m_arrSearchUrls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileWithoutEntries,
    ::testing::Values(EmptyingCase{"Empty", ""}, EmptyingCase{"NoDash", "home http://a/;\r\n/\r\n"},
                      EmptyingCase{"DashSlash", "-/\r\nhome http://a/;\r\n"},
                      EmptyingCase{"TruncatedFirstEntry", "----\r\nhome http"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarWithFiles, TruncatedFileKeepsTheFinishedEntries) {
  // The cut falls right after "?q=", three bytes before the second ";", so only the first entry is
  // finished.
  dir_.write("SearchButtonData_For360.txt", ExampleFile.substr(0, ExampleFile.find("GBK")));
  bar_.m_nProvider = 2;
  bar_.LoadButtonData();
  EXPECT_EQ(loaded(), (Entries{ExampleEntries[0]}));
}

TEST_F(BarWithFiles, ReloadLeavesTheButtonChoiceAlone) {
  dir_.write("SearchButtonData_ForDuba.txt", ExampleFile);
  bar_.m_nProvider = 4;
  // Both values lie past the two entries that get loaded and differ from each other, so clamping,
  // resetting or copying one to the other would be noticed.
  bar_.m_nCurButton = 7;
  bar_.m_nDefaultButton = 5;
  bar_.LoadButtonData();
  EXPECT_EQ(bar_.m_nCurButton, 7);
  EXPECT_EQ(bar_.m_nDefaultButton, 5);
  EXPECT_EQ(loaded(), ExampleEntries);
}

struct LongFileCase {
  const char* name;
  std::size_t semicolonAt;
  std::size_t entries;
  friend void PrintTo(const LongFileCase& c, std::ostream* os) { *os << c.name; }
};

class LongFile : public BarWithFiles, public ::testing::WithParamInterface<LongFileCase> {};

TEST_P(LongFile, IsCutAtTheBufferSize) {
  const std::string data = fileWithSecondSemicolonAt(GetParam().semicolonAt);
  // Guards the helper's arithmetic: if the ";" were off by one byte, the two boundary cases would
  // test nothing.
  ASSERT_EQ(data[GetParam().semicolonAt], ';');
  dir_.write("SearchButtonData_ForBaidu.txt", data);
  bar_.m_nProvider = 0;
  bar_.LoadButtonData();
  EXPECT_EQ(bar_.m_arrSearchUrls.size(), GetParam().entries);
}

// Offsets count from 0, so ButtonDataCapacity - 1 is the last byte read and its entry counts,
// while a ";" at ButtonDataCapacity is the first byte lost and leaves its entry unfinished.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LongFile,
    ::testing::Values(LongFileCase{"SemicolonLastByteRead", ButtonDataCapacity - 1, 2},
                      LongFileCase{"SemicolonFirstByteCut", ButtonDataCapacity, 1},
                      LongFileCase{"FarBeyond", 3 * ButtonDataCapacity, 1},
                      LongFileCase{"ShortFile", 1000, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarWithFiles, ManyEntriesBeyondTheBufferAreNotRead) {
  // The block has no "/" line, so nothing but the buffer size can end the list early.
  const std::string block = "x http://b/?q=GBK;\r\n-\r\n";
  std::string data = "----\r\n";
  while (data.size() < 2 * ButtonDataCapacity) data += block;
  std::size_t expected = 0;
  // Adds 1 for each ";" inside the buffer, since the comparison yields a bool; an entry split by
  // the cut has its ";" outside and is not counted.
  for (std::size_t i = 0; i < ButtonDataCapacity; ++i) expected += data[i] == ';';
  dir_.write("SearchButtonData_ForQQ.txt", data);
  bar_.m_nProvider = 1;
  bar_.LoadButtonData();
  EXPECT_EQ(bar_.m_arrSearchUrls.size(), expected);
  EXPECT_EQ(bar_.m_arrButtonNames.size(), expected);
}

// A files port that hands back more than it was asked for.
class OverlongFiles final : public ui::Files {
 public:
  explicit OverlongFiles(std::string data) : data_(std::move(data)) {}
  bool exists(const std::string&) override { return true; }
  std::string readWhole(const std::string&, std::size_t) override { return data_; }
  std::optional<std::uint64_t> size(const std::string&) override { return data_.size(); }
  bool append(const std::string&, std::string_view) override { return false; }
  bool rewrite(const std::string&, std::string_view) override { return false; }
  bool createFolder(const std::string&) override { return false; }

 private:
  std::string data_;
};

TEST(LoadButtonData, NeverWalksPastTheBufferWhateverThePortReturns) {
  sim::RecordingShell shell;
  sim::IconvCodePage codePage;
  // The second ";" lies 10 bytes past the capacity but inside the returned string; walking all of
  // that string would give two URLs instead of one.
  OverlongFiles files(fileWithSecondSemicolonAt(ButtonDataCapacity + 10));
  sim::FixedProcessInfo process{""};
  SearchNavState bar(SearchPorts{shell, codePage, files, process});
  bar.LoadButtonData();
  EXPECT_EQ(bar.m_arrSearchUrls, (std::vector<std::string>{"http://a/"}));
}

}  // namespace
}  // namespace pointseek::search
