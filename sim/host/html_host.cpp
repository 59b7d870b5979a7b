/*
 * A browser joins the simulation's list when built and leaves it when destroyed, so the simulation
 * must outlive it; navigate both stores the address and traces it.
 */
#include "sim/host/html_host.h"

#include "sim/desktop/trace_text.h"
#include "sim/host/simulation.h"

namespace pointseek::sim {

SimBrowser::SimBrowser(Simulation& sim, SimProgram& program, WindowId host, ui::HtmlEvents& events)
    : sim_(sim), program_(program), host_(host), events_(events) {
  sim_.addBrowser(*this);
}

SimBrowser::~SimBrowser() { sim_.removeBrowser(*this); }

void SimBrowser::navigate(const std::string& gbkAddress) {
  navigations_.push_back(gbkAddress);
  sim_.desktop().record("navigate " + quoteGbk(gbkAddress));
}

}  // namespace pointseek::sim
