// The prompt cursors on the simulator's system cursors, with every port call written down:
// which prompt each code shows, what a restore brings back, and that the system is always
// given a fresh copy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/cursor_prompt.h"
#include "sim/host/sim_cursors.h"
#include "tests/desktop/cursor_log.h"

namespace pointseek::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Image = sim::SimCursors::Image;

// Arrow, I-beam, busy, hand, north-south and west-east sizing: the order of every change.
constexpr int Shapes[] = {32512, 32513, 32514, 32649, 32645, 32644};

struct Install {
  ui::CursorHandle from = 0;  // what the installed copy was made of
  int shape = 0;
  friend bool operator==(const Install&, const Install&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Install& i) {
    return os << "{copy of " << i.from << " for " << i.shape << "}";
  }
};

class PromptCursors : public ::testing::Test {
 protected:
  // LoadCursorSets, with its calls kept apart from those that follow.
  // The first call reloads the user's scheme, so that the shapes saved are the user's own.
  void load() {
    prompt.LoadCursorSets();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "reload");
    loadCalls.assign(calls.begin() + 1, calls.end());
    calls.clear();
  }

  std::vector<Image> shown() const {
    std::vector<Image> out;
    for (int s : Shapes) out.push_back(desktop.installed(s));
    return out;
  }
  static std::vector<Image> allShow(int resource) { return std::vector<Image>(6, Image{true, resource}); }
  static std::vector<Image> standardShapes() {
    std::vector<Image> out;
    for (int s : Shapes) out.push_back(Image{false, s});
    return out;
  }
  static std::vector<Install> eachShapeFrom(ui::CursorHandle h) {
    std::vector<Install> out;
    for (int s : Shapes) out.push_back(Install{h, s});
    return out;
  }

  // The handle a call of the load gave back: "resource 147" or "standard 32514".
  ui::CursorHandle loaded(const std::string& what) const {
    for (const std::string& l : loadCalls)
      if (l.rfind(what + " -> ", 0) == 0) return std::stoll(l.substr(what.size() + 4));
    ADD_FAILURE() << "not loaded: " << what;
    return 0;
  }
  // The saved copies of the six shapes, in the order of Shapes.
  std::vector<Install> savedCopies() const {
    std::vector<Install> out;
    for (int s : Shapes) {
      const std::string from = std::to_string(loaded("standard " + std::to_string(s)));
      for (const std::string& l : loadCalls)
        if (l.rfind("copy " + from + " -> ", 0) == 0) out.push_back(Install{std::stoll(l.substr(from.size() + 9)), s});
    }
    return out;
  }

  // The installs among the calls since the load. Each must be handed the copy made just
  // before it, and no handle may be handed over twice: the system owns what it is given.
  std::vector<Install> installs() {
    std::vector<Install> out;
    std::optional<std::pair<long long, long long>> lastCopy;
    std::vector<long long> given;
    for (const std::string& l : calls) {
      long long a = 0, b = 0;
      int shape = 0;
      if (std::sscanf(l.c_str(), "copy %lld -> %lld", &a, &b) == 2) {
        lastCopy = {{a, b}};
      } else if (std::sscanf(l.c_str(), "set %lld %d", &a, &shape) == 2) {
        EXPECT_TRUE(lastCopy && lastCopy->second == a) << "not a fresh copy: " << l;
        if (a != 0) {
          EXPECT_THAT(given, ::testing::Not(::testing::Contains(a))) << "handed over twice: " << l;
          given.push_back(a);
        }
        out.push_back(Install{lastCopy ? lastCopy->first : -1, shape});
        lastCopy.reset();
      } else {
        ADD_FAILURE() << "unexpected call after the load: " << l;
      }
    }
    return out;
  }

  std::vector<std::string> systemTrace;
  std::vector<std::string> calls;
  std::vector<std::string> loadCalls;
  sim::SimCursors desktop{[this](std::string l) { systemTrace.push_back(std::move(l)); }};
  CursorLog log{desktop, [this](std::string l) { calls.push_back(std::move(l)); }};
  ProcessState state;
  CursorPrompt prompt{log, state};
};

