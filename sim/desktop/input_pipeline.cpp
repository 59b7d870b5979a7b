// SimDesktop's input pipeline: the hook library driven as the tray program drives it, the
// user's input through the hook chains to the window it is for, and what the windows got.
#include "sim/desktop/desktop.h"

#include <algorithm>

#include "hooklib/hook_core.h"

namespace pointseek::sim {

namespace {

// The result indexes arrays of three, so the enumerators have to number 0 to 2.
constexpr int buttonIndex(MouseButton b) { return static_cast<int>(b); }

}  // namespace

// ---- the hook library

int SimDesktop::command(int type, int a, int b) {
  const int r = callInstallHook(0, mainWindow(), type, a, b);
  emit("result " + std::to_string(r));
  return r;
}

int SimDesktop::callInstallHook(int process, WindowId window, int type, int a, int b) {
  const HookContext ctx{*shared_, local(process), host()};
  // installHook stamps the library's hooks with callingProcess_, which is how they later find
  // their process's local state. The outer value is put back afterwards, so a call made inside
  // another leaves the outer one's process in force.
  const int outer = callingProcess_;
  callingProcess_ = process;
  // The qualified name is needed because the member installHook hides the library's function.
  const int r = pointseek::installHook(ctx, window, type, a, b);
  callingProcess_ = outer;
  return r;
}

// ---- input

Point SimDesktop::clamp(Point p) const {
  // The last valid coordinate is one less than the size: on a screen 1024 wide, x = 1024 becomes
  // 1023.
  return {std::clamp<int32_t>(p.x, 0, screenW_ - 1), std::clamp<int32_t>(p.y, 0, screenH_ - 1)};
}

// pointer_ is not touched here: deliver sets it once the hooks have passed the move, so a
// swallowed move leaves the pointer where it was.
Verdict SimDesktop::move(int32_t x, int32_t y) { return runInput(moveInput(clamp({x, y}))); }

Verdict SimDesktop::press(MouseButton b) {
  // Set before the hooks run, so they already see the button as down, and it stays set when they
  // swallow the press.
  physical_[buttonIndex(b)] = true;
  return runInput(pressInput(b, pointer_));
}

Verdict SimDesktop::release(MouseButton b) {
  physical_[buttonIndex(b)] = false;
  return runInput(releaseInput(b, pointer_));
}

Verdict SimDesktop::wheel(int32_t delta) {
  // The delta wraps to signed 16 bits, as in the hook's data word: 40000 becomes -25536.
  return runInput(wheelInput(static_cast<int16_t>(delta), pointer_));
}

Verdict SimDesktop::key(uint32_t vk, bool up, bool sys) { return runInput(keyInput(vk & 0xFF, up, sys)); }

bool SimDesktop::physicallyDown(MouseButton b) const { return physical_[buttonIndex(b)]; }

void SimDesktop::inject(Input in) {
  in.injected = true;
  // Traced before the run, so that this line comes ahead of the pass or swallow line of the same
  // input.
  emit("inject " + describe(in, false));
  runInput(in);
}

Verdict SimDesktop::runInput(Input in) {
  // A hook that synthesises input comes back here while its own chain is still running, and
  // nesting_ counts those open chains. The limit ends a hook that keeps answering its own input;
  // the dropped input reaches no hook or window and leaves lastInput_ alone.
  if (nesting_ >= MaxInputNesting) {
    note("input nested too deeply, dropped: " + describe(in));
    return Verdict::Swallow;
  }
  // Stamped before the verdict is known, so swallowed input counts too.
  lastInput_ = static_cast<uint32_t>(clock_ + inputStampLag_);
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
  // With a timeout of 300 and the user acting at 1000, a clock of 1300 still keeps the hooks and
  // 1301 drops them.
  if (hookTimeout_ <= 0 || clock_ - userTime_ <= hookTimeout_) return;
  auto& c = chain(kind);
  for (auto it = c.begin(); it != c.end();) {
    // Only the library's own hooks are dropped; those installed with a function stay.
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
    // A hook installed during the walk is not in the snapshot, so it first runs for the next
    // input, which may be one nested in this walk.
    if (!installed(kind, e.handle)) continue;
    Verdict v = Verdict::Pass;
    if (!e.core) {
      v = e.inputFn(in);
    } else {
      const HookContext ctx{*shared_, local(e.process), host()};
      v = in.isMouse() ? mouseProc(ctx, mouseMessage(in), in.pt, mouseData(in))
                       : keyProc(ctx, 0, keyMessage(in), in.vk);
    }
    // The first hook to swallow ends the walk, and hooks installed earlier do not see the input.
    if (v == Verdict::Swallow) return v;
  }
  return Verdict::Pass;
}

WindowId SimDesktop::mouseTarget(Point p) const {
  const WindowId w = windowAt(p);
  return w != 0 ? w : foreground_;
}

WindowId SimDesktop::windowAt(Point p) const {
  const Window* best = nullptr;
  WindowId bestHandle = 0;
  bool bestTop = false;
  for (size_t i = 0; i < windows_.size(); ++i) {
    const Window& w = windows_[i];
    if (!w.alive || !w.spec.rect || !w.spec.rect->contains(p) || !isShown(handleAt(i))) continue;
    const bool top = topBand(w);
    // The band decides first and z only within a band: a topmost window with z 3 beats an ordinary
    // one with z 9.
    if (best == nullptr || (top != bestTop ? top : w.z > best->z)) {
      best = &w;
      bestHandle = handleAt(i);
      bestTop = top;
    }
  }
  return best ? bestHandle : 0;
}

WindowId SimDesktop::capturingWindow() const {
  for (const WindowId w : capture_)
    if (w != 0) return w;
  return 0;
}

void SimDesktop::deliver(const Input& in) {
  WindowId target = 0;
  switch (in.kind) {
    // Clamped again because injected moves do not come through move(). A move only sets the
    // pointer; it is not recorded for a window.
    case InputKind::Move: pointer_ = clamp(in.pt); return;
    case InputKind::Press:
      // One window holds the mouse capture while any button it received is down.
      target = capturingWindow();
      if (target == 0) target = mouseTarget(in.pt);
      capture_[buttonIndex(in.button)] = target;
      break;
    case InputKind::Release: {
      WindowId& cap = capture_[buttonIndex(in.button)];
      // The release follows its press, even when the pointer has since left that window. If this
      // button has no capture, for instance because its press was swallowed, another button's
      // capturing window gets it, then the window under the pointer.
      target = cap != 0 ? cap : capturingWindow();
      if (target == 0) target = mouseTarget(in.pt);
      // cap refers into capture_, so this ends the capture for this button only.
      cap = 0;
      break;
    }
    case InputKind::Wheel: target = mouseTarget(in.pt); break;
    case InputKind::Key:
      // Only passed keys get here, so a swallowed key leaves the key state unchanged.
      keyDown_[in.vk & 0xFF] = !in.up;
      target = foreground_;
      break;
  }
  Window* w = find(target);
  // With no target, or one since destroyed, the input goes nowhere and no deliver line is traced.
  if (w == nullptr) return;
  w->received.push_back(in);
  emit("deliver " + w->spec.label + " " + describe(in, false));
  // Kept last: the queue's code may add windows, which can move the elements of windows_ and leave
  // w dangling.
  if (ProcessQueue* q = queueOf(target)) q->delivered(target, in);
}

void SimDesktop::retrieve(WindowId w, uint32_t message, int32_t x, int32_t y) {
  const int process = processOf(w);
  if (process < 0) return;
  // x goes in the low word and y in the high one, each cut to 16 bits: (5, -1) gives 0xFFFF0005.
  const uint32_t lParam = (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                          static_cast<uint16_t>(x);
  const RetrievedMessage m{w, message, lParam};
  const uint32_t thread = threadOf(w);
  const std::vector<ChainEntry> snapshot = messageChain_;
  for (const ChainEntry& e : snapshot) {
    if (!installed(HookKind::Message, e.handle)) continue;
    if (e.thread != 0 && e.thread != thread) continue;
    if (!e.core) {
      e.messageFn(m);
    } else {
      // Message hooks use the local state of the process that retrieves the message, unlike input
      // hooks, which use that of the process that installed them.
      const HookContext ctx{*shared_, local(process), host()};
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
  // Handles start at 1 and are not reused, so 0 is free to mean failure and a removed hook's
  // handle cannot match a later one.
  e.handle = nextHook_++;
  auto& c = chain(e.kind);
  // New entries go to the front, which makes the newest hook run first.
  c.insert(c.begin(), std::move(e));
  return c.front().handle;
}

HookHandle SimDesktop::installHook(HookKind kind, uint32_t thread) {
  if (thread != 0 && !hasThread(thread)) return 0;  // as for a thread that has ended
  ChainEntry e;
  e.kind = kind;
  e.core = true;
  e.process = callingProcess_;
  e.thread = thread;
  return addHook(std::move(e));
}

HookHandle SimDesktop::installInputHook(HookKind kind, InputHook fn) {
  if (kind == HookKind::Message || !fn) return 0;
  ChainEntry e;
  e.kind = kind;
  e.inputFn = std::move(fn);
  return addHook(std::move(e));
}

HookHandle SimDesktop::installMessageHook(MessageHook fn, uint32_t thread) {
  if (!fn) return 0;
  ChainEntry e;
  e.kind = HookKind::Message;
  e.messageFn = std::move(fn);
  e.thread = thread;
  return addHook(std::move(e));
}

bool SimDesktop::installed(HookKind kind, HookHandle h) const {
  const auto& c = chain(kind);
  return std::any_of(c.begin(), c.end(), [h](const ChainEntry& e) { return e.handle == h; });
}

void SimDesktop::removeHooksOf(int process) {
  // The core test matters for process 0: hooks installed with a function keep the default process
  // 0 and would otherwise go with the tray program's.
  for (auto* c : {&mouseChain_, &keyChain_, &messageChain_})
    std::erase_if(*c, [process](const ChainEntry& e) { return e.core && e.process == process; });
}

bool SimDesktop::removeHook(HookHandle h) {
  // A handle is unique across the three chains, so the search can stop at the first match.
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

// ---- what the windows were delivered

std::vector<Input> SimDesktop::received(WindowId w) const {
  const Window* win = find(w);
  return win ? win->received : std::vector<Input>{};
}

std::vector<HeldButton> SimDesktop::heldButtons() const {
  std::vector<HeldButton> out;
  for (const WindowId w : windows()) {
    bool held[3] = {false, false, false};
    // Replays what the window received, so the last press or release of a button decides. find
    // cannot give null here, as windows() lists live windows only.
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
    // The last event for each key wins, so repeated downs followed by one up leave the key not
    // held.
    bool held[256] = {};
    for (const Input& in : find(w)->received)
      if (in.kind == InputKind::Key) held[in.vk & 0xFF] = !in.up;
    for (uint32_t vk = 0; vk < 256; ++vk)
      if (held[vk]) out.push_back({w, vk});
  }
  return out;
}

}  // namespace pointseek::sim
