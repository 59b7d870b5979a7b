// Other programs' user interface as they describe it to assistive technology: the
// accessible objects a window answers for, and the events that tell where the keyboard
// focus went. Browsers that draw their address box themselves are read this way. The Win32
// adapter is in app/win32, the simulator's in sim/host.
#pragma once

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
inline constexpr int RoleWindow = 9;
inline constexpr int RoleClient = 10;
inline constexpr int RoleDocument = 15;
inline constexpr int RolePane = 16;
inline constexpr int RoleGrouping = 20;
inline constexpr int RoleToolbar = 22;
inline constexpr int RoleStaticText = 41;
inline constexpr int RoleText = 42;  // editable text
inline constexpr int RolePushButton = 43;
inline constexpr int RoleComboBox = 46;
inline constexpr int RolePageTabList = 60;
inline constexpr int RolePageTab = 37;

inline constexpr uint32_t StateUnavailable = 0x1;
inline constexpr uint32_t StateFocused = 0x4;
inline constexpr uint32_t StateReadOnly = 0x40;
inline constexpr uint32_t StateInvisible = 0x8000;
inline constexpr uint32_t StateFocusable = 0x100000;
inline constexpr uint32_t StateProtected = 0x20000000;  // a password field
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
};

}  // namespace pointseek::ui
