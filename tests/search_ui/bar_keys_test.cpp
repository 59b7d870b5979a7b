// Keys typed into the bar's search box: Ctrl+Enter opens "www.TEXT.com", Enter and Esc are
// kept from the dialog's own handling, every other key reaches the box as usual.
#include <gmock/gmock.h>

#include "sim/desktop/gbk.h"
#include "tests/search_ui/search_ui.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BarKeys : public SearchUi {
 protected:
  void SetUp() override {
    startAndSettle();
    setButtons({"abcd", "efgh"});
  }
  // The box needs the focus before keys are played. Launches and trace are cleared last, so that a
  // test sees only what its own keys caused.
  void open(int32_t mode, const std::string& boxUtf8) {
    openBar(mode);
    focusBar();
    play("searchbox \"" + boxUtf8 + "\"\n");
    sim.shell().clear();
    clearTrace();
  }
};

TEST_F(BarKeys, CtrlEnterOpensTheBoxTextAsADotComAddressAndClosesTheMode) {
  struct Case {
    int32_t mode;
    std::string box;      // UTF-8
    std::string address;  // UTF-8
  };
  const Case cases[] = {
      {0, "中", "http://www.中.com"},
      {0, "", "http://www..com"},
      {1, "abc", "http://www.abc.com"},
      {3, "a b", "http://www.a b.com"},
      {4, "abc", "http://www.abc.com"},  // the corner navigation's mode ends too
  };
  for (const Case& c : cases) {
    open(c.mode, c.box);
    // Ctrl goes down before Enter and up after it, so it is held for the whole of the Enter key.
    play("key 17 down\nkey 13 down\nkey 13 up\nkey 17 up\n");
    const std::string address = *utf8ToGbk(c.address);
    EXPECT_THAT(sim.shell().launches(), ElementsAre(Launch{barWindow(), address})) << c.address;
    EXPECT_EQ(bar().m_nMode, bar_mode::Closed) << c.address;
    // The member takes the complete address, while the visible box still shows only the typed
    // part.
    EXPECT_EQ(bar().m_strSearchText, address) << c.address;
    EXPECT_EQ(boxText(), *utf8ToGbk(c.box)) << c.address << ": the box keeps what was typed";
    EXPECT_TRUE(sim.desktop().isShown(barWindow())) << c.address;
  }
}

// The third case shows that Ctrl must be held at the moment of Enter; having been pressed earlier
// does not count.
TEST_F(BarKeys, EnterAndEscNeitherPressAButtonNorCloseTheBar) {
  struct Case {
    const char* keys;
    const char* name;
  };
  const Case cases[] = {
      {"key 13 down\nkey 13 up\n", "Enter"},
      {"key 27 down\nkey 27 up\n", "Esc"},
      {"key 17 down\nkey 17 up\nkey 13 down\nkey 13 up\n", "Enter after Ctrl was let go"},
  };
  for (const Case& c : cases) {
    for (const int32_t mode : {0, 2, 4}) {
      open(mode, "abc");
      play(c.keys);
      EXPECT_THAT(sim.shell().launches(), IsEmpty()) << c.name;
      EXPECT_TRUE(sim.desktop().isShown(barWindow())) << c.name;
      // Looks at the trace as well as the final state, so a bar hidden and shown again would also
      // fail.
      EXPECT_THAT(lines("hide "), IsEmpty()) << c.name;
      EXPECT_EQ(bar().m_nMode, mode) << c.name;
      EXPECT_EQ(boxText(), "abc") << c.name;
    }
  }
}

TEST_F(BarKeys, OtherKeysReachTheSearchBox) {
  open(bar_mode::Closed, "ab");
  // Keys 67, 190 and 68 are C, the full stop and D; without Shift they add "c.d" to "ab".
  play("key 67 down\nkey 67 up\nkey 190 down\nkey 190 up\nkey 68 down\nkey 68 up\n");
  EXPECT_EQ(boxText(), "abc.d");
  // What was typed is what a click searches.
  clickAt(340, 10);
  EXPECT_THAT(sim.shell().launches(), ElementsAre(Launch{barWindow(), "http://abc.d"}));
}

// The first key a prompt captured brings the bar forward with the box's whole text selected,
// so that what the box still holds from the last search gives way to the typing.
TEST_F(BarKeys, TypingAfterTheBarTookTheFocusForItReplacesWhatTheBoxHeld) {
  struct Case {
    const char* name;
    const char* held;  // the box's text before
    bool written;      // shown by a search (true) or typed by the user (false)
  };
  const Case cases[] = {
      {"shown by a search", "weather beijing", true},
      {"typed before", "weather beijing", false},
      {"empty", "", true},
  };
  for (const Case& c : cases) {
    openBar(bar_mode::RightClick);
    const std::string held = c.held;
    if (c.written) {
      onProgram([this, held] {
        bar().m_strSearchText = held;
        bar().showInBoxUnlessAddress();
      });
    } else {
      focusBar();
      play("searchbox \"" + held + "\"\n");
    }
    onProgram([this] { static_cast<PromptBar&>(bar()).hide(); });
    onProgram([this] { static_cast<CornerBar&>(bar()).focusForTyping(); });
    play("key 78 down\nkey 78 up\nkey 69 down\nkey 69 up\nkey 87 down\nkey 87 up\nkey 83 down\nkey 83 up\n");
    EXPECT_EQ(boxText(), "news") << c.name;
    std::string read;
    onProgram([this, &read] { read = static_cast<PromptBar&>(bar()).readSearchBox(); });
    EXPECT_EQ(read, "news") << c.name;
  }
}

}  // namespace
}  // namespace pointseek::sim::testing
