/*
 * Plays parsed steps on a simulation: std::visit picks the Player overload for a step's type, that
 * overload passes the step's fields on to the desktop, the registry, the clipboard, the browsers
 * or the simulation itself, and sim.settle() follows before the next step. Labels become window
 * ids here, while the step is played, so the outcome depends on what earlier steps left behind.
 * Where a step finds no target, several overloads leave a note on the desktop and the replay goes
 * on. Work for a program's own thread is queued with addTask and must not refer to the Player.
 */
#include "sim/scenario/replay.h"

#include "app/ui/dialog.h"
#include "app/ui/messages.h"
#include "resources/resource_ids.h"
#include "sim/host/program.h"

namespace pointseek::sim {
namespace {

constexpr int CbnEditChange = sys::cbn::EditChange;

// The user has typed `utf8` into the search box of the first running copy's bar: the box
// holds that text, and the bar is told its box changed, as an edit control tells its dialog.
// The box is found through its dialog, not its label, which a scenario window may hold.
void typeIntoSearchBox(Simulation& sim, const std::string& utf8) {
  for (SimProgram* p : sim.programs()) {
    SimWindowSystem& ws = p->windows();
    for (const WindowId w : sim.desktop().windows()) {
      // isOurs is asked first, so objectOf is called just for windows of this program. Other
      // programs' windows and windows that are no dialogs both end up as a null pointer here.
      const auto* dialog = dynamic_cast<const ui::Dialog*>(ws.isOurs(w) ? ws.objectOf(w) : nullptr);
      if (dialog == nullptr || dialog->templateId() != res::BarDialog) continue;
      const WindowId box = ws.control(w, res::SearchBox);
      if (box == 0) continue;
      // The ids and the text are captured by value because the task outlives this call. The window
      // system is held by reference and has to live until the task has run.
      ws.addTask([&ws, w, box, utf8] {
        // The box may have been destroyed between queueing and running.
        if (!ws.isOurs(box)) return;
        ws.composeText(box, utf8);
        // The bar is looked up after the text is in place, so its handler already reads the new
        // text. The message's first parameter holds the notification code in its high 16 bits and
        // the control's id in the low 16.
        if (ui::Window* bar = ws.objectOf(w))
          bar->windowProc(ui::wm::Command, (CbnEditChange << 16) | res::SearchBox, box);
      });
      return;
    }
  }
  sim.desktop().note("no search box to type into");
}

// Whatever is not CurrentUser maps to LocalMachine, so a third Hive value would need its own case
// here.
ui::RegistryRoot rootOf(Hive h) {
  return h == Hive::CurrentUser ? ui::RegistryRoot::CurrentUser : ui::RegistryRoot::LocalMachine;
}

// Needs one overload for each alternative of StepAction, or std::visit does not compile. Built as
// Player{sim}; `d` is declared after `sim` because its default is read from it.
struct Player {
  Simulation& sim;
  SimDesktop& d = sim.desktop();

  void operator()(const step::Screen& s) { d.setScreen(s.width, s.height); }
  void operator()(const step::Window& s) {
    WindowSpec spec;
    spec.label = s.label;
    spec.className = s.className;
    spec.title = s.title;
    // Parent 0 stands for a top-level window, the same test that EndSession makes below.
    spec.parent = s.parent.empty() ? 0 : d.window(s.parent);
    spec.rect = s.rect;
    spec.program = s.program;
    spec.elevated = s.elevated;
    if (d.addWindow(spec) == 0) d.note("window " + s.label + " not added");
  }
  void operator()(const step::Foreground& s) { d.setForeground(d.window(s.label)); }
  void operator()(const step::Command& s) { d.command(s.type, s.a, s.b); }
  void operator()(const step::Move& s) { d.move(s.x, s.y); }
  void operator()(const step::Button& s) { s.up ? d.release(s.button) : d.press(s.button); }
  void operator()(const step::Wheel& s) { d.wheel(s.delta); }
  void operator()(const step::Key& s) { d.key(s.vk, s.up, s.sys); }
  void operator()(const step::Retrieve& s) { d.retrieve(d.window(s.label), s.message, s.x, s.y); }
  void operator()(const step::Wait& s) { sim.wait(s.ms); }
  void operator()(const step::HookTimeout& s) { d.setHookTimeout(s.ms); }
  void operator()(const step::InputStampLag& s) { d.setInputStampLag(s.ms); }

  void operator()(const step::Browser& s) {
    if (sim.fakeBrowsers().open(BrowserSpec{s.label, s.kind, s.rect, s.address, s.program, s.addressText}) == nullptr)
      d.note("browser " + s.label + " not added");
  }
  void operator()(const step::PageText& s) {
    // The parser has checked that a browser line gave this label, but opening that browser may
    // have failed in the replay, so the result is still tested.
    if (FakeBrowser* b = sim.fakeBrowsers().find(s.label)) b->setPageText(s.text);
    else d.note("no browser " + s.label + " to show a text");
  }
  void operator()(const step::Link& s) {
    if (FakeBrowser* b = sim.fakeBrowsers().find(s.label)) b->addLink(s.fromX, s.toX, s.address);
    else d.note("no browser " + s.label + " to hold a link");
  }

