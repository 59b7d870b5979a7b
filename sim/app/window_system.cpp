/*
 * Gives the program its windows, dialogs, controls, timers and message loop on top of a simulated
 * desktop. Each window has a record here, filed under the id the desktop issued, and both sides
 * must be changed together. Input and posts enter one queue through delivered and posted; next
 * picks what to handle, and dispatch hands it to the window's object or, for built-in controls, to
 * controlProc. Modal boxes run a nested pump over the same queue, so other windows keep working
 * meanwhile. A handler may destroy windows, so code that goes on after a send must check again by
 * id.
 */
#include "sim/app/window_system.h"

#include <algorithm>

#include "resources/resource_ids.h"
#include "sim/app/program.h"
#include "sim/app/simulation.h"
#include "sim/gbk.h"
#include "sim/trace_text.h"

namespace pointseek::sim {
namespace {

using ui::Message;

// Messages and codes of the system's own that our windows receive.
using sys::wm::MButtonDown;
using sys::wm::MouseWheel;
using sys::wm::SysKeyDown;
using sys::wm::SysKeyUp;
constexpr uint32_t SwpHideWindow = sys::swp::HideWindow;
constexpr int BnClicked = sys::bn::Clicked;
constexpr int CbnEditChange = sys::cbn::EditChange;
constexpr int IdCancel = sys::id::Cancel;

// Pixels per 4 horizontal and 8 vertical dialog units: the dialog font's average character
// width and height at 96 dots per inch, which is what the platform's base units come to.
struct DialogUnits {
  int x = 6, y = 12;
  // Adding 36 before dividing by 72 rounds to the nearest pixel, and the width is half the height,
  // rounded up. A 9 point font gives (864 + 36) / 72 = 12 high and 13 / 2 = 6 wide. The lower
  // bound keeps both at 1 or more.
  explicit DialogUnits(int pointSize) {
    y = std::max(1, (pointSize * 96 + 36) / 72);
    x = (y + 1) / 2;
  }
  // Multiplies before dividing so that the fraction is lost only once: 50 units at x = 6 make 300
  // / 4 = 75 pixels.
  int px(int du) const { return du * x / 4; }
  int py(int du) const { return du * y / 8; }
};

// Null gives empty text, and text that cannot be converted keeps its UTF-8 bytes instead of
// vanishing.
std::string ansiOf(const char* utf8) {
  if (utf8 == nullptr) return {};
  auto gbk = utf8ToGbk(utf8);
  return gbk ? *gbk : std::string(utf8);
}

// Follows the platform's window classes, where a group box is a kind of button and an icon a kind
// of static.
const char* controlClass(ui::ControlKind k) {
  switch (k) {
    case ui::ControlKind::Button:
    case ui::ControlKind::DefaultButton:
    case ui::ControlKind::GroupBox: return "Button";
    case ui::ControlKind::Text:
    case ui::ControlKind::Icon: return "Static";
    case ui::ControlKind::DropDownList:
    case ui::ControlKind::DropDownEdit: return "ComboBox";
  }
  return "Static";
}

// Accepts null, because records of frames and dialogs have no control description.
bool isCombo(const ui::ControlDesc* c) {
  return c && (c->kind == ui::ControlKind::DropDownList || c->kind == ui::ControlKind::DropDownEdit);
}

// A group box is left out although its class is also Button: it reports no click and is no Tab
// stop.
bool isButton(const ui::ControlDesc* c) {
  return c && (c->kind == ui::ControlKind::Button || c->kind == ui::ControlKind::DefaultButton);
}

// The position of the last character of GBK text: a lead byte 0x81..0xFE takes its trail.
size_t lastCharacter(const std::string& gbk) {
  // The scan has to start at the front: a trail byte can look like a lead byte, so going backwards
  // could split a character. One letter followed by a two-byte character gives 1. Empty text gives
  // 0, and a lead byte with nothing after it counts as one character.
  size_t i = 0, last = 0;
  while (i < gbk.size()) {
    last = i;
    const auto b = static_cast<unsigned char>(gbk[i]);
    i += (b >= 0x81 && b <= 0xFE && i + 1 < gbk.size()) ? 2 : 1;
  }
  return last;
}

// Packs a point as mouse messages carry it, x in the low word and y in the high word, relative to
// r or to the screen without one. Point (110, 220) in a window at (100, 200) gives 0x0014000A. The
// 16-bit casts stop a negative x from spilling into y.
std::intptr_t clientPoint(Point p, const std::optional<Rect>& r) {
  const int32_t x = p.x - (r ? r->left : 0);
  const int32_t y = p.y - (r ? r->top : 0);
  return static_cast<std::intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                                    static_cast<uint16_t>(x));
}

}  // namespace

SimWindowSystem::SimWindowSystem(Simulation& sim, SimProgram& program)
    : sim_(sim), program_(program), desk_(sim.desktop()) {}

SimWindowSystem::~SimWindowSystem() = default;

// ---- records

