// SimWindowSystem: dialogs built from their templates, modal and modeless, with the
// system's own controls in them and the dialog manager's keys.
#include "sim/host/window_system.h"

#include <algorithm>

#include "resources/resource_ids.h"
#include "sim/desktop/gbk.h"
#include "sim/host/program.h"
#include "sim/host/simulation.h"

namespace pointseek::sim {
namespace {

using ui::Message;

// Codes of the system's own that our dialogs receive.
constexpr int BnClicked = sys::bn::Clicked;
constexpr int CbnEditChange = sys::cbn::EditChange;
constexpr int LbnSelChange = 1;  // LBN_SELCHANGE
constexpr int IdCancel = sys::id::Cancel;

// Pixels per 4 horizontal and 8 vertical dialog units: the dialog font's average character
// width and height at the display's dots per inch, which is what the platform's base units
// come to.
struct DialogUnits {
  int x = 6, y = 12;
  DialogUnits(int pointSize, int dpi) {
    y = std::max(1, (pointSize * dpi + 36) / 72);
    x = (y + 1) / 2;
  }
  int px(int du) const { return du * x / 4; }
  int py(int du) const { return du * y / 8; }
};

std::string ansiOf(const char* utf8) {
  if (utf8 == nullptr) return {};
  auto gbk = utf8ToGbk(utf8);
  return gbk ? *gbk : std::string(utf8);
}

const char* controlClass(ui::ControlKind k) {
  switch (k) {
    case ui::ControlKind::Button:
    case ui::ControlKind::DefaultButton:
    case ui::ControlKind::GroupBox:
    case ui::ControlKind::CheckBox: return "Button";
    case ui::ControlKind::Text:
    case ui::ControlKind::Icon: return "Static";
    case ui::ControlKind::DropDownList:
    case ui::ControlKind::DropDownEdit: return "ComboBox";
    case ui::ControlKind::ListBox: return "ListBox";
    case ui::ControlKind::Edit: return "Edit";
  }
  return "Static";
}

bool isCombo(const ui::ControlDesc* c) {
  return c && (c->kind == ui::ControlKind::DropDownList || c->kind == ui::ControlKind::DropDownEdit);
}

bool isListBox(const ui::ControlDesc* c) { return c && c->kind == ui::ControlKind::ListBox; }

bool isButton(const ui::ControlDesc* c) {
  return c && (c->kind == ui::ControlKind::Button || c->kind == ui::ControlKind::DefaultButton);
}

// The position of the last character of GBK text: a lead byte 0x81..0xFE takes its trail.
size_t lastCharacter(const std::string& gbk) {
  size_t i = 0, last = 0;
  while (i < gbk.size()) {
    last = i;
    const auto b = static_cast<unsigned char>(gbk[i]);
    i += (b >= 0x81 && b <= 0xFE && i + 1 < gbk.size()) ? 2 : 1;
  }
  return last;
}

}  // namespace

// ---- dialogs

WindowId SimWindowSystem::buildDialog(ui::Window& w, int templateId, WindowId owner, std::string_view role) {
  const ui::DialogDesc* d = sim_.resources().dialog(templateId);
  if (d == nullptr) return 0;
  const DialogUnits units(d->pointSize, program_.platform().desktop.displayDpi());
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
  send(h, ui::wm::InitDialog, controls.empty() ? 0 : controls.front(), 0);
  return isOurs(h) ? h : 0;
}

void SimWindowSystem::addControl(WindowId dialog, std::string_view role, const ui::ControlDesc& c,
                                 size_t index, int pointSize, Rect dialogRect) {
  const DialogUnits units(pointSize, program_.platform().desktop.displayDpi());
  const Record* d = find(dialog);
  std::string name;
  if (d && d->dialogTemplate == res::BarDialog && c.id == res::SearchBox) {
    name = "searchbox";
  } else {
    name = std::string(role) + "." + (c.id >= 0 ? std::to_string(c.id) : "s" + std::to_string(index));
  }
  const Rect screen{dialogRect.left + units.px(c.x), dialogRect.top + units.py(c.y),
                    dialogRect.left + units.px(c.x + c.cx), dialogRect.top + units.py(c.y + c.cy)};
  Record rec;
  rec.control = &c;
  rec.style = ui::ws::Child | ui::ws::Visible;
  rec.text = ansiOf(c.text);
  for (const char* item : c.items) rec.items.push_back(ansiOf(item));
  if (c.sorted) std::sort(rec.items.begin(), rec.items.end());
  if (isCombo(&c)) rec.text.clear();
  const std::string title = rec.text;
  addRecord(name, controlClass(c.kind), title, dialog, 0, screen, true, std::move(rec));
}

WindowId SimWindowSystem::createDialog(ui::Window& w, int templateId, WindowId owner, std::string_view role) {
  const WindowId h = buildDialog(w, templateId, owner, role);
  if (h == 0) desk_.note("dialog " + std::to_string(templateId) + " has no description");
  else if (desk_.isShown(h)) markShownDirty(h);
  return h;
}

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
  openDialogs_[h] = &m;
  runModal(m, appFilter_, [this, h] { return !isOurs(h); });
  openDialogs_.erase(h);
  const std::string how = m.result == ui::cmd::Ok ? "ok" : m.result == ui::cmd::Cancel ? "cancel"
                                                                                    : std::to_string(m.result);
  desk_.record("dialog close " + std::to_string(templateId) + " " + how);
  destroyWindow(h);
  return m.result;
}