  void operator()(const step::Start&) { sim.start(); }
  // The kind decides which field counts: `text` for strings and binary data, `number` otherwise.
  // The string "abc" is stored as four bytes, binary data at its own length.
  void operator()(const step::Registry& s) {
    // A string as a program would have stored it: with its terminating zero.
    sim.registry().preset(rootOf(s.hive), s.path, s.name,
                          s.kind == step::Registry::Kind::String   ? RegistryValue::ofBytes(s.text + '\0')
                          : s.kind == step::Registry::Kind::Binary ? RegistryValue::ofBinary(s.text)
                                                                   : RegistryValue::ofNumber(s.number));
  }
  void operator()(const step::Deny& s) { sim.registry().deny(rootOf(s.hive)); }
  void operator()(const step::Unassociated& s) { sim.shell().unassociate(s.type); }
  void operator()(const step::Cwd& s) { sim.setCurrentDirectory(s.directory); }
  void operator()(const step::ProgramDir& s) { sim.setProgramDirectory(s.directory); }
  void operator()(const step::Dpi& s) { sim.setDisplayDpi(s.dpi); }
  // A full-screen program in front is what the shell reports as busy.
  void operator()(const step::FullScreen& s) {
    sim.shell().setUserNotificationState(s.on ? ui::quns::Busy : ui::quns::AcceptsNotifications);
  }
  void operator()(const step::CodePage& s) { sim.setAnsiCodePage(s.codePage); }
  // Text, Image and Formats end an earlier Busy before they put their content; Peek leaves the
  // busy state as it is.
  void operator()(const step::Clipboard& s) {
    switch (s.kind) {
      case step::Clipboard::Kind::Text:
        sim.clipboard().setBusy(false);
        sim.clipboard().putText(s.text);
        break;
      case step::Clipboard::Kind::Image:
        sim.clipboard().setBusy(false);
        sim.clipboard().putImage();
        break;
      case step::Clipboard::Kind::Busy: sim.clipboard().setBusy(true); break;
      case step::Clipboard::Kind::Formats:
        sim.clipboard().setBusy(false);
        sim.clipboard().putFormats(s.pieces);
        break;
      case step::Clipboard::Kind::Peek: sim.clipboard().peek(); break;
    }
  }
  void operator()(const step::Tray& s) { sim.trayMessage(s.right ? ui::wm::RButtonUp : ui::wm::LButtonUp); }
  void operator()(const step::Menu& s) { sim.chooseMenu(s.command); }
  void operator()(const step::Answer& s) { sim.answer(s.ok); }
  void operator()(const step::Choose& s) { sim.choose(s.list, s.index); }
  void operator()(const step::Tick& s) { sim.tick(s.box); }
  void operator()(const step::Push& s) { sim.push(s.button); }
  void operator()(const step::Type& s) { sim.type(s.box, s.text); }
  void operator()(const step::Status& s) { sim.status(s.text); }
  void operator()(const step::Click& s) { sim.click(s.x, s.y); }
  void operator()(const step::SearchBox& s) { typeIntoSearchBox(sim, s.text); }
  void operator()(const step::Post& s) {
    const WindowId w = d.window(s.label);
    // A label the parser accepted may still have no queue when the step is played.
    ProcessQueue* q = d.queueOf(w);
    if (q == nullptr) {
      d.note("post to " + s.label + " is lost: no program takes its messages");
      return;
    }
    // Where a pointer has 32 bits the cast keeps the low 32, so 4294967295 and -1 arrive as the
    // same value.
    q->posted(w, s.message, static_cast<std::intptr_t>(s.wParam), static_cast<std::intptr_t>(s.lParam));
  }
  void operator()(const step::EndSession&) {
    // Every top-level window of every running program is sent the end of the session.
    for (SimProgram* p : sim.programs()) {
      SimWindowSystem& ws = p->windows();
      // The task runs later, on the program's thread: it holds the desktop, not this player.
      ws.addTask([&desk = d, &ws] {
        for (const WindowId w : desk.windows()) {
          if (!ws.isOurs(w) || desk.parent(w) != 0) continue;
          // The 1 says that the session really is ending; 0 would mean that the end was called
          // off.
          if (ui::Window* obj = ws.objectOf(w)) obj->windowProc(ui::wm::EndSession, 1, 0);
        }
      });
    }
  }
};

}  // namespace

void replay(Simulation& sim, const Step& s) {
  // The temporary Player is gone at the end of this statement, before settle() is called.
  std::visit(Player{sim}, s.action);
  sim.settle();
}

void replay(Simulation& sim, const std::vector<Step>& steps) {
  for (const Step& s : steps) replay(sim, s);
}

}  // namespace pointseek::sim
