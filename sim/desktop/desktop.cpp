#include "sim/desktop/desktop.h"

#include <algorithm>

#include "hooklib/hook_core.h"
#include "hooklib/protocol.h"

namespace pointseek::sim {

namespace {

constexpr int buttonIndex(MouseButton b) { return static_cast<int>(b); }

bool isAlt(uint32_t vk) { return vk == 18 || vk == 164 || vk == 165; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

}  // namespace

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
    d_.inject(keyInput(vk, up, (isAlt(vk) || altHeld) && !ctrlHeld));
  }

  void setCursor(Point p) override {
    d_.emit("cursor " + std::to_string(p.x) + " " + std::to_string(p.y));
    d_.pointer_ = d_.clamp(p);
  }
  Point cursor() override { return d_.pointer_; }
  void sleep(int ms) override {
    d_.emit("sleep " + std::to_string(ms));
    d_.wait(ms);
  }

  WindowId foreground() override { return d_.foreground_; }
  bool className(WindowId w, char (&buffer)[ClassNameCapacity]) override {
    const Window* win = d_.find(w);
    if (win == nullptr) return false;
    const std::string& cls = win->spec.className;
    const size_t n = std::min(cls.size(), static_cast<size_t>(ClassNameCapacity - 1));
    std::copy_n(cls.data(), n, buffer);
    buffer[n] = '\0';
    return true;
  }
  WindowId parent(WindowId w) override { return d_.parent(w); }
  int32_t screenHeight() override { return d_.screenH_; }
  uint32_t now() override { return static_cast<uint32_t>(d_.clock_); }  // wraps as on Windows
  uint32_t doubleClickTime() override { return DoubleClickTime; }

  HookHandle installHook(HookKind kind) override { return d_.installHook(kind); }
  bool removeHook(HookHandle handle) override { return d_.removeHook(handle); }

 private:
  void post(WindowId target, uint32_t message, std::intptr_t w, std::intptr_t l) {
    const std::string args = d_.argText(w) + " " + d_.argText(l);
    // Events for the window the library reports to: `main`, or a running program's frame.
    const bool receiver = target == d_.mainWindow() ||
                          (target != 0 && target == d_.shared_->mainWindow.window());
    if (!d_.isWindow(target)) {
      // PostMessage to a window that does not exist fails; the post is lost.
      d_.note("lost post " + std::to_string(target) + " " + std::to_string(message) + " " + args);
      return;
    }
    if (message == protocol::HookEventMessage && receiver) {
      d_.emit("event " + args);
    } else {
      d_.emit("post " + d_.label(target) + " " + std::to_string(message) + " " + args);
    }
    if (ProcessQueue* q = d_.queueOf(target)) q->posted(target, message, w, l);
  }

  SimDesktop& d_;
};

