/*
 * Keeps a desktop in memory: windows and processes in lists, a clock, a pointer and a foreground
 * window. A handle is computed from a window's place in its list, so destroying a window only
 * marks it dead, and lookups then turn its handle away. The hook library acts on this state
 * through the host object, whose posts go to the queue of the process that owns the target window
 * and whose mouse and key calls become injected input. Actions are written as lines to a trace,
 * and each line also goes to a sink when one is set.
 */
#include "sim/desktop/desktop.h"

#include <algorithm>

#include "hooklib/protocol.h"

namespace pointseek::sim {

namespace {

// Alt may arrive as its general code or as the left or right key's own.
bool isAlt(uint32_t vk) { return vk == 18 || vk == 164 || vk == 165; }

// Folds ASCII letters only, whatever the locale; other bytes, such as those of GBK text, must
// match exactly.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

}  // namespace

// A label holds no space and starts with neither a digit nor a minus, so in a trace line it stays
// one field and cannot be mistaken for a number.
bool isValidLabel(std::string_view label) {
  if (label.empty()) return false;
  const auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!alpha(label[0])) return false;
  return std::all_of(label.begin(), label.end(),
                     [&](char c) { return alpha(c) || digit(c) || c == '-' || c == '.'; });
}

// The hook library's host port over the desktop; every call that acts is traced.
class SimDesktop::Host final : public HookHost {
 public:
  explicit Host(SimDesktop& d) : d_(d) {}

  void postEvent(WindowId target, int32_t code, std::intptr_t arg) override {
    post(target, protocol::HookEventMessage, code, arg);
  }
  void postMessage(WindowId target, uint32_t message, std::intptr_t wParam,
                   std::intptr_t lParam) override {
    post(target, message, wParam, lParam);
  }

  void mouseButton(uint32_t flags) override {
    // mouse_event turns its flags into separate events in this order.
    struct Bit {
      uint32_t flag;
      InputKind kind;
      MouseButton button;
    };
    static constexpr Bit bits[] = {
        {0x0001, InputKind::Move, MouseButton::Left},
        {0x0002, InputKind::Press, MouseButton::Left},
        {0x0004, InputKind::Release, MouseButton::Left},
        {0x0008, InputKind::Press, MouseButton::Right},
        {0x0010, InputKind::Release, MouseButton::Right},
        {0x0020, InputKind::Press, MouseButton::Middle},
        {0x0040, InputKind::Release, MouseButton::Middle},
        {0x0800, InputKind::Wheel, MouseButton::Left},
    };
    // Flags that are set together give one event each: 0x0006 injects a left press and then a left
    // release.
    for (const Bit& b : bits) {
      if ((flags & b.flag) == 0) continue;
      Input in;
      in.kind = b.kind;
      in.button = b.button;
      in.pt = d_.pointer_;  // no coordinates: a relative move of 0, buttons at the pointer
      d_.inject(in);
    }
  }

  void key(uint8_t vk, bool up) override {
    // As the system does for keybd_event: with Alt held and Ctrl not, a system key.
    const bool altHeld = d_.keyDown_[18] || d_.keyDown_[164] || d_.keyDown_[165];
    const bool ctrlHeld = d_.keyDown_[17] || d_.keyDown_[162] || d_.keyDown_[163];
    // F4 (115) with 164 down goes in as a system key; with 162 down as well it is an ordinary one.
    // The held keys are read before the injection, so they describe the state this event meets.
    d_.inject(keyInput(vk, up, (isAlt(vk) || altHeld) && !ctrlHeld));
  }

  void setCursor(Point p) override {
    // The trace keeps the point that was asked for, while the pointer gets the clamped one, so the
    // two can differ. No move event is injected here.
    d_.emit("cursor " + std::to_string(p.x) + " " + std::to_string(p.y));
    d_.pointer_ = d_.clamp(p);
  }
  Point cursor() override { return d_.pointer_; }
  void sleep(int ms) override {
    d_.emit("sleep " + std::to_string(ms));
    // Only the simulated clock advances; no real time passes.
    d_.wait(ms);
  }

