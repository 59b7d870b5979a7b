/*
 * Feeds short scenario texts to parseScenario and checks both halves of the result: the steps with
 * their line numbers, and the error with its line and message. The helper only<T> serves one-line
 * texts and hands back the single step as its own type; texts with several lines are parsed whole,
 * because a label must be defined above the line that names it. Refused texts sit in tables that
 * pair the input with a fragment of the expected message, so the wording around that fragment may
 * change. The last tests go through the verb table and through a line with damaged bytes.
 */
#include "sim/scenario/scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pointseek::sim {
namespace {

// The one step of a text that must parse.
template <typename T>
T only(std::string_view text) {
  const Scenario s = parseScenario(text);
  // EXPECT rather than ASSERT, since ASSERT returns without a value and this function has to
  // return a T.
  EXPECT_TRUE(s.ok()) << text << ": " << (s.error ? s.error->message : "");
  EXPECT_EQ(s.steps.size(), 1u) << text;
  // Guards the std::get below: an empty list or another step type becomes a recorded failure and a
  // default T, so the caller's own comparisons still run and nothing throws.
  if (s.steps.empty() || !std::holds_alternative<T>(s.steps.back().action)) {
    ADD_FAILURE() << text << ": not the expected step";
    return T{};
  }
  return std::get<T>(s.steps.back().action);
}

TEST(ScenarioParser, ReadsNumbersOfEveryVerb) {
  EXPECT_EQ(only<step::Screen>("screen 800 600").width, 800);
  EXPECT_EQ(only<step::Screen>("screen 800 600").height, 600);
  // The three numbers land in type, a and b in the order written; just the first is required, and
  // the others default to 0, as the bare form below shows.
  const auto cmd = only<step::Command>("command 1000 103 -7");
  EXPECT_EQ(cmd.type, 1000);
  EXPECT_EQ(cmd.a, 103);
  EXPECT_EQ(cmd.b, -7);
  const auto bare = only<step::Command>("command 1");
  EXPECT_EQ(bare.a, 0);
  EXPECT_EQ(bare.b, 0);
  // option is shorthand for a Command whose type is 10: "option 304 1" puts 304 in a and 1 in b.
  const auto opt = only<step::Command>("option 304 1");
  EXPECT_EQ(opt.type, 10);
  EXPECT_EQ(opt.a, 304);
  EXPECT_EQ(opt.b, 1);
  EXPECT_EQ(only<step::Move>("move -5 32767").x, -5);
  // 32767 is accepted here, while 40000 is refused as out of range in the table of malformed
  // lines.
  EXPECT_EQ(only<step::Move>("move -5 32767").y, 32767);
  // The low end of the wheel's range; 32768, one past the high end, is refused further down.
  EXPECT_EQ(only<step::Wheel>("wheel -32768").delta, -32768);
  EXPECT_EQ(only<step::Wait>("wait 2147483647").ms, 2147483647);
  EXPECT_EQ(only<step::HookTimeout>("hooktimeout 300").ms, 300);
  // Zero is a valid timeout; -1 is the value the malformed table refuses.
  EXPECT_EQ(only<step::HookTimeout>("hooktimeout 0").ms, 0);
}

TEST(ScenarioParser, ReadsButtonsKeysAndMessages) {
  // press and release give the same step type and differ in the up flag alone.
  EXPECT_EQ(only<step::Button>("press middle").button, MouseButton::Middle);
  EXPECT_FALSE(only<step::Button>("press middle").up);
  EXPECT_EQ(only<step::Button>("release right").button, MouseButton::Right);
  EXPECT_TRUE(only<step::Button>("release right").up);
  // sys is an optional third word, so "key 13 down" leaves the flag false and "key 13 down alt" is
  // refused.
  const auto k = only<step::Key>("key 37 up sys");
  EXPECT_EQ(k.vk, 37u);
  EXPECT_TRUE(k.up);
  EXPECT_TRUE(k.sys);
  EXPECT_FALSE(only<step::Key>("key 13 down").sys);

  // retrieve needs a label that already exists, so the window line comes first and the text cannot
  // go through only<T>, which expects a single step.
  const Scenario s = parseScenario(
      "window v x\nretrieve v lbuttondown 1 2\nretrieve v lbuttonup 3 4\n"
      "retrieve v lbuttondblclk -1 -2\n");
  ASSERT_TRUE(s.ok());
  ASSERT_EQ(s.steps.size(), 4u);
  const uint32_t messages[] = {513, 514, 515};
  // steps[0] is the window line, hence the shift by one: i = 0 reads steps[1], the lbuttondown
  // line, and expects 513.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(std::get<step::Retrieve>(s.steps[i + 1].action).message, messages[i]);
  EXPECT_EQ(std::get<step::Retrieve>(s.steps[3].action).x, -1);
}

TEST(ScenarioParser, ReadsWindowsWithQuotedTextInGbk) {
  // A # opens a comment only outside quotes: the title of the first window keeps its "# not a
  // comment", while the unquoted one after the rect on the second line is dropped.
  const Scenario s = parseScenario(
      "window ie IEFrame title=\"中文 # not a comment\" rect=0,0,800,600\n"
      "window view \"Internet Explorer_Server\" parent=ie rect=-10,60,800,600 # a comment\n"
      "window q \"say \\\"hi\\\" \\\\\" title=plain\n");
  ASSERT_TRUE(s.ok()) << s.error->message;
  ASSERT_EQ(s.steps.size(), 3u);
  const auto& ie = std::get<step::Window>(s.steps[0].action);
  EXPECT_EQ(ie.label, "ie");
  EXPECT_EQ(ie.className, "IEFrame");
  // The scenario is written in UTF-8 but window texts are kept in GBK, so the two characters
  // shrink from six bytes to the four given here.
  EXPECT_EQ(ie.title, "\xD6\xD0\xCE\xC4 # not a comment");
  EXPECT_EQ(ie.parent, "");
  EXPECT_EQ(ie.rect, (Rect{0, 0, 800, 600}));
  const auto& view = std::get<step::Window>(s.steps[1].action);
  EXPECT_EQ(view.className, "Internet Explorer_Server");
  // The parent is kept as the label it was written with, and a window without one has an empty
  // label, as ie does above.
  EXPECT_EQ(view.parent, "ie");
  EXPECT_EQ(view.rect, (Rect{-10, 60, 800, 600}));
  const auto& q = std::get<step::Window>(s.steps[2].action);
  // After the C++ escapes the scenario reads "say \"hi\" \\"; the parser then resolves its own
  // escapes, \" and \\, which leaves say "hi" and one backslash.
  EXPECT_EQ(q.className, "say \"hi\" \\");
  EXPECT_EQ(q.title, "plain");
  // A missing rect stays unset, which is different from a rect of four zeros.
  EXPECT_FALSE(q.rect.has_value());
}

TEST(ScenarioParser, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  const Scenario s = parseScenario("# heading\r\n\r\n   \t\nmove 1 2   # there\r\n\nwait 5");
  ASSERT_TRUE(s.ok()) << s.error->message;
  ASSERT_EQ(s.steps.size(), 2u);
  EXPECT_EQ(s.steps[0].line, 4);
  EXPECT_EQ(s.steps[1].line, 6);
}

// A refused text with the line its error must name. Two tables share this type; the test of the
// program's verbs declares its own without a line.
struct Bad {
  const char* text;
  int line;
  const char* words;  // part of the message
};

TEST(ScenarioParser, NamesTheLineOfEveryMalformedInput) {
  // Rows with a valid first line set up what the second one violates. Some single lines lean on
  // what exists from the start: main is already a window label, so "window main x" is refused as
  // taken, and "retrieve main lbuttonmash 1 2" gets past the label and fails on the message name.
  const Bad cases[] = {
      {"jump 1 2", 1, "unknown verb"},
      {"move 1\n", 1, "expected 2 arguments"},
      {"wait 1\nmove 1 2 3", 2, "expected 2 arguments"},
      {"move 1 x", 1, "decimal number"},
      {"move 1 +2", 1, "decimal number"},
      {"move 1 -", 1, "decimal number"},
      {"move 1 2.5", 1, "decimal number"},
      {"move 1 \"2\"", 1, "must not be quoted"},
      {"move 1 99999999999999999999", 1, "out of range"},
      {"move 40000 1", 1, "out of range"},
      {"wheel 32768", 1, "out of range"},
      {"wait -1", 1, "out of range"},
      {"hooktimeout -1", 1, "out of range"},
      {"hooktimeout 300 1", 1, "expected 1 arguments"},
      {"screen 0 600", 1, "out of range"},
      {"key 256 down", 1, "out of range"},
      {"key 13 pressed", 1, "down or up"},
      {"key 13 down alt", 1, "sys"},
      {"press thumb", 1, "left, right or middle"},
      {"command", 1, "expected 1 to 3"},
      {"command 1 2 3 4", 1, "expected 1 to 3"},
      {"option 304 1 x=2", 1, "unexpected x="},
      {"window", 1, "expected 2 to 3 arguments"},
      {"window 1st x", 1, "label must start"},
      {"window main x", 1, "taken"},
      {"window a x\nwindow a y", 2, "taken"},
      {"window a x parent=b", 1, "no window labelled 'b'"},
      {"window a x colour=red", 1, "unknown option colour="},
      {"window a x title=t title=u", 1, "given twice"},
      {"window a x title=t extra", 1, "expected elevated or key=value, got 'extra'"},
      {"window a x title=t elevated elevated", 1, "elevated given twice"},
      {"window a x\nwindow b y parent=a elevated", 2, "elevated is for a top-level window"},
      {"fullscreen", 1, "expected 1 argument"},
      {"fullscreen maybe", 1, "expected on or off"},
      {"push ok", 1, "button must be a decimal number"},
      {"type 1031", 1, "expected 2 arguments"},
      {"window a x rect=1,2,3", 1, "L,T,R,B"},
      {"window a x rect=1,2,3,4,5", 1, "L,T,R,B"},
      {"window a x rect=5,0,1,1", 1, "L <= R"},
      {"window a x rect=\"1,2,3,4\"", 1, "must not be quoted"},
      {"window a x title=\"\xFF\"", 1, "UTF-8"},
      {"window a x title=\"\xF0\x9F\x98\x80\"", 1, "GBK"},
      {"foreground nobody", 1, "no window labelled"},
      {"retrieve main lbuttonmash 1 2", 1, "lbuttondown"},
      {"retrieve ghost lbuttonup 1 2", 1, "no window labelled"},
      {"window a \"open", 1, "unterminated quote"},
      {"window a ab\"c", 1, "quote inside a word"},
      {"window a \"ab\"c", 1, "after a closing quote"},
      {"window a \"a\\n\"", 1, "unknown escape"},
      {"move 1\x01 2", 1, "control character"},
      {"\"move\" 1 2", 1, "start with a verb"},
      {"x=1", 1, "start with a verb"},
  };
  for (const Bad& c : cases) {
    const Scenario s = parseScenario(c.text);
    // Must end the test when the text parses after all, because the next lines dereference
    // s.error.
    ASSERT_FALSE(s.ok()) << c.text;
    EXPECT_EQ(s.error->line, c.line) << c.text;
    EXPECT_NE(s.error->message.find(c.words), std::string::npos)
        << c.text << " gave: " << s.error->message;
  }
}

TEST(ScenarioParser, ReadsTheTrayProgramsVerbs) {
  EXPECT_TRUE(std::holds_alternative<step::Start>(parseScenario("start").steps.at(0).action));
  // The C++ literal holds two backslashes for the scenario, whose quoted words use escapes
  // themselves, so the path ends up with one.
  const auto number = only<step::Registry>("registry HKCU \"Software\\\\Larkspur\" Option_Short dword 7");
  EXPECT_EQ(number.hive, Hive::CurrentUser);
  EXPECT_EQ(number.path, "Software\\Larkspur");
  EXPECT_EQ(number.name, "Option_Short");
  EXPECT_EQ(number.kind, step::Registry::Kind::Dword);
  EXPECT_EQ(number.number, 7);
  // A dword is written as an unsigned 32-bit number. 4294967295 is the largest taken and compares
  // equal to -1, having the same 32 bits; 4294967296 is refused as out of range.
  EXPECT_EQ(only<step::Registry>("registry HKLM Run PointSeek dword 4294967295").number, -1);
  const auto text = only<step::Registry>("registry HKLM SOFTWARE\\Run \"Point Seek\" string \"路径\"");
  EXPECT_EQ(text.hive, Hive::LocalMachine);
  EXPECT_EQ(text.path, "SOFTWARE\\Run") << "a plain word keeps its backslashes";
  EXPECT_EQ(text.name, "Point Seek");
  EXPECT_EQ(text.kind, step::Registry::Kind::String);
  // Registry strings become GBK, two bytes a character here. Clipboard text, checked below, stays
  // UTF-8.
  EXPECT_EQ(text.text, "\xC2\xB7\xBE\xB6");
  // Digits are read in pairs and in either case: 00, fF, 7a give three bytes. An odd count such as
  // 123 is refused.
  const auto binary = only<step::Registry>("registry HKCU K n binary 00fF7a");
  EXPECT_EQ(binary.kind, step::Registry::Kind::Binary);
  // The length is spelled out because the first byte is zero; building the string from the literal
  // alone would stop there and give an empty one.
  EXPECT_EQ(binary.text, std::string("\x00\xFF\x7A", 3));
  EXPECT_EQ(only<step::Registry>("registry HKCU K n binary \"\"").text, "");
  EXPECT_EQ(only<step::Deny>("deny HKLM").hive, Hive::LocalMachine);
  // The type keeps the case it was written in.
  EXPECT_EQ(only<step::Unassociated>("unassociated .TXT").type, ".TXT");
  EXPECT_EQ(only<step::CodePage>("codepage 1252").codePage, 1252u);
  EXPECT_EQ(only<step::CodePage>("codepage 65001").codePage, 65001u);
  EXPECT_EQ(only<step::Cwd>("cwd \"../my data\"").directory, "../my data");
  EXPECT_EQ(only<step::ProgramDir>("programdir \"../my program\"").directory, "../my program");
  const auto clip = only<step::Clipboard>("clipboard text \"词\"");
  EXPECT_EQ(clip.kind, step::Clipboard::Kind::Text);
  EXPECT_EQ(clip.text, "词");
  EXPECT_EQ(only<step::Clipboard>("clipboard image").kind, step::Clipboard::Kind::Image);
  EXPECT_EQ(only<step::Clipboard>("clipboard busy").kind, step::Clipboard::Kind::Busy);
  EXPECT_FALSE(only<step::Tray>("tray left").right);
  EXPECT_TRUE(only<step::Tray>("tray right").right);
  EXPECT_EQ(only<step::Menu>("menu 57665").command, 57665);
  // The word none gives an unset command, which stands apart from a number; 0 is not available for
  // that, being refused as out of range.
  EXPECT_EQ(only<step::Menu>("menu none").command, std::nullopt);
  EXPECT_TRUE(only<step::Answer>("ok").ok);
  EXPECT_FALSE(only<step::Answer>("cancel").ok);
  const auto choose = only<step::Choose>("choose 1009 2");
  EXPECT_EQ(choose.list, 1009);
  EXPECT_EQ(choose.index, 2);
  EXPECT_EQ(only<step::Status>("status \"http://a.b/\"").text, "http://a.b/");
  EXPECT_EQ(only<step::Click>("click 13 -4").x, 13);
  EXPECT_EQ(only<step::Click>("click 13 -4").y, -4);
}

TEST(ScenarioParser, KnowsTheProgramsWindowsOnceItIsStarted) {
  // Without a start line the program's windows have no labels yet, so naming frame is an error.
  EXPECT_FALSE(parseScenario("foreground frame\n").ok());
  const Scenario s = parseScenario("start\nforeground frame\nretrieve view lbuttondown 1 2\nforeground searchbox\n");
  EXPECT_TRUE(s.ok()) << s.error->message;
  // From start onwards the program's labels are reserved, and a new window may not use bar.
  EXPECT_FALSE(parseScenario("start\nwindow bar X\n").ok()) << "the program's labels are taken";
  // The other order is allowed: a window called view that was declared before start does not make
  // start fail, and the label stays usable afterwards.
  EXPECT_TRUE(parseScenario("window view X\nstart\nforeground view\n").ok()) << "a scenario's own window stays";
}

TEST(ScenarioParser, RefusesMalformedProgramVerbs) {
  // Hides the outer Bad on purpose of these rows, which check the message and not the line.
  struct Bad {
    const char* text;
    const char* words;
  };
  // Some rows also fix the order of the checks. "post frame 16 0" must complain about the number
  // of arguments even though frame is unknown without start, while "post nowhere 16 0 0" has its
  // four arguments and so fails on the label. Likewise code page 9999 is within range but unknown,
  // whereas 0 is out of range.
  const Bad cases[] = {
      {"start now", "expected 0 arguments"},
      {"endsession now", "expected 0 arguments"},
      {"post frame 16 0", "expected 4 arguments"},
      {"post nowhere 16 0 0", "no window labelled 'nowhere'"},
      {"start\npost frame 65536 0 0", "out of range"},
      {"start\npost frame x 0 0", "decimal number"},
      {"registry HKCR K n dword 1", "HKCU or HKLM"},
      {"registry HKCU K n qword 1", "dword, string or binary"},
      {"registry HKCU K n binary 123", "two hex digits a byte"},
      {"registry HKCU K n binary 0g", "hex digits"},
      {"registry HKCU K n dword 4294967296", "out of range"},
      {"registry HKCU K n dword", "expected 5 arguments"},
      {"registry HKCU \"\xF0\x9F\x98\x80\" n dword 1", "GBK"},
      {"deny HKU", "HKCU or HKLM"},
      {"codepage 9999", "no code page 9999"},
      {"codepage 0", "out of range"},
      {"codepage", "expected 1 arguments"},
      {"unassociated txt", "a file type such as .txt"},
      {"unassociated .", "a file type such as .txt"},
      {"unassociated .tar.gz", "a file type such as .txt"},
      {"unassociated", "expected 1 arguments"},
      {"cwd", "expected 1 arguments"},
      {"cwd \"\"", "must not be empty"},
      {"programdir", "expected 1 arguments"},
      {"programdir \"\"", "must not be empty"},
      {"programdir a b", "expected 1 arguments"},
      {"clipboard text", "needs its"},
      {"clipboard image \"x\"", "only text takes"},
      {"clipboard sound", "text, formats, image, busy or peek"},
      {"tray middle", "left or right"},
      {"menu 0", "out of range"},
      {"menu 65536", "out of range"},
      {"menu some", "decimal number"},
      {"ok 1", "expected 0 arguments"},
      {"cancel please", "expected 0 arguments"},
      {"choose 1009", "expected 2 arguments"},
      {"choose 1009 -1", "out of range"},
      {"status", "expected 1 arguments"},
      {"click 1", "expected 2 arguments"},
      {"click 1 40000", "out of range"},
  };
  for (const Bad& c : cases) {
    const Scenario s = parseScenario(c.text);
    ASSERT_FALSE(s.ok()) << c.text;
    EXPECT_NE(s.error->message.find(c.words), std::string::npos) << c.text << " gave: " << s.error->message;
  }
}

TEST(ScenarioParser, ReadsFakeBrowsersWithTheirTextAndLinks) {
  // A browser line defines more than its own label: ie.page, b.address, ie.docview and m.page can
  // be named by later lines without window lines of their own.
  const Scenario s = parseScenario(
      "browser b chrome\n"
      "browser ie ie rect=0,0,800,600 address=\"http://a.cn/?q=中\"\n"
      "browser m maxthon address=plain\n"
      "pagetext b \"你好 world\"\n"
      "link ie -5 90 \"http://b.cn/\"\n"
      "foreground ie.page\nretrieve b.address lbuttonup 1 2\nforeground ie.docview\nforeground m.page\n");
  ASSERT_TRUE(s.ok()) << s.error->message;
  // Three browsers, one page text, one link, three foregrounds and one retrieve.
  ASSERT_EQ(s.steps.size(), 9u);
  const auto& b = std::get<step::Browser>(s.steps[0].action);
  EXPECT_EQ(b.label, "b");
  EXPECT_EQ(b.kind, BrowserKind::Chrome);
  // The rect and address given to a browser line that names neither.
  EXPECT_EQ(b.rect, (Rect{0, 0, 1024, 738}));
  EXPECT_EQ(b.address, "about:blank");
  const auto& ie = std::get<step::Browser>(s.steps[1].action);
  EXPECT_EQ(ie.kind, BrowserKind::Ie);
  EXPECT_EQ(ie.rect, (Rect{0, 0, 800, 600}));
  // The address is converted to GBK like a window title, so its last character takes two bytes,
  // but the page text checked below stays UTF-8.
  EXPECT_EQ(ie.address, "http://a.cn/?q=\xD6\xD0");
  EXPECT_EQ(std::get<step::Browser>(s.steps[2].action).address, "plain");
  const auto& text = std::get<step::PageText>(s.steps[3].action);
  EXPECT_EQ(text.label, "b");
  EXPECT_EQ(text.text, "你好 world");
  const auto& link = std::get<step::Link>(s.steps[4].action);
  EXPECT_EQ(link.label, "ie");
  // The left end of a link may be negative; what counts is that it is less than the right end, so
  // "10 10" is refused in the next test.
  EXPECT_EQ(link.fromX, -5);
  EXPECT_EQ(link.toX, 90);
  EXPECT_EQ(link.address, "http://b.cn/");
}

TEST(ScenarioParser, NamesTheLineOfEveryMalformedBrowserLine) {
  // A browser's part labels take part in the clash check in both directions: an existing b.page
  // blocks "browser b chrome", and "browser b sogou" blocks a later window b.ax. Which parts exist
  // depends on the kind, as maxthon has no b.address. pagetext and link want the browser's own
  // label, so neither a plain window nor b.page will do.
  const Bad cases[] = {
      {"browser b", 1, "expected 2 arguments"},
      {"browser b chrome extra", 1, "expected 2 arguments"},
      {"browser b opera", 1, "expected ie, chrome, liebao, 360, sogou, maxthon, chromium or firefox"},
      {"browser b \"chrome\"", 1, "must not be quoted"},
      {"browser 1b chrome", 1, "label must start"},
      {"browser main chrome", 1, "'main' is taken"},
      {"window b.page X\nbrowser b chrome", 2, "'b.page' is taken"},
      {"browser b sogou\nbrowser b ie", 2, "'b' is taken"},
      {"browser b sogou\nwindow b.ax X", 2, "taken"},
      {"browser b chrome colour=red", 1, "unknown option colour="},
      {"browser b chrome rect=\"0,0,1,1\"", 1, "must not be quoted"},
      {"browser b chrome rect=1,2,3", 1, "L,T,R,B"},
      {"browser b chrome address=x address=y", 1, "given twice"},
      {"browser b chromium program=C:\\x\\msedge.exe", 1, "program= takes a file name"},
      {"browser b firefox program=", 1, "program= takes a file name"},
      {"window w W\nwindow k K parent=w program=k.exe", 2, "program= is for a top-level window"},
      {"browser b chrome address=\"\xFF\"", 1, "not UTF-8"},
      {"browser b maxthon\nforeground b.address", 2, "no window labelled"},
      {"pagetext nobody \"x\"", 1, "no browser labelled 'nobody'"},
      {"window w X\npagetext w \"x\"", 2, "no browser labelled 'w'"},
      {"browser b chrome\npagetext b.page \"x\"", 2, "no browser labelled 'b.page'"},
      {"browser b chrome\npagetext b", 2, "expected 2 arguments"},
      {"browser b chrome\npagetext b x=\"y\"", 2, "expected 2 arguments"},
      {"browser b chrome\nlink b 10 10 x", 2, "less than"},
      {"browser b chrome\nlink b 20 10 x", 2, "less than"},
      {"browser b chrome\nlink b 10 x 20", 2, "decimal number"},
      {"browser b chrome\nlink b 10 40000 x", 2, "out of range"},
      {"browser b chrome\nlink b 10 20", 2, "expected 4 arguments"},
      {"link ghost 10 20 x", 1, "no browser labelled"},
  };
  for (const Bad& c : cases) {
    const Scenario s = parseScenario(c.text);
    ASSERT_FALSE(s.ok()) << c.text;
    EXPECT_EQ(s.error->line, c.line) << c.text;
    EXPECT_NE(s.error->message.find(c.words), std::string::npos) << c.text << " gave: " << s.error->message;
  }
}

TEST(ScenarioParser, KeepsTheStepsBeforeTheMalformedLine) {
  const Scenario s = parseScenario("move 1 2\nwait 3\nbogus\nmove 4 5\n");
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error->line, 3);
  ASSERT_EQ(s.steps.size(), 2u);
  EXPECT_EQ(s.steps[1].line, 2);
}

