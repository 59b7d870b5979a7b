// The program cache asks the system once per process and keeps the process open, so that
// its id cannot name another program while the entry lives; an ended process's id that
// comes back belongs to whatever runs now.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/desktop/program_cache.h"

namespace pointseek::desktop {
namespace {

// Processes by id; windows by handle. A handle is a number that names one process's life.
class FakeProcesses final : public ui::Processes {
 public:
  struct Life {
    ui::ProcessId pid;
    std::string program;
    bool ended = false;
    bool elevated = false;
  };

  int start(ui::ProcessId pid, std::string program) {
    lives_.push_back(Life{pid, std::move(program)});
    return static_cast<int>(lives_.size()) - 1;
  }
  void end(int life) { lives_[static_cast<size_t>(life)].ended = true; }
  void show(WindowId w, int life) { windows_[w] = life; }

  ui::ProcessId processOf(WindowId w) override {
    ++calls;
    const auto it = windows_.find(w);
    return it == windows_.end() ? 0 : lives_[static_cast<size_t>(it->second)].pid;
  }
  ThreadId threadOf(WindowId) override { return 0; }
  ui::ProcessHandle open(ui::ProcessId pid) override {
    ++opens;
    // The running process with that id, if any; ids of ended processes are free again.
    for (size_t i = lives_.size(); i-- > 0;)
      if (lives_[i].pid == pid && !lives_[i].ended) {
        open_.insert(static_cast<ui::ProcessHandle>(i + 1));
        return static_cast<ui::ProcessHandle>(i + 1);
      }
    return 0;
  }
  bool hasEnded(ui::ProcessHandle p) override { return life(p).ended; }
  std::string programFile(ui::ProcessHandle p) override { return life(p).program; }
  void close(ui::ProcessHandle p) override { EXPECT_EQ(open_.erase(p), 1u) << "closed once"; }
  bool runsAbove(ui::ProcessHandle p) override {
    ++rightsAsked;
    return life(p).elevated;
  }
  void elevate(int life) { lives_[static_cast<size_t>(life)].elevated = true; }
  int rightsAsked = 0;

  int calls = 0;
  int opens = 0;
  std::set<ui::ProcessHandle> open_;

 private:
  Life& life(ui::ProcessHandle p) {
    EXPECT_TRUE(open_.contains(p)) << "only an open process is asked";
    return lives_.at(static_cast<size_t>(p - 1));
  }
  std::vector<Life> lives_;
  std::map<WindowId, int> windows_;
};

TEST(ProgramCache, AsksOncePerProcessWhileItRuns) {
  FakeProcesses sys;
  sys.show(10, sys.start(400, "chrome.exe"));
  sys.show(11, sys.start(400 + 4, "Code.exe"));
  sys.show(12, 0);  // another window of the first process
  ProgramCache cache(sys);
  EXPECT_EQ(cache.programOf(10), "chrome.exe");
  EXPECT_EQ(cache.programOf(11), "Code.exe");
  EXPECT_EQ(cache.programOf(12), "chrome.exe");
  EXPECT_EQ(cache.programOf(10), "chrome.exe");
  EXPECT_EQ(sys.opens, 2) << "one open per process";
  EXPECT_EQ(sys.open_.size(), 2u) << "each kept process stays open";
  cache.clear();
  EXPECT_TRUE(sys.open_.empty());
}

TEST(ProgramCache, TheRightsComeWithTheProgramAndAreAskedOncePerProcess) {
  FakeProcesses sys;
  const int admin = sys.start(400, "regedit.exe");
  sys.elevate(admin);
  sys.show(10, admin);
  sys.show(11, sys.start(404, "notepad.exe"));
  ProgramCache cache(sys);
  for (int i = 0; i < 2; ++i) {
    const ProgramCache::Program a = cache.lookUp(10);
    EXPECT_EQ(a.program, "regedit.exe");
    EXPECT_TRUE(a.runsAbove);
    EXPECT_FALSE(cache.lookUp(11).runsAbove);
  }
  EXPECT_EQ(sys.rightsAsked, 2) << "kept with the process";
}

TEST(ProgramCache, AnEndedProcesssIdThatComesBackNamesTheNewProgram) {
  FakeProcesses sys;
  const int chrome = sys.start(400, "chrome.exe");
  sys.show(10, chrome);
  ProgramCache cache(sys);
  EXPECT_EQ(cache.programOf(10), "chrome.exe");
  sys.end(chrome);
  sys.show(20, sys.start(400, "Code.exe"));  // the system gave the id to a new process
  EXPECT_EQ(cache.programOf(20), "Code.exe");
  EXPECT_EQ(sys.open_.size(), 1u) << "the ended process was closed";
  EXPECT_EQ(cache.size(), 1u);
}

TEST(ProgramCache, FailuresAreEmptyAndAskedAgain) {
  FakeProcesses sys;
  sys.show(30, sys.start(408, ""));  // the system does not say
  ProgramCache cache(sys);
  EXPECT_EQ(cache.programOf(0), "");
  EXPECT_EQ(cache.programOf(99), "") << "no such window";
  EXPECT_EQ(cache.programOf(30), "");
  EXPECT_EQ(cache.programOf(30), "");
  EXPECT_EQ(sys.opens, 2) << "an unknown program is not kept";
  EXPECT_TRUE(sys.open_.empty());
  const int gone = sys.start(412, "x.exe");
  sys.show(31, gone);
  sys.end(gone);
  EXPECT_EQ(cache.programOf(31), "") << "an ended process cannot be opened";
}

TEST(ProgramCache, AFullCacheLetsEndedProcessesGoFirstThenTheOldest) {
  FakeProcesses sys;
  ProgramCache cache(sys);
  std::vector<int> lives;
  for (size_t i = 0; i < ProgramCache::Capacity; ++i) {
    lives.push_back(sys.start(static_cast<ui::ProcessId>(4 * (i + 1)), "p" + std::to_string(i) + ".exe"));
    sys.show(static_cast<WindowId>(100 + i), lives.back());
    cache.programOf(static_cast<WindowId>(100 + i));
  }
  sys.end(lives[5]);
  sys.show(1, sys.start(4000, "new.exe"));
  EXPECT_EQ(cache.programOf(1), "new.exe");
  EXPECT_EQ(cache.size(), ProgramCache::Capacity) << "the ended one made room";
  EXPECT_EQ(sys.open_.size(), ProgramCache::Capacity);
  sys.show(2, sys.start(4004, "newer.exe"));
  const int opens = sys.opens;
  EXPECT_EQ(cache.programOf(2), "newer.exe");
  EXPECT_EQ(cache.programOf(100), "p0.exe") << "the oldest went; asked anew";
  EXPECT_EQ(sys.opens, opens + 2);
  EXPECT_EQ(cache.size(), ProgramCache::Capacity);
}

}  // namespace
}  // namespace pointseek::desktop
