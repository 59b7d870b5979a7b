/*
 * Turns scenario text into steps, a line at a time. parseScenario cuts the text into lines and has
 * them split into tokens, parseLine finds the verb in the table, and the verb's function checks
 * its words and builds the step. A malformed word is reported through fail(), which does not
 * return; the exception is caught in parseScenario, which adds the line number. ParseContext is
 * handed from line to line and gathers labels, so a label must be introduced on an earlier line
 * than the one that uses it. The first bad line ends the parse, and the steps before it are kept.
 */
#include "sim/scenario/scenario.h"

#include <set>

#include "hooklib/protocol.h"
#include "sim/desktop/gbk.h"
#include "sim/scenario/display_verbs.h"
#include "sim/scenario/scenario_clipboard.h"
#include "sim/scenario/scenario_lexer.h"
#include "sim/scenario/verb_args.h"

namespace pointseek::sim {
namespace {

using namespace parse;  // the verbs' words

// Labels are added and never removed, so a name stays taken to the end of the text. "main" is
// known from the start and can be used without a window line. Browser labels are kept a second
// time in `browsers`, because pagetext and link need a browser and not just some window.
struct ParseContext {
  std::set<std::string, std::less<>> labels{"main"};
  std::set<std::string, std::less<>> browsers;
};

// Returns a reference to the word itself rather than a copy; the callers copy it into their step.
const std::string& knownLabel(const Args& a, size_t i, const ParseContext& ctx) {
  const std::string& l = a.word(i, "label");
  if (!ctx.labels.contains(l)) fail(std::string(a.verb()) + ": no window labelled '" + l + "'");
  return l;
}

// A program file's name: a file name, no folder.
std::string programFile(const Args& a, const std::string& name) {
  // An empty name is refused as well, since an empty program in the step means that none was
  // given. "chrome.exe" passes, "bin/chrome.exe" does not.
  if (name.empty() || name.find_first_of("\\/") != std::string::npos)
    fail(std::string(a.verb()) + ": program= takes a file name such as chrome.exe");
  return gbk(a, name, "program");
}

// ---- one function per verb

StepAction parseScreen(const Args& a, ParseContext&) {
  a.expectCount(2, 2);
  a.expectNoKeys();
  return step::Screen{a.number(0, "width", 1, CoordMax), a.number(1, "height", 1, CoordMax)};
}

// Reads the label and the class by position, then the bare word `elevated`, then the key=value
// words. Rules that involve two words are checked after the loops, because these words may come in
// any order.
StepAction parseWindow(const Args& a, ParseContext& ctx) {
  a.expectCount(2, 3);
  step::Window w;
  const std::span<const Token> words = a.words();
  // Starts after the label and the class. Words with a key are left to the second loop.
  for (size_t i = 2; i < words.size(); ++i) {
    if (!words[i].key.empty()) continue;
    if (words[i].quoted || words[i].value != "elevated")
      fail("window: expected elevated or key=value, got '" + words[i].value + "'");
    if (w.elevated) fail("window: elevated given twice");
    w.elevated = true;
  }
  w.label = a.word(0, "label");
  if (!isValidLabel(w.label))
    fail("window: label must start with a letter or '_' and hold only letters, digits, '_', '-', '.'");
  // The program's own labels are in this set once a start line has been parsed. `window bar ...`
  // is therefore accepted before `start` and refused after it.
  if (ctx.labels.contains(w.label)) fail("window: label '" + w.label + "' is taken");
  w.className = gbk(a, a.at(1).value, "class");
  for (const Token* t : a.keyed({"parent", "title", "rect", "program"})) {
    if (t->key == "program") {
      w.program = programFile(a, t->value);
    } else if (t->key == "parent") {
      // The window's own label is not in the set yet, so a window cannot name itself as its
      // parent.
      if (t->quoted || !ctx.labels.contains(t->value)) fail("window: no window labelled '" + t->value + "'");
      w.parent = t->value;
    } else if (t->key == "title") {
      w.title = gbk(a, t->value, "title");
    } else {
      if (t->quoted) fail("window: rect must not be quoted");
      w.rect = parseRect(a, t->value);
    }
  }
  if (!w.program.empty() && !w.parent.empty()) fail("window: program= is for a top-level window, which starts a process");
  if (w.elevated && !w.parent.empty()) fail("window: elevated is for a top-level window, which starts a process");
  // Done last, when all checks have passed.
  ctx.labels.insert(w.label);
  return w;
}

StepAction parseForeground(const Args& a, ParseContext& ctx) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::Foreground{knownLabel(a, 0, ctx)};
}

StepAction parseCommand(const Args& a, ParseContext&) {
  a.expectCount(1, 3);
  a.expectNoKeys();
  step::Command c;
  c.type = a.number(0, "type", Int32Min, Int32Max);
  if (a.count() > 1) c.a = a.number(1, "first argument", Int32Min, Int32Max);
  if (a.count() > 2) c.b = a.number(2, "second argument", Int32Min, Int32Max);
  return c;
}

StepAction parseOption(const Args& a, ParseContext&) {
  a.expectCount(2, 2);
  a.expectNoKeys();
  // `option 3 1` gives the same step as a command line with SetOption as its type and 3 and 1 as
  // its arguments.
  return step::Command{protocol::cmd::SetOption, a.number(0, "id", Int32Min, Int32Max),
                       a.number(1, "value", Int32Min, Int32Max)};
}

StepAction parseMove(const Args& a, ParseContext&) {
  a.expectCount(2, 2);
  a.expectNoKeys();
  return step::Move{a.number(0, "x", CoordMin, CoordMax), a.number(1, "y", CoordMin, CoordMax)};
}

StepAction parsePress(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::Button{button(a, 0), false};
}

StepAction parseRelease(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::Button{button(a, 0), true};
}

StepAction parseWheel(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::Wheel{a.number(0, "delta", CoordMin, CoordMax)};
}

StepAction parseKey(const Args& a, ParseContext&) {
  a.expectCount(2, 3);
  a.expectNoKeys();
  step::Key k;
  // The range check comes before the cast, so a negative number never turns into a large unsigned
  // code.
  k.vk = static_cast<uint32_t>(a.number(0, "virtual-key code", 0, 255));
  const std::string& dir = a.word(1, "direction");
  if (dir != "down" && dir != "up") fail("key: expected down or up, got '" + dir + "'");
  k.up = dir == "up";
  if (a.count() == 3) {
    // The third word is tested even though it has one legal value, so a misspelt flag is an error
    // and not a plain key.
    if (a.word(2, "flag") != "sys") fail("key: the only flag after down|up is sys");
    k.sys = true;
  }
  return k;
}

StepAction parseRetrieve(const Args& a, ParseContext& ctx) {
  a.expectCount(4, 4);
  a.expectNoKeys();
  step::Retrieve r;
  r.label = knownLabel(a, 0, ctx);
  const std::string& m = a.word(1, "message");
  if (m == "lbuttondown") r.message = protocol::msg::LButtonDown;
  else if (m == "lbuttonup") r.message = protocol::msg::LButtonUp;
  else if (m == "lbuttondblclk") r.message = protocol::msg::LButtonDblClk;
  else fail("retrieve: expected lbuttondown, lbuttonup or lbuttondblclk, got '" + m + "'");
  r.x = a.number(2, "x", CoordMin, CoordMax);
  r.y = a.number(3, "y", CoordMin, CoordMax);
  return r;
}

StepAction parseWait(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::Wait{a.number(0, "milliseconds", 0, Int32Max)};
}

StepAction parseHookTimeout(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::HookTimeout{a.number(0, "milliseconds", 0, Int32Max)};
}

StepAction parseInputStampLag(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::InputStampLag{a.number(0, "milliseconds", 0, Int32Max)};
}

// ---- fake browsers

StepAction parseBrowser(const Args& a, ParseContext& ctx) {
  a.expectCount(2, 2);
  step::Browser b;
  b.label = a.word(0, "label");
  if (!isValidLabel(b.label))
    fail("browser: label must start with a letter or '_' and hold only letters, digits, '_', '-', '.'");
  const auto kind = browserKindNamed(a.word(1, "kind"));
  if (!kind) fail("browser: expected ie, chrome, liebao, 360, sogou, maxthon, chromium or firefox, got '" + a.at(1).value + "'");
  b.kind = *kind;
  // One browser can take several labels. All of them are checked here before any is added below,
  // so a clash is found whichever of them is taken.
  const std::vector<std::string> labels = browserLabels(b.kind, b.label);
  for (const std::string& l : labels)
    if (ctx.labels.contains(l)) fail("browser: label '" + l + "' is taken");
  for (const Token* t : a.keyed({"rect", "address", "program"})) {
    if (t->key == "program") {
      b.program = programFile(a, t->value);
    } else if (t->key == "address") {
      // The box shows every character; the address visited is its GBK form.
      b.addressText = unicode(a, t->value, "address");
      b.address = lossyGbk(b.addressText);
    } else {
      if (t->quoted) fail("browser: rect must not be quoted");
      b.rect = parseRect(a, t->value);
    }
  }
  ctx.labels.insert(labels.begin(), labels.end());
  // Just the label written on the line goes in here. pagetext and link look in this set, so they
  // do not accept the labels of the browser's other windows.
  ctx.browsers.insert(b.label);
  return b;
}

// The counterpart of knownLabel for browsers; the label is always the first word.
const std::string& browserLabel(const Args& a, const ParseContext& ctx) {
  const std::string& l = a.word(0, "label");
  if (!ctx.browsers.contains(l)) fail(std::string(a.verb()) + ": no browser labelled '" + l + "'");
  return l;
}

StepAction parsePageText(const Args& a, ParseContext& ctx) {
  a.expectCount(2, 2);
  a.expectNoKeys();
  // Page text stays Unicode, while a link's address below is turned into GBK bytes.
  return step::PageText{browserLabel(a, ctx), unicode(a, a.at(1).value, "text")};
}

StepAction parseLink(const Args& a, ParseContext& ctx) {
  a.expectCount(4, 4);
  a.expectNoKeys();
  step::Link l;
  l.label = browserLabel(a, ctx);
  l.fromX = a.number(1, "x1", CoordMin, CoordMax);
  l.toX = a.number(2, "x2", CoordMin, CoordMax);
  // The link covers x1 <= x < x2, so equal bounds would cover nothing: 10 and 11 make a link one
  // column wide, 10 and 10 are refused.
  if (l.fromX >= l.toX) fail("link: X1 must be less than X2");
  l.address = gbk(a, a.at(3).value, "address");
  return l;
}

// ---- the tray program

StepAction parseStart(const Args& a, ParseContext& ctx) {
  a.expectCount(0, 0);
  a.expectNoKeys();
  // Inserting a label that a scenario window already holds changes nothing and is no error. A
  // repeated start line parses for the same reason.
  for (const std::string_view l : programWindowLabels()) ctx.labels.insert(std::string(l));
  return step::Start{};
}

Hive hive(const Args& a, size_t i) {
  const std::string& w = a.word(i, "root");
  if (w == "HKCU") return Hive::CurrentUser;
  if (w == "HKLM") return Hive::LocalMachine;
  fail(std::string(a.verb()) + ": expected HKCU or HKLM, got '" + w + "'");
}

// Two hex digits a byte, "" for none.
std::string hexBytes(const std::string& hex) {
  // "0aFF" gives the two bytes 10 and 255; an odd number of digits fails before any byte is made.
  if (hex.size() % 2 != 0) fail("registry: binary data needs two hex digits a byte");
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int byte = 0;
    // The high digit comes first: for "41" the value goes from 0 to 4 and then to 4 * 16 + 1 = 65.
    for (const char c : {hex[i], hex[i + 1]}) {
      const int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
      if (d < 0) fail("registry: binary data must be hex digits, got '" + hex + "'");
      byte = byte * 16 + d;
    }
    // Values above 127 may become negative as a char, but the eight bits stay the same.
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

StepAction parseRegistry(const Args& a, ParseContext&) {
  a.expectCount(5, 5);
  a.expectNoKeys();
  step::Registry r;
  r.hive = hive(a, 0);
  r.path = gbk(a, a.at(1).value, "path");
  r.name = gbk(a, a.at(2).value, "value name");
  const std::string& type = a.word(3, "type");
  // The kind is not set here because Dword is the default. 4294967295 and -1 are both accepted and
  // leave the same 32 bits in `number`.
  if (type == "dword") {
    // Signed or unsigned: a number value holds any 32 bits.
    r.number = a.number(4, "number", Int32Min, UInt32Max);
  } else if (type == "string") {
    r.kind = step::Registry::Kind::String;
    r.text = gbk(a, a.at(4).value, "text");
  } else if (type == "binary") {
    r.kind = step::Registry::Kind::Binary;
    r.text = hexBytes(a.at(4).value);
  } else {
    fail("registry: expected dword, string or binary, got '" + type + "'");
  }
  return r;
}

StepAction parseDeny(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::Deny{hive(a, 0)};
}

StepAction parseUnassociated(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  const std::string& type = a.word(0, "file type");
  // The search starts at 1 to pass over the leading dot. ".txt" is accepted; "." is too short, and
  // ".tar.gz" fails at its second dot.
  if (type.size() < 2 || type[0] != '.' || type.find_first_of(".\\/", 1) != std::string::npos)
    fail("unassociated: expected a file type such as .txt, got '" + type + "'");
  return step::Unassociated{type};
}

StepAction parseCwd(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  // Just emptiness is checked; whether the folder exists is not looked at while parsing.
  if (a.at(0).value.empty()) fail("cwd: the folder must not be empty");
  return step::Cwd{a.at(0).value};
}

StepAction parseProgramDir(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  if (a.at(0).value.empty()) fail("programdir: the folder must not be empty");
  return step::ProgramDir{a.at(0).value};
}

StepAction parseClipboard(const Args& a, ParseContext&) { return parseClipboardLine(a); }

StepAction parseTray(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  const std::string& b = a.word(0, "button");
  if (b != "left" && b != "right") fail("tray: expected left or right, got '" + b + "'");
  return step::Tray{b == "right"};
}

StepAction parseMenu(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  // `none` leaves the command empty. The number starts at 1, so `menu 0` is an error and not
  // another way to choose nothing.
  if (a.word(0, "command") == "none") return step::Menu{};
  return step::Menu{a.number(0, "command", 1, 65535)};
}

StepAction parseOk(const Args& a, ParseContext&) {
  a.expectCount(0, 0);
  a.expectNoKeys();
  // ok and cancel share one step type and differ in this flag.
  return step::Answer{true};
}

StepAction parseCancel(const Args& a, ParseContext&) {
  a.expectCount(0, 0);
  a.expectNoKeys();
  return step::Answer{false};
}

StepAction parseChoose(const Args& a, ParseContext&) {
  a.expectCount(2, 2);
  a.expectNoKeys();
  return step::Choose{a.number(0, "list", 0, 65535), a.number(1, "index", 0, Int32Max)};
}

StepAction parseTick(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::Tick{a.number(0, "box", 0, 65535)};
}

StepAction parseStatus(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  // A status text becomes GBK bytes, unlike the texts typed into boxes, which stay Unicode.
  return step::Status{gbk(a, a.at(0).value, "text")};
}

StepAction parseClick(const Args& a, ParseContext&) {
  a.expectCount(2, 2);
  a.expectNoKeys();
  return step::Click{a.number(0, "x", CoordMin, CoordMax), a.number(1, "y", CoordMin, CoordMax)};
}

StepAction parsePush(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::Push{a.number(0, "button", 0, 65535)};
}

StepAction parseType(const Args& a, ParseContext&) {
  a.expectCount(2, 2);
  a.expectNoKeys();
  return step::Type{a.number(0, "box", 0, 65535), unicode(a, a.at(1).value, "text")};
}

StepAction parseSearchBox(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  return step::SearchBox{unicode(a, a.at(0).value, "text")};
}

StepAction parsePost(const Args& a, ParseContext& ctx) {
  a.expectCount(4, 4);
  a.expectNoKeys();
  // The message number is limited to 16 bits before the cast. The two parameters may be written
  // signed or unsigned, from -2147483648 to 4294967295.
  return step::Post{knownLabel(a, 0, ctx), static_cast<uint32_t>(a.number(1, "message", 0, 0xFFFF)),
                    a.number(2, "wParam", INT32_MIN, UInt32Max), a.number(3, "lParam", INT32_MIN, UInt32Max)};
}

StepAction parseEndSession(const Args& a, ParseContext&) {
  a.expectCount(0, 0);
  a.expectNoKeys();
  return step::EndSession{};
}

StepAction parseFullScreen(const Args& a, ParseContext&) {
  a.expectCount(1, 1);
  a.expectNoKeys();
  const std::string& w = a.word(0, "state");
  if (w != "on" && w != "off") fail("fullscreen: expected on or off, got '" + w + "'");
  return step::FullScreen{w == "on"};
}

// One row of the verb table. `parse` is a plain function pointer, so a lambda can stand in the
// table as long as it captures nothing.
struct Verb {
  std::string_view name;
  StepAction (*parse)(const Args&, ParseContext&);
  bool anyOrder = false;  // plain and key=value words mixed
};

// Searched from the top, so with a repeated name the later row would never be reached. The order
// is also what scenarioVerbs() hands out. A row left without the third value does not allow mixed
// word order.
constexpr Verb verbs[] = {
    {"screen", parseScreen},   {"window", parseWindow, true}, {"foreground", parseForeground},
    {"fullscreen", parseFullScreen},
    {"command", parseCommand}, {"option", parseOption}, {"move", parseMove},
    {"press", parsePress},     {"release", parseRelease}, {"wheel", parseWheel},
    {"key", parseKey},         {"retrieve", parseRetrieve}, {"wait", parseWait},
    {"browser", parseBrowser}, {"pagetext", parsePageText}, {"link", parseLink},
    {"start", parseStart},     {"registry", parseRegistry}, {"deny", parseDeny},
    {"cwd", parseCwd},         {"clipboard", parseClipboard, true}, {"tray", parseTray},
    {"menu", parseMenu},       {"ok", parseOk},           {"cancel", parseCancel},
    {"choose", parseChoose},   {"tick", parseTick},   {"status", parseStatus},   {"click", parseClick},
    {"searchbox", parseSearchBox}, {"post", parsePost},     {"push", parsePush}, {"type", parseType},     {"endsession", parseEndSession},
    {"hooktimeout", parseHookTimeout}, {"inputstamplag", parseInputStampLag}, {"programdir", parseProgramDir},
    {"unassociated", parseUnassociated},
    {"dpi", [](const Args& a, ParseContext&) { return parseDpi(a); }},
    {"codepage", [](const Args& a, ParseContext&) { return parseCodePage(a); }},
};

// Needs at least one token, since front() of an empty vector is undefined; parseScenario skips
// lines without tokens before calling.
StepAction parseLine(const std::vector<Token>& tokens, ParseContext& ctx) {
  const Token& first = tokens.front();
  // A quoted word or a key=value word is not taken as a verb, even if its text matches one.
  if (!first.key.empty() || first.quoted) fail("a line must start with a verb");
  for (const Verb& v : verbs)
    if (v.name == first.value) return v.parse(Args(v.name, tokens, v.anyOrder), ctx);
  fail("unknown verb '" + first.value + "'");
}

}  // namespace

Scenario parseScenario(std::string_view text) {
  Scenario out;
  ParseContext ctx;
  std::vector<Token> tokens;
  int lineNo = 0;
  size_t pos = 0;
  // The test is <= so that an empty text or the part after a final newline still counts as a line.
  // "a\n" is read as "a" and then an empty line, which adds no step.
  while (pos <= text.size()) {
    const size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Without a further newline the position goes one past the size, which ends the loop.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    // Counted before blank lines are skipped, so the numbers match the text as it was written.
    ++lineNo;
    // Drops the carriage return of a CRLF line end, which would otherwise stick to the last word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string error;
    // The lexer reports an error through its return value, the verb functions through an
    // exception; both end as a ParseError with this line's number.
    if (!lexLine(line, tokens, error)) {
      out.error = ParseError{lineNo, error};
      return out;
    }
    if (tokens.empty()) continue;
    try {
      out.steps.push_back(Step{lineNo, parseLine(tokens, ctx)});
    } catch (const Malformed& m) {
      out.error = ParseError{lineNo, m.message};
      return out;
    }
  }
  return out;
}

// The views refer to string literals and stay valid for the whole run. parseStart reserves these
// names.
std::vector<std::string_view> programWindowLabels() {
  return {"frame", "view", "bar", "tip", "searchbox", "about",
          "rbuttonsettings", "navbrowsersettings", "smartbrowsersettings", "searchbarsettings", "excludedprograms"};
}

std::vector<std::string_view> scenarioVerbs() {
  std::vector<std::string_view> out;
  for (const Verb& v : verbs) out.push_back(v.name);
  return out;
}

}  // namespace pointseek::sim
