// The settings dialogs, opened from the tray menu: what each list shows for the setting's
// value, what OK and Cancel write back, what the hook library is told at once and what
// reaches the registry at exit, the tip's new size, and the program held still meanwhile.
#include <gmock/gmock.h>

#include <cstring>

#include "sim/desktop/gbk.h"
#include "tests/gestures/hook_event_fixture.h"

namespace pointseek::sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Ties a tray menu command to the dialog it opens. The template id is the number in the "dialog
// open" and "dialog close" trace lines, while the role is the label by which the window is found.
struct DialogOnMenu {
  int command;
  int templateId;
  const char* role;   // the dialog's label on the desktop
  const char* title;  // UTF-8
};
constexpr DialogOnMenu RButton{32780, 152, "rbuttonsettings", "右键搜索导航设置"};
constexpr DialogOnMenu NavBrowser{32791, 160, "navbrowsersettings", "搜索导航浏览器设置"};
constexpr DialogOnMenu SmartBrowser{32793, 161, "smartbrowsersettings", "智能浏览操作设置"};
constexpr DialogOnMenu SearchBar{32794, 163, "searchbarsettings", "搜索导航栏设置"};

// Gives one scenario line that stores a number under the program's settings key. It has to be
// passed to begin(), so that the value is there when the program starts. Negative values are
// written with their sign, as in "dword -5".
std::string provision(const std::string& name, int32_t value) {
  return "registry HKCU Software\\Larkspur\\PointSeekVer3.20 " + name + " dword " + std::to_string(value) + "\n";
}

// A number as it may stand in a test's name.
std::string nameOf(int32_t v) { return v < 0 ? "Minus" + std::to_string(-static_cast<int64_t>(v)) : std::to_string(v); }

class SettingsDialogs : public HookEvents {
 protected:
  // The menu must be opened before a command can be chosen from it, hence two steps. On return the
  // dialog is left open in its modal loop, and an "ok" or "cancel" step has to close it.
  void open(const DialogOnMenu& d) { play("tray right\nmenu " + std::to_string(d.command) + "\n"); }
  // Looked up anew on each call, as every opening makes a new window. The result is 0 while the
  // dialog is closed.
  WindowId dialog(const DialogOnMenu& d) { return sim.desktop().window(d.role); }
  // Finds any child by its id, so the tests use it for the OK and Cancel buttons too. The program
  // must be running and the dialog open.
  WindowId list(const DialogOnMenu& d, int id) { return sim.program()->windows().control(dialog(d), id); }
  int shownIndex(const DialogOnMenu& d, int id) { return sim.program()->windows().comboIndex(list(d, id)); }
  std::string shownText(const DialogOnMenu& d, int id) { return sim.program()->windows().controlText(list(d, id)); }
  // The value saved at exit, or nothing when the program never writes it.
  std::optional<int32_t> savedAtExit(const std::string& name) {
    // This ends the program, so a test can call the helper once and reads further values with
    // settingsValue() afterwards. It looks at the registry and not at the trace, so a provisioned
    // number that was left alone is returned as well.
    exitThroughTrayMenu();
    const auto v = settingsValue(name);
    if (!v || v->type != RegistryValue::Type::Number) return std::nullopt;
    return v->number;
  }
};

// What each list shows for a setting's stored value.
struct ShownCase {
  DialogOnMenu dialog;
  int list;
  const char* setting;
  int32_t stored;
  int shown;  // -1: no selection
  friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.setting << "_" << nameOf(c.stored); }
};