  WindowId foreground() override { return d_.foreground_; }
  bool className(WindowId w, char (&buffer)[ClassNameCapacity]) override {
    const Window* win = d_.find(w);
    if (win == nullptr) return false;
    const std::string& cls = win->spec.className;
    // A longer name is cut to leave room for the terminating zero, and the call still succeeds.
    const size_t n = std::min(cls.size(), static_cast<size_t>(ClassNameCapacity - 1));
    std::copy_n(cls.data(), n, buffer);
    buffer[n] = '\0';
    return true;
  }
  WindowId parent(WindowId w) override { return d_.parent(w); }
  WindowId windowFromPoint(Point p) override { return d_.windowAt(p); }
  int32_t screenHeight() override { return d_.screenH_; }
  uint32_t now() override { return static_cast<uint32_t>(d_.clock_); }  // wraps as on Windows
  uint32_t doubleClickTime() override { return DoubleClickTime; }

  HookHandle installHook(HookKind kind, uint32_t thread) override { return d_.installHook(kind, thread); }
  bool removeHook(HookHandle handle) override { return d_.removeHook(handle); }

 private:
  // Writes the trace line before handing the message to the queue, so anything the receiver traces
  // in response follows its cause. A window whose process has no queue still gets its line.
  void post(WindowId target, uint32_t message, std::intptr_t w, std::intptr_t l) {
    const std::string args = d_.argText(w) + " " + d_.argText(l);
    // Events for the window the library reports to: `main`, or a running program's frame.
    const bool receiver = target == d_.mainWindow() ||
                          (target != 0 && target == d_.shared_->mainWindow.window());
    // The window under the pointer is reported on every change of it: its trace is the
    // thread hook the program may install for it (`hook 1060`), not the event itself.
    if (message == protocol::HookEventMessage && w == protocol::ev::PointerWindow) {
      // This comes before the window test, so a pointer report to a window that is gone disappears
      // without a "lost post" note.
      if (ProcessQueue* q = d_.queueOf(target)) q->posted(target, message, w, l);
      return;
    }
    if (!d_.isWindow(target)) {
      // PostMessage to a window that does not exist fails; the post is lost.
      d_.note("lost post " + std::to_string(target) + " " + std::to_string(message) + " " + args);
      return;
    }
    if (message == protocol::HookEventMessage && receiver) {
      // The short form leaves out target and message number, which the word "event" already
      // implies; other posts name both.
      d_.emit("event " + args);
    } else {
      d_.emit("post " + d_.label(target) + " " + std::to_string(message) + " " + args);
    }
    if (ProcessQueue* q = d_.queueOf(target)) q->posted(target, message, w, l);
  }

  SimDesktop& d_;
};

SimDesktop::SimDesktop() : shared_(std::make_unique<HookShared>()), host_(std::make_unique<Host>(*this)) {
  // Process 0 has to exist before the window that refers to it, because queueOf indexes the
  // processes by a window's number without a check.
  processes_.emplace_back();
  Window main;
  main.spec.label = "main";
  main.spec.className = "PointSeekMain";
  main.process = 0;
  main.z = nextZ_++;
  windows_.push_back(std::move(main));
}

SimDesktop::~SimDesktop() = default;

HookHost& SimDesktop::host() { return *host_; }

// ---- screen, clock, windows

void SimDesktop::setScreen(int32_t width, int32_t height) {
  screenW_ = std::max<int32_t>(width, 1);
  screenH_ = std::max<int32_t>(height, 1);
  pointer_ = clamp(pointer_);
}

// A zero or negative wait is ignored, so it cannot turn the clock back.
void SimDesktop::wait(int64_t ms) {
  if (ms > 0) clock_ += ms;
}

