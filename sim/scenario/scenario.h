// Scenario files: text in, a list of steps out. Each verb is one step type, one parse
// function in the verb table (scenario.cpp) and one action in the replay (replay.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "hooklib/types.h"
#include "sim/browsers/browser_kinds.h"
#include "sim/desktop/desktop.h"
#include "sim/host/clipboard_piece.h"

namespace pointseek::sim {

// The two registry roots a scenario can name.
enum class Hive { CurrentUser, LocalMachine };

// Labels the program's own windows take once `start` has run (unless a scenario window
// already has one): frame, view, bar, tip, searchbox, about.
std::vector<std::string_view> programWindowLabels();

namespace step {
struct Screen {
  int32_t width = 0, height = 0;
};
struct Window {
  std::string label;
  std::string className;  // GBK bytes
  std::string parent;     // label; empty for a top-level window
  std::string title;      // GBK bytes
  std::optional<Rect> rect;
  std::string program;    // a top-level window's process's program file; empty: LABEL.exe
  bool elevated = false;  // that process runs with an administrator's rights
};
struct Foreground {
  std::string label;
};
struct Command {  // `option ID VALUE` is Command{10, ID, VALUE}
  int32_t type = 0, a = 0, b = 0;
};
struct Move {
  int32_t x = 0, y = 0;
};
struct Button {
  MouseButton button = MouseButton::Left;
  bool up = false;
};
struct Wheel {
  int32_t delta = 0;
};
struct Key {
  uint32_t vk = 0;
  bool up = false;
  bool sys = false;
};
struct Retrieve {
  std::string label;
  uint32_t message = 0;
  int32_t x = 0, y = 0;
};
struct Wait {
  int32_t ms = 0;
};
struct HookTimeout {  // the system's low-level hook timeout; 0: hooks are never dropped
  int32_t ms = 0;
};
struct InputStampLag {  // how much later the system stamps its last input than its hooks ran
  int32_t ms = 0;
};

// ---- fake browsers
struct Browser {
  std::string label;
  BrowserKind kind = BrowserKind::Chrome;
  Rect rect{0, 0, 1024, 738};
  std::string address = "about:blank";  // GBK bytes
  std::string program;  // empty: the kind's own
  std::string addressText;  // as given (UTF-8); empty: none given
};
struct PageText {
  std::string label;  // the browser's
  std::string text;   // UTF-8, any Unicode text
};
struct Link {
  std::string label;  // the browser's
  int32_t fromX = 0, toX = 0;  // screen columns fromX <= x < toX
  std::string address;  // GBK bytes
};

// ---- the tray program
struct Start {};
struct Registry {  // a value present before the program starts
  Hive hive = Hive::CurrentUser;
  std::string path;  // GBK bytes
  std::string name;  // GBK bytes
  enum class Kind { Dword, String, Binary } kind = Kind::Dword;
  int32_t number = 0;
  std::string text;  // a string's GBK bytes, without the terminating zero the store adds; binary data
};
struct Deny {
  Hive hive = Hive::LocalMachine;
};
struct Unassociated {  // no program opens files of this type
  std::string type;  // ".txt"
};
struct Cwd {
  std::string directory;  // as written; relative to the scenario file's folder
};
struct ProgramDir {
  std::string directory;  // as written; relative to the scenario file's folder
};
struct Dpi {  // the primary display's dots per inch for programs started from now on
  int32_t dpi = 96;
};
struct CodePage {  // the system's ANSI code page for programs started from now on
  uint32_t codePage = 936;
};
struct Clipboard {
  enum class Kind { Text, Image, Busy, Formats, Peek } kind = Kind::Text;
  std::string text;  // UTF-8, any Unicode text
  std::vector<ClipboardPiece> pieces;  // Formats: in the order given
};
struct Tray {
  bool right = false;
};
struct Menu {
  std::optional<int32_t> command;  // empty: `menu none`
};
struct Answer {  // `ok` or `cancel`
  bool ok = true;
};
struct Choose {
  int32_t list = 0;
  int32_t index = 0;
};
struct Tick {
  int32_t box = 0;
};
struct Push {  // a click on a push button of the newest dialog
  int32_t button = 0;
};
struct Type {  // the user has typed a text into an edit box of the newest dialog
  int32_t box = 0;
  std::string text;  // UTF-8, any Unicode text
};
struct Status {
  std::string text;  // GBK bytes
};
struct Click {
  int32_t x = 0, y = 0;
};
struct SearchBox {  // the user has typed a text into the bar's search box
  std::string text;  // UTF-8, any Unicode text
};
struct Post {  // another program posts a message to a window
  std::string label;
  uint32_t message = 0;
  int64_t wParam = 0, lParam = 0;
};
struct EndSession {};  // the system ends the user's session
struct FullScreen {  // the system reports a full-screen program, or none
  bool on = false;
};
}  // namespace step

using StepAction = std::variant<step::Screen, step::Window, step::Foreground, step::Command,
                                step::Move, step::Button, step::Wheel, step::Key, step::Retrieve,
                                step::Wait, step::Browser, step::PageText, step::Link,
                                step::Start, step::Registry, step::Deny, step::Unassociated, step::Cwd, step::ProgramDir,
                                step::Clipboard, step::Tray, step::Menu, step::Answer,
                                step::Choose, step::Tick, step::Status, step::Click,
                                step::SearchBox, step::Post, step::EndSession, step::HookTimeout,
                                step::InputStampLag, step::Dpi, step::CodePage, step::FullScreen,
                                step::Push, step::Type>;

struct Step {
  int line = 0;  // 1-based line of the scenario text
  StepAction action;
};

struct ParseError {
  int line = 0;
  std::string message;
};

struct Scenario {
  std::vector<Step> steps;         // up to the first malformed line
  std::optional<ParseError> error;  // the first malformed line, if any
  bool ok() const { return !error.has_value(); }
};

// Never throws; any text, however broken, gives steps or an error naming its line.
Scenario parseScenario(std::string_view text);

// The verbs the parser knows, in the order of the verb table.
std::vector<std::string_view> scenarioVerbs();

}  // namespace pointseek::sim
