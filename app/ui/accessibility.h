// Other programs' user interface as they describe it to assistive technology: the
// accessible objects a window answers for, and the events that tell where the keyboard
// focus went. Browsers that draw their address box themselves are read this way. The Win32
// adapter is in app/win32, the simulator's in sim/host.
#pragma once

#include "hooklib/system_numbers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/geometry.h"

namespace pointseek::ui {

// The roles and states the program tells objects apart by, with the platform's numbers.
namespace acc {
inline constexpr int RoleWindow = sys::accrole::Window;
inline constexpr int RoleClient = sys::accrole::Client;
inline constexpr int RoleDocument = sys::accrole::Document;
inline constexpr int RolePane = sys::accrole::Pane;
inline constexpr int RoleGrouping = sys::accrole::Grouping;
inline constexpr int RoleToolbar = sys::accrole::Toolbar;
inline constexpr int RoleStaticText = sys::accrole::StaticText;
inline constexpr int RoleText = sys::accrole::Text;
inline constexpr int RolePushButton = sys::accrole::PushButton;
inline constexpr int RoleComboBox = sys::accrole::ComboBox;
inline constexpr int RolePageTabList = sys::accrole::PageTabList;
inline constexpr int RolePageTab = sys::accrole::PageTab;

inline constexpr uint32_t StateUnavailable = sys::accstate::Unavailable;
inline constexpr uint32_t StateFocused = sys::accstate::Focused;
inline constexpr uint32_t StateReadOnly = sys::accstate::ReadOnly;
inline constexpr uint32_t StateInvisible = sys::accstate::Invisible;
inline constexpr uint32_t StateFocusable = sys::accstate::Focusable;
inline constexpr uint32_t StateProtected = sys::accstate::Protected;
}  // namespace acc

// One accessible object of another program. Every call may cross into that program; a
// call on an object that has gone fails (role 0, no value, no children).
class AccessibleObject {
 public:
  virtual ~AccessibleObject() = default;
  virtual int role() = 0;
  virtual uint32_t state() = 0;
  virtual std::optional<std::string> value() = 0;  // ANSI bytes; nullopt when it has none
  virtual std::vector<std::shared_ptr<AccessibleObject>> children() = 0;
  virtual std::shared_ptr<AccessibleObject> parent() = 0;  // null at the top
  // The same object of the same program (two references to it compare equal).
  virtual bool sameAs(const AccessibleObject& other) const = 0;
};
using AccessibleRef = std::shared_ptr<AccessibleObject>;

// A focus event as the system reports it: the window it names (a page window, or the
// main window for what it draws itself), its top-level window, and which of the window's
// objects has the focus.
struct FocusEvent {
  WindowId window = 0;
  WindowId topLevel = 0;
  long objectId = 0;
  long childId = 0;
};

class Accessibility {
 public:
  virtual ~Accessibility() = default;
  // The object for the window's client area (AccessibleObjectFromWindow, OBJID_CLIENT);
  // null when the window answers for none.
  virtual AccessibleRef clientOf(WindowId w) = 0;
  // A clock in milliseconds that the readings are bounded by.
  virtual int64_t nowMs() = 0;

  // Focus events of other programs, delivered on the program's own thread between its
  // messages. A second call replaces the handler; false when the system refuses.
  using FocusHandler = std::function<void(const FocusEvent&)>;
  virtual bool watchFocus(FocusHandler handler) = 0;
  virtual void stopWatchingFocus() = 0;
  // The object the event names (AccessibleObjectFromEvent); null when it has gone.
  virtual AccessibleRef objectOf(const FocusEvent& e) = 0;

  // Each change of the foreground window (EVENT_SYSTEM_FOREGROUND), ours included, with the
  // new foreground window; delivered like the focus events. A second call replaces the
  // handler; false when the system refuses.
  using ForegroundHandler = std::function<void(WindowId)>;
  virtual bool watchForeground(ForegroundHandler handler) = 0;
  virtual void stopWatchingForeground() = 0;
};

}  // namespace pointseek::ui