class ShownSelection : public SettingsDialogs, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownSelection, IsTheItemOfTheStoredValue) {
  const ShownCase& c = GetParam();
  // The value is provisioned before the start because the list shows what the program loaded then.
  begin(provision(c.setting, c.stored));
  open(c.dialog);
  ASSERT_NE(dialog(c.dialog), 0) << c.dialog.role;
  EXPECT_EQ(shownIndex(c.dialog, c.list), c.shown) << c.setting << " = " << c.stored;
  const auto items = sim.program()->windows().comboItems(list(c.dialog, c.list));
  // Without a selection the control's text must be empty. An index past the end makes at() throw,
  // which fails the test instead of reading beyond the items.
  const std::string text = c.shown < 0 ? std::string() : items.at(static_cast<size_t>(c.shown));
  EXPECT_EQ(shownText(c.dialog, c.list), text);
  play("cancel\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ShownSelection,
    ::testing::Values(
        ShownCase{RButton, 1000, "Option_RButtonClick", 2, 2},
        ShownCase{RButton, 1000, "Option_RButtonClick", 3, -1},
        ShownCase{RButton, 1001, "Option_RButtonDblClick", 4, 4},
        ShownCase{RButton, 1001, "Option_RButtonDblClick", -1, -1},
        ShownCase{RButton, 1006, "Option_RButtonDrag", 0, 0},
        ShownCase{RButton, 1007, "Option_RButtonPress", 1, 1},
        ShownCase{RButton, 1003, "bAutoRunning", 0, 0},
        ShownCase{RButton, 1003, "bAutoRunning", 2, -1},
        // Mapped to milliseconds: the first item, at once, is 10.
        ShownCase{NavBrowser, 1003, "Option_StartWinDelayTime", 10, 0},
        ShownCase{NavBrowser, 1003, "Option_StartWinDelayTime", 200, 2},
        ShownCase{NavBrowser, 1003, "Option_StartWinDelayTime", 500, 4},
        ShownCase{NavBrowser, 1003, "Option_StartWinDelayTime", 0, -1},
        ShownCase{NavBrowser, 1003, "Option_StartWinDelayTime", 2, -1},  // an index, not a delay
        ShownCase{NavBrowser, 1004, "Option_SearchButtonTip", 1, 1},
        ShownCase{NavBrowser, 1004, "Option_SearchButtonTip", 2, -1},
        ShownCase{SmartBrowser, 1006, "Option_SmartBrowser", 1, 1},
        ShownCase{SmartBrowser, 1005, "Option_ExitSmartBrowser", 0, 0},
        ShownCase{SmartBrowser, 1007, "Option_ClickLinkExitSmartBrowser", 1, 1},
        ShownCase{SmartBrowser, 1008, "Option_Short", 20, 2},
        ShownCase{SmartBrowser, 1008, "Option_Short", 7, -1},
        ShownCase{SmartBrowser, 1008, "Option_Short", 3, -1},  // the empty item is no value
        ShownCase{SmartBrowser, 1010, "Option_Long", 50, 0},
        ShownCase{SmartBrowser, 1010, "Option_Long", 200, 3},
        ShownCase{SmartBrowser, 1010, "Option_Long", 1, -1},
        ShownCase{SearchBar, 1009, "Option_LeftClickSearchbox", 0, 0},
        ShownCase{SearchBar, 1013, "Option_LeftSelectMiddleClick", 2, 2},  // the empty third item
        ShownCase{SearchBar, 1013, "Option_LeftSelectMiddleClick", 3, -1},
        ShownCase{SearchBar, 1015, "Option_EnterSearch", 1, 1},
        ShownCase{SearchBar, 1017, "Option_SearchurlBar_IE", 0, 0},
        ShownCase{SearchBar, 1026, "Option_SearchurlBar_Liebao", 1, 1},
        ShownCase{SearchBar, 1027, "Option_SearchurlBar_Firefox", 0, 0},
        ShownCase{SearchBar, 1024, "Option_SearchurlBar_Sogou", 2, -1}),
    ::testing::PrintToStringParamName());

// One running program opens every dialog twice, once for each answer, so a dialog that left
// something behind would disturb the next opening.
TEST_F(SettingsDialogs, EachOpensFromTheTrayMenuWithItsTitleAndClosesWithOkOrCancel) {
  begin();
  for (const DialogOnMenu& d : {RButton, NavBrowser, SmartBrowser, SearchBar}) {
    for (const char* answer : {"ok", "cancel"}) {
      clearTrace();
      open(d);
      const std::string id = std::to_string(d.templateId);
      EXPECT_THAT(lines("dialog "), ElementsAre("dialog open " + id)) << d.role;
      ASSERT_NE(dialog(d), 0) << d.role;
      // The desktop keeps titles in GBK and the table holds UTF-8, so the expected title is
      // converted before the comparison.
      EXPECT_EQ(sim.desktop().title(dialog(d)), *utf8ToGbk(d.title));
      EXPECT_EQ(sim.program()->windows().controlText(list(d, 1)), "OK");
      EXPECT_EQ(sim.program()->windows().controlText(list(d, 2)), "Cancel");
      // The flag is up for as long as the dialog is open and must drop on either answer. The two
      // tests at the end of the file show what is held back meanwhile.
      EXPECT_EQ(state().bSettingsDialogOpen, 1) << d.role;
      play("wait 100\n");
      EXPECT_NE(dialog(d), 0) << "a modal dialog waits for the user";
      play(std::string(answer) + "\n");
      // The trace still holds the opening line from before the wait, so open and close must form
      // exactly one pair, with the answer that was given.
      EXPECT_THAT(lines("dialog "), ElementsAre("dialog open " + id, "dialog close " + id + " " + answer));
      EXPECT_EQ(dialog(d), 0) << d.role;
      EXPECT_EQ(state().bSettingsDialogOpen, 0) << d.role << " " << answer;
    }
  }
}

TEST_F(SettingsDialogs, TheBrowserListsAreSortedIntoTheOrderShown) {
  begin();
  open(SearchBar);
  for (const int id : {1017, 1021, 1022, 1024, 1025, 1026, 1027})
    EXPECT_THAT(sim.program()->windows().comboItems(list(SearchBar, id)),
                ElementsAre(*utf8ToGbk("不支持搜索导航栏"), *utf8ToGbk("可以支持搜索导航栏")))
        << id;
  play("cancel\n");
}

// A choice, OK, and what follows: the pushes in their order, the value at exit.
struct ChoiceCase {
  DialogOnMenu dialog;
  int list;
  int index;
  const char* setting;
  int32_t Settings::*field;
  int32_t stored;                   // in the settings record afterwards
  std::vector<std::string> pushes;  // the hook lines right after the dialog closes
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.setting << "_Item" << c.index; }
};

