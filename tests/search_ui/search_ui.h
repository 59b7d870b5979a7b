// PointSeek on the simulated desktop with its search bar and tip within reach: the program
// runs with every invalidation logged, and the helpers do to the bar what the frame's event
// handling will do (set its members, place and show it) and what the user does to it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/search/search_button_tip.h"
#include "app/search/search_nav_bar.h"
#include "app/shell/web_pane_app.h"
#include "sim/host/display_list.h"
#include "tests/search_ui/invalidation_log.h"
#include "tests/shell/tray_program.h"

namespace pointseek::sim::testing {

class SearchUi : public TrayProgram {
 protected:
  // Starts the program after the scenario lines `before` (screen, windows, cwd, registry).
  void startProgram(std::string_view before = "") {
    play(before);
    auto log = invalidations_;
    sim.start([log](ui::Platform& p) {
      InvalidationLog windows(p.windows, log);
      ui::Platform logged{windows,   p.html,  p.registry, p.clipboard, p.cursors,  p.hooks, p.instance,
                          p.process, p.desktop, p.input,  p.shell,     p.codePage, p.files, p.processes, p.accessibility};
      return RunPointSeek(logged);
    });
  }
  // Starts the program and lets start-up run to its end: the provider applied and, 6 s
  // later, the freeze of the pointer over and the bar hidden again.
  void startAndSettle(std::string_view before = "") {
    startProgram(before);
    play("wait 500\nwait 6000\n");
    clearTrace();
    invalidations_->clear();
  }

  // Runs `fn` on the program's thread, as the program's own handlers run, then lets every
  // program run until idle.
  void onProgram(std::function<void()> fn) {
    sim.program()->windows().addTask(std::move(fn));
    sim.settle();
  }

  CSearchNavBar& bar() { return *dynamic_cast<CSearchNavBar*>(sim.program()->object("bar")); }
  CSearchButtonTip& tip() { return *dynamic_cast<CSearchButtonTip*>(sim.program()->object("tip")); }
  WindowId barWindow() { return sim.desktop().window("bar"); }
  WindowId tipWindow() { return sim.desktop().window("tip"); }
  WindowId searchBox() { return sim.desktop().window("searchbox"); }
  std::string boxText() { return sim.program()->windows().controlText(searchBox()); }

  // Search buttons with these labels (ASCII), as a button data file would give them: entry
  // 0 is the start page, button k searches with "http://sK.test/?q=GBK".
  void setButtons(const std::vector<std::string>& labels) {
    onProgram([this, labels] {
      CSearchNavBar& b = bar();
      b.m_arrButtonNames = {"start"};
      b.m_arrSearchUrls = {"http://start.test/"};
      for (size_t k = 1; k <= labels.size(); ++k) {
        b.m_arrButtonNames.push_back(labels[k - 1]);
        b.m_arrSearchUrls.push_back("http://s" + std::to_string(k) + ".test/?q=GBK");
      }
    });
  }
  static std::string searchFor(int button, const std::string& text) {
    return "http://s" + std::to_string(button) + ".test/?q=" + text;
  }

  // The bar opened across the top of the screen in `mode`, collapsed, its default button
  // current, as the frame's handlers open it.
  void openBar(int32_t mode) {
    onProgram([this, mode] {
      CSearchNavBar& b = bar();
      b.m_nMode = mode;
      b.m_nCurButton = b.m_nDefaultButton;
      b.m_bExpanded = 0;
      b.setWindowPos(ui::ZOrder::Topmost, {0, 0, b.m_cxScreen, CSearchNavBar::CollapsedHeight},
                     ui::swp::NoActivate);
      b.showWindow(ui::Show::ShowNoActivate);
    });
    clearTrace();
    invalidations_->clear();
  }
  // The bar in front with the keyboard focus in its box, so that keys reach it.
  void focusBar() {
    onProgram([this] {
      bar().setForeground();
      bar().FocusSearchBox();
    });
    clearTrace();
  }

  // The pointer moves to (x, y) over the bar, which receives the move message (the
  // simulator delivers no moves by itself).
  void moveOverBar(int32_t x, int32_t y) {
    sim.desktop().move(x, y);
    const WindowId w = barWindow();
    const auto point = static_cast<std::intptr_t>((static_cast<uint32_t>(y) << 16) | static_cast<uint16_t>(x));
    sim.desktop().queueOf(w)->posted(w, ui::wm::MouseMove, 0, point);
    sim.settle();
  }
  void clickAt(int32_t x, int32_t y, const char* button = "left") {
    play("move " + std::to_string(x) + " " + std::to_string(y) + "\npress " + button + "\nrelease " + button +
         "\n");
  }

  // The bar's or the tip's last painting, one line per operation.
  std::vector<std::string> painted(WindowId w) { return describe(sim.program()->windows().displayList(w)); }
  // The message loop paints what is invalid once it has nothing else to do.
  void repaint(WindowId w) {
    onProgram([this, w] { sim.program()->windows().invalidate(w, nullptr, true); });
  }

  const std::vector<Invalidation>& invalidations() const { return *invalidations_; }
  std::vector<Invalidation> invalidationsOf(WindowId w) const {
    std::vector<Invalidation> out;
    for (const Invalidation& i : *invalidations_)
      if (i.window == w) out.push_back(i);
    return out;
  }
  // The trace lines that name a window: "timer fire bar 7000", "place bar ..." for "bar".
  std::vector<std::string> linesNaming(std::string_view label) {
    std::vector<std::string> out;
    const std::string word = " " + std::string(label);
    for (const std::string& l : trace()) {
      const size_t at = l.find(word);
      const size_t end = at + word.size();
      if (at != std::string::npos && (end == l.size() || l[end] == ' ')) out.push_back(l);
    }
    return out;
  }
  std::vector<std::string> placements(std::string_view label) { return lines("place " + std::string(label) + " "); }

  std::shared_ptr<std::vector<Invalidation>> invalidations_ = std::make_shared<std::vector<Invalidation>>();
};

}  // namespace pointseek::sim::testing
