// The simulated desktop: windows, processes, pointer, clock, the input pipeline with its
// hook chains (input_pipeline.cpp), and the hook library's host port, all recorded as a line
// trace.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hooklib/host.h"
#include "hooklib/shared_state.h"
#include "hooklib/types.h"
#include "sim/desktop/accessible_objects.h"
#include "sim/desktop/input.h"

namespace pointseek::sim {

// Screen rectangle; holds points with left <= x < right and top <= y < bottom.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Labels name windows in scenarios and traces: a letter or '_' first, then letters, digits,
// '_', '-' or '.'.
bool isValidLabel(std::string_view label);

struct WindowSpec {
  std::string label;       // the trace's name for the window; unique, not "main"
  std::string className;   // bytes in the ANSI code page
  std::string title;       // bytes in the ANSI code page
  WindowId parent = 0;     // 0: a top-level window, which starts a process of its own
                           // unless `process` names one
  std::optional<Rect> rect;
  int process = -1;        // >= 0: the window belongs to that process (a program's windows)
  std::string program = {};  // the program file of the process a top-level window starts;
                             // empty: LABEL.exe
  bool elevated = false;     // that process runs with an administrator's rights
  bool visible = true;
};

// What a simulated program gives the desktop so that its windows receive what is posted
// and delivered to them: the program's message queue.
class ProcessQueue {
 public:
  virtual ~ProcessQueue() = default;
  virtual void posted(WindowId target, uint32_t message, std::intptr_t wParam,
                      std::intptr_t lParam) = 0;
  virtual void delivered(WindowId target, const Input& in) = 0;
};

struct HeldButton {
  WindowId window = 0;
  MouseButton button = MouseButton::Left;
  friend bool operator==(const HeldButton&, const HeldButton&) = default;
};

struct HeldKey {
  WindowId window = 0;
  uint32_t vk = 0;
  friend bool operator==(const HeldKey&, const HeldKey&) = default;
};

// What a message-retrieval hook sees.
struct RetrievedMessage {
  WindowId target = 0;
  uint32_t message = 0;
  uint32_t lParam = 0;
};

class SimDesktop {
 public:
  static constexpr WindowId FirstWindowHandle = 0x100000;
  static constexpr WindowId WindowHandleStep = 0x10;
  static constexpr int MaxInputNesting = 32;  // deeper synthesised input is dropped
  static constexpr uint32_t DoubleClickTime = 500;  // the system's default, in ms

  SimDesktop();
  ~SimDesktop();
  SimDesktop(const SimDesktop&) = delete;
  SimDesktop& operator=(const SimDesktop&) = delete;

  // ---- screen, clock, windows
  void setScreen(int32_t width, int32_t height);
  int32_t screenWidth() const { return screenW_; }
  int32_t screenHeight() const { return screenH_; }
  int64_t now() const { return clock_; }
  void wait(int64_t ms);  // advances the clock, no trace line

  // The system's low-level hook timeout; 0 (the default): hooks are never dropped.
  void setHookTimeout(int64_t ms) { hookTimeout_ = ms; }
  // The system's last input time is stamped this much after the clock at which the hooks ran
  // (Wine stamps it when it queues the input, after the hooks answered, on its own tick).
  void setInputStampLag(int64_t ms) { inputStampLag_ = ms; }
  // When the user acts: the end of the scenario's last wait. The clock runs ahead of it while
  // the tray program pauses; the user's input then comes while the hooks' thread is paused, and
  // with more than the timeout of the pause left, the system drops the mouse or keyboard hooks
  // of the library before passing the input on.
  void setUserTime(int64_t t) { userTime_ = t; }
  // GetLastInputInfo: the clock (low 32 bits) when the last input, seen by a hook or not, came.
  uint32_t lastInputTime() const { return lastInput_; }