class ChoiceWithOk : public SettingsDialogs, public ::testing::WithParamInterface<ChoiceCase> {};

// Starts without provisioned values, so the pushes a case does not vary carry the defaults. All
// values of the dialog are pushed after OK, not just the changed one, and the match is exact in
// number and order.
TEST_P(ChoiceWithOk, IsStoredAndPushedAtOnce) {
  const ChoiceCase& c = GetParam();
  begin();
  open(c.dialog);
  play("choose " + std::to_string(c.list) + " " + std::to_string(c.index) + "\n");
  // Cleared after the choice and before OK, so the lines compared are those that OK itself causes.
  clearTrace();
  play("ok\n");
  EXPECT_THAT(lines("hook "), ElementsAreArray(c.pushes)) << c.setting;
  EXPECT_EQ(state().settings.*c.field, c.stored) << c.setting;
}

// In these lines the number after 10 names the value and the last one is the value itself.
// Choosing item 0 in list 1000 turns "hook 10 1 2" into "hook 10 1 0" and leaves the other three.
const std::vector<std::string> RButtonDefaults = {"hook 10 1 2", "hook 10 2 1", "hook 10 3 1", "hook 10 4 1"};
// The five lines that follow the smart browsing dialog, with the values no case changes written
// in. Value 110 carries Option_Short, 111 Option_Long and 101 Option_ExitSmartBrowser.
std::vector<std::string> smartPushes(int32_t shortMove, int32_t longMove, int32_t exitMove = 1) {
  return {"hook 10 100 0", "hook 10 101 " + std::to_string(exitMove), "hook 10 102 1",
          "hook 10 110 " + std::to_string(shortMove), "hook 10 111 " + std::to_string(longMove)};
}
// The six lines that follow the search bar dialog: 302 carries the middle click setting and 306
// the Enter setting. The per-browser lists have no line here.
std::vector<std::string> barPushes(int32_t middleClick, int32_t enter = 1) {
  return {"hook 10 301 1", "hook 10 302 " + std::to_string(middleClick), "hook 10 303 1", "hook 10 304 1",
          "hook 10 305 1", "hook 10 306 " + std::to_string(enter)};
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ChoiceWithOk,
    ::testing::Values(
        ChoiceCase{RButton, 1000, 0, "Option_RButtonClick", &Settings::Option_RButtonClick, 0, {"hook 10 1 0", "hook 10 2 1", "hook 10 3 1", "hook 10 4 1"}},
        ChoiceCase{RButton, 1001, 4, "Option_RButtonDblClick", &Settings::Option_RButtonDblClick, 4, {"hook 10 1 2", "hook 10 2 4", "hook 10 3 1", "hook 10 4 1"}},
        // The corner delay is only stored; the tip is sized and placed again all the same.
        ChoiceCase{NavBrowser, 1003, 0, "Option_StartWinDelayTime", &Settings::Option_StartWinDelayTime, 10, {"hook 10 201 52", "hook 10 202 12"}},
        ChoiceCase{NavBrowser, 1003, 4, "Option_StartWinDelayTime", &Settings::Option_StartWinDelayTime, 500, {"hook 10 201 52", "hook 10 202 12"}},
        // Provider 0 at start: Baidu's size.
        ChoiceCase{NavBrowser, 1004, 1, "Option_SearchButtonTip", &Settings::Option_SearchButtonTip, 1, {"hook 10 201 40", "hook 10 202 12"}},
        ChoiceCase{SmartBrowser, 1008, 2, "Option_Short", &Settings::Option_Short, 20, smartPushes(20, 100)},
        ChoiceCase{SmartBrowser, 1008, 3, "Option_Short", &Settings::Option_Short, 5, smartPushes(5, 100)},  // the empty item: unchanged
        ChoiceCase{SmartBrowser, 1010, 3, "Option_Long", &Settings::Option_Long, 200, smartPushes(5, 200)},
        ChoiceCase{SmartBrowser, 1005, 0, "Option_ExitSmartBrowser", &Settings::Option_ExitSmartBrowser, 0, smartPushes(5, 100, 0)},
        ChoiceCase{SearchBar, 1013, 2, "Option_LeftSelectMiddleClick", &Settings::Option_LeftSelectMiddleClick, 2, barPushes(2)},  // the empty item: its index
        ChoiceCase{SearchBar, 1015, 0, "Option_EnterSearch", &Settings::Option_EnterSearch, 0, barPushes(1, 0)},
        ChoiceCase{SearchBar, 1021, 0, "Option_SearchurlBar_Chrome", &Settings::Option_SearchurlBar_Chrome, 0, barPushes(1)}),  // stored, not pushed
    ::testing::PrintToStringParamName());