TEST(ScenarioParser, KnowsEveryVerbInItsTable) {
  // A verb in the table given alone is taken (start, ok, cancel, endsession) or refused for its
  // arguments, never as unknown.
  const std::vector<std::string_view> bare = {"start", "ok", "cancel", "endsession"};
  // Takes the verbs from the parser's own table, so a verb added there is checked here without a
  // change, unless it is valid without arguments; then it belongs in bare.
  for (const std::string_view verb : scenarioVerbs()) {
    const Scenario s = parseScenario(std::string(verb));
    if (std::find(bare.begin(), bare.end(), verb) != bare.end()) {
      EXPECT_TRUE(s.ok()) << verb;
      continue;
    }
    ASSERT_FALSE(s.ok()) << verb;
    EXPECT_EQ(s.error->message.find("unknown verb"), std::string::npos) << verb;
    // rfind with position 0 tests for a prefix: the message must begin with the verb and a colon,
    // such as "move:".
    EXPECT_EQ(s.error->message.rfind(std::string(verb) + ":", 0), 0u) << s.error->message;
  }
}

TEST(ScenarioParser, SurvivesArbitraryBytes) {
  // Every byte value in every position of a short line: no crash, and an error has a line.
  std::string text = "window a \"x\" title=\"y\" rect=1,2,3,4";
  // 35 positions times 256 values make 8960 parses.
  for (size_t i = 0; i < text.size(); ++i) {
    for (int b = 0; b < 256; ++b) {
      std::string t = text;
      // Works on a fresh copy, so one byte at a time is wrong. A zero byte stays inside the
      // std::string instead of ending the text.
      t[i] = static_cast<char>(b);
      const Scenario s = parseScenario(t);
      // Not every change breaks the line: turning the last 4 into a 5 still gives a valid rect.
      // Success is therefore accepted, and just a failure is looked at.
      if (!s.ok()) {
        EXPECT_GE(s.error->line, 1) << t;
      }
    }
  }
}

}  // namespace
}  // namespace pointseek::sim
