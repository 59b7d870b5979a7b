// The data files' lookup: the current directory first, then the folder of the program file.
#include "app/ui/data_files.h"

#include <gtest/gtest.h>

#include "sim/host/directory_files.h"
#include "sim/host/fixed_process_info.h"
#include "temp_dir.h"

namespace pointseek::ui {
namespace {

constexpr const char* ProgramFile = "C:\\Program Files\\PointSeek\\PointSeek.exe";
// The result expected from the program folder: the folder of ProgramFile, a backslash and the file
// name.
constexpr const char* InProgramFolder = "C:\\Program Files\\PointSeek\\readme.txt";

struct LookupCase {
  const char* what;
  bool inCwd;
  bool inProgramFolder;
  std::optional<std::string> found;
  friend void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << (c.inCwd ? (c.inProgramFolder ? "InBoth" : "InTheCurrentDirectoryOnly")
                    : (c.inProgramFolder ? "InTheProgramFolderOnly" : "InNeither"));
  }
};

class DataFileLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(DataFileLookup, TakesTheCurrentDirectoryFirstThenTheProgramFolder) {
  const LookupCase& c = GetParam();
  testing::TempDir cwd;
  testing::TempDir program;
  if (c.inCwd) cwd.write("readme.txt", "cwd");
  if (c.inProgramFolder) program.write("readme.txt", "program");
  sim::DirectoryFiles files(cwd.path());
  // Maps the Windows folder name onto a temporary directory, so the full path returned by the
  // lookup can be opened.
  files.setProgramFolder("C:\\Program Files\\PointSeek", program.path());
  sim::FixedProcessInfo process(ProgramFile);

  const std::optional<std::string> found = findDataFile(files, process, "readme.txt");
  EXPECT_EQ(found, c.found) << c.what;
  if (found) {
    // Reads through the returned path to prove that it leads to the right file. When both exist
    // the current directory wins, so inCwd alone decides the contents.
    EXPECT_EQ(files.readWhole(*found, 100), c.inCwd ? "cwd" : "program") << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, DataFileLookup,
    ::testing::Values(LookupCase{"in the current directory only", true, false, "readme.txt"},
                      LookupCase{"in the program folder only", false, true, InProgramFolder},
                      LookupCase{"in both: the current directory wins", true, true, "readme.txt"},
                      LookupCase{"in neither", false, false, std::nullopt}),
    ::testing::PrintToStringParamName());

TEST(DataFileLookup, WithoutAProgramFolderOnlyTheCurrentDirectoryCounts) {
  testing::TempDir cwd;
  testing::TempDir program;
  // The file does exist in the mapped folder, so nullopt shows that a process path without a
  // separator, or an empty one, gives no folder to look in.
  program.write("readme.txt", "program");
  sim::DirectoryFiles files(cwd.path());
  files.setProgramFolder("C:\\Program Files\\PointSeek", program.path());
  sim::FixedProcessInfo bare("PointSeek.exe");
  EXPECT_EQ(findDataFile(files, bare, "readme.txt"), std::nullopt);
  sim::FixedProcessInfo empty("");
  EXPECT_EQ(findDataFile(files, empty, "readme.txt"), std::nullopt);
}

// The separator itself is dropped, so "C:\PointSeek.exe" gives "C:". In the case ending in 0x95
// 0x5C, a plain byte search from the end would stop at 0x5C and leave a lone lead byte on the
// folder.
TEST(ProgramFolder, EndsAtTheLastSeparatorOfTheFullPath) {
  struct Case {
    std::string path;
    std::string folder;
  };
  const Case cases[] = {
      {ProgramFile, "C:\\Program Files\\PointSeek"},
      {"C:\\PointSeek.exe", "C:"},
      {"\\\\server\\share\\PointSeek.exe", "\\\\server\\share"},
      {"C:/tools/PointSeek.exe", "C:/tools"},
      {"PointSeek.exe", ""},
      {"", ""},
      // GBK: the trail byte of 0x95 0x5C is the byte of a backslash, not a separator.
      {"C:\\\x95\x5C\\PointSeek.exe", "C:\\\x95\x5C"},
      {"C:\\a\\\x95\x5C", "C:\\a"},
      // A lead byte at the very end has no trail byte to skip.
      {"C:\\a\\\x95", "C:\\a"},
  };
  for (const Case& c : cases) EXPECT_EQ(programFolder(c.path), c.folder) << c.path;
}

}  // namespace
}  // namespace pointseek::ui