TEST_F(SettingsDialogs, CancelKeepsTheValuesAndPushesThemAgain) {
  begin(provision("Option_Short", 7) + provision("Option_RightClick", 0));
  struct Case {
    DialogOnMenu dialog;
    int list;
    std::vector<std::string> pushes;
  };
  const Case cases[] = {
      {RButton, 1000, RButtonDefaults},
      {NavBrowser, 1003, {"hook 10 201 52", "hook 10 202 12"}},
      {SmartBrowser, 1010, smartPushes(7, 100)},
      {SearchBar, 1014, {"hook 10 301 1", "hook 10 302 1", "hook 10 303 1", "hook 10 304 0", "hook 10 305 1",
                         "hook 10 306 1"}},
  };
  const Settings before = state().settings;
  for (const Case& c : cases) {
    open(c.dialog);
    play("choose " + std::to_string(c.list) + " 1\n");
    clearTrace();
    play("cancel\n");
    EXPECT_THAT(lines("hook "), ElementsAreArray(c.pushes)) << c.dialog.role;
    EXPECT_EQ(state().bSettingsDialogOpen, 0);
  }
  const Settings after = state().settings;
  EXPECT_TRUE(before == after) << "Cancel changed a setting";
  EXPECT_EQ(savedAtExit("Option_Short"), 7);
  EXPECT_EQ(settingsValue("Option_RightClick")->number, 0);
}

