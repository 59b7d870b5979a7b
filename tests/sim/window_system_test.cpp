// The simulator's window system under a small program of our own: creation and
// destruction, the message loop and its filter, timers on the virtual clock, modal boxes,
// menus and dialogs that wait for the user, painting, and input reaching our windows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "sim/desktop/gbk.h"
#include "sim/host/program.h"
#include "sim/host/simulation.h"
#include "tests/sim/probe_program.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The log and the trace write message numbers in decimal, so this one appears as 1024 and Poke + 1
// as 1025.
constexpr uint32_t Poke = 0x400;  // a message of our own

// Runs a program made of Probe windows on a simulated desktop. There are two records to check: log
// holds what the program's side saw, and the desktop's trace holds what the program did to the
// outside. A test starts the program with startProbe, drives it with poke or the simulation's own
// input calls, and then reads the records through logged, at and traced.
class ProgramOnDesktop : public ::testing::Test {
 protected:
  using Build = std::function<void(ui::Platform&, std::vector<std::unique_ptr<Probe>>&)>;

  // Starts a program whose start-up runs `build`; the windows live as long as the program.
  SimProgram& startProbe(Build build) {
    // build is captured by value because the program's body goes on running after startProbe has
    // returned, when the parameter no longer exists.
    return sim.start([this, build](ui::Platform& p) {
      // Belongs to the program's body, so the lambdas given to the probes may refer to it for as
      // long as the loop runs. Being declared before app, it is destroyed after it.
      std::vector<std::unique_ptr<Probe>> windows;
      ProbeApp app(p, log, [&](ui::Platform& pp, ProbeApp&) {
        build(pp, windows);
        return true;
      });
      const int code = app.run();
      // Reached when the message loop has ended, so this line in the log proves that run returned.
      log.push_back("entry returned");
      return code;
    });
  }
  // A window of the probe program, created with a role that becomes its label.
  static Probe& make(ui::Platform& p, std::vector<std::unique_ptr<Probe>>& windows, Log& log, const char* name,
                     ui::Rect r, uint32_t style = ui::ws::Popup, WindowId parent = 0) {
    // The probe must exist before createWindow, which already sends it messages. Holding it by
    // unique_ptr keeps its address fixed when the vector grows, so references returned earlier
    // stay valid.
    windows.push_back(std::make_unique<Probe>(p.windows, log, name));
    ui::WindowSpec request;
    request.className = "Probe";
    request.role = name;
    request.style = style;
    request.rect = r;
    request.parent = parent;
    p.windows.createWindow(*windows.back(), request);
    return *windows.back();
  }
  void poke(const char* label, std::intptr_t w = 0, std::intptr_t l = 0) {
    // Posts from outside the program, through the desktop's host, which is why a poke shows in the
    // trace while a post between the program's own windows does not.
    sim.desktop().host().postMessage(sim.desktop().window(label), Poke, w, l);
    // Lets the program handle the message before poke returns; a handler that opens a box, menu or
    // dialog is then left waiting for the user.
    sim.settle();
  }
  // Picks the lines that begin with prefix and keeps their order. rfind with position 0 compares
  // at the start of the line only.
  std::vector<std::string> logged(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  // The index of the first line equal to this one, for comparing which of two events came first. A
  // line that is absent gives log.size(), one past the last index.
  size_t at(std::string_view line) const {
    return static_cast<size_t>(std::find(log.begin(), log.end(), line) - log.begin());
  }
  std::vector<std::string> traced(std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& l : sim.desktop().trace())
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  // Needs a running program, since program() is dereferenced; it is null once none is left.
  SimWindowSystem& ws() { return sim.program()->windows(); }

  Log log;
  Simulation sim;  // last: it stops the program before the log goes
};

TEST_F(ProgramOnDesktop, CreationSendsCreateAndSizeBeforeItReturns) {
  startProbe([this](ui::Platform& p, auto& windows) {
    make(p, windows, log, "a", {10, 20, 110, 70}, ui::ws::Popup | ui::ws::Visible);
    log.push_back("created");
  });
  // Ends the test if there are fewer than three lines, because the range below would run past the
  // end.
  ASSERT_GE(log.size(), 3u);
  // The size message packs the height into the upper 16 bits and the width into the lower: the
  // window is 110 - 10 = 100 wide and 70 - 20 = 50 high, giving (50 << 16) | 100 = 3276900.
  // Finding "created" third shows that both messages arrived inside createWindow.
  EXPECT_THAT(std::vector<std::string>(log.begin(), log.begin() + 3),
              ElementsAre("a create 0 0", "a size 0 " + std::to_string((50 << 16) | 100), "created"));
  const WindowId a = sim.desktop().window("a");
  EXPECT_EQ(sim.desktop().className(a), "Probe");
  EXPECT_EQ(sim.desktop().rect(a), (Rect{10, 20, 110, 70}));
  EXPECT_EQ(sim.desktop().processOf(a), sim.program()->process());
  EXPECT_TRUE(sim.desktop().isShown(a));
  EXPECT_NE(ws().objectOf(a), nullptr);
}

TEST_F(ProgramOnDesktop, QueuedMessagesPassTheFilterInOrderAndQuitEndsTheLoop) {
  SimProgram& program = startProbe([this](ui::Platform& p, auto& windows) {
    Probe& a = make(p, windows, log, "a", {0, 0, 10, 10});
    a.react = [&ws = p.windows](uint32_t m, std::intptr_t w, std::intptr_t) {
      if (m == Poke && w == 9) ws.quit(7);
      return m == Poke;
    };
    // Posted during start-up, before the loop runs, so both wait in the queue and pass the filter
    // once it does.
    p.windows.postMessage(a.handle(), Poke, 1, 2);
    p.windows.postMessage(a.handle(), Poke + 1, 3, 4);
  });
  EXPECT_THAT(logged("filter"), ElementsAre("filter 1024", "filter 1025"));
  // The four comparisons together show that messages are handled one at a time: the first is
  // filtered and delivered before the filter sees the second.
  EXPECT_LT(at("filter 1024"), at("a 1024 1 2"));
  EXPECT_LT(at("a 1024 1 2"), at("filter 1025"));
  EXPECT_LT(at("filter 1025"), at("a 1025 3 4"));
  EXPECT_THAT(traced("post "), IsEmpty()) << "posts among our own windows are not traced";
  // The handler answers w = 9 with quit(7); the loop ends and 7 becomes the program's exit code.
  poke("a", 9);
  EXPECT_THAT(sim.programs(), IsEmpty());
  // The SimProgram can still be asked after it has ended, although it is gone from sim.programs().
  EXPECT_TRUE(program.ended());
  EXPECT_EQ(program.exitCode(), 7);
  EXPECT_THAT(log, Contains("entry returned"));
  EXPECT_THAT(sim.desktop().trace(), ElementsAre("post a 1024 9 0", "exit"));
}

TEST_F(ProgramOnDesktop, TimersFireInTimeOrderAsTheClockReachesThem) {
  startProbe([this](ui::Platform& p, auto& windows) {
    Probe& a = make(p, windows, log, "a", {0, 0, 10, 10});
    a.react = [this, &a](uint32_t m, std::intptr_t w, std::intptr_t) {
      if (m != ui::wm::Timer) return false;
      log.push_back("t" + std::to_string(w) + "@" + std::to_string(sim.desktop().now()));
      // Kills the timer from inside its own message, at the firing at 100.
      if (w == 2 && sim.desktop().now() >= 100) a.killTimer(2);
      return true;
    };
    a.setTimer(1, 30);
    a.setTimer(2, 50);
  });
  EXPECT_THAT(traced("timer"), ElementsAre("timer set a 1 30", "timer set a 2 50"));
  sim.wait(100);
  // Timer 1 falls due every 30 and timer 2 every 50, which interleaves them as 30, 50, 60, 90 and
  // 100. A timer due exactly at the end of the wait still fires.
  EXPECT_THAT(logged("t"), ElementsAre("t1@30", "t2@50", "t1@60", "t1@90", "t2@100"));
  EXPECT_THAT(traced("timer fire"), ElementsAre("timer fire a 1", "timer fire a 2", "timer fire a 1",
                                                "timer fire a 1", "timer fire a 2"));
  EXPECT_THAT(traced("timer kill"), ElementsAre("timer kill a 2"));
  EXPECT_EQ(sim.desktop().now(), 100);
  log.clear();
  sim.wait(100);
  // The clock goes from 100 to 200. Timer 1 keeps its rhythm, with 210 lying beyond the wait, and
  // timer 2 stays silent after its kill.
  EXPECT_THAT(logged("t"), ElementsAre("t1@120", "t1@150", "t1@180"));
}

TEST_F(ProgramOnDesktop, SettingATimerAgainRestartsItAndShortOnesWaitTheMinimum) {
  startProbe([this](ui::Platform& p, auto& windows) {
    Probe& a = make(p, windows, log, "a", {0, 0, 10, 10});
    a.react = [this, &a](uint32_t m, std::intptr_t w, std::intptr_t) {
      if (m == Poke) a.setTimer(1, 30);
      if (m == ui::wm::Timer) {
        log.push_back("t" + std::to_string(w) + "@" + std::to_string(sim.desktop().now()));
        // Each timer ends itself at its first firing, so one log line per timer is expected.
        a.killTimer(static_cast<int>(w));
      }
      return true;
    };
    a.setTimer(1, 30);
    // A period of 0 is raised to the minimum, and the timer fires at 10.
    a.setTimer(2, 0);
  });
  sim.wait(20);
  poke("a");  // at 20: timer 1 starts over
  sim.wait(100);
  // Timer 1 was due at 30 but is set again at 20, so it fires at 20 + 30 = 50, and not at 30 as
  // well.
  EXPECT_THAT(logged("t"), ElementsAre("t2@10", "t1@50"));
}

TEST_F(ProgramOnDesktop, ATimerThatFellDueDuringASleepFiresWithoutAWait) {
  startProbe([this](ui::Platform& p, auto& windows) {
    Probe& a = make(p, windows, log, "a", {0, 0, 10, 10});
    a.react = [this, &p](uint32_t m, std::intptr_t, std::intptr_t) {
      // Sleeping moves the virtual clock from 0 to 40 inside the handler, past the timer's due
      // time of 30.
      if (m == Poke) p.input.sleep(40);
      if (m == ui::wm::Timer) log.push_back("timer@" + std::to_string(sim.desktop().now()));
      return true;
    };
    a.setTimer(1, 30);
  });
  poke("a");
  // The timer message comes after the handler has finished and so sees 40. The settle inside poke
  // is enough to deliver it; no sim.wait is needed.
  EXPECT_THAT(logged("timer@"), ElementsAre("timer@40"));
  EXPECT_THAT(traced("sleep"), ElementsAre("sleep 40"));
}

TEST_F(ProgramOnDesktop, AMessageBoxWaitsForTheUserWhileTheLoopGoesOn) {
  struct Case {
    uint32_t style;
    bool ok;
    int result;
  };
  // With style 0 either answer returns 1. With style 1 the answers differ: ok gives 1 and cancel
  // gives 2.
  const Case cases[] = {{0, true, 1}, {0, false, 1}, {1, true, 1}, {1, false, 2}};
  for (const Case& c : cases) {
    Simulation s;
    Log boxLog;
    s.start([&](ui::Platform& p) {
      std::vector<std::unique_ptr<Probe>> windows;
      ProbeApp app(p, boxLog, [&](ui::Platform& pp, ProbeApp&) {
        Probe& a = make(pp, windows, boxLog, "a", {0, 0, 10, 10});
        a.react = [&](uint32_t m, std::intptr_t, std::intptr_t) {
          // messageBox does not return until the user answers, so the "box" line appears in the
          // log after s.answer and not before.
          if (m == Poke) boxLog.push_back("box " + std::to_string(pp.windows.messageBox(a.handle(), "正文", "标题", c.style)));
          return m == Poke;
        };
        a.setTimer(1, 100);
        return true;
      });
      return app.run();
    });
    s.desktop().host().postMessage(s.desktop().window("a"), Poke, 0, 0);
    s.settle();
    // The trace puts the title first, although the call passes the text first.
    EXPECT_THAT(s.desktop().trace(), Contains("messagebox \"标题\" \"正文\""));
    const WindowId box = s.desktop().findWindow("#32770", utf8ToGbk("标题")->c_str());
    EXPECT_NE(box, 0) << "the box is a window while it is open";
    s.wait(250);
    // The timer has a period of 100, so 250 milliseconds with the box open bring two firings, at
    // 100 and 200.
    EXPECT_EQ(std::count(boxLog.begin(), boxLog.end(), "a timer 1 0"), 2) << "timers go on";
    s.answer(c.ok);
    EXPECT_THAT(boxLog, Contains("box " + std::to_string(c.result))) << c.style << " " << c.ok;
    // A null title leaves the search to the class name, so this finds any box that might still be
    // open.
    EXPECT_EQ(s.desktop().findWindow("#32770", nullptr), 0);
  }
}

TEST_F(ProgramOnDesktop, APopupMenuPostsItsChoiceToTheOwnerAfterItReturns) {
  startProbe([this](ui::Platform& p, auto& windows) {
    Probe& a = make(p, windows, log, "a", {0, 0, 10, 10});
    a.react = [this, &p, &a](uint32_t m, std::intptr_t, std::intptr_t) {
      if (m != Poke) return false;
      // Blocks like a message box until sim.chooseMenu is called.
      p.windows.trackPopupMenu(151, {5, 5}, 0x22, a.handle());
      log.push_back("menu returned");
      return true;
    };
  });
  poke("a");
  EXPECT_THAT(traced("menu"), ElementsAre("menu open 151"));
  EXPECT_THAT(logged("menu returned"), IsEmpty()) << "it waits for the user";
  sim.chooseMenu(32782);
  // The choice arrives as a posted command message, so the call returns and its handler goes on
  // before the window hears of command 32782.
  EXPECT_LT(at("menu returned"), at("a command 32782 0"));
  log.clear();
  poke("a");
  // The user closes the menu without choosing: the call still returns, but no command follows.
  sim.chooseMenu(std::nullopt);
  EXPECT_THAT(logged("a command"), IsEmpty());
  EXPECT_THAT(logged("menu returned"), ElementsAre("menu returned"));
}

// A dialog with lists, exchanging an index and a text with its members.
constexpr const char* Letters[] = {"甲", "乙", "丙"};
// Out of order on purpose: list 1002 has its last field set to true and must show these as a, b.
constexpr const char* Unsorted[] = {"b", "a"};
// The ids are what the tests use to reach the controls, as in ws().control(d, 1000) or the label
// choice.1000. The static text has the id -1 and is found under the label choice.s0 instead.
constexpr ui::ControlDesc ChoiceControls[] = {
    {ui::ControlKind::Text, -1, "标签", 5, 5, 40, 8},
    {ui::ControlKind::DropDownList, 1000, "", 50, 5, 80, 60, 0, Letters},
    {ui::ControlKind::DropDownList, 1002, "", 50, 20, 80, 60, 0, Unsorted, true},
    {ui::ControlKind::DropDownEdit, 1001, "", 50, 35, 80, 60},
    {ui::ControlKind::DefaultButton, 1, "OK", 10, 60, 40, 14},
    {ui::ControlKind::Button, 2, "Cancel", 60, 60, 40, 14},
};
constexpr ui::DialogDesc ChoiceDialogDesc{500, "选择", 140, 80, "宋体", 9, ui::ws::Popup | ui::ws::Caption,
                                          ChoiceControls};

class ChoiceDialog : public ui::Dialog {
 public:
  // 500 selects the description above, and "choice" becomes the label under which the desktop
  // knows the window and the start of its controls' labels.
  ChoiceDialog(ui::WindowSystem& ws, Log& log) : Dialog(ws, 500, "choice"), log_(log) {}
  // The selected index in list 1000, counted from 0; -1 means that nothing is selected.
  int m_nChoice = 2;
  std::string m_strText;