  // Adds a window on top of the others; returns its handle, or 0 when the label is empty or
  // taken, or the parent or process is unknown.
  WindowId addWindow(const WindowSpec& spec);
  // Removes a window and its descendants; their handles stay unused and their labels free.
  void destroyWindow(WindowId w);
  // `base` when no live window has it, else `base-2`, `base-3`, ...
  std::string freeLabel(std::string_view base) const;
  WindowId window(std::string_view label) const;  // 0 when unknown
  WindowId mainWindow() const { return FirstWindowHandle; }  // label "main", tray process
  bool isWindow(WindowId w) const;
  std::string label(WindowId w) const;  // "" when unknown
  std::string className(WindowId w) const;
  std::string title(WindowId w) const;
  WindowId parent(WindowId w) const;
  std::optional<Rect> rect(WindowId w) const;
  std::vector<WindowId> windows() const;  // live windows in declaration order, main first
  void setRect(WindowId w, std::optional<Rect> r);
  void setTitle(WindowId w, std::string title);
  // A window is shown when it and all its ancestors are visible; only shown windows are
  // under the pointer.
  void setVisible(WindowId w, bool visible);
  bool isVisible(WindowId w) const;  // the window's own flag
  bool isShown(WindowId w) const;
  // Z-order: topmost top-level windows (with their descendants) lie above all others; within
  // a band, the window raised or added last lies on top.
  void setTopmost(WindowId w, bool topmost);
  bool isTopmost(WindowId w) const;
  void raise(WindowId w);  // with its descendants
  // FindWindow: the top-level window highest in the z-order with that class (and title),
  // both compared without regard to ASCII case; hidden windows count. Null means any.
  WindowId findWindow(const char* className, const char* title) const;

  // FindWindowEx: the first child of `parent` (0: a top-level window) whose class is
  // `className` (ASCII case ignored; null: any) and that lies below `after` (0: from the
  // top) in the z-order; hidden windows count.
  WindowId findChild(WindowId parent, WindowId after, const char* className) const;
  // The children of `parent` (0: the top-level windows), topmost first.
  std::vector<WindowId> zOrder(WindowId parent) const;

  void setForeground(WindowId w);  // 0 = none
  WindowId foreground() const { return foreground_; }
  // Told of each change of the foreground window, as the system's foreground event is sent.
  using ForegroundListener = std::function<void(WindowId)>;
  int listenForeground(ForegroundListener listener);  // an id for `unlistenForeground`
  void unlistenForeground(int id);

  // Processes: 0 is the tray program; each top-level window starts the next one.
  int processCount() const { return static_cast<int>(processes_.size()); }
  int addProcess();  // a simulated program's own process
  // Posts and deliveries to the process's windows also go to `queue` (null: detach).
  void attachQueue(int process, ProcessQueue* queue);
  ProcessQueue* queueOf(WindowId w) const;  // the queue of the window's process, or null
  // Hooks installed from the process go (the system removes a dead thread's hooks).
  void removeHooksOf(int process);
  int processOf(WindowId w) const;  // -1 when unknown
  // Each process has one thread, which made all of the process's windows and retrieves
  // their messages (a program with windows in more threads is modelled as more processes).
  // Its id is FirstThreadId + 4 × the process number: fixed, as the traces print it.
  static constexpr uint32_t FirstThreadId = 4100;
  uint32_t threadOf(WindowId w) const;  // GetWindowThreadProcessId; 0 when unknown
  static uint32_t threadId(int process) { return FirstThreadId + 4 * static_cast<uint32_t>(process); }
  bool hasThread(uint32_t thread) const {
    return thread >= FirstThreadId && (thread - FirstThreadId) % 4 == 0 &&
           (thread - FirstThreadId) / 4 < static_cast<uint32_t>(processCount());
  }
  // WindowFromPoint: the deepest shown window whose rectangle holds the point, the topmost
  // of those that overlap; 0 where there is none.
  WindowId windowAt(Point p) const;
  // The file name of the program the process runs; the tray program's and the simulated
  // programs' processes run PointSeek.exe.
  std::string programFile(int process) const;
  void setProgramFile(int process, std::string file);
  // Whether the process runs with higher rights than the tray program (an administrator's).
  bool elevated(int process) const;
  // What the programs' windows tell assistive technology.
  AccessibleObjects& accessibleObjects() { return accessible_; }
  HookLocal& local(int process);
  HookLocal& trayLocal() { return local(0); }
  HookShared& shared() { return *shared_; }
  // The host port the hook procedures are given.
  HookHost& host();

  // ---- the hook library, driven as the tray program drives it
  int command(int type, int a = 0, int b = 0);  // InstallHook(main, ...), traces `result R`
  int option(int id, int value) { return command(10, id, value); }
  // InstallHook(window, ...) called from `process`: the hooks it installs run with that
  // process's local state. No trace line of its own.
  int callInstallHook(int process, WindowId window, int type, int a, int b);

  // ---- user input; each returns the hooks' verdict
  Point pointer() const { return pointer_; }
  Verdict move(int32_t x, int32_t y);
  Verdict press(MouseButton b);
  Verdict release(MouseButton b);
  Verdict wheel(int32_t delta);
  Verdict key(uint32_t vk, bool up, bool sys = false);
  // The application of `w` retrieves `message` with client point (x, y): runs the
  // message hook chain in that window's process. Nothing happens with no message hook.
  void retrieve(WindowId w, uint32_t message, int32_t x, int32_t y);
  bool physicallyDown(MouseButton b) const;  // the user's hand on the mouse
  bool keyDown(uint32_t vk) const { return keyDown_[vk & 0xFF]; }  // as passed input left it