// 7 and 250 match no item, 250 lying between the delays 200 and 300. Both lists therefore open
// without a selection, and OK must not turn that into a number: 7 is pushed and saved as 7.
TEST_F(SettingsDialogs, AMappedListLeftWithoutSelectionKeepsItsSetting) {
  begin(provision("Option_Short", 7) + provision("Option_StartWinDelayTime", 250));
  open(SmartBrowser);
  clearTrace();
  play("ok\n");
  EXPECT_THAT(lines("hook 10 110"), ElementsAre("hook 10 110 7"));
  open(NavBrowser);
  play("ok\n");
  // Read while the program still runs; the call after it ends the program.
  EXPECT_EQ(state().settings.Option_StartWinDelayTime, 250);
  EXPECT_EQ(savedAtExit("Option_Short"), 7);
  EXPECT_EQ(settingsValue("Option_StartWinDelayTime")->number, 250);
}

// A list that shows no item for its setting's value, where value = index: untouched, the
// setting stays as it was (the library is told that value again); an item the user picks
// is stored.
struct UnshownCase {
  DialogOnMenu dialog;
  int list;
  const char* setting;
  int32_t stored;
  int choice;             // -1: the list is left alone
  const char* push;       // the hook line of the setting after OK, or nullptr
  int32_t afterwards;     // the setting after OK
  bool savedAtExit;
  friend void PrintTo(const UnshownCase& c, std::ostream* os) {
    *os << c.setting << "_" << nameOf(c.stored) << (c.choice < 0 ? "_LeftAlone" : "_Item" + std::to_string(c.choice));
  }
};

class UnshownValue : public SettingsDialogs, public ::testing::WithParamInterface<UnshownCase> {};

