// The web-browser control in the simulator: it loads nothing, records what it is asked to
// do (each navigation traced as `navigate "ADDRESS"`), and reports the status texts a
// scenario gives it.
#pragma once

#include <string>
#include <vector>

#include "app/ui/html_view.h"
#include "sim/desktop/desktop.h"

namespace pointseek::sim {

class Simulation;
class SimProgram;

class SimBrowser final : public ui::HtmlBrowser {
 public:
  SimBrowser(Simulation& sim, SimProgram& program, WindowId host, ui::HtmlEvents& events);
  ~SimBrowser() override;

  void navigate(const std::string& gbkAddress) override;
  void goBack() override { calls_.push_back("back"); }
  void goForward() override { calls_.push_back("forward"); }
  void refresh() override { calls_.push_back("refresh"); }
  void stop() override { calls_.push_back("stop"); }
  void goHome() override { calls_.push_back("home"); }
  void goSearch() override { calls_.push_back("search"); }
  void resize(ui::Rect client) override { client_ = client; }

  // On the program's thread: the page reports a status text.
  void reportStatus(const std::string& gbk) { events_.onStatusTextChange(gbk); }

  SimProgram& program() const { return program_; }
  WindowId host() const { return host_; }
  const std::vector<std::string>& navigations() const { return navigations_; }
  // Every other operation in order: back, forward, refresh, stop, home, search.
  const std::vector<std::string>& calls() const { return calls_; }
  ui::Rect client() const { return client_; }

 private:
  Simulation& sim_;
  SimProgram& program_;
  WindowId host_;
  ui::HtmlEvents& events_;
  std::vector<std::string> navigations_;
  std::vector<std::string> calls_;
  ui::Rect client_;
};

class SimHtmlHost final : public ui::HtmlHost {
 public:
  SimHtmlHost(Simulation& sim, SimProgram& program) : sim_(sim), program_(program) {}
  std::unique_ptr<ui::HtmlBrowser> createBrowser(WindowId host, ui::HtmlEvents& events) override {
    return std::make_unique<SimBrowser>(sim_, program_, host, events);
  }

 private:
  Simulation& sim_;
  SimProgram& program_;
};

}  // namespace pointseek::sim
