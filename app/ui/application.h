// The application object: start-up, the message loop and the commands no window takes.
#pragma once

#include "app/ui/window.h"

namespace pointseek::ui {

class Application : public MessageFilter {
 public:
  explicit Application(WindowSystem& ws) : ws_(ws) {}
  ~Application() override = default;

  virtual bool initInstance() = 0;
  // initInstance, then the message loop when it succeeded; returns the exit code.
  int run();

  // Commands that reach the application after its windows declined them.
  virtual bool onCommand(int id);
  // Every queued message passes here: from its window up through parents and owners.
  bool preTranslate(const Message& m) override;

  // The main window is gone: the owner of its object deletes it here.
  virtual void onMainWindowDestroyed() { mainWindow_ = nullptr; }

  Window* mainWindow() const { return mainWindow_; }
  void setMainWindow(Window* w) { mainWindow_ = w; }
  WindowSystem& windowSystem() const { return ws_; }

 private:
  WindowSystem& ws_;
  Window* mainWindow_ = nullptr;
};

}  // namespace pointseek::ui
