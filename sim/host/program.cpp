#include "sim/host/program.h"

#include <exception>

namespace pointseek::sim {

SimProgram::SimProgram(Simulation& sim, int id, Simulation::Entry entry)
    : sim_(sim),
      id_(id),
      process_(sim.desktop().addProcess()),
      entry_(std::move(entry)),
      baton_(sim.baton()),
      windows_(std::make_unique<SimWindowSystem>(sim, *this)),
      html_(sim, *this),
      hooks_(sim.desktop(), process_),
      instance_(sim),
      processInfo_(sim.modulePath()),
      others_(sim.desktop(), sim.displayDpi()),
      input_(sim.desktop()),
      files_(sim.currentDirectory(), &sim.userFiles()),
      processes_(sim.desktop()),
      // Focus events reach the program on its own thread before its next message.
      accessibility_(sim.desktop(), [this](std::function<void()> task) { windows_->addTask(std::move(task)); }) {
  const std::string& module = sim.modulePath();
  const std::size_t folderEnd = module.rfind('\\');
  if (folderEnd != std::string::npos) files_.setProgramFolder(module.substr(0, folderEnd), sim.programDirectory());
  platform_.emplace(ui::Platform{*windows_, html_, sim.registry(), sim.clipboard(), sim.cursors(), hooks_,
                                 instance_, processInfo_, others_, input_, sim.shell(), codePage_, files_,
                                 processes_, accessibility_});
  sim.desktop().attachQueue(process_, windows_.get());
}

SimProgram::~SimProgram() {
  if (thread_.joinable()) {
    if (ended_) thread_.join();
    else thread_.detach();  // parked in a wait that no turn will end, holding only the baton
  }
}

ui::Window* SimProgram::object(std::string_view label) {
  return windows_->objectOf(sim_.desktop().window(label));
}

void SimProgram::launch() {
  // The thread keeps its own reference to the baton: a program parked at the end of a
  // simulation still waits on a live one.
  thread_ = std::thread([this, baton = baton_] {
    baton->await(id_);
    int code = 0;
    try {
      code = entry_(*platform_);
    } catch (const std::exception& e) {
      sim_.desktop().note(std::string("the program failed: ") + e.what());
    } catch (...) {
      sim_.desktop().note("the program failed");
    }
    finished(code);
    baton->pass(Baton::Scenario);
  });
}

bool SimProgram::runTurn() {
  if (ended_ || !thread_.joinable()) return false;
  const uint64_t before = work_;
  baton_->pass(id_);
  baton_->await(Baton::Scenario);
  if (ended_) thread_.join();
  return work_ != before || ended_;
}

void SimProgram::idle() {
  // A stopping program runs on without waiting, unless it is running away.
  if (stopping_ && turnWork_ < sim_.turnLimit()) return;
  turnWork_ = 0;
  // Once the turn has passed, the scenario may end the simulation and free this object
  // before the wait below begins: nothing of it may be read after the pass.
  Baton& baton = *baton_;
  const int me = id_;
  baton.pass(Baton::Scenario);
  baton.await(me);
}

void SimProgram::worked() {
  ++work_;
  // A turn that handles too many messages without waiting ends anyway, with a remark.
  if (++turnWork_ >= sim_.turnLimit()) {
    sim_.desktop().note("the program handled " + std::to_string(turnWork_) +
                        " messages without waiting; the scenario goes on");
    idle();
  }
}

void SimProgram::finished(int code) {
  exitCode_ = code;
  ended_ = true;
  sim_.desktop().attachQueue(process_, nullptr);
  sim_.desktop().removeHooksOf(process_);
  windows_->abandon();
  sim_.programEnded(*this);
}

}  // namespace pointseek::sim
