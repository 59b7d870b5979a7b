/*
 * Forwards hook, instance-flag and window requests to the simulation and its desktop, checking
 * first that a window exists before reading its rectangle or bringing it to the front.
 */
#include "sim/host/program_ports.h"

#include "sim/host/simulation.h"

namespace pointseek::sim {

int SimHookLibrary::installHook(WindowId window, int type, int a, int b) {
  desk_.record("hook " + std::to_string(type) + " " + std::to_string(a) + " " + std::to_string(b));
  return desk_.callInstallHook(process_, window, type, a, b);
}

bool SimInstanceFlag::testAndSet() { return sim_.instanceTestAndSet(); }

std::optional<ui::Rect> SimOtherWindows::windowRect(WindowId w) {
  if (!desk_.isWindow(w)) return std::nullopt;
  const Rect r = desk_.rect(w).value_or(Rect{});
  return ui::Rect{r.left, r.top, r.right, r.bottom};
}

std::string SimOtherWindows::title(WindowId w, int capacity) {
  if (capacity <= 0) return {};
  // `capacity` counts the terminating zero, so 5 turns "Notepad" into "Note"; the check above
  // keeps zero or less from becoming a huge size in the cast.
  std::string t = desk_.title(w);
  if (t.size() > static_cast<size_t>(capacity - 1)) t.resize(static_cast<size_t>(capacity - 1));
  return t;
}

bool SimOtherWindows::setForeground(WindowId w) {
  if (!desk_.isWindow(w)) return false;
  desk_.record("foreground " + desk_.argText(w));
  desk_.setForeground(w);
  return true;
}

}  // namespace pointseek::sim