TEST(PromptTable, GivesEachCodeItsPromptByTheSmartBrowsingFlag) {
  struct Case {
    int code;
    int prompt;       // flag 0
    int plainPrompt;  // flag 1
  };
  const Case cases[] = {
      {23, 146, 146}, {24, 145, 145}, {51, 149, 152}, {52, 148, 153}, {53, 150, 153},
      {54, 151, 152}, {71, 147, 147},
      // RestoreCursor is no prompt; the rest have none either.
      {100, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {201, 0, 0}, {202, 0, 0},
      {0, 0, 0}, {22, 0, 0}, {25, 0, 0}, {50, 0, 0}, {55, 0, 0}, {70, 0, 0}, {72, 0, 0},
      {145, 0, 0}, {300, 0, 0}, {-52, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PromptCursorOf(c.code, false), c.prompt) << c.code;
    EXPECT_EQ(PromptCursorOf(c.code, true), c.plainPrompt) << c.code;
  }
}

TEST_F(PromptCursors, LoadingSavesTheSixShapesThenLoadsThePromptsAndChangesNothing) {
  load();
  ASSERT_EQ(loadCalls.size(), 6u * 2 + 9) << ::testing::PrintToString(loadCalls);
  for (size_t i = 0; i < 6; ++i) {
    const std::string standard = "standard " + std::to_string(Shapes[i]) + " -> ";
    ASSERT_EQ(loadCalls[2 * i].rfind(standard, 0), 0u) << loadCalls[2 * i];
    EXPECT_EQ(loadCalls[2 * i + 1].rfind("copy " + loadCalls[2 * i].substr(standard.size()) + " -> ", 0), 0u)
        << loadCalls[2 * i + 1];
  }
  for (int r = 145; r <= 153; ++r)
    EXPECT_EQ(loadCalls[12 + (r - 145)].rfind("resource " + std::to_string(r) + " -> ", 0), 0u) << r;
  EXPECT_THAT(systemTrace, ElementsAre("cursors reload"));
  EXPECT_EQ(shown(), standardShapes());
}

TEST_F(PromptCursors, ShowsThePromptOfEachCodeOnAllSixShapes) {
  struct Case {
    int code;
    int32_t flag;  // g_bPlainSmartCursors
    int resource;
  };
  const Case cases[] = {
      {23, 0, 146}, {23, 1, 146}, {24, 0, 145}, {24, 1, 145}, {71, 0, 147}, {71, 1, 147},
      {51, 0, 149}, {51, 1, 152}, {52, 0, 148}, {52, 1, 153}, {53, 0, 150}, {53, 1, 153},
      {54, 0, 151}, {54, 1, 152},
      // Any non-zero flag is the plain column.
      {52, 7, 153}, {51, -1, 152},
  };
  load();
  for (const Case& c : cases) {
    calls.clear();
    state.g_bPlainSmartCursors = c.flag;  // read at the call, not at the load
    prompt.ShowPromptCursor(c.code);
    EXPECT_EQ(shown(), allShow(c.resource)) << c.code << " flag " << c.flag;
    EXPECT_EQ(installs(), eachShapeFrom(loaded("resource " + std::to_string(c.resource))))
        << c.code << " flag " << c.flag;
    EXPECT_EQ(systemTrace.back(), "cursors prompt " + std::to_string(c.resource));
  }
}

TEST_F(PromptCursors, CodesWithoutAPromptChangeNothing) {
  const int codes[] = {10, 20, 30, 201, 202, 0, 25, 55, 70, 72, 99, 101, 145, 300};
  load();
  for (int code : codes) prompt.ShowPromptCursor(code);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(shown(), standardShapes());

  prompt.ShowPromptCursor(23);
  calls.clear();
  for (int code : codes) {
    prompt.ShowPromptCursor(code);
    EXPECT_THAT(calls, IsEmpty()) << code;
    EXPECT_EQ(shown(), allShow(146)) << code;
  }
}

TEST_F(PromptCursors, RestoreInstallsFreshCopiesOfTheSavedShapesAndTwiceIsAsOnce) {
  load();
  prompt.ShowPromptCursor(52);
  for (int round = 0; round < 2; ++round) {
    calls.clear();
    prompt.ShowPromptCursor(100);
    EXPECT_EQ(shown(), standardShapes()) << round;
    const std::vector<Install> saved = savedCopies();
    ASSERT_EQ(saved.size(), 6u);
    EXPECT_THAT(installs(), ElementsAreArray(saved)) << round;
    EXPECT_EQ(systemTrace.back(), "cursors standard");
  }
  EXPECT_THAT(systemTrace, ElementsAre("cursors reload", "cursors prompt 148", "cursors standard", "cursors standard"));
}

TEST_F(PromptCursors, ANewPromptReplacesTheLastAndRestoreGoesBackToTheStandardShapes) {
  for (const int32_t flag : {0, 1}) {
    state.g_bPlainSmartCursors = flag;
    if (flag == 0) load();
    prompt.ShowPromptCursor(23);
    prompt.ShowPromptCursor(52);
    EXPECT_EQ(shown(), allShow(flag ? 153 : 148)) << flag;
    prompt.ShowPromptCursor(100);
    EXPECT_EQ(shown(), standardShapes()) << flag;
  }
  EXPECT_THAT(systemTrace, ElementsAre("cursors reload", "cursors prompt 146", "cursors prompt 148",
                                       "cursors standard", "cursors prompt 146", "cursors prompt 153", "cursors standard"));
}

TEST_F(PromptCursors, RestoreBringsBackTheShapesAsTheyWereAtTheLoad) {
  // The user's scheme shows the app-starting cursor as busy, and the arrow for the hand.
  desktop.chooseInScheme(32514, 32650);
  desktop.chooseInScheme(32649, 32512);
  load();
  // A change after the load is not what the program saved.
  desktop.setSystemCursor(desktop.copy(desktop.loadStandard(32648)), 32514);
  prompt.ShowPromptCursor(71);
  prompt.ShowPromptCursor(100);
  EXPECT_EQ(shown(), (std::vector<Image>{{false, 32512}, {false, 32513}, {false, 32650}, {false, 32512},
                                         {false, 32645}, {false, 32644}}));
}

TEST_F(PromptCursors, LoadsOnceForTheProgramsLifetime) {
  load();
  prompt.ShowPromptCursor(71);
  prompt.LoadCursorSets();  // while a prompt shows: must not save the prompt as standard
  EXPECT_THAT(calls, ::testing::Each(::testing::Not(::testing::StartsWith("standard"))));
  EXPECT_THAT(calls, ::testing::Each(::testing::Not(::testing::StartsWith("resource"))));
  prompt.ShowPromptCursor(54);
  prompt.ShowPromptCursor(100);
  EXPECT_EQ(shown(), standardShapes());
  EXPECT_THAT(calls, ::testing::Each(::testing::Not(::testing::StartsWith("resource"))));
}

TEST_F(PromptCursors, SetAllSystemCursorsGivesEachShapeItsOwnCopyAndKeepsTheOriginal) {
  load();
  const ui::CursorHandle h = loaded("resource 149");
  for (int round = 0; round < 2; ++round) {
    calls.clear();
    prompt.SetAllSystemCursors(h);
    EXPECT_EQ(installs(), eachShapeFrom(h)) << round;
    EXPECT_EQ(shown(), allShow(149)) << round;
    EXPECT_TRUE(desktop.isValid(h)) << round;
  }
}

TEST_F(PromptCursors, APromptThatFailedToLoadLeavesTheCursorsAsTheyWere) {
  CursorLog failing{desktop, [this](std::string l) { calls.push_back(std::move(l)); }, {147}};
  CursorPrompt p{failing, state};
  p.LoadCursorSets();
  p.ShowPromptCursor(71);
  EXPECT_EQ(shown(), standardShapes());
  p.ShowPromptCursor(23);
  p.ShowPromptCursor(71);
  EXPECT_EQ(shown(), allShow(146));
  p.ShowPromptCursor(100);
  EXPECT_EQ(shown(), standardShapes());
}

}  // namespace
}  // namespace pointseek::testing