SimWindowSystem::Record* SimWindowSystem::find(WindowId w) {
  // Null means that the window belongs to another program or is already destroyed. Do not keep the
  // pointer across a send, whose handler may erase the record.
  const auto it = windows_.find(w);
  return it == windows_.end() ? nullptr : &it->second;
}

const SimWindowSystem::Record* SimWindowSystem::find(WindowId w) const {
  const auto it = windows_.find(w);
  return it == windows_.end() ? nullptr : &it->second;
}

std::string SimWindowSystem::label(WindowId w) const { return desk_.argText(w); }

// Registers the window with the desktop first and stores the record under the id it returns. If
// the desktop refuses, the result is 0 and no record is left behind.
WindowId SimWindowSystem::addRecord(const std::string& role, const std::string& className,
                                    const std::string& title, WindowId parent, WindowId owner,
                                    Rect screen, bool visible, Record rec) {
  WindowSpec request;
  // A role that is not a valid label is replaced, so a caller may pass any text.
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
  // The style bit must agree with the desktop's visible flag; setShown keeps the two in step
  // later.
  if (visible) rec.style |= ui::ws::Visible;
  windows_[h] = std::move(rec);
  return h;
}

// Returns a copy of the ids, so callers can send messages or destroy windows while they walk the
// result.
std::vector<WindowId> SimWindowSystem::childrenOf(WindowId w) const {
  std::vector<WindowId> out;
  for (const auto& [h, r] : windows_)
    if (r.parent == w) out.push_back(h);
  return out;
}

// Owned windows are not children: they do not move with their owner, but destroyWindow takes them
// down with it.
std::vector<WindowId> SimWindowSystem::ownedBy(WindowId w) const {
  std::vector<WindowId> out;
  for (const auto& [h, r] : windows_)
    if (r.owner == w) out.push_back(h);
  return out;
}

// Climbs parent links only, so a window merely owned by the dialog is not family, while the dialog
// itself is.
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
  // One shared empty list, because the result is a reference and needs something to refer to when
  // the window has no record.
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

std::optional<int64_t> SimWindowSystem::nextTimer() const {
  std::optional<int64_t> best;
  for (const Timer& t : timers_)
    if (!best || t.due < *best) best = t.due;
  return best;
}

// Drops everything at once, without Destroy messages or calls to the window objects. The flag is
// set first and makes enqueue ignore whatever still arrives.
void SimWindowSystem::abandon() {
  abandoned_ = true;
  for (const auto& [h, r] : windows_) desk_.destroyWindow(h);
  windows_.clear();
  timers_.clear();
  queue_.clear();
  tasks_.clear();
  focus_ = 0;
}

// ---- the queue

void SimWindowSystem::enqueue(WindowId w, uint32_t message, std::intptr_t wParam, std::intptr_t lParam) {
  if (abandoned_) return;
  // The pointer position is taken when the message is queued, not when it is handled, so a later
  // move does not alter it.
  queue_.push_back(Message{w, message, wParam, lParam, desk_.pointer()});
}

void SimWindowSystem::posted(WindowId target, uint32_t message, std::intptr_t wParam,
                             std::intptr_t lParam) {
  if (isOurs(target)) enqueue(target, message, wParam, lParam);
}

// Turns desktop input into queued messages; no handler runs from here.
void SimWindowSystem::delivered(WindowId target, const Input& in) {
  if (!isOurs(target)) return;
  // Keys and the wheel go to the window with the focus, when it is one of ours.
  const WindowId focused = isOurs(focus_) ? focus_ : target;
  switch (in.kind) {
    case InputKind::Press:
    case InputKind::Release: {
      static constexpr uint32_t down[] = {ui::wm::LButtonDown, ui::wm::RButtonDown, MButtonDown};
      // The button's enum value is the index, so the table must keep the enum's order. On the
      // platform each button-up message is numbered one above its button-down, 0x0201 and 0x0202
      // for the left button, hence the added 1.
      const uint32_t message = down[static_cast<int>(in.button)] + (in.kind == InputKind::Release ? 1 : 0);
      // These are the platform's button flags for wParam: left and right held together give 0x03.
      // They show what is held now, not which button caused the message.
      std::intptr_t keys = 0;
      if (desk_.physicallyDown(MouseButton::Left)) keys |= 0x01;
      if (desk_.physicallyDown(MouseButton::Right)) keys |= 0x02;
      if (desk_.physicallyDown(MouseButton::Middle)) keys |= 0x10;
      enqueue(target, message, keys, clientPoint(in.pt, desk_.rect(target)));
      break;
    }
    case InputKind::Wheel:
      // The delta goes in the high word, so -120 becomes 0xFF880000. Unlike button messages, wheel
      // messages carry screen coordinates, hence no rectangle.
      enqueue(focused, MouseWheel, static_cast<std::intptr_t>(static_cast<uint32_t>(static_cast<uint16_t>(in.wheelDelta)) << 16),
              clientPoint(in.pt, std::nullopt));
      break;
    case InputKind::Key: {
      const uint32_t message = in.sys ? (in.up ? SysKeyUp : SysKeyDown) : (in.up ? ui::wm::KeyUp : ui::wm::KeyDown);
      // The low word is a repeat count of 1. For a release, bits 30 and 31 are set too, meaning
      // that the key was down before and is now going up.
      enqueue(focused, message, static_cast<std::intptr_t>(in.vk), in.up ? 0xC0000001 : 1);
      break;
    }
    // Moves queue nothing; cursorPos reads the pointer from the desktop when asked.
    case InputKind::Move: break;
  }
}

