/*
 * Runs the simulated programs on one desktop and turns the steps of a scenario into their input. A
 * step picks its target, such as the newest open dialog or the last tray icon, queues work for the
 * program that owns it and calls settle(), which gives the programs turns until none has work left
 * or a limit is reached. wait() settles again at each due time as the clock moves on. Answers to
 * dialogs and menus run later as tasks in the program's turn, so each first checks that its target
 * is still open.
 */
#include "sim/host/simulation.h"

#include <algorithm>

#include "app/shell/web_pane_app.h"
#include "app/ui/messages.h"
#include "sim/desktop/trace_text.h"
#include "sim/host/html_host.h"
#include "sim/host/program.h"

#ifndef POINTSEEK_DATA_DIR
#define POINTSEEK_DATA_DIR "data"
#endif

namespace pointseek::sim {
namespace {

constexpr int TipCapacity = 63;  // the notification data's tip, without its terminating zero
constexpr int CbnSelChange = sys::cbn::SelChange;
// Keeps only the button set of a message box style, so an icon flag does not hide that a box has
// nothing but OK.
constexpr uint32_t MbTypeMask = sys::mb::TypeMask;

}  // namespace

// The registry, the clipboard and the cursors each get a sink that writes to the desktop, so their
// lines share one trace in the order of events.
Simulation::Simulation()
    : registry_([this](std::string line) { desk_.record(std::move(line)); }),
      clipboard_([this](std::string line) { desk_.record(std::move(line)); }),
      cursors_([this](std::string line) { desk_.record(std::move(line)); }),
      cwd_(POINTSEEK_DATA_DIR),
      programDir_(POINTSEEK_DATA_DIR) {
  shell_.setListener([this](const Launch& l) {
    std::string line = "launch " + quoteGbk(l.address);
    if (!l.parameters.empty()) line += " " + quoteGbk(l.parameters);
    if (!ui::shellOpened(l.result)) line += " failed " + std::to_string(l.result);
    desk_.record(std::move(line));
  });
  userFiles_.setLogListener([this](const std::string& line) { desk_.record("log " + quoteGbk(line)); });
}

Simulation::~Simulation() {
  // Programs still running are stopped, out of the trace, so that their threads unwind.
  desk_.setTraceSink(nullptr);
  // programs() builds a separate list, so a program that ends during its turn does not disturb
  // this loop.
  for (SimProgram* p : programs()) {
    p->stop();
    p->runTurn();
  }
  // The programs were constructed with a reference to this simulation, so they are destroyed here
  // in the body, before any of its members.
  programs_.clear();
}

void Simulation::setCurrentDirectory(const std::string& directory) {
  const std::filesystem::path p(directory);
  // A relative name counts from the scenario's folder: "work" in folder "s/a" gives "s/a/work".
  // The folder is read now, so changing it later does not move this path.
  cwd_ = p.is_absolute() ? p : scenarioFolder_ / p;
}

void Simulation::setProgramDirectory(const std::string& directory) {
  const std::filesystem::path p(directory);
  programDir_ = p.is_absolute() ? p : scenarioFolder_ / p;
}

// ---- the program

SimProgram& Simulation::start(Entry entry) {
  if (!entry) entry = [](ui::Platform& p) { return RunPointSeek(p); };
  // Ended programs stay in programs_, which keeps this count growing and the ids distinct.
  const int id = static_cast<int>(programs_.size()) + 1;
  programs_.push_back(std::make_unique<SimProgram>(*this, id, std::move(entry)));
  // Refers to the object behind the unique_ptr, so it stays valid if programs_ grows while
  // settling.
  SimProgram& p = *programs_.back();
  p.launch();
  settle();
  return p;
}

std::vector<SimProgram*> Simulation::programs() const {
  std::vector<SimProgram*> out;
  for (const auto& p : programs_)
    if (!p->ended()) out.push_back(p.get());
  return out;
}

SimProgram* Simulation::program() const {
  const auto running = programs();
  return running.empty() ? nullptr : running.front();
}

void Simulation::programEnded(SimProgram& p) {
  // Forgets the modals of the ending program, so that no later answer picks one of them as its
  // target.
  std::erase_if(modals_, [&](const OpenModal* m) { return m->program == &p; });
  // The shared section goes with the last copy that maps it.
  if (programs().empty()) instanceWord_ = false;
  desk_.record("exit");
}

bool Simulation::instanceTestAndSet() {
  // The first caller gets true and later ones false, until programEnded clears the word.
  if (instanceWord_) return false;
  instanceWord_ = true;
  return true;
}

// ---- running

void Simulation::settle() {
  // The limit keeps programs that go on making work for each other from holding up the scenario
  // forever.
  for (int round = 0; round < MaxSettleRounds; ++round) {
    // Work that fell due while the clock moved on in a sleep gets done before anyone's turn.
    bool any = fakeBrowsers_.runDue();
    // runTurn() stands on the left so that every program gets its turn; with `any` first, the
    // short circuit would skip the others once one had done some work.
    for (SimProgram* p : programs()) any = p->runTurn() || any;
    if (!any) return;
  }
  desk_.note("the programs did not become idle; the scenario goes on");
}

std::optional<int64_t> Simulation::nextDue() const {
  std::optional<int64_t> best = fakeBrowsers_.nextDue();
  for (SimProgram* p : programs())
    if (const auto t = p->windows().nextTimer(); t && (!best || *t < *best)) best = t;
  return best;
}

void Simulation::wait(int64_t ms) {
  // The end is fixed before settling, as programs may move the clock in their turns. With the
  // clock at 1000, wait(500) and timers due at 1200 and 1700, the clock stops at 1200 for the
  // first timer, leaves the second alone and finishes at 1500.
  const int64_t end = desk_.now() + std::max<int64_t>(ms, 0);
  settle();
  // Timers fire from the message loop as the clock reaches them, in time order, and the
  // browsers' work with them.
  while (const auto due = nextDue()) {
    if (*due > end) break;
    // Only a program that never became idle leaves a timer due after settling.
    if (*due <= desk_.now()) break;
    // Goes no further than the next due time, since the work done there may set a new timer that
    // comes before the others.
    desk_.wait(*due - desk_.now());
    settle();
  }
  desk_.wait(end - desk_.now());
  settle();
  desk_.setUserTime(end);
}

// ---- the user's answers

OpenModal* Simulation::newestModal(std::initializer_list<OpenModal::Kind> kinds) const {
  // Searches from the back and passes over other kinds, so a menu opened later does not keep
  // answer() from finding the dialog beneath it.
  for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
    if (std::find(kinds.begin(), kinds.end(), (*it)->kind) != kinds.end()) return *it;
  return nullptr;
}

void Simulation::closed(OpenModal& m) {
  std::erase(modals_, &m);
}

bool Simulation::isOpen(const OpenModal& m) const {
  // Compares addresses and reads nothing from the modal, because a task may ask about one that
  // closed while the task was queued.
  return std::find(modals_.begin(), modals_.end(), &m) != modals_.end();
}

void Simulation::answer(bool ok) {
  OpenModal* m = newestModal({OpenModal::Kind::MessageBox, OpenModal::Kind::Dialog});
  if (m == nullptr) {
    desk_.note(std::string("no message box or dialog to answer with ") + (ok ? "ok" : "cancel"));
    return;
  }
  SimWindowSystem& ws = m->program->windows();
  ws.addTask([this, m, ok, &ws] {
    if (!isOpen(*m)) return;
    if (m->kind == OpenModal::Kind::MessageBox) {
      // A box with only an OK button gives OK however it is closed.
      const bool onlyOk = (m->style & MbTypeMask) == ui::MbOk;
      m->result = ok || onlyOk ? ui::IdOk : ui::cmd::Cancel;
      m->closed = true;
      return;
    }
    // The dialog is not closed here. It receives the command its own button would send, and its
    // handler decides what follows.
    const int id = ok ? ui::cmd::Ok : ui::cmd::Cancel;
    if (ui::Window* dialog = ws.objectOf(m->window))
      dialog->windowProc(ui::wm::Command, id, ws.control(m->window, id));
  });
  settle();
}

void Simulation::chooseMenu(std::optional<int> command) {
  OpenModal* m = newestModal({OpenModal::Kind::Menu});
  if (m == nullptr) {
    desk_.note("no menu is open");
    return;
  }
  // Without a command the menu is dismissed with no choice made, so there is nothing to look up. A
  // given command is checked before anything is queued, which is why a wrong one leaves the menu
  // open.
  if (command) {
    const ui::MenuDesc* menu = resources_.menu(m->id);
    // Entries with command 0 do not count as items, so asking for 0 is refused even where the menu
    // has such an entry.
    const bool item = menu && std::any_of(menu->items.begin(), menu->items.end(),
                                          [&](const ui::MenuItemDesc& i) { return i.command != 0 && i.command == *command; });
    if (!item) {
      desk_.note("menu " + std::to_string(m->id) + " has no item " + std::to_string(*command) + "; it stays open");
      return;
    }
  }
  m->program->windows().addTask([this, m, command] {
    if (!isOpen(*m)) return;
    m->command = command;
    m->closed = true;
  });
  settle();
}

void Simulation::choose(int list, int index) {
  OpenModal* m = newestModal({OpenModal::Kind::Dialog});
  if (m == nullptr) {
    desk_.note("no dialog to choose in");
    return;
  }
  SimWindowSystem& ws = m->program->windows();
  ws.addTask([this, m, list, index, &ws] {
    if (!isOpen(*m)) return;
    const WindowId combo = ws.control(m->window, list);
    // A list box selects the item and tells its dialog itself.
    if (combo != 0 && ws.selectListItem(combo, index)) return;
    const auto items = ws.comboItems(combo);
    if (combo == 0 || index < 0 || static_cast<size_t>(index) >= items.size()) {
      desk_.note("dialog " + std::to_string(m->id) + " has no item " + std::to_string(index) + " in list " +
                 std::to_string(list));
      return;
    }
    // The selection is changed before the dialog is told, so that its handler reads the new index.
    ws.setComboIndex(combo, index);
    if (ui::Window* dialog = ws.objectOf(m->window))
      dialog->windowProc(ui::wm::Command, (CbnSelChange << 16) | (list & 0xFFFF), combo);
  });
  settle();
}

void Simulation::tick(int box) {
  OpenModal* m = newestModal({OpenModal::Kind::Dialog});
  if (m == nullptr) {
    desk_.note("no dialog to tick in");
    return;
  }
  SimWindowSystem& ws = m->program->windows();
  ws.addTask([this, m, box, &ws] {
    if (!isOpen(*m)) return;
    const WindowId w = ws.control(m->window, box);
    // The window alone is not enough: an id that belongs to another kind of control is turned
    // down, with a note from dialogControl.
    if (w == 0 || dialogControl(*m, box, ui::ControlKind::CheckBox, "check box") == nullptr) return;
    // As an automatic check box does: it turns over and tells its dialog (BN_CLICKED, 0).
    ws.setChecked(w, !ws.isChecked(w));
    // Sent once the box has turned over, so the handler finds the new state.
    if (ui::Window* dialog = ws.objectOf(m->window)) dialog->windowProc(ui::wm::Command, box & 0xFFFF, w);
  });
  settle();
}

// Looks the control up in the dialog's resource description by id and kind; a request for a push
// button also accepts the default button. A miss leaves a note and gives null, so callers can
// simply return.
const ui::ControlDesc* Simulation::dialogControl(const OpenModal& m, int id, ui::ControlKind kind, const char* what) {
  const ui::ControlDesc* desc = nullptr;
  if (const ui::DialogDesc* d = resources_.dialog(m.id))
    for (const ui::ControlDesc& c : d->controls)
      if (c.id == id && (c.kind == kind || (kind == ui::ControlKind::Button && c.kind == ui::ControlKind::DefaultButton)))
        desc = &c;
  if (desc == nullptr) desk_.note("dialog " + std::to_string(m.id) + " has no " + what + " " + std::to_string(id));
  return desc;
}

void Simulation::push(int button) {
  OpenModal* m = newestModal({OpenModal::Kind::Dialog});
  if (m == nullptr) {
    desk_.note("no dialog to push a button in");
    return;
  }
  SimWindowSystem& ws = m->program->windows();
  ws.addTask([this, m, button, &ws] {
    if (!isOpen(*m) || dialogControl(*m, button, ui::ControlKind::Button, "push button") == nullptr) return;
    // A push button tells its dialog of the click (BN_CLICKED, 0).
    const WindowId w = ws.control(m->window, button);
    if (ui::Window* dialog = ws.objectOf(m->window)) dialog->windowProc(ui::wm::Command, button & 0xFFFF, w);
  });
  settle();
}

void Simulation::type(int box, const std::string& utf8) {
  OpenModal* m = newestModal({OpenModal::Kind::Dialog});
  if (m == nullptr) {
    desk_.note("no dialog to type in");
    return;
  }
  SimWindowSystem& ws = m->program->windows();
  ws.addTask([this, m, box, utf8, &ws] {
    if (!isOpen(*m) || dialogControl(*m, box, ui::ControlKind::Edit, "edit box") == nullptr) return;
    const WindowId w = ws.control(m->window, box);
    ws.composeText(w, utf8);
    // As an edit control does after its text changed (EN_CHANGE).
    constexpr int EnChange = 0x0300;
    // The notification goes in the high word and the control id in the low word: box 1001 gives
    // 0x030003E9.
    if (ui::Window* dialog = ws.objectOf(m->window))
      dialog->windowProc(ui::wm::Command, (EnChange << 16) | (box & 0xFFFF), w);
  });
  settle();
}

void Simulation::status(const std::string& gbk) {
  if (browsers_.empty()) {
    desk_.note("no browser to report a status text");
    return;
  }
  SimBrowser* b = browsers_.back();
  // The browser may be removed before the task runs, so the pointer is searched for in browsers_
  // before it is used.
  b->program().windows().addTask([this, b, gbk] {
    if (std::find(browsers_.begin(), browsers_.end(), b) != browsers_.end()) b->reportStatus(gbk);
  });
  settle();
}

void Simulation::removeBrowser(SimBrowser& b) { std::erase(browsers_, &b); }

// ---- the notification area

bool Simulation::notifyIcon(ui::TrayAction action, WindowId owner, int id, uint32_t callbackMessage,
                            int iconResource, const char* tip) {
  // An icon is identified by its owner window together with its id, so two windows can use the
  // same id.
  const auto it = std::find_if(tray_.begin(), tray_.end(),
                               [&](const TrayIcon& i) { return i.owner == owner && i.id == id; });
  std::string text = tip ? std::string(tip) : std::string();
  // The limit counts bytes: a tip of 70 loses its last 7.
  if (text.size() > TipCapacity) text.resize(TipCapacity);
  switch (action) {
    case ui::TrayAction::Add:
      // Adding an icon that is already there, like modifying or deleting one that is not, gives
      // false and records nothing.
      if (it != tray_.end()) return false;
      tray_.push_back(TrayIcon{owner, id, callbackMessage, iconResource, text});
      desk_.record("tray add " + std::to_string(id) + " " + quoteGbk(text));
      return true;
    case ui::TrayAction::Modify:
      if (it == tray_.end()) return false;
      // The callback message is replaced on every modify, whereas a zero icon or a null tip leaves
      // the old one in place. An empty tip is not null and clears the text.
      it->callbackMessage = callbackMessage;
      if (iconResource != 0) it->iconResource = iconResource;
      if (tip != nullptr) it->tip = text;
      desk_.record("tray modify " + std::to_string(id) + (tip != nullptr ? " " + quoteGbk(text) : std::string()));
      return true;
    case ui::TrayAction::Delete:
      if (it == tray_.end()) return false;
      tray_.erase(it);
      desk_.record("tray remove " + std::to_string(id));
      return true;
  }
  return false;
}

void Simulation::trayMessage(uint32_t mouseMessage) {
  if (tray_.empty()) {
    desk_.note("no tray icon");
    return;
  }
  const TrayIcon& icon = tray_.back();
  if (ProcessQueue* q = desk_.queueOf(icon.owner)) {
    // The owner receives the message it chose for the icon, with the icon's id first and the mouse
    // message second.
    q->posted(icon.owner, icon.callbackMessage, icon.id, static_cast<std::intptr_t>(mouseMessage));
  } else {
    desk_.note("the tray icon's window is gone");
  }
  settle();
}

void Simulation::click(int32_t x, int32_t y) {
  // The pointer moves first so that the press lands on the target; press and release are both made
  // before the programs get a turn.
  desk_.move(x, y);
  desk_.press(MouseButton::Left);
  desk_.release(MouseButton::Left);
  settle();
}

}  // namespace pointseek::sim
