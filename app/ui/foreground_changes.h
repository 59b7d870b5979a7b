// The changes of the foreground window from two sources: the system's foreground event,
// and, for a system that does not send that event to other programs (Wine 8 sends it to
// none), the focus events, which every activation brings, each followed by a look at the
// window in front. Each window is told once per time it comes in front, whichever source
// tells first.
#pragma once

#include <functional>
#include <utility>

#include "app/ui/geometry.h"

namespace pointseek::ui {

class ForegroundChanges {
 public:
  explicit ForegroundChanges(std::function<void(WindowId)> tell) : tell_(std::move(tell)) {}

  // The system's event names the new foreground window: told even when it is the last one
  // told, as the system means a new activation.
  void foregroundEvent(WindowId w) {
    last_ = w;
    tell_(w);
  }
  // After a focus event, the window in front then (none: 0): told when it is another one.
  void focusEvent(WindowId inFront) {
    if (inFront == 0 || inFront == last_) return;
    last_ = inFront;
    tell_(inFront);
  }

 private:
  std::function<void(WindowId)> tell_;
  WindowId last_ = 0;
};

}  // namespace pointseek::ui
