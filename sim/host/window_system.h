// The simulator's window system for one running program: our windows as windows of the
// desktop's tree, the program's message queue and timers, its message loop and the modal
// loops of its boxes, dialogs and menus, and the system's own controls in its dialogs.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/resource_tables.h"
#include "app/ui/window.h"
#include "app/ui/window_system.h"
#include "sim/desktop/desktop.h"
#include "sim/host/display_list.h"

namespace pointseek::sim {

class SimProgram;
class Simulation;
struct OpenModal;

class SimWindowSystem final : public ui::WindowSystem, public ProcessQueue {
 public:
  static constexpr int MinimumTimerInterval = 10;  // shorter intervals are raised to this

  SimWindowSystem(Simulation& sim, SimProgram& program);
  ~SimWindowSystem() override;

  // ---- for tests and the simulation
  const std::vector<DrawOp>& displayList(WindowId w) const;  // the window's last painting
  bool isOurs(WindowId w) const { return windows_.count(w) != 0; }
  WindowId focus() const { return focus_; }
  uint32_t style(WindowId w) const;
  uint32_t exStyle(WindowId w) const;
  bool hasMenu(WindowId w) const;
  // Timers in firing order: window, id, interval, next firing time.
  struct Timer {
    WindowId window = 0;
    int id = 0;
    int interval = 0;
    int64_t due = 0;
    uint64_t order = 0;
  };
  const std::vector<Timer>& timers() const { return timers_; }
  std::optional<int64_t> nextTimer() const;
  std::vector<std::string> comboItems(WindowId combo) const;  // GBK bytes
  // Runs `task` on the program's thread at its next wait, before any queued message, as a
  // message sent from another thread would.
  void addTask(std::function<void()> task) { tasks_.push_back(std::move(task)); }
  // The program has ended: its windows go without further messages.
  void abandon();

  // ---- ProcessQueue: what the desktop posts and delivers to our windows
  void posted(WindowId target, uint32_t message, std::intptr_t wParam, std::intptr_t lParam) override;
  void delivered(WindowId target, const Input& in) override;

  // ---- ui::WindowSystem
  WindowId createWindow(ui::Window& w, const ui::WindowSpec& request) override;
  WindowId createDialog(ui::Window& w, int templateId, WindowId owner, std::string_view role) override;
  int runModalDialog(ui::Window& w, int templateId, WindowId owner, std::string_view role) override;
  void endDialog(WindowId dialog, int result) override;
  void destroyWindow(WindowId w) override;
  std::intptr_t defaultProc(WindowId w, uint32_t message, std::intptr_t wParam,
                            std::intptr_t lParam) override;
  bool dialogKeyHandling(WindowId dialog, const ui::Message& m) override;

  void setWindowPos(WindowId w, ui::ZOrder z, ui::Rect r, uint32_t swpFlags) override;
  void showWindow(WindowId w, ui::Show how) override;
  bool isVisible(WindowId w) override;
  void setFocus(WindowId w) override;
  void setForeground(WindowId w) override;
  void invalidate(WindowId w, const ui::Rect* area, bool erase) override;
  void modifyStyle(WindowId w, uint32_t remove, uint32_t add, uint32_t swpFlags) override;
  void modifyStyleEx(WindowId w, uint32_t remove, uint32_t add, uint32_t swpFlags) override;
  void removeMenu(WindowId w) override;
  ui::Rect windowRect(WindowId w) override;
  void setTimer(WindowId w, int id, int ms) override;
  void killTimer(WindowId w, int id) override;
  void postMessage(WindowId w, uint32_t message, std::intptr_t wParam, std::intptr_t lParam) override;

  WindowId control(WindowId dialog, int id) override;
  std::string controlText(WindowId control) override;
  void setControlText(WindowId control, const std::string& gbk) override;
  // A control holds Unicode text; its GBK form is derived as the platform does ("?" for
  // what GBK lacks).
  std::string controlTextUtf8(WindowId control) override;
  void setControlTextUtf8(WindowId control, const std::string& utf8) override;
  int comboIndex(WindowId combo) override;
  void setComboIndex(WindowId combo, int index) override;
  void selectComboText(WindowId combo) override;
  // An input method's composed text in place of the box's text, the caret after it.
  void composeText(WindowId control, const std::string& utf8);
  void setListItems(WindowId listBox, const std::vector<std::string>& gbk) override;
  std::vector<std::string> listItems(WindowId listBox) override;
  int listSelection(WindowId listBox) override;
  // The user selects item `index` of a list box (false: it has none such); the list tells
  // its dialog (LBN_SELCHANGE).
  bool selectListItem(WindowId listBox, int index);
  bool isChecked(WindowId checkBox) override;
  void setChecked(WindowId checkBox, bool checked) override;

