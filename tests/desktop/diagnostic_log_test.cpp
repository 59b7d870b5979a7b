// The diagnostic log: where its file lies, the stamp each line starts with, the megabyte it
// keeps to, and that nothing is written while it is off. Over the simulator's files, whose
// user folder keeps what is written in memory.
#include <gmock/gmock.h>

#include "app/desktop/diagnostic_log.h"
#include "sim/host/directory_files.h"
#include "sim/host/fixed_process_info.h"

namespace pointseek::desktop {
namespace {

TEST(DiagnosticLogPath, LiesInAPointSeekFolderOfTheUsersLocalData) {
  struct Case {
    std::string localAppData;
    std::string path;
  };
  const Case cases[] = {
      {"C:\\Users\\li\\AppData\\Local", "C:\\Users\\li\\AppData\\Local\\PointSeek\\diagnostic.log"},
      {"C:\\Users\\li\\AppData\\Local\\", "C:\\Users\\li\\AppData\\Local\\PointSeek\\diagnostic.log"},
      // A GBK character whose trail byte is a backslash (D5 5C) ends the folder: nothing to drop.
      {"C:\\Users\\\xD5\x5C", "C:\\Users\\\xD5\x5C\\PointSeek\\diagnostic.log"},
      {"", ""},  // no folder named: no log
  };
  for (const Case& c : cases) EXPECT_EQ(DiagnosticLogPath(c.localAppData), c.path) << c.localAppData;
  EXPECT_EQ(DiagnosticLogFolder("D:\\data"), "D:\\data\\PointSeek");
}

TEST(DiagnosticLogStamp, IsTheLocalTimeToTheMillisecondAndASpace) {
  EXPECT_EQ(DiagnosticLogStamp({2027, 1, 2, 2, 10, 33, 123}), "2027-01-02 02:10:33.123 ");
  EXPECT_EQ(DiagnosticLogStamp({2030, 12, 31, 23, 59, 59, 7}), "2030-12-31 23:59:59.007 ");
}

TEST(NewerHalf, KeepsAtMostHalfTheLimitStartingAtALine) {
  struct Case {
    const char* name;
    std::string content;
    std::size_t limit;
    std::string kept;
  };
  const Case cases[] = {
      {"within the half: all", "a\r\nb\r\n", 20, "a\r\nb\r\n"},
      {"the cut inside a line: from the next line", "aaaa\r\nbbbb\r\ncc\r\n", 18, "cc\r\n"},
      {"the cut at a line start", "aaaa\r\nbbbb\r\ncc\r\n", 20, "bbbb\r\ncc\r\n"},
      {"the cut right after a line end", "aaaaaa\r\nbb\r\ncc\r\n", 16, "bb\r\ncc\r\n"},
      {"the cut between CR and LF: the next line", "aaaaa\r\nbbb\r\n", 12, "bbb\r\n"},
      {"a last line longer than the half: nothing", "a\r\nbbbbbbbbbbbbbbbbbbbb", 10, ""},
  };
  for (const Case& c : cases) {
    const std::string_view kept = NewerHalf(c.content, c.limit);
    EXPECT_EQ(kept, c.kept) << c.name;
    EXPECT_LE(kept.size(), c.limit / 2) << c.name;
  }
}

class DiagnosticLogFile : public ::testing::Test {
 protected:
  const std::string file = "C:\\Users\\user\\AppData\\Local\\PointSeek\\diagnostic.log";
  sim::UserFiles user;
  sim::DirectoryFiles files{".", &user};
  sim::FixedProcessInfo process{""};
  int32_t setting = 1;
  DiagnosticLog log{files, process, setting};
  std::vector<std::string> followed;  // what someone following the file sees

  void SetUp() override {
    user.setLogListener([this](const std::string& line) { followed.push_back(line); });
  }
  std::string content() { return user.read(file).value_or("(none)"); }
};

TEST_F(DiagnosticLogFile, OffItWritesNothingAndCreatesNothing) {
  for (int32_t off : {0, 2, -1}) {
    setting = off;
    EXPECT_FALSE(log.keeping()) << off;
    log.note("gesture right drag");
  }
  EXPECT_FALSE(user.folderExists("C:\\Users\\user\\AppData\\Local\\PointSeek"));
  EXPECT_FALSE(user.fileExists(file));
}

TEST_F(DiagnosticLogFile, OnEachLineIsStampedAndEndsInCrLfInItsNewFolder) {
  ASSERT_TRUE(log.keeping());
  log.note("gesture right drag");
  log.note("capture for the search: copied \"\xC4\xE3\xBA\xC3\" (4 bytes)");  // 你好 in GBK, as it is
  EXPECT_EQ(content(), "2027-01-02 02:10:33.123 gesture right drag\r\n"
                       "2027-01-02 02:10:33.123 capture for the search: copied \"\xC4\xE3\xBA\xC3\" (4 bytes)\r\n");
  EXPECT_THAT(followed, ::testing::ElementsAre("gesture right drag",
                                               "capture for the search: copied \"\xC4\xE3\xBA\xC3\" (4 bytes)"));
}

TEST_F(DiagnosticLogFile, ALineThatWouldPassAMegabyteKeepsTheNewerHalfBeforeIt) {
  // 1000 lines of 1,000 bytes each, line ends included, numbered from 0.
  const auto numbered = [](int i) {
    std::string line = "line " + std::to_string(i) + " ";
    line.resize(998, 'x');
    return line + "\r\n";
  };
  std::string before;
  for (int i = 0; i < 1048; ++i) before += numbered(i);
  before.resize(DiagnosticLogLimit - 10);  // the last line cut short: ten bytes of room left
  ASSERT_TRUE(user.createFolder("C:\\Users\\user\\AppData\\Local\\PointSeek"));
  ASSERT_TRUE(user.rewrite(file, before));

  const std::string entry = "2027-01-02 02:10:33.123 gesture right drag\r\n";
  log.note("gesture right drag");  // 44 bytes: past the megabyte
  const std::string after = content();
  EXPECT_LE(after.size(), DiagnosticLogLimit / 2 + entry.size());
  ASSERT_TRUE(after.ends_with(entry));
  const std::string kept = after.substr(0, after.size() - entry.size());
  ASSERT_FALSE(kept.empty());
  EXPECT_TRUE(kept.starts_with("line ")) << "cut where a line begins";
  EXPECT_TRUE(before.ends_with(kept)) << "the newer part, unchanged";
  EXPECT_GT(kept.size(), DiagnosticLogLimit / 2 - 1000) << "no more than a line short of the half";

  // Under the megabyte again, the next line is only appended.
  log.note("gesture right double click");
  EXPECT_EQ(content(), after + "2027-01-02 02:10:33.123 gesture right double click\r\n");
}

TEST_F(DiagnosticLogFile, TheTrayItemFindsTheFileCreatedEmptyOnlyWhenMissing) {
  EXPECT_EQ(log.prepareFile(), file);
  EXPECT_EQ(content(), "");
  log.note("gesture right drag");
  const std::string written = content();
  EXPECT_EQ(log.prepareFile(), file);
  EXPECT_EQ(content(), written) << "an existing log is left as it is";
}

}  // namespace
}  // namespace pointseek::desktop
