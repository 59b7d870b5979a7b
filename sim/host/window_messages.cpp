// SimWindowSystem: the program's message queue, what the desktop posts and delivers to our
// windows, timers, and the message loops.
#include "sim/host/window_system.h"

#include <algorithm>

#include "sim/host/program.h"
#include "sim/host/simulation.h"

namespace pointseek::sim {
namespace {

using ui::Message;

// Messages of the system's own that our windows receive.
using sys::wm::MButtonDown;
using sys::wm::MouseWheel;
using sys::wm::SysKeyDown;
using sys::wm::SysKeyUp;

std::intptr_t clientPoint(Point p, const std::optional<Rect>& r) {
  const int32_t x = p.x - (r ? r->left : 0);
  const int32_t y = p.y - (r ? r->top : 0);
  return static_cast<std::intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                                    static_cast<uint16_t>(x));
}

}  // namespace

// ---- the queue

void SimWindowSystem::enqueue(WindowId w, uint32_t message, std::intptr_t wParam, std::intptr_t lParam) {
  if (abandoned_) return;
  queue_.push_back(Message{w, message, wParam, lParam, desk_.pointer()});
}

void SimWindowSystem::posted(WindowId target, uint32_t message, std::intptr_t wParam,
                             std::intptr_t lParam) {
  if (isOurs(target)) enqueue(target, message, wParam, lParam);
}

void SimWindowSystem::delivered(WindowId target, const Input& in) {
  if (!isOurs(target)) return;
  // Keys and the wheel go to the window with the focus, when it is one of ours.
  const WindowId focused = isOurs(focus_) ? focus_ : target;
  switch (in.kind) {
    case InputKind::Press:
    case InputKind::Release: {
      static constexpr uint32_t down[] = {ui::wm::LButtonDown, ui::wm::RButtonDown, MButtonDown};
      const uint32_t message = down[static_cast<int>(in.button)] + (in.kind == InputKind::Release ? 1 : 0);
      std::intptr_t keys = 0;
      if (desk_.physicallyDown(MouseButton::Left)) keys |= 0x01;
      if (desk_.physicallyDown(MouseButton::Right)) keys |= 0x02;
      if (desk_.physicallyDown(MouseButton::Middle)) keys |= 0x10;
      enqueue(target, message, keys, clientPoint(in.pt, desk_.rect(target)));
      break;
    }
    case InputKind::Wheel:
      enqueue(focused, MouseWheel, static_cast<std::intptr_t>(static_cast<uint32_t>(static_cast<uint16_t>(in.wheelDelta)) << 16),
              clientPoint(in.pt, std::nullopt));
      break;
    case InputKind::Key: {
      const uint32_t message = in.sys ? (in.up ? SysKeyUp : SysKeyDown) : (in.up ? ui::wm::KeyUp : ui::wm::KeyDown);
      enqueue(focused, message, static_cast<std::intptr_t>(in.vk), in.up ? 0xC0000001 : 1);
      break;
    }
    case InputKind::Move: break;
  }
}

void SimWindowSystem::postMessage(WindowId w, uint32_t message, std::intptr_t wParam, std::intptr_t lParam) {
  if (w == 0) {  // to the thread itself
    enqueue(0, message, wParam, lParam);
    return;
  }
  if (!desk_.isWindow(w)) {
    desk_.note("lost post " + std::to_string(w) + " " + std::to_string(message) + " " +
               desk_.argText(wParam) + " " + desk_.argText(lParam));
    return;
  }
  if (!isOurs(w))
    desk_.record("post " + label(w) + " " + std::to_string(message) + " " + desk_.argText(wParam) + " " +
                 desk_.argText(lParam));
  if (ProcessQueue* q = desk_.queueOf(w)) q->posted(w, message, wParam, lParam);
}

// ---- timers

std::optional<int64_t> SimWindowSystem::nextTimer() const {
  std::optional<int64_t> best;
  for (const Timer& t : timers_)
    if (!best || t.due < *best) best = t.due;
  return best;
}

void SimWindowSystem::setTimer(WindowId w, int id, int ms) {
  if (!isOurs(w)) {
    desk_.note("timer " + std::to_string(id) + " for a window that is not the program's");
    return;
  }
  desk_.record("timer set " + label(w) + " " + std::to_string(id) + " " + std::to_string(ms));
  const int interval = std::max(ms, MinimumTimerInterval);
  // Setting a pending timer again restarts it.
  std::erase_if(timers_, [&](const Timer& t) { return t.window == w && t.id == id; });
  timers_.push_back(Timer{w, id, interval, desk_.now() + interval, ++timerOrder_});
}

void SimWindowSystem::killTimer(WindowId w, int id) {
  if (!isOurs(w)) return;
  desk_.record("timer kill " + label(w) + " " + std::to_string(id));
  std::erase_if(timers_, [&](const Timer& t) { return t.window == w && t.id == id; });
}

// ---- the loops

bool SimWindowSystem::next(Message& m, const std::function<bool()>& done) {
  for (;;) {
    if (program_.stopping()) return false;
    if (!tasks_.empty()) {
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      program_.worked();
      task();
      continue;
    }
    if (done && done()) return false;
    if (quitPending_) return false;
    if (!queue_.empty()) {
      m = queue_.front();
      queue_.pop_front();
      program_.worked();
      return true;
    }
    // As the platform does: paints once nothing is posted, timers after that.
    for (auto& [h, r] : windows_) {
      if (!r.dirty || !desk_.isShown(h)) continue;
      r.dirty = false;
      m = Message{h, ui::wm::Paint, 0, 0, desk_.pointer()};
      program_.worked();
      return true;
    }
    Timer* due = nullptr;
    for (Timer& t : timers_) {
      if (t.due > desk_.now()) continue;
      if (due == nullptr || t.due < due->due || (t.due == due->due && t.order < due->order)) due = &t;
    }
    if (due != nullptr) {
      due->due = desk_.now() + due->interval;
      m = Message{due->window, ui::wm::Timer, due->id, 0, desk_.pointer()};
      desk_.record("timer fire " + label(due->window) + " " + std::to_string(due->id));
      program_.worked();
      return true;
    }
    program_.idle();
  }
}

void SimWindowSystem::dispatch(const Message& m) {
  Record* r = find(m.window);
  if (r == nullptr) return;  // a thread message, or the window has gone meanwhile
  if (r->object != nullptr) {
    r->object->windowProc(m.message, m.wParam, m.lParam);  // may delete the object
  } else {
    controlProc(m.window, m);
  }
}

void SimWindowSystem::pump(const std::function<bool()>& done, ui::MessageFilter* filter) {
  Message m;
  while (next(m, done)) {
    if (filter != nullptr && filter->preTranslate(m)) continue;
    dispatch(m);
  }
}

void SimWindowSystem::runModal(OpenModal& m, ui::MessageFilter* filter, const std::function<bool()>& gone) {
  // While a box waits for the user, its loop keeps dispatching the program's messages.
  sim_.opened(m);
  pump([&] { return m.closed || (gone && gone()); }, filter);
  sim_.closed(m);
}

int SimWindowSystem::runMessageLoop(ui::MessageFilter& filter) {
  appFilter_ = &filter;
  pump({}, &filter);
  appFilter_ = nullptr;
  quitPending_ = false;
  return quitCode_;
}

void SimWindowSystem::quit(int code) {
  quitPending_ = true;
  quitCode_ = code;
}

}  // namespace pointseek::sim