// Returns 0 when the window is refused. The checks all come before a process or a handle is made,
// so a refusal leaves the desktop as it was.
WindowId SimDesktop::addWindow(const WindowSpec& spec) {
  if (!isValidLabel(spec.label) || window(spec.label) != 0) return 0;
  if (spec.process >= processCount()) return 0;
  // A negative process means "choose one": a child then joins its parent's process and a top-level
  // window gets a new one. A child may also name another process than its parent's.
  int process = spec.process;
  if (spec.parent != 0) {
    const Window* p = find(spec.parent);
    if (p == nullptr) return 0;
    if (process < 0) process = p->process;
  } else if (process < 0) {
    process = addProcess();
    // The program file and elevation in the spec count only here, for a new process; a window put
    // into an existing process leaves that process as it is. Without a program, the label "notes"
    // gives "notes.exe".
    setProgramFile(process, spec.program.empty() ? spec.label + ".exe" : spec.program);
    processes_[static_cast<size_t>(process)].elevated = spec.elevated;
  }
  Window w;
  w.spec = spec;
  w.process = process;
  w.z = nextZ_++;
  windows_.push_back(std::move(w));
  return handleAt(windows_.size() - 1);
}

void SimDesktop::destroyWindow(WindowId w) {
  Window* win = find(w);
  if (win == nullptr) return;
  // Children first; handles only grow, so a child always comes after its parent.
  for (size_t i = windows_.size(); i-- > 0;)
    if (windows_[i].alive && windows_[i].spec.parent == w) destroyWindow(handleAt(i));
  win->alive = false;
  // The foreground is cleared directly, so the foreground listeners are not told.
  if (foreground_ == w) foreground_ = 0;
  for (WindowId& cap : capture_)
    if (cap == w) cap = 0;
}

std::string SimDesktop::freeLabel(std::string_view base) const {
  std::string label(base);
  // With "notes" and "notes-2" taken, "notes" gives "notes-3". The suffix uses only characters a
  // label may hold, so a valid base stays valid.
  for (int n = 2; window(label) != 0; ++n) label = std::string(base) + "-" + std::to_string(n);
  return label;
}

int SimDesktop::addProcess() {
  processes_.emplace_back();
  // The index of the new entry serves as the process number.
  return static_cast<int>(processes_.size() - 1);
}

bool SimDesktop::elevated(int process) const {
  return process >= 0 && process < processCount() && processes_[static_cast<size_t>(process)].elevated;
}

std::string SimDesktop::programFile(int process) const {
  if (process < 0 || process >= processCount()) return {};
  return processes_[static_cast<size_t>(process)].program;
}

void SimDesktop::setProgramFile(int process, std::string file) {
  if (process >= 0 && process < processCount()) processes_[static_cast<size_t>(process)].program = std::move(file);
}

// The queue is borrowed: attach null before it is destroyed, or later posts would reach a dead
// object. An unknown process is ignored.
void SimDesktop::attachQueue(int process, ProcessQueue* queue) {
  if (process >= 0 && process < processCount()) processes_[static_cast<size_t>(process)].queue = queue;
}

ProcessQueue* SimDesktop::queueOf(WindowId w) const {
  const Window* win = find(w);
  return win ? processes_[static_cast<size_t>(win->process)].queue : nullptr;
}

const SimDesktop::Window* SimDesktop::find(WindowId w) const {
  // A handle must lie a whole number of steps from the first one: first + 2 * step is index 2, and
  // a value between two steps is no window. This lets argText try arbitrary numbers here.
  if (w < FirstWindowHandle || (w - FirstWindowHandle) % WindowHandleStep != 0) return nullptr;
  const auto i = static_cast<size_t>((w - FirstWindowHandle) / WindowHandleStep);
  return i < windows_.size() && windows_[i].alive ? &windows_[i] : nullptr;
}

