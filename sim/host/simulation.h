// The simulated desktop with the tray program on it: desktop-wide services (registry,
// clipboard, cursors, shell, notification area, the instance flag), the running copies of
// the program, and what the user does to them in a scenario.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/platform.h"
#include "app/ui/resource_tables.h"
#include "sim/browsers/fake_browsers.h"
#include "sim/desktop/desktop.h"
#include "sim/host/baton.h"
#include "sim/host/recording_shell.h"
#include "sim/host/sim_clipboard.h"
#include "sim/host/sim_cursors.h"
#include "sim/host/sim_registry.h"
#include "sim/host/user_files.h"

namespace pointseek::sim {

class SimProgram;
class SimBrowser;

// A message box, modal dialog or popup menu that a program has open, waiting for the user.
struct OpenModal {
  enum class Kind { MessageBox, Dialog, Menu };
  Kind kind = Kind::MessageBox;
  SimProgram* program = nullptr;
  int id = 0;           // dialog template or menu resource
  WindowId window = 0;  // the dialog; for a menu, its owner
  uint32_t style = 0;   // message box style
  bool closed = false;
  int result = 0;                // message box button or dialog end code
  std::optional<int> command;    // the menu item chosen
};

struct TrayIcon {
  WindowId owner = 0;
  int id = 0;
  uint32_t callbackMessage = 0;
  int iconResource = 0;
  std::string tip;  // ANSI bytes, at most 63 of them
};

class Simulation {
 public:
  // The program a `start` runs: PointSeek unless a test gives its own.
  using Entry = std::function<int(ui::Platform&)>;
  static constexpr const char* DefaultModulePath = "C:\\Program Files\\PointSeek\\PointSeek.exe";
  // Settling ends after this many rounds in which some program still had work, and a turn
  // after this many messages without a wait: a program that never waits cannot hang a replay.
  static constexpr int MaxSettleRounds = 100;
  static constexpr uint64_t DefaultTurnLimit = 100000;

  // Where dialogs and menus are described: the program's resource tables unless a test
  // gives its own.
  struct Resources {
    std::function<const ui::DialogDesc*(int)> dialog = ui::findDialog;
    std::function<const ui::MenuDesc*(int)> menu = ui::findMenu;
  };

  Simulation();
  ~Simulation();  // stops the programs still running
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  SimDesktop& desktop() { return desk_; }
  SimRegistry& registry() { return registry_; }
  SimClipboard& clipboard() { return clipboard_; }
  SimCursors& cursors() { return cursors_; }
  RecordingShell& shell() { return shell_; }
  UserFiles& userFiles() { return userFiles_; }
  FakeBrowsers& fakeBrowsers() { return fakeBrowsers_; }  // the browsers around the program
  const std::vector<TrayIcon>& trayIcons() const { return tray_; }
  Resources& resources() { return resources_; }
  void setTurnLimit(uint64_t messages) { turnLimit_ = messages; }
  uint64_t turnLimit() const { return turnLimit_; }

  // ---- where programs start
  void setScenarioFolder(std::filesystem::path folder) { scenarioFolder_ = std::move(folder); }
  // The current directory of programs started from now on; relative to the scenario's folder.
  void setCurrentDirectory(const std::string& directory);
  const std::filesystem::path& currentDirectory() const { return cwd_; }
  // What the folder of the program file holds, for programs started from now on; relative
  // to the scenario's folder. By default the delivered data files, as after an install.
  void setProgramDirectory(const std::string& directory);
  const std::filesystem::path& programDirectory() const { return programDir_; }
  // The primary display's dots per inch as programs started from now on see it (the
  // system's DPI holds for a program's life); 96 by default.
  void setDisplayDpi(int32_t dpi) { displayDpi_ = dpi; }
  // The system's ANSI code page. The program's ports speak GBK and Unicode by name, so it
  // shows only where the system itself converts: the clipboard's ANSI text derived from its
  // Unicode text and back.
  void setAnsiCodePage(uint32_t codePage) {
    ansiCodePage_ = codePage;
    clipboard_.setAnsiCodePage(codePage);
  }
  uint32_t ansiCodePage() const { return ansiCodePage_; }
  int32_t displayDpi() const { return displayDpi_; }
  void setModulePath(std::string ansi) { modulePath_ = std::move(ansi); }
  const std::string& modulePath() const { return modulePath_; }

  // ---- the program
  // Starts a copy and runs every program until idle.
  SimProgram& start(Entry entry = {});
  std::vector<SimProgram*> programs() const;  // running copies, in start order
  SimProgram* program() const;                // the first running copy, or null

  // ---- what happens to the programs; each runs every program until idle afterwards
  // The fake browsers do the work that fell due, then every program runs until nothing
  // is pending for it.
  void settle();
  // The clock advances, stopping at each due timer and each due work of a fake browser,
  // in time order.
  void wait(int64_t ms);
  void answer(bool ok);    // the newest message box or modal dialog: OK or Cancel
  void chooseMenu(std::optional<int> command);  // the open popup menu: an item, or none
  void choose(int list, int index);             // an item of a list of the newest dialog
  void tick(int box);                           // a click on a check box of the newest dialog
  void push(int button);                        // a click on a push button of the newest dialog
  // The user has typed `utf8` into the edit box `box` of the newest dialog.
  void type(int box, const std::string& utf8);
  void status(const std::string& gbk);          // the newest browser reports a status text
  void trayMessage(uint32_t mouseMessage);      // mouse activity on the newest tray icon
  void click(int32_t x, int32_t y);             // left press and release at a point

  // ---- for the programs
  const std::shared_ptr<Baton>& baton() const { return baton_; }
  void opened(OpenModal& m) { modals_.push_back(&m); }
  void closed(OpenModal& m);
  bool isOpen(const OpenModal& m) const;
  bool notifyIcon(ui::TrayAction action, WindowId owner, int id, uint32_t callbackMessage,
                  int iconResource, const char* tip);
  bool instanceTestAndSet();
  void addBrowser(SimBrowser& b) { browsers_.push_back(&b); }
  void removeBrowser(SimBrowser& b);
  void programEnded(SimProgram& p);  // on the ending program's thread

 private:
  // The control `id` of the dialog when it is of `kind` (a push button: default or not); else a
  // remark naming `what`.
  const ui::ControlDesc* dialogControl(const OpenModal& m, int id, ui::ControlKind kind, const char* what);
  OpenModal* newestModal(std::initializer_list<OpenModal::Kind> kinds) const;
  std::optional<int64_t> nextDue() const;  // the programs' timers and the browsers' work

  SimDesktop desk_;
  SimRegistry registry_;
  SimClipboard clipboard_;
  SimCursors cursors_;
  RecordingShell shell_;
  UserFiles userFiles_;
  FakeBrowsers fakeBrowsers_{desk_, clipboard_};
  std::vector<TrayIcon> tray_;
  Resources resources_;
  uint64_t turnLimit_ = DefaultTurnLimit;
  std::filesystem::path scenarioFolder_ = ".";
  std::filesystem::path cwd_;
  std::filesystem::path programDir_;
  std::string modulePath_ = DefaultModulePath;
  int32_t displayDpi_ = 96;
  uint32_t ansiCodePage_ = 936;
  std::shared_ptr<Baton> baton_ = std::make_shared<Baton>();
  std::vector<std::unique_ptr<SimProgram>> programs_;
  std::vector<OpenModal*> modals_;
  std::vector<SimBrowser*> browsers_;
  bool instanceWord_ = false;  // the flag in the program's shared data section
};

}  // namespace pointseek::sim