// ---- creation and destruction

WindowId SimWindowSystem::createWindow(ui::Window& w, const ui::WindowSpec& request) {
  // The same request field means two things: for a child window it is the parent, which must be
  // one of ours, and for any other window it is the owner.
  const bool child = (request.style & ui::ws::Child) != 0;
  const WindowId parent = child ? request.parent : 0;
  if (child && !isOurs(parent)) return 0;
  Rect screen{request.rect.left, request.rect.top, request.rect.right, request.rect.bottom};
  if (child) {
    const Rect p = desk_.rect(parent).value_or(Rect{});
    // A child's rectangle arrives relative to its parent, but the desktop keeps screen
    // coordinates: left 10 in a parent at 100 becomes 110.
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
  // The object needs its handle before Create is sent, since its handler may already call back
  // with it.
  w.attach(h);
  // An answer of -1 to Create refuses the window, which is then torn down in the usual way.
  if (send(h, ui::wm::Create, 0, 0) == -1) {
    destroyWindow(h);
    return 0;
  }
  // The handler may have destroyed the window itself and still have returned something other than
  // -1.
  if (!isOurs(h)) return 0;
  // As the platform does once creation has succeeded: the size the window has now.
  const Rect now = desk_.rect(h).value_or(screen);
  // Width in the low word, height in the high word: 300 by 120 gives 0x0078012C. The full window
  // size is used, with nothing taken off for a border or caption.
  send(h, ui::wm::Size, 0, static_cast<std::intptr_t>((static_cast<uint32_t>(now.bottom - now.top) << 16) |
                                                        static_cast<uint16_t>(now.right - now.left)));
  if (isOurs(h) && desk_.isShown(h)) markShownDirty(h);
  return isOurs(h) ? h : 0;
}

// The common part of modal and modeless dialogs. Sizes come from dialog units, so a width of 200
// at 9 points becomes 300 pixels, and the dialog starts at the screen's top left corner. The
// result is 0 if the template is unknown or the dialog was destroyed while initialising.
WindowId SimWindowSystem::buildDialog(ui::Window& w, int templateId, WindowId owner, std::string_view role) {
  const ui::DialogDesc* d = sim_.resources().dialog(templateId);
  if (d == nullptr) return 0;
  const DialogUnits units(d->pointSize);
  const Rect screen{0, 0, units.px(d->cx), units.py(d->cy)};
  Record rec;
  rec.object = &w;
  rec.style = d->style;
  rec.dialogTemplate = templateId;
  const std::string name = role.empty() ? std::string("dialog") : std::string(role);
  const WindowId h = addRecord(name, "#32770", ansiOf(d->title), 0, owner, screen,
                               (d->style & ui::ws::Visible) != 0, std::move(rec));
  if (h == 0) return 0;
  w.attach(h);
  for (size_t i = 0; i < d->controls.size(); ++i)
    addControl(h, name, d->controls[i], i, d->pointSize, screen);
  const std::vector<WindowId> controls = childrenOf(h);
  // Sent only after all controls exist, so that the handler can find and fill them. The message
  // carries the first control, or 0 if there is none.
  send(h, ui::wm::InitDialog, controls.empty() ? 0 : controls.front(), 0);
  return isOurs(h) ? h : 0;
}

void SimWindowSystem::addControl(WindowId dialog, std::string_view role, const ui::ControlDesc& c,
                                 size_t index, int pointSize, Rect dialogRect) {
  const DialogUnits units(pointSize);
  const Record* d = find(dialog);
  std::string name;
  if (d && d->dialogTemplate == res::BarDialog && c.id == res::SearchBox) {
    name = "searchbox";
  } else {
    // In a dialog with role "options", control 5 is named "options.5", and a control with a
    // negative id at index 3 "options.s3", so that controls without an id stay distinct.
    name = std::string(role) + "." + (c.id >= 0 ? std::to_string(c.id) : "s" + std::to_string(index));
  }
  const Rect screen{dialogRect.left + units.px(c.x), dialogRect.top + units.py(c.y),
                    dialogRect.left + units.px(c.x + c.cx), dialogRect.top + units.py(c.y + c.cy)};
  Record rec;
  // The record points into the dialog's description, which must therefore outlive the control.
  rec.control = &c;
  rec.style = ui::ws::Child | ui::ws::Visible;
  rec.text = ansiOf(c.text);
  for (const char* item : c.items) rec.items.push_back(ansiOf(item));
  // Sorts by the bytes of the GBK text, after conversion, so indexes into the list refer to the
  // sorted order.
  if (c.sorted) std::sort(rec.items.begin(), rec.items.end());
  // A combo box starts empty; its text comes from a selection, from typing or from setControlText.
  if (isCombo(&c)) rec.text.clear();
  // Copied beforehand because the call below also moves rec away.
  const std::string title = rec.text;
  addRecord(name, controlClass(c.kind), title, dialog, 0, screen, true, std::move(rec));
}

WindowId SimWindowSystem::createDialog(ui::Window& w, int templateId, WindowId owner, std::string_view role) {
  const WindowId h = buildDialog(w, templateId, owner, role);
  if (h == 0) desk_.note("dialog " + std::to_string(templateId) + " has no description");
  else if (desk_.isShown(h)) markShownDirty(h);
  return h;
}

// Blocks in a nested loop until endDialog sets a result or the window is gone, and destroys the
// dialog before returning. The result is -1 if it could not be built.
int SimWindowSystem::runModalDialog(ui::Window& w, int templateId, WindowId owner, std::string_view role) {
  const WindowId h = buildDialog(w, templateId, owner, role);
  if (h == 0) {
    desk_.note("dialog " + std::to_string(templateId) + " has no description");
    return -1;
  }
  setShown(h, true);  // a dialog box shows itself once initialised
  desk_.record("dialog open " + std::to_string(templateId));
  OpenModal m;
  m.kind = OpenModal::Kind::Dialog;
  m.program = &program_;
  m.id = templateId;
  m.window = h;
  // Lets endDialog reach m, which lives on this stack frame, so the entry must be erased before
  // the function returns.
  openDialogs_[h] = &m;
  // Runs with the main loop's filter, so the program's own message translation still applies
  // inside the dialog.
  runModal(m, appFilter_, [this, h] { return !isOurs(h); });
  openDialogs_.erase(h);
  const std::string how = m.result == ui::cmd::Ok ? "ok" : m.result == ui::cmd::Cancel ? "cancel"
                                                                                    : std::to_string(m.result);
  desk_.record("dialog close " + std::to_string(templateId) + " " + how);
  // Does nothing if the dialog went while the loop was running.
  destroyWindow(h);
  return m.result;
}

// For a modal dialog this only marks the end. The window survives until runModalDialog leaves its
// loop, so the handler that called this can finish on a live window.
void SimWindowSystem::endDialog(WindowId dialog, int result) {
  if (const auto it = openDialogs_.find(dialog); it != openDialogs_.end()) {
    it->second->closed = true;
    it->second->result = result;
  } else if (isOurs(dialog)) {
    setShown(dialog, false);  // a modeless dialog is only hidden
  }
}

// First pass of destruction, parent before children. The flag goes up before the message, so a
// handler that calls destroyWindow on the same window does not start over.
void SimWindowSystem::sendDestroy(WindowId w) {
  Record* r = find(w);
  if (r == nullptr) return;
  r->destroying = true;
  send(w, ui::wm::Destroy, 0, 0);
  // Children are listed after the handler has run, as it may have destroyed some of them itself.
  for (const WindowId c : childrenOf(w)) sendDestroy(c);
}

// Second pass, children before parent, so that no child's record outlives its parent's. Messages
// still queued for the window are left alone; dispatch drops them for want of a record.
void SimWindowSystem::finalDestroy(WindowId w) {
  for (const WindowId c : childrenOf(w)) finalDestroy(c);
  const auto it = windows_.find(w);
  if (it == windows_.end()) return;
  ui::Window* object = it->second.object;
  // The record goes before the object is told, so anything the object asks about this window finds
  // it already gone.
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

// Takes owned windows first, then makes two passes, so each Destroy handler runs before the
// records of its window and its children are removed. Unknown windows, and those already being
// destroyed, are ignored.
void SimWindowSystem::destroyWindow(WindowId w) {
  const Record* r = find(w);
  if (r == nullptr || r->destroying) return;
  for (const WindowId o : ownedBy(w)) destroyWindow(o);
  sendDestroy(w);
  finalDestroy(w);
}

std::intptr_t SimWindowSystem::defaultProc(WindowId w, uint32_t message, std::intptr_t, std::intptr_t) {
  const Record* r = find(w);
  if (r == nullptr) return 0;
  // Closing a dialog does not destroy it here. The Cancel command goes to its handler, which
  // decides, even when there is no Cancel button and the sender is 0.
  if (message == ui::wm::Close) {
    // A dialog's close box is its Cancel; any other window goes.
    if (r->dialogTemplate != 0) sendCommand(w, IdCancel, BnClicked, control(w, IdCancel));
    else destroyWindow(w);
  }
  return 0;
}

// Calls the handler at once, past the queue and any filter. Built-in controls answer 0, as does a
// window without a record. The window may no longer exist on return.
std::intptr_t SimWindowSystem::send(WindowId w, uint32_t message, std::intptr_t wParam, std::intptr_t lParam) {
  Record* r = find(w);
  if (r == nullptr) return 0;
  if (r->object != nullptr) return r->object->windowProc(message, wParam, lParam);
  controlProc(w, Message{w, message, wParam, lParam, desk_.pointer()});
  return 0;
}

void SimWindowSystem::sendCommand(WindowId to, int id, int notification, WindowId from) {
  // Id in the low word, notification in the high word: notification 5 from control 100 gives
  // 0x00050064.
  const auto wParam = static_cast<std::intptr_t>((static_cast<uint32_t>(notification) << 16) |
                                                 static_cast<uint16_t>(id));
  send(to, ui::wm::Command, wParam, from);
}

// The system's own controls: a button reports its click to the dialog; an editable combo
// box takes typed letters, digits, space, '.', '-', '/' and Backspace.
void SimWindowSystem::controlProc(WindowId w, const Message& m) {
  Record* r = find(w);
  if (r == nullptr || r->control == nullptr) return;
  // The release alone counts as the click; no earlier press is checked. Nothing may use r after
  // the command, whose handler can destroy the dialog.
  if (isButton(r->control) && m.message == ui::wm::LButtonUp) {
    sendCommand(r->parent, r->control->id, BnClicked, w);
    return;
  }
  if (r->control->kind != ui::ControlKind::DropDownEdit || m.message != ui::wm::KeyDown) return;
  const auto vk = static_cast<uint32_t>(m.wParam);
  // 16 is the general Shift key, 160 and 161 the left and right ones, and any of them counts.
  const bool shift = desk_.keyDown(16) || desk_.keyDown(160) || desk_.keyDown(161);
  char c = 0;
  // Letter key codes equal the capital letters, so 0x41 gives 'A' with Shift and 'a', 0x61,
  // without. Digits with Shift type nothing.
  if (vk >= 'A' && vk <= 'Z') c = static_cast<char>(shift ? vk : vk + ('a' - 'A'));
  else if (vk >= '0' && vk <= '9' && !shift) c = static_cast<char>(vk);
  else if (vk == 32) c = ' ';
  else if (vk == 0xBE) c = '.';
  else if (vk == 0xBD) c = '-';
  else if (vk == 0xBF) c = '/';
  // Backspace removes a whole character, both bytes of a two-byte one. On empty text it falls
  // through to the plain return, so no change is reported.
  if (vk == 8 && !r->text.empty()) {
    r->text.erase(lastCharacter(r->text));
  } else if (c != 0) {
    r->text += c;
  } else {
    return;
  }
  // Typed text no longer stands for a list entry, so the selection is dropped.
  r->comboIndex = -1;
  desk_.setTitle(w, r->text);
  // Comes last: the handler can read the new text, and may destroy the control, after which r is
  // invalid.
  sendCommand(r->parent, r->control->id, CbnEditChange, w);
}

// ---- the loops

bool SimWindowSystem::next(Message& m, const std::function<bool()>& done) {
  // Fixed order: tasks, the end conditions, queued messages, paints, timers, then idling. After a
  // task or an idle spell all is checked again from the top, since either can change the state.
  for (;;) {
    if (program_.stopping()) return false;
    if (!tasks_.empty()) {
      // Taken off the list before it runs, so a task that opens a box and re-enters this loop is
      // not started twice.
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      program_.worked();
      task();
      continue;
    }
    // Tested before the queue, so once a box is closed its loop takes no more messages and the
    // rest wait for the outer loop.
    if (done && done()) return false;
    // The flag stays set here so that each nested loop ends in turn; runMessageLoop clears it at
    // the very end.
    if (quitPending_) return false;
    if (!queue_.empty()) {
      m = queue_.front();
      queue_.pop_front();
      program_.worked();
      return true;
    }
    // As the platform does: paints once nothing is posted, timers after that.
    for (auto& [h, r] : windows_) {
      // A hidden window keeps its dirty flag and is painted once it is shown.
      if (!r.dirty || !desk_.isShown(h)) continue;
      // Cleared here and not only in beginPaint; a handler that never calls beginPaint would
      // otherwise get Paint forever and starve the timers.
      r.dirty = false;
      m = Message{h, ui::wm::Paint, 0, 0, desk_.pointer()};
      program_.worked();
      return true;
    }
    Timer* due = nullptr;
    for (Timer& t : timers_) {
      if (t.due > desk_.now()) continue;
      // The earliest due time wins, and of equal ones the timer set first.
      if (due == nullptr || t.due < due->due || (t.due == due->due && t.order < due->order)) due = &t;
    }
    if (due != nullptr) {
      // Counts from now, not from the missed time, so delays do not pile up: a 100 ms timer due at
      // 1000 but served at 1350 fires once and is next due at 1450.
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

// An empty done means that only quitting or stopping ends the loop. A message the filter claims is
// not dispatched.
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
  // Reached however the loop ended, by closing, by quitting or by a lost window, so that opened
  // and closed stay paired.
  sim_.closed(m);
}

int SimWindowSystem::runMessageLoop(ui::MessageFilter& filter) {
  // Kept for modal dialogs, whose loops use the same filter while this one is running.
  appFilter_ = &filter;
  pump({}, &filter);
  appFilter_ = nullptr;
  // Reset so that a later loop does not end at once.
  quitPending_ = false;
  return quitCode_;
}

// Only sets a flag; the loops notice it on their next round. Waiting tasks still run, but messages
// left in the queue are not delivered by the ending loops.
void SimWindowSystem::quit(int code) {
  quitPending_ = true;
  quitCode_ = code;
}

// True means that the message has been dealt with and must not be dispatched again. Windows
// outside the dialog's family are left to the caller.
bool SimWindowSystem::dialogKeyHandling(WindowId dialog, const Message& m) {
  const Record* d = find(dialog);
  if (d == nullptr || d->dialogTemplate == 0 || !isFamily(m.window, dialog)) return false;
  if (m.message == ui::wm::KeyDown) {
    if (m.wParam == 13) {
      // Enter presses the default button wherever the focus is, and sends Ok if the dialog has no
      // such button.
      int id = ui::cmd::Ok;
      for (const WindowId c : childrenOf(dialog))
        if (const Record* r = find(c); r && r->control && r->control->kind == ui::ControlKind::DefaultButton) {
          id = r->control->id;
          break;
        }
      sendCommand(dialog, id, BnClicked, control(dialog, id));
      return true;
    }
    if (m.wParam == 27) {
      sendCommand(dialog, IdCancel, BnClicked, control(dialog, IdCancel));
      return true;
    }
    if (m.wParam == 9) {
      // Tab goes through buttons and combo boxes in the order of windows_ and wraps round: with
      // three stops the third leads to the first. A focus outside the list also leads to the
      // first.
      std::vector<WindowId> stops;
      for (const WindowId c : childrenOf(dialog))
        if (const Record* r = find(c); r && (isButton(r->control) || isCombo(r->control))) stops.push_back(c);
      if (!stops.empty()) {
        const auto at = std::find(stops.begin(), stops.end(), focus_);
        focus_ = at == stops.end() || at + 1 == stops.end() ? stops.front() : *(at + 1);
      }
      return true;
    }
  }
  // Everything else for the dialog's family is dispatched here, as the dialog manager does.
  dispatch(m);
  return true;
}

// ---- placement and state

void SimWindowSystem::markShownDirty(WindowId w) {
  // Includes the children, since each window is painted by its own message.
  if (Record* r = find(w)) r->dirty = true;
  for (const WindowId c : childrenOf(w)) markShownDirty(c);
}

void SimWindowSystem::setShown(WindowId w, bool visible) {
  Record* r = find(w);
  if (r == nullptr) return;
  // Only a change from hidden to visible asks for painting; showing a visible window again
  // repaints nothing.
  const bool was = desk_.isVisible(w);
  desk_.setVisible(w, visible);
  if (visible) r->style |= ui::ws::Visible;
  else r->style &= ~ui::ws::Visible;
  if (visible && !was) markShownDirty(w);
}

// Coordinates are relative to the parent for a child and to the screen otherwise. The steps are
// move, stacking, Size message and visibility, so a window appears already in its new place.
void SimWindowSystem::setWindowPos(WindowId w, ui::ZOrder z, ui::Rect r, uint32_t flags) {
  Record* rec = find(w);
  if (rec == nullptr) return;
  const Rect cur = desk_.rect(w).value_or(Rect{});
  const Rect origin = rec->parent ? desk_.rect(rec->parent).value_or(Rect{}) : Rect{};
  // The origin is taken off here because it is added again for next: a child at 110 in a parent at
  // 100 gives x = 10 and lands on 110.
  const int32_t x = (flags & ui::swp::NoMove) ? cur.left - origin.left : r.left;
  const int32_t y = (flags & ui::swp::NoMove) ? cur.top - origin.top : r.top;
  const int32_t width = (flags & ui::swp::NoSize) ? cur.right - cur.left : r.width();
  const int32_t height = (flags & ui::swp::NoSize) ? cur.bottom - cur.top : r.height();
  const Rect next{origin.left + x, origin.top + y, origin.left + x + width, origin.top + y + height};
  const int32_t dx = next.left - cur.left, dy = next.top - cur.top;
  // Children keep their places inside the window.
  std::function<void(WindowId)> shift = [&](WindowId parent) {
    for (const WindowId c : childrenOf(parent)) {
      if (const auto cr = desk_.rect(c)) desk_.setRect(c, Rect{cr->left + dx, cr->top + dy, cr->right + dx, cr->bottom + dy});
      shift(c);
    }
  };
  // Children are stored in screen coordinates and so must be moved by hand. A mere resize leaves
  // the top left corner, and thus the children, where they are.
  if (dx != 0 || dy != 0) shift(w);
  desk_.setRect(w, next);

  const bool zorder = (flags & ui::swp::NoZOrder) == 0;
  if (zorder) {
    if (z == ui::ZOrder::Topmost) desk_.setTopmost(w, true);
    if (z == ui::ZOrder::NoTopmost) desk_.setTopmost(w, false);
    // Topmost and NoTopmost raise the window as well; only Keep leaves the stacking alone.
    if (z != ui::ZOrder::Keep) desk_.raise(w);
  }
  std::string line = "place " + label(w) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                     std::to_string(width) + " " + std::to_string(height);
  if (zorder && z == ui::ZOrder::Topmost) line += " topmost";
  if (flags & ui::swp::NoActivate) line += " noactivate";
  desk_.record(std::move(line));

  // Size goes out only if the size really changed, so a handler that repeats the same placement
  // does not recurse.
  if (width != cur.right - cur.left || height != cur.bottom - cur.top) {
    rec->dirty = true;
    send(w, ui::wm::Size, 0, static_cast<std::intptr_t>((static_cast<uint32_t>(height) << 16) |
                                                         static_cast<uint16_t>(width)));
  }
  // The Size handler may have destroyed the window, leaving rec invalid; from here on only the id
  // is used.
  if (!isOurs(w)) return;
  if (flags & ui::swp::ShowWindow) {
    desk_.record(((flags & ui::swp::NoActivate) ? "shownoactivate " : "show ") + label(w));
    setShown(w, true);
  } else if (flags & SwpHideWindow) {
    desk_.record("hide " + label(w));
    setShown(w, false);
  }
}

void SimWindowSystem::showWindow(WindowId w, ui::Show how) {
  if (!isOurs(w)) return;
  switch (how) {
    case ui::Show::Hide:
      desk_.record("hide " + label(w));
      setShown(w, false);
      return;
    case ui::Show::ShowNoActivate:
      desk_.record("shownoactivate " + label(w));
      break;
    case ui::Show::ShowNormal:
    case ui::Show::Show:
      desk_.record("show " + label(w));
      break;
  }
  setShown(w, true);
}

bool SimWindowSystem::isVisible(WindowId w) { return desk_.isShown(w); }

// Zero clears the focus. Giving it to another program's window is recorded but leaves focus_ at 0,
// which holds only windows of ours.
void SimWindowSystem::setFocus(WindowId w) {
  if (w != 0 && !desk_.isWindow(w)) return;
  desk_.record("focus " + label(w));
  focus_ = isOurs(w) ? w : 0;
}

void SimWindowSystem::setForeground(WindowId w) {
  if (!desk_.isWindow(w)) return;
  desk_.record("foreground " + label(w));
  desk_.setForeground(w);
}

void SimWindowSystem::invalidate(WindowId w, const ui::Rect*, bool) {
  // The whole window is marked whatever the rectangle, so several calls before the next paint lead
  // to one Paint message.
  if (Record* r = find(w)) r->dirty = true;
}

void SimWindowSystem::modifyStyle(WindowId w, uint32_t remove, uint32_t add, uint32_t) {
  Record* r = find(w);
  if (r == nullptr) return;
  // Removal comes first, so a bit named in both masks ends up set.
  const uint32_t next = (r->style & ~remove) | add;
  const bool visible = (next & ui::ws::Visible) != 0;
  r->style = next;
  // Changing the Visible bit really shows or hides the window, with the repaint that goes with it.
  if (visible != desk_.isVisible(w)) setShown(w, visible);
}

void SimWindowSystem::modifyStyleEx(WindowId w, uint32_t remove, uint32_t add, uint32_t) {
  if (Record* r = find(w)) r->exStyle = (r->exStyle & ~remove) | add;
}

void SimWindowSystem::removeMenu(WindowId w) {
  if (Record* r = find(w)) r->menu = false;
}

ui::Rect SimWindowSystem::windowRect(WindowId w) {
  const Rect r = desk_.rect(w).value_or(Rect{});
  return ui::Rect{r.left, r.top, r.right, r.bottom};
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
  // The rising order number settles ties in next; a restarted timer gets a new one and so falls
  // behind others due at the same time.
  timers_.push_back(Timer{w, id, interval, desk_.now() + interval, ++timerOrder_});
}

void SimWindowSystem::killTimer(WindowId w, int id) {
  if (!isOurs(w)) return;
  desk_.record("timer kill " + label(w) + " " + std::to_string(id));
  // Timer messages are made in next and never wait in the queue, so no earlier tick is left over
  // after this.
  std::erase_if(timers_, [&](const Timer& t) { return t.window == w && t.id == id; });
}

void SimWindowSystem::postMessage(WindowId w, uint32_t message, std::intptr_t wParam, std::intptr_t lParam) {
  // A thread message has no window, so dispatch ignores it; only the loop's filter can act on it.
  if (w == 0) {  // to the thread itself
    enqueue(0, message, wParam, lParam);
    return;
  }
  // A post to a window that no longer exists is noted and dropped, not treated as an error.
  if (!desk_.isWindow(w)) {
    desk_.note("lost post " + std::to_string(w) + " " + std::to_string(message) + " " +
               desk_.argText(wParam) + " " + desk_.argText(lParam));
    return;
  }
  if (!isOurs(w))
    desk_.record("post " + label(w) + " " + std::to_string(message) + " " + desk_.argText(wParam) + " " +
                 desk_.argText(lParam));
  // The desktop names the queue that serves the window, so posts to our own windows and to other
  // programs take the same path.
  if (ProcessQueue* q = desk_.queueOf(w)) q->posted(w, message, wParam, lParam);
}

// ---- controls

WindowId SimWindowSystem::control(WindowId dialog, int id) {
  // Looks at direct children only and returns the first match in the order of windows_ if ids
  // repeat.
  for (const auto& [h, r] : windows_)
    if (r.parent == dialog && r.control != nullptr && r.control->id == id) return h;
  return 0;
}

std::string SimWindowSystem::controlText(WindowId c) {
  // For built-in controls the record holds the text; other windows, also those of other programs,
  // give their desktop title.
  if (const Record* r = find(c); r && r->control) return r->text;
  return desk_.title(c);
}

void SimWindowSystem::setControlText(WindowId c, const std::string& gbk) {
  Record* r = find(c);
  if (r == nullptr) return;
  if (r->control != nullptr) r->text = gbk;
  desk_.setTitle(c, gbk);
}

int SimWindowSystem::comboIndex(WindowId combo) {
  const Record* r = find(combo);
  return r && isCombo(r->control) ? r->comboIndex : -1;
}

// Sends no notification to the dialog, unlike typing in controlProc. With three items, index 2
// picks the last one and 3 or -1 clears the box.
void SimWindowSystem::setComboIndex(WindowId combo, int index) {
  Record* r = find(combo);
  if (r == nullptr || !isCombo(r->control)) return;
  // An index outside the list leaves it without a selection, and without text.
  if (index >= 0 && static_cast<size_t>(index) < r->items.size()) {
    r->comboIndex = index;
    r->text = r->items[static_cast<size_t>(index)];
  } else {
    r->comboIndex = -1;
    r->text.clear();
  }
  desk_.setTitle(combo, r->text);
}

std::unique_ptr<ui::Canvas> SimWindowSystem::beginPaint(WindowId w) {
  Record* r = find(w);
  if (r == nullptr) {
    // Gives a window without a record something to draw on, so callers need not test for null;
    // displayList does not show it.
    static thread_local std::vector<DrawOp> nowhere;
    return recordingCanvas(nowhere);
  }
  // Cleared before the drawing starts, so an invalidate made while painting leads to another
  // Paint.
  r->dirty = false;
  return recordingCanvas(r->display);
}

// ---- boxes, menus, tray

int SimWindowSystem::messageBox(WindowId owner, std::string_view text, std::string_view title, uint32_t style) {
  desk_.record("messagebox " + quoteUtf8(title) + " " + quoteUtf8(text));
  // While it is open the box is a window of the desktop, as FindWindow would see it.
  const int32_t w = 300, h = 120;
  // Centred: on a 1024 by 768 screen the box starts at (362, 324).
  const int32_t left = (desk_.screenWidth() - w) / 2, top = (desk_.screenHeight() - h) / 2;
  // The record has neither object nor control, so messages sent to the box have no effect; the
  // answer comes through m.
  const WindowId box = addRecord("messagebox", "#32770", ansiOf(std::string(title).c_str()), 0, owner,
                                 Rect{left, top, left + w, top + h}, true, Record{});
  OpenModal m;
  m.kind = OpenModal::Kind::MessageBox;
  m.program = &program_;
  m.window = box;
  m.style = style;
  // The box goes with its owner, and its loop with it.
  runModal(m, nullptr, [this, box] { return !isOurs(box); });
  destroyWindow(box);
  // If the loop ended because of a quit, a stop or the loss of the window, nobody chose a button
  // and the result is 0.
  return m.closed ? m.result : 0;
}

// The position and flags are not used; the menu is known by its id alone.
void SimWindowSystem::trackPopupMenu(int menuId, ui::Point, uint32_t, WindowId owner) {
  if (sim_.resources().menu(menuId) == nullptr) {
    desk_.note("menu " + std::to_string(menuId) + " has no description");
    return;
  }
  desk_.record("menu open " + std::to_string(menuId));
  OpenModal m;
  m.kind = OpenModal::Kind::Menu;
  m.program = &program_;
  m.id = menuId;
  m.window = owner;
  // A menu whose owner goes is cancelled.
  runModal(m, nullptr, [this, owner] { return owner != 0 && !isOurs(owner); });
  // As on Windows, the choice is posted: it reaches the owner after the menu has closed.
  if (m.command && isOurs(owner)) postMessage(owner, ui::wm::Command, *m.command, 0);
}

bool SimWindowSystem::notifyIcon(ui::TrayAction action, WindowId owner, int id, uint32_t callbackMessage,
                                 int iconResource, const char* tip) {
  return sim_.notifyIcon(action, owner, id, callbackMessage, iconResource, tip);
}

ui::Window* SimWindowSystem::objectOf(WindowId w) {
  const Record* r = find(w);
  return r ? r->object : nullptr;
}

WindowId SimWindowSystem::parentOrOwner(WindowId w) {
  // For our own windows the parent comes first and the owner stands in when there is none; for
  // others only the desktop's parent is known.
  if (const Record* r = find(w)) return r->parent ? r->parent : r->owner;
  return desk_.parent(w);
}

ui::Size SimWindowSystem::screenSize() { return {desk_.screenWidth(), desk_.screenHeight()}; }

ui::Point SimWindowSystem::cursorPos() { return desk_.pointer(); }

}  // namespace pointseek::sim
