// The Win32 adapter of the accessibility port: other programs' objects through MSAA
// (AccessibleObjectFromWindow, AccessibleChildren, the IAccessible properties), and their
// focus events through an out-of-context WinEvent hook. Made and used on the GUI thread,
// which it joins to a single-threaded COM apartment if it has none: the objects are proxies
// of that apartment, and the hook's events come to that thread as it takes its messages.
#pragma once

#include "app/ui/accessibility.h"

namespace pointseek::win32 {

class Win32Accessibility final : public ui::Accessibility {
 public:
  Win32Accessibility();
  ~Win32Accessibility() override;
  Win32Accessibility(const Win32Accessibility&) = delete;
  Win32Accessibility& operator=(const Win32Accessibility&) = delete;

  ui::AccessibleRef clientOf(ui::WindowId w) override;
  int64_t nowMs() override;
  // One watcher per process: the hook's procedure finds it through a process-wide pointer.
  bool watchFocus(FocusHandler handler) override;
  void stopWatchingFocus() override;
  ui::AccessibleRef objectOf(const ui::FocusEvent& e) override;
  bool watchForeground(ForegroundHandler handler) override;
  void stopWatchingForeground() override;

  void focused(const ui::FocusEvent& e);  // from the hook's procedure
  void foregroundChanged(ui::WindowId w);  // from the foreground hook's procedure

 private:
  bool comJoined_ = false;
  void* hook_ = nullptr;  // HWINEVENTHOOK
  FocusHandler handler_;
  void* foregroundHook_ = nullptr;  // HWINEVENTHOOK
  ForegroundHandler foregroundHandler_;
};

}  // namespace pointseek::win32