  std::unique_ptr<ui::Canvas> beginPaint(WindowId w) override;

  int messageBox(WindowId owner, std::string_view text, std::string_view title, uint32_t style) override;
  using ui::WindowSystem::trackPopupMenu;
  void trackPopupMenu(int menuId, ui::Point at, uint32_t flags, WindowId owner,
                      std::span<const ui::MenuItemDesc> relabel) override;
  bool notifyIcon(ui::TrayAction action, WindowId owner, int id, uint32_t callbackMessage,
                  int iconResource, const char* tip) override;

  ui::Window* objectOf(WindowId w) override;
  WindowId parentOrOwner(WindowId w) override;

  ui::Size screenSize() override;
  ui::Point cursorPos() override;

  int runMessageLoop(ui::MessageFilter& filter) override;
  void quit(int code) override;

 private:
  struct Record {
    ui::Window* object = nullptr;  // null for the system's controls
    WindowId parent = 0;           // child windows
    WindowId owner = 0;            // popups and dialogs
    uint32_t style = 0;
    uint32_t exStyle = 0;
    bool menu = false;
    bool dirty = false;
    bool destroying = false;
    int dialogTemplate = 0;        // dialogs
    const ui::ControlDesc* control = nullptr;  // the system's controls in our dialogs
    std::string text;              // controls: GBK bytes
    // Editable controls: the selection [selFrom, selTo) in bytes of `text`; with nothing
    // selected both are the caret.
    size_t selFrom = 0, selTo = 0;
    std::optional<std::string> unicode;  // controls: set as UTF-8 and lossy in `text`
    std::vector<std::string> items;
    int comboIndex = -1;
    bool checked = false;          // check boxes
    std::vector<DrawOp> display;
  };

  Record* find(WindowId w);
  const Record* find(WindowId w) const;
  std::string label(WindowId w) const;
  WindowId addRecord(const std::string& role, const std::string& className, const std::string& title,
                     WindowId parent, WindowId owner, Rect screen, bool visible, Record rec);
  WindowId buildDialog(ui::Window& w, int templateId, WindowId owner, std::string_view role);
  void addControl(WindowId dialog, std::string_view role, const ui::ControlDesc& c, size_t index,
                  int pointSize, Rect dialogRect);
  void markShownDirty(WindowId w);
  void setShown(WindowId w, bool visible);
  bool isFamily(WindowId w, WindowId dialog) const;  // the dialog or one of its descendants
  std::vector<WindowId> childrenOf(WindowId w) const;
  std::vector<WindowId> ownedBy(WindowId w) const;
  void sendDestroy(WindowId w);
  void finalDestroy(WindowId w);
  std::intptr_t send(WindowId w, uint32_t message, std::intptr_t wParam, std::intptr_t lParam);
  void sendCommand(WindowId to, int id, int notification, WindowId from);
  void controlProc(WindowId w, const ui::Message& m);
  void enqueue(WindowId w, uint32_t message, std::intptr_t wParam, std::intptr_t lParam);

  // The loops: take the next message (running tasks meanwhile), false when `done` holds or
  // a quit is pending.
  bool next(ui::Message& m, const std::function<bool()>& done);
  void pump(const std::function<bool()>& done, ui::MessageFilter* filter);
  void dispatch(const ui::Message& m);
  // Waits, dispatching, until the user has answered `m`.
  void runModal(OpenModal& m, ui::MessageFilter* filter, const std::function<bool()>& gone);

  Simulation& sim_;
  SimProgram& program_;
  SimDesktop& desk_;
  std::map<WindowId, Record> windows_;
  std::deque<ui::Message> queue_;
  std::deque<std::function<void()>> tasks_;
  std::vector<Timer> timers_;
  uint64_t timerOrder_ = 0;
  std::map<WindowId, OpenModal*> openDialogs_;  // modal dialogs waiting for endDialog
  WindowId focus_ = 0;
  ui::MessageFilter* appFilter_ = nullptr;  // the application's, while its loop runs
  bool quitPending_ = false;
  int quitCode_ = 0;
  bool abandoned_ = false;
};

}  // namespace pointseek::sim