void SimWindowSystem::endDialog(WindowId dialog, int result) {
  if (const auto it = openDialogs_.find(dialog); it != openDialogs_.end()) {
    it->second->closed = true;
    it->second->result = result;
  } else if (isOurs(dialog)) {
    setShown(dialog, false);  // a modeless dialog is only hidden
  }
}

std::intptr_t SimWindowSystem::defaultProc(WindowId w, uint32_t message, std::intptr_t, std::intptr_t) {
  const Record* r = find(w);
  if (r == nullptr) return 0;
  if (message == ui::wm::Close) {
    // A dialog's close box is its Cancel; any other window goes.
    if (r->dialogTemplate != 0) sendCommand(w, IdCancel, BnClicked, control(w, IdCancel));
    else destroyWindow(w);
  }
  return 0;
}

void SimWindowSystem::sendCommand(WindowId to, int id, int notification, WindowId from) {
  const auto wParam = static_cast<std::intptr_t>((static_cast<uint32_t>(notification) << 16) |
                                                 static_cast<uint16_t>(id));
  send(to, ui::wm::Command, wParam, from);
}

// The system's own controls: a button reports its click to the dialog; an editable combo
// box takes typed letters, digits, space, '.', '-', '/' and Backspace, as an edit control
// does: a typed character replaces the selection (or goes in at the caret), Backspace
// removes the selection (or the character before the caret).
void SimWindowSystem::controlProc(WindowId w, const Message& m) {
  Record* r = find(w);
  if (r == nullptr || r->control == nullptr) return;
  if (isButton(r->control) && m.message == ui::wm::LButtonUp) {
    sendCommand(r->parent, r->control->id, BnClicked, w);
    return;
  }
  if (r->control->kind != ui::ControlKind::DropDownEdit || m.message != ui::wm::KeyDown) return;
  const auto vk = static_cast<uint32_t>(m.wParam);
  const bool shift = desk_.keyDown(16) || desk_.keyDown(160) || desk_.keyDown(161);
  char c = 0;
  if (vk >= 'A' && vk <= 'Z') c = static_cast<char>(shift ? vk : vk + ('a' - 'A'));
  else if (vk >= '0' && vk <= '9' && !shift) c = static_cast<char>(vk);
  else if (vk == 32) c = ' ';
  else if (vk == 0xBE) c = '.';
  else if (vk == 0xBD) c = '-';
  else if (vk == 0xBF) c = '/';
  if (vk == 8 && r->selFrom < r->selTo) {
    r->text.erase(r->selFrom, r->selTo - r->selFrom);
  } else if (vk == 8 && r->selFrom > 0) {
    r->selFrom = lastCharacter(r->text.substr(0, r->selFrom));
    r->text.erase(r->selFrom, r->selTo - r->selFrom);
  } else if (c != 0) {
    r->text.replace(r->selFrom, r->selTo - r->selFrom, 1, c);
    ++r->selFrom;
  } else {
    return;
  }
  r->selTo = r->selFrom;
  // What the user typed is in `text` alone: the original of a text set as Unicode is gone.
  r->unicode.reset();
  r->comboIndex = -1;
  desk_.setTitle(w, r->text);
  sendCommand(r->parent, r->control->id, CbnEditChange, w);
}