TEST_P(UnshownValue, StaysUnlessTheUserPicksAnItem) {
  const UnshownCase& c = GetParam();
  begin(provision(c.setting, c.stored));
  open(c.dialog);
  // The case makes sense only if the stored value has no item. Were one added for it, the list
  // would have a selection and the rest would test nothing.
  ASSERT_EQ(shownIndex(c.dialog, c.list), -1);
  if (c.choice >= 0) play("choose " + std::to_string(c.list) + " " + std::to_string(c.choice) + "\n");
  clearTrace();
  play("ok\n");
  if (c.push) {
    EXPECT_TRUE(has(c.push)) << c.setting;
  }
  // An empty selection has index -1, which must not be taken for the value. The space in the
  // pattern limits it to exactly -1, so the legitimate -5 of one case passes.
  for (const std::string& l : lines("hook 10 "))
    EXPECT_FALSE(l.ends_with(" -1")) << l << ": a number no item offers reached the library";
  exitThroughTrayMenu();
  const auto saved = settingsValue(c.setting);
  if (c.savedAtExit) {
    ASSERT_TRUE(saved) << c.setting;
    EXPECT_EQ(saved->number, c.afterwards) << c.setting;
  } else {
    // Compares the optional as a whole, so a value that was deleted fails as well as one that was
    // changed.
    EXPECT_EQ(saved, RegistryValue::ofNumber(c.stored)) << "as provisioned";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, UnshownValue,
    ::testing::Values(
        UnshownCase{RButton, 1000, "Option_RButtonClick", 9, -1, "hook 10 1 9", 9, false},
        UnshownCase{RButton, 1000, "Option_RButtonClick", 9, 0, "hook 10 1 0", 0, false},
        UnshownCase{NavBrowser, 1004, "Option_SearchButtonTip", 4, -1, nullptr, 4, true},
        UnshownCase{SmartBrowser, 1006, "Option_SmartBrowser", 2, -1, "hook 10 100 2", 2, true},
        UnshownCase{SmartBrowser, 1007, "Option_ClickLinkExitSmartBrowser", -5, -1, "hook 10 102 -5", -5, true},
        UnshownCase{SearchBar, 1014, "Option_RightClick", 5, -1, "hook 10 304 5", 5, true},
        UnshownCase{SearchBar, 1014, "Option_RightClick", 5, 0, "hook 10 304 0", 0, true},
        UnshownCase{SearchBar, 1013, "Option_LeftSelectMiddleClick", 7, 2, "hook 10 302 2", 2, true},
        UnshownCase{SearchBar, 1017, "Option_SearchurlBar_IE", 3, -1, nullptr, 3, true}),
    ::testing::PrintToStringParamName());

TEST_F(SettingsDialogs, ChangesReachTheRegistryOnlyAtExit) {
  begin();
  open(SmartBrowser);
  play("choose 1010 0\nok\n");
  open(NavBrowser);
  play("choose 1003 3\nok\n");
  open(SearchBar);
  play("choose 1026 0\nchoose 1027 0\nok\n");
  EXPECT_THAT(lines("registry set"), IsEmpty());
  EXPECT_FALSE(settingsValue("Option_Long"));
  EXPECT_EQ(savedAtExit("Option_Long"), 50);
  EXPECT_EQ(settingsValue("Option_StartWinDelayTime")->number, 300);
  EXPECT_EQ(settingsValue("Option_SearchurlBar_Liebao")->number, 0);
  EXPECT_EQ(settingsValue("Option_SearchurlBar_Firefox")->number, 0);
}

TEST_F(SettingsDialogs, TheRightButtonValuesLastUntilExitAndStartWithWindowsIsWrittenThen) {
  begin();
  open(RButton);
  play("choose 1000 1\nchoose 1003 0\nok\n");
  // The record shows that OK took both choices, so their absence from the registry after the exit
  // is not due to a lost choice.
  EXPECT_EQ(state().settings.Option_RButtonClick, 1);
  EXPECT_EQ(state().settings.bAutoRunning, 0);
  exitThroughTrayMenu();
  EXPECT_FALSE(settingsValue("Option_RButtonClick")) << "never written";
  EXPECT_FALSE(settingsValue("bAutoRunning")) << "never written";
  // The automatic start is kept as a string in a value of its own, apart from the settings, and it
  // must exist after the exit.
  const auto run = runValue();
  ASSERT_TRUE(run);
  EXPECT_EQ(run->type, RegistryValue::Type::String);
}

struct TipCase {
  int32_t tipSetting;              // stored before start, with provider 2 (360)
  const char* provider;            // a provider command chosen before the dialog, or nullptr
  int choice;                      // list 1004
  std::vector<std::string> after;  // hook and tip placement lines after the dialog closes
  int32_t barProvider;
  friend void PrintTo(const TipCase& c, std::ostream* os) {
    *os << (c.choice ? "CompanyShown" : "CompanyHidden");
    if (c.provider) *os << "_AfterProviderCommand" << c.provider;
  }
};

class TipAfterDialog : public SettingsDialogs, public ::testing::WithParamInterface<TipCase> {};

TEST_P(TipAfterDialog, TakesTheSizeOfItsContentAndProvider) {
  const TipCase& c = GetParam();
  begin(provision("Option_UrlSite", 2) + provision("Option_SearchButtonTip", c.tipSetting));
  // The command changes the provider in the running program but not the stored setting, which
  // makes the two differ by the time the dialog opens.
  if (c.provider) play(std::string("tray right\nmenu ") + c.provider + "\nwait 6000\n");
  open(NavBrowser);
  play("choose 1004 " + std::to_string(c.choice) + "\n");
  clearTrace();
  play("ok\n");
  std::vector<std::string> got;
  // Both kinds of line are gathered in trace order, so the test also requires the new width and
  // height to be pushed before the tip is placed.
  for (const std::string& l : trace())
    if (l.starts_with("hook ") || l.starts_with("place tip")) got.push_back(l);
  EXPECT_THAT(got, ElementsAreArray(c.after));
  EXPECT_EQ(tip().m_bShowCompany, c.choice);
  // The bar must keep the provider in force before the dialog: 2 from the setting, or 1 after the
  // command.
  EXPECT_EQ(bar().m_nProvider, c.barProvider);
  EXPECT_EQ(state().settings.Option_UrlSite, 2) << "the provider commands leave the setting";
}

INSTANTIATE_TEST_SUITE_P(
    Contents, TipAfterDialog,
    ::testing::Values(
        TipCase{0, nullptr, 1, {"hook 10 201 12", "hook 10 202 40", "place tip 0 728 12 40 topmost noactivate"}, 2},
        TipCase{1, nullptr, 0, {"hook 10 201 52", "hook 10 202 12", "place tip 0 756 52 12 topmost noactivate"}, 2},
        // The tip's own provider counts, not the one stored at start.
        TipCase{0, "32787", 1, {"hook 10 201 18", "hook 10 202 18", "place tip 0 750 18 18 topmost noactivate"}, 1}),
    ::testing::PrintToStringParamName());

// The same event is posted twice, with the dialog open and after it has closed. The second half
// shows that the event does place the tip, so its absence in the first half is due to the dialog.
TEST_F(SettingsDialogs, WhileADialogIsOpenTheTipStaysWhereItIs) {
  begin();
  open(SmartBrowser);
  post(protocol::ev::LeftButtonUp);
  clearTrace();
  play("wait 600\n");
  EXPECT_TRUE(has("timer fire frame 1008")) << "the frame's timers go on meanwhile";
  EXPECT_THAT(lines("place tip"), IsEmpty());
  play("ok\n");
  post(protocol::ev::LeftButtonUp);
  // Drops whatever closing the dialog traced, leaving only the placement that the posted event
  // leads to.
  clearTrace();
  play("wait 600\n");
  EXPECT_THAT(lines("place tip"), ElementsAre("place tip 0 756 52 12 topmost noactivate"));
}

TEST_F(SettingsDialogs, WhileADialogIsOpenALinkOfTheNavigationBrowserIsNotOpened) {
  begin("window taskbar Shell_TrayWnd rect=0,738,1024,768\n");
  // The corner side has to be set before the confirmed corner event, which brings up the
  // navigation browser that the clicks below land on.
  onProgram([this] { state().g_nCornerSide = 2; });
  post(protocol::ev::Corner, protocol::corner::Confirmed);
  open(SearchBar);
  // The link under the pointer is reported once and stays in force for both clicks, so the only
  // difference between them is the open dialog.
  play("status \"http://news.test/a\"\n");
  clearTrace();
  play("click 900 600\n");  // beside the dialog, on the navigation browser
  EXPECT_THAT(lines("launch "), IsEmpty());
  play("cancel\n");
  clearTrace();
  // The same click at the same place now launches the link, which shows that the earlier one was
  // held back and had not simply missed.
  play("click 900 600\n");
  EXPECT_THAT(lines("launch "), ElementsAre("launch \"http://news.test/a\""));
}

}  // namespace
}  // namespace pointseek::sim::testing