 protected:
  // Moves the focus to the edit box after the base class has done its part, and passes the base's
  // result on unchanged. The test of the built dialog expects this to be the one focus change in
  // the trace.
  bool onInitDialog() override {
    const bool r = Dialog::onInitDialog();
    setFocusTo(1001);
    return r;
  }
  // One description of the links serves both directions: the members fill the controls when the
  // dialog opens, and the controls are read back into the members on OK. Cancel skips the way
  // back.
  void doDataExchange(ui::DataExchange& dx) override {
    dx.comboIndex(1000, m_nChoice);
    dx.comboText(1001, m_strText);
  }
  bool onMessage(uint32_t m, std::intptr_t w, std::intptr_t l, std::intptr_t& r) override {
    // Logged before the base class handles the command.
    if (m == ui::wm::Command) log_.push_back("choice command " + std::to_string(w));
    return Dialog::onMessage(m, w, l, r);
  }

 private:
  void setFocusTo(int id) { windowSystem().setFocus(control(id)); }
  Log& log_;
};

class Dialogs : public ProgramOnDesktop {
 protected:
  void SetUp() override {
    // Adds the dialog 500 to what the program can load and leaves other ids to ui::findDialog. It
    // is set before a program is started.
    sim.resources().dialog = [](int id) { return id == 500 ? &ChoiceDialogDesc : ui::findDialog(id); };
  }
  // A poke opens the dialog modally with `initial` as its choice; its end is logged.
  void startWithDialog(int initial) {
    startProbe([this, initial](ui::Platform& p, auto& windows) {
      Probe& a = make(p, windows, log, "a", {0, 0, 10, 10});
      // initial is copied into the handler, which runs again on later pokes, after startWithDialog
      // has returned.
      a.react = [this, &p, &a, initial](uint32_t m, std::intptr_t, std::intptr_t) {
        if (m != Poke) return false;
        // A new dialog object for each poke, so the members start from initial again whatever the
        // dialog before it ended with.
        ChoiceDialog d(p.windows, log);
        d.m_nChoice = initial;
        const int r = d.doModal(a.handle());
        // Gives result, index and text. With nothing typed the line ends in a space, as in "ended
        // 1 1 ".
        log.push_back("ended " + std::to_string(r) + " " + std::to_string(d.m_nChoice) + " " + d.m_strText);
        return true;
      };
    });
    poke("a");
  }
  WindowId dialog() { return sim.desktop().window("choice"); }
};

TEST_F(Dialogs, AreBuiltFromTheirDescriptionsWithTheirControls) {
  startWithDialog(2);
  EXPECT_THAT(traced("dialog"), ElementsAre("dialog open 500"));
  const WindowId d = dialog();
  ASSERT_NE(d, 0);
  EXPECT_EQ(sim.desktop().className(d), "#32770");
  EXPECT_EQ(sim.desktop().title(d), *utf8ToGbk("选择"));
  EXPECT_TRUE(sim.desktop().isShown(d));
  const WindowId list = ws().control(d, 1000);
  EXPECT_EQ(list, sim.desktop().window("choice.1000"));
  EXPECT_EQ(sim.desktop().parent(list), d);
  EXPECT_EQ(sim.desktop().className(list), "ComboBox");
  EXPECT_EQ(sim.desktop().title(sim.desktop().window("choice.s0")), *utf8ToGbk("标签"));
  EXPECT_EQ(sim.desktop().className(ws().control(d, 1)), "Button");
  // 9-point text: 6 by 12 pixels a character, so a dialog unit is 1.5 pixels either way.
  EXPECT_EQ(sim.desktop().rect(d), (Rect{0, 0, 210, 120}));
  // The description's 50, 5, 80, 60 in dialog units become 75, 7, 120 and 90 pixels, the 7.5 being
  // rounded down. The right edge is therefore 75 + 120 = 195 and the bottom 7 + 90 = 97.
  EXPECT_EQ(sim.desktop().rect(list), (Rect{75, 7, 195, 97}));
  EXPECT_THAT(ws().comboItems(list), ElementsAre(*utf8ToGbk("甲"), *utf8ToGbk("乙"), *utf8ToGbk("丙")));
  EXPECT_THAT(ws().comboItems(ws().control(d, 1002)), ElementsAre("a", "b")) << "a sorted list";
  // The member's index was shown; the focus went where the dialog put it.
  EXPECT_EQ(ws().comboIndex(list), 2);
  EXPECT_EQ(ws().controlText(list), *utf8ToGbk("丙"));
  EXPECT_EQ(ws().focus(), ws().control(d, 1001));
  EXPECT_THAT(traced("focus"), ElementsAre("focus choice.1001"));
}

TEST_F(Dialogs, OkTakesTheChosenItemAndCancelKeepsTheMembers) {
  for (const bool ok : {true, false}) {
    log.clear();
    // The program outlives its first dialog, so the second round only pokes it to open another
    // one.
    if (sim.program() == nullptr) startWithDialog(2);
    else poke("a");
    sim.choose(1000, 1);
    // The command's first parameter carries the notification, 1, in the upper 16 bits and the
    // control's id in the lower.
    EXPECT_THAT(logged("choice command"), Contains("choice command " + std::to_string((1 << 16) | 1000)))
        << "the list tells its dialog of the new choice";
    EXPECT_EQ(ws().comboIndex(ws().control(dialog(), 1000)), 1);
    sim.answer(ok);
    // Both rounds pick item 1 in the list. OK copies it into the member, so the line shows result
    // 1 and index 1; cancel gives result 2 and leaves the member at its initial 2.
    EXPECT_THAT(logged("ended"), ElementsAre(ok ? "ended 1 1 " : "ended 2 2 "));
    EXPECT_EQ(dialog(), 0) << "the dialog's window is gone";
  }
  EXPECT_THAT(traced("dialog"), ElementsAre("dialog open 500", "dialog close 500 ok", "dialog open 500",
                                            "dialog close 500 cancel"));
}

TEST_F(Dialogs, AValueOutsideTheListShowsNoSelectionAndBadChoicesAreRefused) {
  // The list has three items, so index 5 matches none of them.
  startWithDialog(5);
  const WindowId list = ws().control(dialog(), 1000);
  EXPECT_EQ(ws().comboIndex(list), -1);
  EXPECT_EQ(ws().controlText(list), "");
  sim.desktop().clearTrace();
  // Valid items are 0 to 2, and 1234 is no control of this dialog. Both calls leave a note in the
  // trace and change nothing, which the result after OK confirms.
  sim.choose(1000, 3);
  sim.choose(1234, 0);
  EXPECT_THAT(sim.desktop().trace(), ElementsAre("# dialog 500 has no item 3 in list 1000",
                                                 "# dialog 500 has no item 0 in list 1234"));
  sim.answer(true);
  // OK reads the list back even with nothing selected, so the member changes from 5 to -1.
  EXPECT_THAT(logged("ended"), ElementsAre("ended 1 -1 "));
}

TEST_F(Dialogs, TakeTypingInTheirEditBoxAndEnterAsTheDefaultButton) {
  startWithDialog(0);
  // Keys go to the foreground window's program, and there to the focus, which the dialog put on
  // the edit box.
  sim.desktop().setForeground(dialog());
  // The 1 is typed and removed again by the 8, Backspace; 0xBE types a full stop. Letters come out
  // in lower case, giving "ps.x".
  for (const uint32_t vk : {uint32_t{'P'}, uint32_t{'S'}, uint32_t{'1'}, 8u, 0xBEu, uint32_t{'X'}}) {
    sim.desktop().key(vk, false);
    sim.desktop().key(vk, true);
    sim.settle();
  }
  EXPECT_EQ(ws().controlText(ws().control(dialog(), 1001)), "ps.x");
  // Enter presses the default button, which is OK, so the typed text reaches m_strText and the
  // result is 1.
  sim.desktop().key(13, false);
  sim.settle();
  EXPECT_THAT(logged("ended"), ElementsAre("ended 1 0 ps.x"));
}

// The edit box as the system's edit control: a written text leaves the caret in front of it,
// an input method's composition leaves it behind, and typing replaces a selection.
TEST_F(Dialogs, TheirEditBoxTypesAtTheCaretAndReplacesTheSelection) {
  struct Case {
    const char* name;
    bool composed;  // the text came from an input method, not a write of the program
    const char* text;  // UTF-8
    bool selectAll;
    std::vector<uint32_t> keys;
    const char* after;  // UTF-8
  };
  const Case cases[] = {
      {"written", false, "abc", false, {'X'}, "xabc"},
      {"written, all selected", false, "abc", true, {'X', 'Y'}, "xy"},
      {"composed", true, "abc", false, {'X'}, "abcx"},
      {"composed, all selected", true, "abc", true, {'X'}, "x"},
      {"all selected, Backspace", false, "abc", true, {8u, 'Z'}, "z"},
      {"composed, Backspace takes a whole character", true, "中文", false, {8u}, "中"},
      {"written, Backspace before the first character", false, "abc", false, {8u}, "abc"},
      {"empty, all selected", false, "", true, {'X'}, "x"},
  };
  startWithDialog(0);
  sim.desktop().setForeground(dialog());
  const WindowId box = ws().control(dialog(), 1001);
  // The cases share one open box, so the text set at the start of each must replace what the one
  // before it left.
  for (const Case& c : cases) {
    const std::string text = *utf8ToGbk(c.text);
    // composeText takes UTF-8, while setControlText takes GBK, which is why just the second gets
    // the converted text.
    if (c.composed) ws().composeText(box, c.text);
    else ws().setControlText(box, text);
    if (c.selectAll) ws().selectComboText(box);
    for (const uint32_t vk : c.keys) {
      sim.desktop().key(vk, false);
      sim.desktop().key(vk, true);
      sim.settle();
    }
    // Compared in GBK, where a Chinese character is two bytes. Backspace on the two-character text
    // must remove both bytes of the last one, or half a character would remain.
    EXPECT_EQ(ws().controlText(box), *utf8ToGbk(c.after)) << c.name;
  }
}

TEST_F(Dialogs, EscapeCancels) {
  startWithDialog(1);
  sim.desktop().setForeground(dialog());
  sim.desktop().key(27, false);
  sim.settle();
  // The result is 2, as for the Cancel button, and the member keeps the initial 1.
  EXPECT_THAT(logged("ended"), ElementsAre("ended 2 1 "));
}

TEST_F(ProgramOnDesktop, PaintsShownWindowsIntoTheirDisplayLists) {
  int paints = 0;
  startProbe([this, &paints](ui::Platform& p, auto& windows) {
    for (const char* name : {"a", "b"}) {
      // a is visible from the start, and b stays hidden until it is poked.
      Probe& w = make(p, windows, log, name, {0, 0, 50, 20}, name[0] == 'a' ? ui::ws::Popup | ui::ws::Visible : ui::ws::Popup);
      w.react = [&w, &p, &paints](uint32_t m, std::intptr_t, std::intptr_t) {
        // The two messages tell showing from invalidating: Poke shows the window, and Poke + 1
        // asks for a repaint without showing it.
        if (m == Poke) w.showWindow(ui::Show::ShowNoActivate);
        if (m == Poke + 1) w.invalidate();
        if (m != ui::wm::Paint) return m == Poke || m == Poke + 1;
        ++paints;
        auto c = p.windows.beginPaint(w.handle());
        c->rectangle({0, 0, 50, 20}, ui::Pen{{204, 204, 204}, 1}, ui::Brush{});
        // Background, font and colour yield no entries of their own; they are state that is
        // recorded with the texts drawn after them.
        c->setTransparentBackground();
        c->selectFont({"宋体", -12});
        c->setTextColor({0, 0, 255});
        c->textUtf8({2, 3}, "搜索");
        c->textAnsi({2, 3}, *utf8ToGbk("导航"));
        c->bitmap({1, 1}, 158);
        return true;
      };
    }
  });
  // Both texts appear in UTF-8, although one is handed over as GBK. The default brush is described
  // as 255,255,255.
  const std::vector<std::string> expected = {
      "rectangle 0 0 50 20 pen 204,204,204 1 brush 255,255,255",
      "text 2 3 \"搜索\" font \"宋体\" -12 color 0,0,255 transparent",
      "text 2 3 \"导航\" font \"宋体\" -12 color 0,0,255 transparent",
      "bitmap 1 1 158",
  };
  EXPECT_EQ(describe(ws().displayList(sim.desktop().window("a"))), expected);
  EXPECT_THAT(ws().displayList(sim.desktop().window("b")), IsEmpty()) << "hidden windows are not painted";
  EXPECT_EQ(paints, 1);
  poke("b");
  EXPECT_EQ(describe(ws().displayList(sim.desktop().window("b"))), expected);
  EXPECT_EQ(paints, 2);
  poke("a");  // already shown: nothing to paint
  EXPECT_EQ(paints, 2);
  // Posted by hand because poke sends Poke alone. Invalidating a shown window brings exactly one
  // more paint.
  sim.desktop().host().postMessage(sim.desktop().window("a"), Poke + 1, 0, 0);
  sim.settle();
  EXPECT_EQ(paints, 3);
  // The call on a is traced even though the window was already shown and nothing was painted for
  // it.
  EXPECT_THAT(traced("shownoactivate"), ElementsAre("shownoactivate b", "shownoactivate a"));
}

TEST_F(ProgramOnDesktop, DestroyingAWindowTakesItsOwnedWindowsFirstAndItsChildrenLast) {
  startProbe([this](ui::Platform& p, auto& windows) {
    Probe& top = make(p, windows, log, "top", {0, 0, 100, 100});
    make(p, windows, log, "kid", {5, 5, 20, 20}, ui::ws::Child, top.handle());
    make(p, windows, log, "owned", {0, 0, 10, 10}, ui::ws::Popup, top.handle());
    top.react = [&top, &p](uint32_t m, std::intptr_t, std::intptr_t) {
      // The window is destroyed from inside its own message handler.
      if (m == Poke) p.windows.destroyWindow(top.handle());
      return m == Poke;
    };
  });
  EXPECT_EQ(sim.desktop().parent(sim.desktop().window("kid")), sim.desktop().window("top"));
  // An owned popup is no child: its owner is asked for through parentOrOwner, while the kid's
  // parent is known to the desktop.
  EXPECT_EQ(ws().parentOrOwner(sim.desktop().window("owned")), sim.desktop().window("top"));
  EXPECT_EQ(sim.desktop().rect(sim.desktop().window("kid")), (Rect{5, 5, 20, 20}));
  log.clear();
  poke("top");
  std::vector<std::string> ends;
  // Narrows the log to the two kinds of line that mark an end: the destroy message and the final
  // notice after it.
  for (const std::string& l : log)
    if (l.find(" destroy ") != std::string::npos || l.ends_with(" final")) ends.push_back(l);
  // The owned window is finished completely before top gets its destroy message. The kid follows,
  // and top's final notice comes last, so a window may still count on its own object while its
  // children go.
  EXPECT_THAT(ends, ElementsAre("owned destroy 0 0", "owned final", "top destroy 0 0", "kid destroy 0 0",
                                "kid final", "top final"));
  for (const char* label : {"top", "kid", "owned"}) EXPECT_EQ(sim.desktop().window(label), 0) << label;
}

TEST_F(ProgramOnDesktop, AnObjectDeletedWithItsWindowAliveTakesTheWindowAlong) {
  startProbe([this](ui::Platform& p, auto& windows) {
    Probe& a = make(p, windows, log, "a", {0, 0, 10, 10});
    make(p, windows, log, "b", {0, 0, 10, 10});
    a.react = [&windows](uint32_t m, std::intptr_t, std::intptr_t) {
      // Deletes the probe object without destroying its window first. pop_back hits b because make
      // appends and b was made last.
      if (m == Poke) windows.pop_back();  // b
      return m == Poke;
    };
  });
  poke("a");
  EXPECT_EQ(sim.desktop().window("b"), 0);
  EXPECT_NE(sim.desktop().window("a"), 0);
}

TEST_F(ProgramOnDesktop, KeysGoToTheFocusAndClicksToTheWindowUnderThePointer) {
  startProbe([this](ui::Platform& p, auto& windows) {
    Probe& top = make(p, windows, log, "top", {100, 100, 300, 200}, ui::ws::Popup | ui::ws::Visible);
    Probe& kid = make(p, windows, log, "kid", {10, 10, 110, 60}, ui::ws::Child | ui::ws::Visible, top.handle());
    kid.setFocus();
  });
  const WindowId top = sim.desktop().window("top");
  // A child's rect is given relative to its parent and reported in screen coordinates: 100 + 10 =
  // 110 on both axes for the top left corner.
  EXPECT_EQ(sim.desktop().rect(sim.desktop().window("kid")), (Rect{110, 110, 210, 160}));
  sim.desktop().setForeground(top);
  // Drops what creation and activation logged, so the checks below see the input alone.
  log.clear();
  sim.desktop().key(65, false);
  sim.settle();
  EXPECT_THAT(logged("kid keydown"), ElementsAre("kid keydown 65 1"));
  sim.click(120, 115);
  // The position is relative to the window and packed with y in the upper 16 bits: 120 - 110 = 10
  // across and 115 - 110 = 5 down. The first parameter is 1 while the button is held and 0 once it
  // is released.
  EXPECT_THAT(logged("kid lbutton"), ElementsAre("kid lbuttondown 1 " + std::to_string((5 << 16) | 10),
                                                 "kid lbuttonup 0 " + std::to_string((5 << 16) | 10)));
  sim.click(250, 180);
  // This point lies outside the kid, so top receives the click, at 250 - 100 = 150 across and 180
  // - 100 = 80 down.
  EXPECT_THAT(logged("top lbutton"), ElementsAre("top lbuttondown 1 " + std::to_string((80 << 16) | 150),
                                                 "top lbuttonup 0 " + std::to_string((80 << 16) | 150)));
  EXPECT_THAT(traced("deliver"), Contains("deliver kid press left 120 115"));
}

TEST_F(ProgramOnDesktop, TheHookLibrarysEventsReachTheProgramThroughItsQueue) {
  startProbe([this](ui::Platform& p, auto& windows) {
    Probe& a = make(p, windows, log, "a", {0, 0, 10, 10});
    p.hooks.installHook(a.handle(), 1, 0, 0);
  });
  EXPECT_THAT(traced("hook"), ElementsAre("hook 1 0 0"));
  const WindowId browser = sim.desktop().addWindow({"browser", "Chrome_WidgetWin_1", "", 0, Rect{0, 0, 800, 600}});
  sim.desktop().setForeground(browser);
  // The press has no position of its own, so the pointer is put over the browser first.
  sim.desktop().move(50, 50);
  // Cleared here so that the emptiness check below is about the press alone.
  log.clear();
  sim.desktop().press(MouseButton::Right);
  EXPECT_THAT(traced("event"), Contains("event 2001 browser"));
  EXPECT_THAT(log, IsEmpty()) << "queued until the program's turn";
  sim.settle();
  EXPECT_THAT(log, Contains("a 9024 2001 " + std::to_string(browser)));
  // The event takes the same way as other posted messages: through the filter first, then to the
  // window that installed the hook.
  EXPECT_LT(at("filter 9024"), at("a 9024 2001 " + std::to_string(browser)));
}

TEST_F(ProgramOnDesktop, PostsToOtherProgramsWindowsAreTraced) {
  // Added before the program starts, because the posts are made during its start-up.
  const WindowId browser = sim.desktop().addWindow({"browser", "Chrome_WidgetWin_1", "", 0, std::nullopt});
  startProbe([browser](ui::Platform& p, auto&) {
    p.windows.postMessage(browser, 276, 1, 0);
    // No window has this handle. It reappears in decimal, 2147483632, in the note on the lost
    // post, which traced("post") does not match because the note begins with #.
    p.windows.postMessage(0x7FFFFFF0, 276, 1, 0);
  });
  EXPECT_THAT(traced("post"), ElementsAre("post browser 276 1 0"));
  EXPECT_THAT(sim.desktop().trace(), Contains("# lost post 2147483632 276 1 0"));
}

TEST_F(ProgramOnDesktop, TrayIconsAreTheDesktopsAndTellTheirOwner) {
  startProbe([this](ui::Platform& p, auto& windows) {
    Probe& a = make(p, windows, log, "a", {0, 0, 10, 10});
    // Longer than a tip may be: of the 80 characters the trace shows 63.
    const std::string longTip(80, 't');
    log.push_back("add " + std::to_string(p.windows.notifyIcon(ui::TrayAction::Add, a.handle(), 7, 1144, 128, longTip.c_str())));
    // The same window and icon id are already in the tray, so this returns 0. So does deleting
    // icon 8, which was not added; neither call leaves a trace line.
    log.push_back("again " + std::to_string(p.windows.notifyIcon(ui::TrayAction::Add, a.handle(), 7, 1144, 128, "x")));
    log.push_back("other " + std::to_string(p.windows.notifyIcon(ui::TrayAction::Delete, a.handle(), 8, 1144, 0, nullptr)));
  });
  EXPECT_THAT(logged("add"), ElementsAre("add 1"));
  EXPECT_THAT(logged("again"), ElementsAre("again 0"));
  EXPECT_THAT(logged("other"), ElementsAre("other 0"));
  EXPECT_THAT(traced("tray"), ElementsAre("tray add 7 \"" + std::string(63, 't') + "\""));
  log.clear();
  sim.trayMessage(0x205);
  // The owner gets the message number it registered, 1144, with the icon's id 7 and then the mouse
  // message, 0x205 or 517 in decimal.
  EXPECT_THAT(log, Contains("a 1144 7 517"));
}

TEST_F(ProgramOnDesktop, ARunawayProgramCannotHangTheReplay) {
  sim.setTurnLimit(500);
  startProbe([this](ui::Platform& p, auto& windows) {
    Probe& a = make(p, windows, log, "a", {0, 0, 10, 10});
    a.react = [&a](uint32_t m, std::intptr_t, std::intptr_t) {
      // Handling the message posts the next one, so the queue never runs empty and the program
      // never becomes idle.
      if (m == Poke) a.postMessage(Poke, 0, 0);
      return m == Poke;
    };
  });
  poke("a");
  // The turn ends after the 500 messages set above, and poke's settle gives up as well. Both leave
  // a note, and control comes back to the test.
  EXPECT_THAT(sim.desktop().trace(), Contains("# the program handled 500 messages without waiting; the scenario goes on"));
  EXPECT_THAT(sim.desktop().trace(), Contains("# the programs did not become idle; the scenario goes on"));
}

TEST(ProgramsAtTheEnd, AProgramStillWaitingIsStoppedWhenTheSimulationEnds) {
  // Declared outside the block because the programs still write to it while the simulation is
  // being destroyed.
  Log log;
  {
    Simulation sim;
    sim.start([&](ui::Platform& p) {
      log.push_back("box " + std::to_string(p.windows.messageBox(0, "text", "title", 0)));
      return 0;
    });
    sim.start([&](ui::Platform& p) {
      ProbeApp app(p, log, [](ui::Platform&, ProbeApp&) { return true; });
      const int code = app.run();
      log.push_back("loop " + std::to_string(code));
      return code;
    });
    // Both programs are waiting at this point, one in its box and the other in its loop, so
    // neither has got as far as its log line.
    EXPECT_THAT(log, IsEmpty());
  }
  // Their waits gave up: the box without an answer, the loop as if told to quit.
  EXPECT_THAT(log, ElementsAre("box 0", "loop 0"));
}

TEST(ProgramsAtTheEnd, TheInstanceFlagLastsAsLongAsSomeCopyRuns) {
  Simulation sim;
  std::vector<bool> got;
  const auto copy = [&](ui::Platform& p) {
    got.push_back(p.instance.testAndSet());
    // The box keeps this copy running, and with it the flag in use, until the user answers.
    return p.windows.messageBox(0, "wait", "copy", 0);
  };
  sim.start(copy);
  sim.start(copy);
  // The answer goes to the box opened last, so the copies end in reverse order of their start.
  sim.answer(true);  // the second ends; the first still holds the flag
  sim.start(copy);
  sim.answer(true);
  sim.answer(true);  // now none runs
  sim.start(copy);
  // true means that the copy found the flag free. The second and third start while the first is
  // still running and get false; the fourth starts after the others have ended and gets true
  // again.
  EXPECT_EQ(got, (std::vector<bool>{true, false, false, true}));
}

}  // namespace
}  // namespace pointseek::sim::testing
