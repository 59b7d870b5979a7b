// The simulator's adapter of the accessibility port: the accessible objects the desktop's
// programs answer for (sim/desktop/accessible_objects.h), read as another process reads
// them, and their focus events, watched out of context: each event reaches the handler on
// the program's thread, before its next message, through `deliver`.
#pragma once

#include <functional>

#include "app/ui/accessibility.h"
#include "sim/desktop/desktop.h"

namespace pointseek::sim {

class SimAccessibility final : public ui::Accessibility {
 public:
  // OBJID_CLIENT, the object id of a window's client area.
  static constexpr long ClientObject = -4;
  using Deliver = std::function<void(std::function<void()>)>;

  SimAccessibility(SimDesktop& desk, Deliver deliver) : desk_(desk), deliver_(std::move(deliver)) {}
  ~SimAccessibility() override {
    stopWatchingFocus();
    stopWatchingForeground();
  }
  SimAccessibility(const SimAccessibility&) = delete;
  SimAccessibility& operator=(const SimAccessibility&) = delete;

  ui::AccessibleRef clientOf(WindowId w) override;
  int64_t nowMs() override { return desk_.now(); }
  bool watchFocus(FocusHandler handler) override;
  void stopWatchingFocus() override;
  ui::AccessibleRef objectOf(const ui::FocusEvent& e) override;
  bool watchForeground(ForegroundHandler handler) override;
  void stopWatchingForeground() override;

  int calls() const { return calls_; }  // objects' answers given so far, for tests

 private:
  class Object;
  SimDesktop& desk_;
  Deliver deliver_;
  FocusHandler handler_;
  int listener_ = 0;
  ForegroundHandler foregroundHandler_;
  int foregroundListener_ = 0;
  int calls_ = 0;
};

}  // namespace pointseek::sim
