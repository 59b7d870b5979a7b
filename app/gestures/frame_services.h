// What the frame lends the gestures: its one-shot timers (each firing comes back to the
// gesture that owns the id, through the frame's timer table), the commands to the hook
// library, and itself as the search navigation browser.
#pragma once

#include <cstdint>

#include "app/ui/geometry.h"

namespace pointseek {

class TimerService {
 public:
  virtual ~TimerService() = default;
  // Starting a pending timer again restarts it.
  virtual void startTimer(int id, int ms) = 0;
  virtual void stopTimer(int id) = 0;
};

class HookCommands {
 public:
  virtual ~HookCommands() = default;
  virtual int sendHook(int type, int a = 0, int b = 0) = 0;
};

// The frame, which becomes the search navigation browser when it is laid under the bar.
class NavigationPane {
 public:
  virtual ~NavigationPane() = default;
  virtual void placeTopmost(ui::Rect r, uint32_t swpFlags) = 0;
  virtual void hide() = 0;
  virtual void bringForward() = 0;
};

}  // namespace pointseek
