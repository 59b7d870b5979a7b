// A browser on the simulated desktop with the hook library installed, and short ways to
// read what the library posted and what the browser received.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "hooklib/hook_core.h"
#include "hooklib/protocol.h"
#include "sim/desktop/desktop.h"

namespace pointseek::sim::testing {

class GestureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    browser = d.addWindow({"browser", "Chrome_WidgetWin_1", "", 0, Rect{0, 0, 1024, 738}});
    page = d.addWindow(
        {"page", "Chrome_RenderWidgetHostHWND", "", browser, Rect{0, 80, 1024, 738}});
    d.setForeground(browser);
    d.command(protocol::cmd::Hook);
    hookThreadsOf({browser});
  }

  // The message hook for the thread of each window, as the tray program installs it for
  // browsers' threads.
  void hookThreadsOf(std::initializer_list<WindowId> windows) {
    for (const WindowId w : windows) d.command(protocol::cmd::HookThread, static_cast<int>(d.threadOf(w)));
    d.clearTrace();
  }

  void options(std::initializer_list<std::pair<int, int>> opts) {
    for (const auto& [id, value] : opts) d.option(id, value);
    d.clearTrace();
  }

  // Trace lines that start with `prefix`, in order.
  std::vector<std::string> lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : d.trace())
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  std::vector<std::string> events() const { return lines("event "); }
  std::vector<std::string> deliveries() const { return lines("deliver "); }

  void at(int32_t x, int32_t y) { d.move(x, y); }
  void clickRight(int32_t x, int32_t y) {
    d.move(x, y);
    d.press(MouseButton::Right);
    d.release(MouseButton::Right);
  }
  void dragRight(Point from, Point to) {
    d.move(from.x, from.y);
    d.press(MouseButton::Right);
    d.move(to.x, to.y);
    d.release(MouseButton::Right);
  }

  SimDesktop d;
  WindowId browser = 0;
  WindowId page = 0;
};

}  // namespace pointseek::sim::testing