SimDesktop::SimDesktop() : shared_(std::make_unique<HookShared>()), host_(std::make_unique<Host>(*this)) {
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

void SimDesktop::wait(int64_t ms) {
  if (ms > 0) clock_ += ms;
}

WindowId SimDesktop::addWindow(const WindowSpec& spec) {
  if (!isValidLabel(spec.label) || window(spec.label) != 0) return 0;
  if (spec.process >= processCount()) return 0;
  int process = spec.process;
  if (spec.parent != 0) {
    const Window* p = find(spec.parent);
    if (p == nullptr) return 0;
    if (process < 0) process = p->process;
  } else if (process < 0) {
    process = addProcess();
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
  if (foreground_ == w) foreground_ = 0;
  for (WindowId& cap : capture_)
    if (cap == w) cap = 0;
}

std::string SimDesktop::freeLabel(std::string_view base) const {
  std::string label(base);
  for (int n = 2; window(label) != 0; ++n) label = std::string(base) + "-" + std::to_string(n);
  return label;
}

int SimDesktop::addProcess() {
  processes_.emplace_back();
  return static_cast<int>(processes_.size() - 1);
}

void SimDesktop::attachQueue(int process, ProcessQueue* queue) {
  if (process >= 0 && process < processCount()) processes_[static_cast<size_t>(process)].queue = queue;
}

ProcessQueue* SimDesktop::queueOf(WindowId w) const {
  const Window* win = find(w);
  return win ? processes_[static_cast<size_t>(win->process)].queue : nullptr;
}

const SimDesktop::Window* SimDesktop::find(WindowId w) const {
  if (w < FirstWindowHandle || (w - FirstWindowHandle) % WindowHandleStep != 0) return nullptr;
  const auto i = static_cast<size_t>((w - FirstWindowHandle) / WindowHandleStep);
  return i < windows_.size() && windows_[i].alive ? &windows_[i] : nullptr;
}

SimDesktop::Window* SimDesktop::find(WindowId w) {
  return const_cast<Window*>(static_cast<const SimDesktop*>(this)->find(w));
}

WindowId SimDesktop::window(std::string_view label) const {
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

bool SimDesktop::isShown(WindowId w) const {
  for (const Window* win = find(w); win != nullptr; win = find(win->spec.parent))
    if (!win->spec.visible) return false;
  return isWindow(w);
}

void SimDesktop::setTopmost(WindowId w, bool topmost) {
  if (Window* win = find(w)) win->topmost = topmost;
}

bool SimDesktop::isTopmost(WindowId w) const {
  const Window* win = find(w);
  return win && topBand(*win);
}

bool SimDesktop::topBand(const Window& w) const {
  const Window* top = &w;
  while (const Window* p = find(top->spec.parent)) top = p;
  return top->topmost;
}

void SimDesktop::raise(WindowId w) {
  Window* win = find(w);
  if (win == nullptr) return;
  win->z = nextZ_++;
  for (size_t i = 0; i < windows_.size(); ++i)
    if (windows_[i].alive && windows_[i].spec.parent == w) raise(handleAt(i));
}

WindowId SimDesktop::findWindow(const char* className, const char* title) const {
  const Window* best = nullptr;
  WindowId bestHandle = 0;
  for (size_t i = 0; i < windows_.size(); ++i) {
    const Window& w = windows_[i];
    if (!w.alive || w.spec.parent != 0) continue;
    if (className != nullptr && !equalsIgnoringCase(w.spec.className, className)) continue;
    if (title != nullptr && !equalsIgnoringCase(w.spec.title, title)) continue;
    const bool above = best == nullptr || (w.topmost != best->topmost ? w.topmost : w.z > best->z);
    if (above) {
      best = &w;
      bestHandle = handleAt(i);
    }
  }
  return bestHandle;
}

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

void SimDesktop::setForeground(WindowId w) {
  if (w == 0 || isWindow(w)) foreground_ = w;
}

int SimDesktop::processOf(WindowId w) const {
  const Window* win = find(w);
  return win ? win->process : -1;
}

HookLocal& SimDesktop::local(int process) {
  return processes_.at(static_cast<size_t>(process)).local;
}

// ---- the hook library

int SimDesktop::command(int type, int a, int b) {
  const int r = callInstallHook(0, mainWindow(), type, a, b);
  emit("result " + std::to_string(r));
  return r;
}

int SimDesktop::callInstallHook(int process, WindowId window, int type, int a, int b) {
  const HookContext ctx{*shared_, local(process), *host_};
  const int outer = callingProcess_;
  callingProcess_ = process;
  const int r = pointseek::installHook(ctx, window, type, a, b);
  callingProcess_ = outer;
  return r;
}

// ---- input

Point SimDesktop::clamp(Point p) const {
  return {std::clamp<int32_t>(p.x, 0, screenW_ - 1), std::clamp<int32_t>(p.y, 0, screenH_ - 1)};
}

Verdict SimDesktop::move(int32_t x, int32_t y) { return runInput(moveInput(clamp({x, y}))); }

Verdict SimDesktop::press(MouseButton b) {
  physical_[buttonIndex(b)] = true;
  return runInput(pressInput(b, pointer_));
}

Verdict SimDesktop::release(MouseButton b) {
  physical_[buttonIndex(b)] = false;
  return runInput(releaseInput(b, pointer_));
}

Verdict SimDesktop::wheel(int32_t delta) {
  return runInput(wheelInput(static_cast<int16_t>(delta), pointer_));
}

Verdict SimDesktop::key(uint32_t vk, bool up, bool sys) { return runInput(keyInput(vk & 0xFF, up, sys)); }

bool SimDesktop::physicallyDown(MouseButton b) const { return physical_[buttonIndex(b)]; }

void SimDesktop::inject(Input in) {
  in.injected = true;
  emit("inject " + describe(in, false));
  runInput(in);
}

Verdict SimDesktop::runInput(Input in) {
  if (nesting_ >= MaxInputNesting) {
    note("input nested too deeply, dropped: " + describe(in));
    return Verdict::Swallow;
  }
  lastInput_ = static_cast<uint32_t>(clock_);
  // Synthesised input comes from the hooks' own thread, which is running, not paused.
  if (!in.injected) dropUnansweredHooks(in.isMouse() ? HookKind::Mouse : HookKind::Keyboard);
  ++nesting_;
  const Verdict v = runChain(in);
  --nesting_;
  emit((v == Verdict::Pass ? "pass " : "swallow ") + describe(in));
  if (v == Verdict::Pass) deliver(in);
  return v;
}

void SimDesktop::dropUnansweredHooks(HookKind kind) {
  if (hookTimeout_ <= 0 || clock_ - userTime_ <= hookTimeout_) return;
  auto& c = chain(kind);
  for (auto it = c.begin(); it != c.end();) {
    if (!it->core) {
      ++it;
      continue;
    }
    emit(kind == HookKind::Mouse ? "hook removed mouse" : "hook removed keyboard");
    it = c.erase(it);
  }
}

Verdict SimDesktop::runChain(const Input& in) {
  const HookKind kind = in.isMouse() ? HookKind::Mouse : HookKind::Keyboard;
  // A hook may install or remove hooks while it runs: walk a snapshot, skipping removed ones.
  const std::vector<ChainEntry> snapshot = chain(kind);
  for (const ChainEntry& e : snapshot) {
    if (!installed(kind, e.handle)) continue;
    Verdict v = Verdict::Pass;
    if (!e.core) {
      v = e.inputFn(in);
    } else {
      const HookContext ctx{*shared_, local(e.process), *host_};
      v = in.isMouse() ? mouseProc(ctx, mouseMessage(in), in.pt, mouseData(in))
                       : keyProc(ctx, 0, keyMessage(in), in.vk);
    }
    if (v == Verdict::Swallow) return v;
  }
  return Verdict::Pass;
}

WindowId SimDesktop::mouseTarget(Point p) const {
  const Window* best = nullptr;
  WindowId bestHandle = 0;
  bool bestTop = false;
  for (size_t i = 0; i < windows_.size(); ++i) {
    const Window& w = windows_[i];
    if (!w.alive || !w.spec.rect || !w.spec.rect->contains(p) || !isShown(handleAt(i))) continue;
    const bool top = topBand(w);
    if (best == nullptr || (top != bestTop ? top : w.z > best->z)) {
      best = &w;
      bestHandle = handleAt(i);
      bestTop = top;
    }
  }
  return best ? bestHandle : foreground_;
}

WindowId SimDesktop::capturingWindow() const {
  for (const WindowId w : capture_)
    if (w != 0) return w;
  return 0;
}

void SimDesktop::deliver(const Input& in) {
  WindowId target = 0;
  switch (in.kind) {
    case InputKind::Move: pointer_ = clamp(in.pt); return;
    case InputKind::Press:
      // One window holds the mouse capture while any button it received is down.
      target = capturingWindow();
      if (target == 0) target = mouseTarget(in.pt);
      capture_[buttonIndex(in.button)] = target;
      break;
    case InputKind::Release: {
      WindowId& cap = capture_[buttonIndex(in.button)];
      target = cap != 0 ? cap : capturingWindow();
      if (target == 0) target = mouseTarget(in.pt);
      cap = 0;
      break;
    }
    case InputKind::Wheel: target = mouseTarget(in.pt); break;
    case InputKind::Key:
      keyDown_[in.vk & 0xFF] = !in.up;
      target = foreground_;
      break;
  }
  Window* w = find(target);
  if (w == nullptr) return;
  w->received.push_back(in);
  emit("deliver " + w->spec.label + " " + describe(in, false));
  if (ProcessQueue* q = queueOf(target)) q->delivered(target, in);
}

void SimDesktop::retrieve(WindowId w, uint32_t message, int32_t x, int32_t y) {
  const int process = processOf(w);
  if (process < 0) return;
  const uint32_t lParam = (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                          static_cast<uint16_t>(x);
  const RetrievedMessage m{w, message, lParam};
  const std::vector<ChainEntry> snapshot = messageChain_;
  for (const ChainEntry& e : snapshot) {
    if (!installed(HookKind::Message, e.handle)) continue;
    if (!e.core) {
      e.messageFn(m);
    } else {
      const HookContext ctx{*shared_, local(process), *host_};
      messageProc(ctx, 0, w, message, lParam);
    }
  }
}

// ---- hook chains

std::vector<SimDesktop::ChainEntry>& SimDesktop::chain(HookKind kind) {
  switch (kind) {
    case HookKind::Keyboard: return keyChain_;
    case HookKind::Mouse: return mouseChain_;
    case HookKind::Message: return messageChain_;
  }
  return mouseChain_;
}

const std::vector<SimDesktop::ChainEntry>& SimDesktop::chain(HookKind kind) const {
  return const_cast<SimDesktop*>(this)->chain(kind);
}

HookHandle SimDesktop::addHook(ChainEntry e) {
  e.handle = nextHook_++;
  auto& c = chain(e.kind);
  c.insert(c.begin(), std::move(e));
  return c.front().handle;
}

HookHandle SimDesktop::installHook(HookKind kind) {
  ChainEntry e;
  e.kind = kind;
  e.core = true;
  e.process = callingProcess_;
  return addHook(std::move(e));
}

HookHandle SimDesktop::installInputHook(HookKind kind, InputHook fn) {
  if (kind == HookKind::Message || !fn) return 0;
  ChainEntry e;
  e.kind = kind;
  e.inputFn = std::move(fn);
  return addHook(std::move(e));
}

HookHandle SimDesktop::installMessageHook(MessageHook fn) {
  if (!fn) return 0;
  ChainEntry e;
  e.kind = HookKind::Message;
  e.messageFn = std::move(fn);
  return addHook(std::move(e));
}

bool SimDesktop::installed(HookKind kind, HookHandle h) const {
  const auto& c = chain(kind);
  return std::any_of(c.begin(), c.end(), [h](const ChainEntry& e) { return e.handle == h; });
}

void SimDesktop::removeHooksOf(int process) {
  for (auto* c : {&mouseChain_, &keyChain_, &messageChain_})
    std::erase_if(*c, [process](const ChainEntry& e) { return e.core && e.process == process; });
}

bool SimDesktop::removeHook(HookHandle h) {
  for (auto* c : {&mouseChain_, &keyChain_, &messageChain_}) {
    const auto it = std::find_if(c->begin(), c->end(), [h](const ChainEntry& e) { return e.handle == h; });
    if (it != c->end()) {
      c->erase(it);
      return true;
    }
  }
  return false;
}

std::vector<HookHandle> SimDesktop::hookChain(HookKind kind) const {
  std::vector<HookHandle> out;
  for (const ChainEntry& e : chain(kind)) out.push_back(e.handle);
  return out;
}

// ---- observations

void SimDesktop::emit(std::string line) {
  trace_.push_back(std::move(line));
  if (sink_) sink_(trace_.back());
}

void SimDesktop::note(std::string_view comment) { emit("# " + std::string(comment)); }

void SimDesktop::record(std::string line) { emit(std::move(line)); }

std::string SimDesktop::argText(std::intptr_t v) const {
  if (const Window* w = find(v)) return w->spec.label;
  return std::to_string(v);
}

std::vector<Input> SimDesktop::received(WindowId w) const {
  const Window* win = find(w);
  return win ? win->received : std::vector<Input>{};
}

std::vector<HeldButton> SimDesktop::heldButtons() const {
  std::vector<HeldButton> out;
  for (const WindowId w : windows()) {
    bool held[3] = {false, false, false};
    for (const Input& in : find(w)->received) {
      if (in.kind == InputKind::Press) held[buttonIndex(in.button)] = true;
      if (in.kind == InputKind::Release) held[buttonIndex(in.button)] = false;
    }
    for (MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
      if (held[buttonIndex(b)]) out.push_back({w, b});
  }
  return out;
}

std::vector<HeldKey> SimDesktop::heldKeys() const {
  std::vector<HeldKey> out;
  for (const WindowId w : windows()) {
    bool held[256] = {};
    for (const Input& in : find(w)->received)
      if (in.kind == InputKind::Key) held[in.vk & 0xFF] = !in.up;
    for (uint32_t vk = 0; vk < 256; ++vk)
      if (held[vk]) out.push_back({w, vk});
  }
  return out;
}

}  // namespace pointseek::sim
