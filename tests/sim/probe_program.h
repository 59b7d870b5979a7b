// A small program of our own on the simulated desktop: windows that log every message they
// get, run by an application object with the framework's message loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/application.h"
#include "app/ui/dialog.h"
#include "app/ui/platform.h"

namespace pointseek::sim::testing {

// Messages by name where the log should read well; others by number.
inline std::string messageName(uint32_t m) {
  switch (m) {
    case ui::wm::Create: return "create";
    case ui::wm::Destroy: return "destroy";
    case ui::wm::Size: return "size";
    case ui::wm::Paint: return "paint";
    case ui::wm::Close: return "close";
    case ui::wm::KeyDown: return "keydown";
    case ui::wm::KeyUp: return "keyup";
    case ui::wm::InitDialog: return "initdialog";
    case ui::wm::Command: return "command";
    case ui::wm::Timer: return "timer";
    case ui::wm::LButtonDown: return "lbuttondown";
    case ui::wm::LButtonUp: return "lbuttonup";
    default: return std::to_string(m);
  }
}

using Log = std::vector<std::string>;

// Logs `NAME MESSAGE W L` for every message, then lets `react` handle it.
class Probe : public ui::Window {
 public:
  using React = std::function<bool(uint32_t, std::intptr_t, std::intptr_t)>;
  Probe(ui::WindowSystem& ws, Log& log, std::string name) : Window(ws), log_(log), name_(std::move(name)) {}
  React react;

  void onFinalDestroy() override { log_.push_back(name_ + " final"); }

 protected:
  bool onMessage(uint32_t m, std::intptr_t w, std::intptr_t l, std::intptr_t& result) override {
    log_.push_back(name_ + " " + messageName(m) + " " + std::to_string(w) + " " + std::to_string(l));
    if (react && react(m, w, l)) {
      result = 0;
      return true;
    }
    return false;
  }

 private:
  Log& log_;
  std::string name_;
};

// Runs `setUp` as its start-up, then the message loop; every queued message is logged as
// `filter MESSAGE` before the application's own pre-translation.
class ProbeApp : public ui::Application {
 public:
  ProbeApp(ui::Platform& p, Log& log, std::function<bool(ui::Platform&, ProbeApp&)> setUp)
      : Application(p.windows), platform_(p), log_(log), setUp_(std::move(setUp)) {}
  bool initInstance() override { return setUp_(platform_, *this); }
  bool preTranslate(const ui::Message& m) override {
    log_.push_back("filter " + messageName(m.message));
    return Application::preTranslate(m);
  }

 private:
  ui::Platform& platform_;
  Log& log_;
  std::function<bool(ui::Platform&, ProbeApp&)> setUp_;
};

}  // namespace pointseek::sim::testing