SimDesktop::Window* SimDesktop::find(WindowId w) {
  // Casting const away is allowed because this overload is called on a desktop that is not const
  // itself.
  return const_cast<Window*>(static_cast<const SimDesktop*>(this)->find(w));
}

WindowId SimDesktop::window(std::string_view label) const {
  // Only living windows count, so a destroyed window's label is free for a new one.
  for (size_t i = 0; i < windows_.size(); ++i)
    if (windows_[i].alive && windows_[i].spec.label == label) return handleAt(i);
  return 0;
}

bool SimDesktop::isWindow(WindowId w) const { return find(w) != nullptr; }

std::string SimDesktop::label(WindowId w) const {
  const Window* win = find(w);
  return win ? win->spec.label : std::string();
}

std::string SimDesktop::className(WindowId w) const {
  const Window* win = find(w);
  return win ? win->spec.className : std::string();
}

std::string SimDesktop::title(WindowId w) const {
  const Window* win = find(w);
  return win ? win->spec.title : std::string();
}

WindowId SimDesktop::parent(WindowId w) const {
  const Window* win = find(w);
  return win ? win->spec.parent : 0;
}

std::optional<Rect> SimDesktop::rect(WindowId w) const {
  const Window* win = find(w);
  return win ? win->spec.rect : std::nullopt;
}

std::vector<WindowId> SimDesktop::windows() const {
  std::vector<WindowId> out;
  for (size_t i = 0; i < windows_.size(); ++i)
    if (windows_[i].alive) out.push_back(handleAt(i));
  return out;
}

void SimDesktop::setRect(WindowId w, std::optional<Rect> r) {
  if (Window* win = find(w)) win->spec.rect = r;
}

void SimDesktop::setTitle(WindowId w, std::string title) {
  if (Window* win = find(w)) win->spec.title = std::move(title);
}

void SimDesktop::setVisible(WindowId w, bool visible) {
  if (Window* win = find(w)) win->spec.visible = visible;
}

bool SimDesktop::isVisible(WindowId w) const {
  const Window* win = find(w);
  return win && win->spec.visible;
}

// A hidden ancestor hides everything below it, whatever the window's own flag says.
bool SimDesktop::isShown(WindowId w) const {
  for (const Window* win = find(w); win != nullptr; win = find(win->spec.parent))
    if (!win->spec.visible) return false;
  // An unknown handle never enters the loop, so without this test it would count as shown.
  return isWindow(w);
}

void SimDesktop::setTopmost(WindowId w, bool topmost) {
  if (Window* win = find(w)) win->topmost = topmost;
}

bool SimDesktop::isTopmost(WindowId w) const {
  const Window* win = find(w);
  return win && topBand(*win);
}

// A child follows its top-level ancestor: its own topmost flag has no effect on the result.
bool SimDesktop::topBand(const Window& w) const {
  const Window* top = &w;
  while (const Window* p = find(top->spec.parent)) top = p;
  return top->topmost;
}

void SimDesktop::raise(WindowId w) {
  Window* win = find(w);
  if (win == nullptr) return;
  // The parent takes its number first so that its children end up above it: with nextZ_ at 7 it
  // gets 7, and two children without children of their own get 8 and 9.
  win->z = nextZ_++;
  for (size_t i = 0; i < windows_.size(); ++i)
    if (windows_[i].alive && windows_[i].spec.parent == w) raise(handleAt(i));
}

// Looks at top-level windows only, hidden ones included; a null class name or title matches any.
// Of several matches the frontmost wins.
WindowId SimDesktop::findWindow(const char* className, const char* title) const {
  const Window* best = nullptr;
  WindowId bestHandle = 0;
  for (size_t i = 0; i < windows_.size(); ++i) {
    const Window& w = windows_[i];
    if (!w.alive || w.spec.parent != 0) continue;
    if (className != nullptr && !equalsIgnoringCase(w.spec.className, className)) continue;
    if (title != nullptr && !equalsIgnoringCase(w.spec.title, title)) continue;
    // Topmost outranks z: a topmost window with z 3 beats an ordinary one with z 9, and z decides
    // only between equals.
    const bool above = best == nullptr || (w.topmost != best->topmost ? w.topmost : w.z > best->z);
    if (above) {
      best = &w;
      bestHandle = handleAt(i);
    }
  }
  return bestHandle;
}

