// The simulator's adapters of the ports a program reaches the rest of the desktop through:
// the hook library, the instance flag, facts about its process, other programs' windows and
// synthesised input.
#pragma once

#include <string>

#include "app/ui/ports.h"
#include "sim/desktop/desktop.h"

namespace pointseek::sim {

class Simulation;

// InstallHook of the hook library, on the desktop's shared record, from the program's
// process; every call is traced as `hook T A B`.
class SimHookLibrary final : public ui::HookLibrary {
 public:
  SimHookLibrary(SimDesktop& desk, int process) : desk_(desk), process_(process) {}
  int installHook(WindowId window, int type, int a, int b) override;

 private:
  SimDesktop& desk_;
  int process_;
};

// The flag in the program's shared data section: one word for every copy on the desktop.
class SimInstanceFlag final : public ui::InstanceFlag {
 public:
  explicit SimInstanceFlag(Simulation& sim) : sim_(sim) {}
  bool testAndSet() override;

 private:
  Simulation& sim_;
};

// Other programs' windows. A window without a rectangle reports an empty one at (0, 0).
class SimOtherWindows final : public ui::Desktop {
 public:
  explicit SimOtherWindows(SimDesktop& desk) : desk_(desk) {}
  WindowId findWindow(const char* className, const char* title) override {
    return desk_.findWindow(className, title);
  }
  std::optional<ui::Rect> windowRect(WindowId w) override;
  WindowId foreground() override { return desk_.foreground(); }
  bool setForeground(WindowId w) override;  // traced as `foreground WINDOW`
  std::string className(WindowId w) override { return desk_.className(w); }
  ui::Size screenSize() override { return {desk_.screenWidth(), desk_.screenHeight()}; }
  std::string title(WindowId w, int capacity) override;
  // A window's text is its title: an edit control keeps its contents there.
  std::string text(WindowId w, int capacity) override { return title(w, capacity); }
  WindowId parent(WindowId w) override { return desk_.parent(w); }
  WindowId findChild(WindowId parent, WindowId after, const char* className) override {
    return desk_.findChild(parent, after, className);
  }

 private:
  SimDesktop& desk_;
};

// Synthesised input goes through the desktop's input pipeline like the hook library's own,
// traced the same way (`inject`, `cursor`, `sleep`).
class SimInput final : public ui::Input {
 public:
  explicit SimInput(SimDesktop& desk) : desk_(desk) {}
  void key(uint8_t vk, bool up) override { desk_.host().key(vk, up); }
  void mouseButton(uint32_t flags) override { desk_.host().mouseButton(flags); }
  void setCursorPos(Point p) override { desk_.host().setCursor(p); }
  Point cursorPos() override { return desk_.pointer(); }
  bool keyDownNow(int vk) override { return vk >= 0 && vk < 256 && desk_.keyDown(static_cast<uint32_t>(vk)); }
  std::optional<uint32_t> lastInputTime() override { return desk_.lastInputTime(); }

 protected:
  void pause(int ms) override { desk_.host().sleep(ms); }

 private:
  SimDesktop& desk_;
};

}  // namespace pointseek::sim
