// One running copy of the program on the simulated desktop: a process of its own, a thread
// of its own that runs the program's entry (PointSeek's start-up and message loop), and the
// simulator's adapters of every port, handed to it as one ui::Platform.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

#include "app/ui/platform.h"
#include "sim/host/directory_files.h"
#include "sim/host/fixed_process_info.h"
#include "sim/host/html_host.h"
#include "sim/host/iconv_code_page.h"
#include "sim/host/program_ports.h"
#include "sim/host/sim_accessibility.h"
#include "sim/host/sim_processes.h"
#include "sim/host/simulation.h"
#include "sim/host/window_system.h"

namespace pointseek::sim {

class SimProgram {
 public:
  SimProgram(Simulation& sim, int id, Simulation::Entry entry);
  ~SimProgram();  // joins an ended program; one that would not stop stays parked for good
  SimProgram(const SimProgram&) = delete;
  SimProgram& operator=(const SimProgram&) = delete;

  int id() const { return id_; }
  int process() const { return process_; }
  bool ended() const { return ended_; }
  int exitCode() const { return exitCode_; }
  SimWindowSystem& windows() { return *windows_; }
  ui::Platform& platform() { return *platform_; }
  // Our window object behind a desktop label, e.g. "frame"; null when none.
  ui::Window* object(std::string_view label);

  // ---- the scenario's side
  void launch();   // the thread, parked until the first turn
  bool runTurn();  // runs until the program waits with nothing to do; true when it did anything
  // From now on every wait of the program returns at once, as if it had been told to quit:
  // its loops end, its boxes give no answer, and it runs on to its end in its next turn.
  void stop() { stopping_ = true; }

  // ---- the program's side
  void idle();    // waits for the next turn
  bool stopping() const { return stopping_; }
  void worked();  // one message or task handled
  void finished(int code);

 private:
  Simulation& sim_;
  int id_;
  int process_;
  Simulation::Entry entry_;
  std::shared_ptr<Baton> baton_;

  std::unique_ptr<SimWindowSystem> windows_;
  SimHtmlHost html_;
  SimHookLibrary hooks_;
  SimInstanceFlag instance_;
  FixedProcessInfo processInfo_;
  SimOtherWindows others_;
  SimInput input_;
  IconvCodePage codePage_;
  DirectoryFiles files_;
  SimProcesses processes_;
  SimAccessibility accessibility_;
  std::optional<ui::Platform> platform_;

  std::thread thread_;
  uint64_t work_ = 0;
  uint64_t turnWork_ = 0;
  bool ended_ = false;
  bool stopping_ = false;
  int exitCode_ = 0;
};

}  // namespace pointseek::sim