// Front to back, for the direct children of one window, or the top-level windows for 0. Siblings
// share their ancestor's band, so among children z alone decides.
std::vector<WindowId> SimDesktop::zOrder(WindowId parent) const {
  std::vector<WindowId> out;
  for (size_t i = 0; i < windows_.size(); ++i)
    if (windows_[i].alive && windows_[i].spec.parent == parent) out.push_back(handleAt(i));
  std::stable_sort(out.begin(), out.end(), [this](WindowId a, WindowId b) {
    const Window& wa = *find(a);
    const Window& wb = *find(b);
    if (topBand(wa) != topBand(wb)) return topBand(wa);
    return wa.z > wb.z;
  });
  return out;
}

// Passing the last result as `after` continues the search behind it. An `after` that is not a
// direct child of `parent` ends it with 0, as does an unknown parent.
WindowId SimDesktop::findChild(WindowId parent, WindowId after, const char* className) const {
  if (parent != 0 && !isWindow(parent)) return 0;
  const std::vector<WindowId> order = zOrder(parent);
  auto it = order.begin();
  if (after != 0) {
    it = std::find(order.begin(), order.end(), after);
    if (it == order.end()) return 0;
    ++it;
  }
  for (; it != order.end(); ++it)
    if (className == nullptr || equalsIgnoringCase(find(*it)->spec.className, className)) return *it;
  return 0;
}

// 0 means no foreground window and is accepted; an unknown handle or the present foreground window
// changes nothing and tells no one.
void SimDesktop::setForeground(WindowId w) {
  if ((w != 0 && !isWindow(w)) || w == foreground_) return;
  // Set before the listeners run, so one that asks for the foreground window sees the new one.
  foreground_ = w;
  // A copy: a listener may stop listening while it is told.
  const auto listeners = foregroundListeners_;
  for (const auto& [id, listener] : listeners) listener(w);
}

int SimDesktop::listenForeground(ForegroundListener listener) {
  const int id = nextForegroundListener_++;
  foregroundListeners_[id] = std::move(listener);
  return id;
}

void SimDesktop::unlistenForeground(int id) { foregroundListeners_.erase(id); }

int SimDesktop::processOf(WindowId w) const {
  const Window* win = find(w);
  return win ? win->process : -1;
}

uint32_t SimDesktop::threadOf(WindowId w) const {
  const Window* win = find(w);
  return win ? threadId(win->process) : 0;
}

HookLocal& SimDesktop::local(int process) {
  // Unlike the lookups above, an unknown process throws here, since there is no neutral value to
  // return a reference to; a negative number becomes a huge index and throws too.
  return processes_.at(static_cast<size_t>(process)).local;
}

// ---- observations

void SimDesktop::emit(std::string line) {
  // Stored first, so the sink is handed the line as the trace holds it.
  trace_.push_back(std::move(line));
  if (sink_) sink_(trace_.back());
}

// The "# " prefix sets remarks apart from the lines that record actions.
void SimDesktop::note(std::string_view comment) { emit("# " + std::string(comment)); }

void SimDesktop::record(std::string line) { emit(std::move(line)); }

std::string SimDesktop::argText(std::intptr_t v) const {
  // A living window's handle is written as its label, which keeps traces readable and independent
  // of handle numbers. The handle of a destroyed window appears as a plain number.
  if (const Window* w = find(v)) return w->spec.label;
  return std::to_string(v);
}

}  // namespace pointseek::sim
