// SimWindowSystem: the records of our windows, their creation and destruction, and what
// the program asks of any window. Placement, the message loop, dialogs and the boxes and
// menus are in the window_*.cpp files beside it.
#include "sim/host/window_system.h"

#include "sim/host/program.h"
#include "sim/host/simulation.h"

namespace pointseek::sim {

SimWindowSystem::SimWindowSystem(Simulation& sim, SimProgram& program)
    : sim_(sim), program_(program), desk_(sim.desktop()) {}

SimWindowSystem::~SimWindowSystem() = default;

// ---- records

SimWindowSystem::Record* SimWindowSystem::find(WindowId w) {
  const auto it = windows_.find(w);
  return it == windows_.end() ? nullptr : &it->second;
}

const SimWindowSystem::Record* SimWindowSystem::find(WindowId w) const {
  const auto it = windows_.find(w);
  return it == windows_.end() ? nullptr : &it->second;
}

std::string SimWindowSystem::label(WindowId w) const { return desk_.argText(w); }

WindowId SimWindowSystem::addRecord(const std::string& role, const std::string& className,
                                    const std::string& title, WindowId parent, WindowId owner,
                                    Rect screen, bool visible, Record rec) {
  WindowSpec request;
  request.label = desk_.freeLabel(isValidLabel(role) ? role : "window");
  request.className = className;
  request.title = title;
  request.parent = parent;
  request.rect = screen;
  request.process = program_.process();
  request.visible = visible;
  const WindowId h = desk_.addWindow(request);
  if (h == 0) return 0;
  rec.parent = parent;
  rec.owner = owner;
  if (visible) rec.style |= ui::ws::Visible;
  windows_[h] = std::move(rec);
  return h;
}

std::vector<WindowId> SimWindowSystem::childrenOf(WindowId w) const {
  std::vector<WindowId> out;
  for (const auto& [h, r] : windows_)
    if (r.parent == w) out.push_back(h);
  return out;
}

std::vector<WindowId> SimWindowSystem::ownedBy(WindowId w) const {
  std::vector<WindowId> out;
  for (const auto& [h, r] : windows_)
    if (r.owner == w) out.push_back(h);
  return out;
}

bool SimWindowSystem::isFamily(WindowId w, WindowId dialog) const {
  while (w != 0) {
    if (w == dialog) return true;
    const Record* r = find(w);
    if (r == nullptr) return false;
    w = r->parent;
  }
  return false;
}

const std::vector<DrawOp>& SimWindowSystem::displayList(WindowId w) const {
  static const std::vector<DrawOp> none;
  const Record* r = find(w);
  return r ? r->display : none;
}

uint32_t SimWindowSystem::style(WindowId w) const {
  const Record* r = find(w);
  return r ? r->style : 0;
}

uint32_t SimWindowSystem::exStyle(WindowId w) const {
  const Record* r = find(w);
  return r ? r->exStyle : 0;
}

bool SimWindowSystem::hasMenu(WindowId w) const {
  const Record* r = find(w);
  return r && r->menu;
}

std::vector<std::string> SimWindowSystem::comboItems(WindowId combo) const {
  const Record* r = find(combo);
  return r ? r->items : std::vector<std::string>{};
}

void SimWindowSystem::abandon() {
  abandoned_ = true;
  for (const auto& [h, r] : windows_) desk_.destroyWindow(h);
  windows_.clear();
  timers_.clear();
  queue_.clear();
  tasks_.clear();
  focus_ = 0;
}

// ---- creation and destruction

WindowId SimWindowSystem::createWindow(ui::Window& w, const ui::WindowSpec& request) {
  const bool child = (request.style & ui::ws::Child) != 0;
  const WindowId parent = child ? request.parent : 0;
  if (child && !isOurs(parent)) return 0;
  Rect screen{request.rect.left, request.rect.top, request.rect.right, request.rect.bottom};
  if (child) {
    const Rect p = desk_.rect(parent).value_or(Rect{});
    screen = {p.left + screen.left, p.top + screen.top, p.left + screen.right, p.top + screen.bottom};
  }
  Record rec;
  rec.object = &w;
  rec.style = request.style;
  rec.exStyle = request.exStyle;
  rec.menu = !child;  // a frame comes with its template's menu
  const WindowId h = addRecord(request.role, request.className, "", parent, child ? 0 : request.parent, screen,
                               (request.style & ui::ws::Visible) != 0, std::move(rec));
  if (h == 0) return 0;
  w.attach(h);
  if (send(h, ui::wm::Create, 0, 0) == -1) {
    destroyWindow(h);
    return 0;
  }
  if (!isOurs(h)) return 0;
  // As the platform does once creation has succeeded: the size the window has now.
  const Rect now = desk_.rect(h).value_or(screen);
  send(h, ui::wm::Size, 0, static_cast<std::intptr_t>((static_cast<uint32_t>(now.bottom - now.top) << 16) |
                                                        static_cast<uint16_t>(now.right - now.left)));
  if (isOurs(h) && desk_.isShown(h)) markShownDirty(h);
  return isOurs(h) ? h : 0;
}

void SimWindowSystem::sendDestroy(WindowId w) {
  Record* r = find(w);
  if (r == nullptr) return;
  r->destroying = true;
  send(w, ui::wm::Destroy, 0, 0);
  for (const WindowId c : childrenOf(w)) sendDestroy(c);
}

void SimWindowSystem::finalDestroy(WindowId w) {
  for (const WindowId c : childrenOf(w)) finalDestroy(c);
  const auto it = windows_.find(w);
  if (it == windows_.end()) return;
  ui::Window* object = it->second.object;
  windows_.erase(it);
  std::erase_if(timers_, [w](const Timer& t) { return t.window == w; });
  if (focus_ == w) focus_ = 0;
  desk_.destroyWindow(w);
  // The very last touch of the object: its owner may delete it here.
  if (object != nullptr) {
    object->detach();
    object->onFinalDestroy();
  }
}

void SimWindowSystem::destroyWindow(WindowId w) {
  const Record* r = find(w);
  if (r == nullptr || r->destroying) return;
  for (const WindowId o : ownedBy(w)) destroyWindow(o);
  sendDestroy(w);
  finalDestroy(w);
}

std::intptr_t SimWindowSystem::send(WindowId w, uint32_t message, std::intptr_t wParam, std::intptr_t lParam) {
  Record* r = find(w);
  if (r == nullptr) return 0;
  if (r->object != nullptr) return r->object->windowProc(message, wParam, lParam);
  controlProc(w, ui::Message{w, message, wParam, lParam, desk_.pointer()});
  return 0;
}

std::unique_ptr<ui::Canvas> SimWindowSystem::beginPaint(WindowId w) {
  Record* r = find(w);
  if (r == nullptr) {
    static thread_local std::vector<DrawOp> nowhere;
    return recordingCanvas(nowhere);
  }
  r->dirty = false;
  return recordingCanvas(r->display);
}

// ---- what the program asks of any window

bool SimWindowSystem::notifyIcon(ui::TrayAction action, WindowId owner, int id, uint32_t callbackMessage,
                                 int iconResource, const char* tip) {
  return sim_.notifyIcon(action, owner, id, callbackMessage, iconResource, tip);
}

ui::Window* SimWindowSystem::objectOf(WindowId w) {
  const Record* r = find(w);
  return r ? r->object : nullptr;
}

WindowId SimWindowSystem::parentOrOwner(WindowId w) {
  if (const Record* r = find(w)) return r->parent ? r->parent : r->owner;
  return desk_.parent(w);
}

ui::Size SimWindowSystem::screenSize() { return {desk_.screenWidth(), desk_.screenHeight()}; }

ui::Point SimWindowSystem::cursorPos() { return desk_.pointer(); }

}  // namespace pointseek::sim