bool SimWindowSystem::dialogKeyHandling(WindowId dialog, const Message& m) {
  const Record* d = find(dialog);
  if (d == nullptr || d->dialogTemplate == 0 || !isFamily(m.window, dialog)) return false;
  if (m.message == ui::wm::KeyDown) {
    if (m.wParam == 13) {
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

// ---- controls

WindowId SimWindowSystem::control(WindowId dialog, int id) {
  for (const auto& [h, r] : windows_)
    if (r.parent == dialog && r.control != nullptr && r.control->id == id) return h;
  return 0;
}

std::string SimWindowSystem::controlText(WindowId c) {
  if (const Record* r = find(c); r && r->control) return r->text;
  return desk_.title(c);
}

// A written text leaves the caret in front of it with nothing selected, as an edit control's
// WM_SETTEXT does.
void SimWindowSystem::setControlText(WindowId c, const std::string& gbk) {
  Record* r = find(c);
  if (r == nullptr) return;
  if (r->control != nullptr) {
    r->text = gbk;
    r->selFrom = r->selTo = 0;
    r->unicode.reset();
  }
  desk_.setTitle(c, gbk);
}

std::string SimWindowSystem::controlTextUtf8(WindowId c) {
  if (const Record* r = find(c); r && r->control && r->unicode) return *r->unicode;
  return gbkToUtf8(controlText(c)).value_or(std::string());
}

void SimWindowSystem::setControlTextUtf8(WindowId c, const std::string& utf8) {
  Record* r = find(c);
  if (r == nullptr) return;
  const std::string gbk = lossyGbk(utf8);
  if (r->control != nullptr) {
    r->text = gbk;
    r->unicode = utf8;
    r->selFrom = r->selTo = 0;
  }
  desk_.setTitle(c, gbk);
}

void SimWindowSystem::composeText(WindowId c, const std::string& utf8) {
  setControlTextUtf8(c, utf8);
  if (Record* r = find(c); r && r->control) r->selFrom = r->selTo = r->text.size();
}

// CB_SETEDITSEL 0, -1: the whole text selected, so that typing replaces it.
void SimWindowSystem::selectComboText(WindowId combo) {
  Record* r = find(combo);
  if (r == nullptr || !isCombo(r->control)) return;
  r->selFrom = 0;
  r->selTo = r->text.size();
}

int SimWindowSystem::comboIndex(WindowId combo) {
  const Record* r = find(combo);
  return r && isCombo(r->control) ? r->comboIndex : -1;
}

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
  r->selFrom = r->selTo = 0;
  desk_.setTitle(combo, r->text);
}

void SimWindowSystem::setListItems(WindowId listBox, const std::vector<std::string>& gbk) {
  Record* r = find(listBox);
  if (r == nullptr || !isListBox(r->control)) return;
  r->items = gbk;
  r->comboIndex = -1;  // LB_RESETCONTENT drops the selection with the items
}

std::vector<std::string> SimWindowSystem::listItems(WindowId listBox) {
  const Record* r = find(listBox);
  return r && isListBox(r->control) ? r->items : std::vector<std::string>{};
}

int SimWindowSystem::listSelection(WindowId listBox) {
  const Record* r = find(listBox);
  return r && isListBox(r->control) ? r->comboIndex : -1;
}

bool SimWindowSystem::selectListItem(WindowId listBox, int index) {
  Record* r = find(listBox);
  if (r == nullptr || !isListBox(r->control) || index < 0 || static_cast<size_t>(index) >= r->items.size())
    return false;
  r->comboIndex = index;
  sendCommand(r->parent, r->control->id, LbnSelChange, listBox);
  return true;
}

bool SimWindowSystem::isChecked(WindowId checkBox) {
  const Record* r = find(checkBox);
  return r && r->control && r->control->kind == ui::ControlKind::CheckBox && r->checked;
}

void SimWindowSystem::setChecked(WindowId checkBox, bool checked) {
  Record* r = find(checkBox);
  if (r && r->control && r->control->kind == ui::ControlKind::CheckBox) r->checked = checked;
}

}  // namespace pointseek::sim