  // ---- hook chains: the most recently installed hook runs first
  using InputHook = std::function<Verdict(const Input&)>;
  using MessageHook = std::function<void(const RetrievedMessage&)>;
  // Runs the core's procedure for that kind; a message hook with a thread runs only in
  // that thread (0: in every one). 0 for a thread no process has.
  HookHandle installHook(HookKind kind, uint32_t thread = 0);
  HookHandle installInputHook(HookKind kind, InputHook fn);  // Mouse or Keyboard; a test's own
  HookHandle installMessageHook(MessageHook fn, uint32_t thread = 0);  // a test's own
  bool removeHook(HookHandle h);
  std::vector<HookHandle> hookChain(HookKind kind) const;  // in calling order

  // ---- observations
  const std::vector<std::string>& trace() const { return trace_; }
  void clearTrace() { trace_.clear(); }
  // Also hands every trace line to `sink` as it is made.
  void setTraceSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
  void note(std::string_view comment);  // a `# ...` trace line
  void record(std::string line);        // any trace line, from the desktop's programs
  std::vector<Input> received(WindowId w) const;  // what the window was delivered, in order
  // Per window (declaration order), the buttons it saw pressed and not released.
  std::vector<HeldButton> heldButtons() const;
  std::vector<HeldKey> heldKeys() const;
  // A window handle or number as the trace prints it: the label of a window, else decimal.
  std::string argText(std::intptr_t v) const;

 private:
  class Host;
  struct Window {
    WindowSpec spec;
    int process = 0;
    bool alive = true;
    bool topmost = false;
    uint64_t z = 0;  // higher lies on top within its band
    std::vector<Input> received;
  };
  struct Process {
    HookLocal local;
    ProcessQueue* queue = nullptr;
    std::string program = "PointSeek.exe";
    bool elevated = false;
  };
  struct ChainEntry {
    HookHandle handle = 0;
    HookKind kind = HookKind::Mouse;
    InputHook inputFn;      // empty for the core's own procedure
    MessageHook messageFn;  // empty for the core's own procedure
    bool core = false;
    int process = 0;        // whose local state the core's procedure uses
    uint32_t thread = 0;    // a message hook's thread; 0: every thread
  };

  friend class Host;
  const Window* find(WindowId w) const;  // live windows only
  Window* find(WindowId w);
  WindowId handleAt(size_t index) const {
    return FirstWindowHandle + static_cast<WindowId>(index) * WindowHandleStep;
  }
  bool topBand(const Window& w) const;  // in the topmost band
  std::vector<ChainEntry>& chain(HookKind kind);
  const std::vector<ChainEntry>& chain(HookKind kind) const;
  HookHandle addHook(ChainEntry e);
  bool installed(HookKind kind, HookHandle h) const;

  void emit(std::string line);
  Point clamp(Point p) const;
  Verdict runInput(Input in);
  void dropUnansweredHooks(HookKind kind);
  Verdict runChain(const Input& in);
  void deliver(const Input& in);
  WindowId mouseTarget(Point p) const;
  WindowId capturingWindow() const;
  void inject(Input in);  // from the host: trace `inject`, then the pipeline

  std::unique_ptr<HookShared> shared_;
  std::unique_ptr<Host> host_;
  std::deque<Process> processes_;
  AccessibleObjects accessible_;
  std::vector<Window> windows_;
  std::vector<ChainEntry> mouseChain_, keyChain_, messageChain_;
  HookHandle nextHook_ = 1;
  int32_t screenW_ = 1024;
  int32_t screenH_ = 768;
  int64_t clock_ = 0;
  int64_t hookTimeout_ = 0;
  int64_t inputStampLag_ = 0;
  int64_t userTime_ = 0;
  uint32_t lastInput_ = 0;
  Point pointer_;
  WindowId foreground_ = 0;
  std::map<int, ForegroundListener> foregroundListeners_;
  int nextForegroundListener_ = 1;
  WindowId capture_[3] = {0, 0, 0};  // per button: the window that received its press
  bool physical_[3] = {false, false, false};
  bool keyDown_[256] = {};  // passed key input, as the system's key state tracks it
  int nesting_ = 0;
  int callingProcess_ = 0;  // the process whose InstallHook call is running
  uint64_t nextZ_ = 1;
  std::vector<std::string> trace_;
  std::function<void(const std::string&)> sink_;
};

}  // namespace pointseek::sim
