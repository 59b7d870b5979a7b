// What programs tell assistive technology about their windows: for a window, the tree of
// accessible objects its client area answers WM_GETOBJECT with, and the focus events
// (EVENT_OBJECT_FOCUS) programs raise when the keyboard focus moves among their objects.
// Listeners are told at once; one that watches out of context (a program's adapter) queues
// the event to its own thread, as the system does.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hooklib/types.h"

namespace pointseek::sim {

// The system's numbers for the roles and states the desktop's programs use.
namespace accrole {
inline constexpr int Client = 10;
inline constexpr int Document = 15;
inline constexpr int Pane = 16;
inline constexpr int Grouping = 20;
inline constexpr int Toolbar = 22;
inline constexpr int PageTab = 37;
inline constexpr int StaticText = 41;
inline constexpr int Text = 42;
inline constexpr int PushButton = 43;
inline constexpr int PageTabList = 60;
}  // namespace accrole
namespace accstate {
inline constexpr uint32_t Focused = 0x4;
inline constexpr uint32_t Focusable = 0x100000;
}  // namespace accstate

struct AccessibleNode {
  int role = 0;
  uint32_t state = 0;
  std::optional<std::string> value;  // ANSI bytes
  int parent = -1;                   // index in the tree; -1 for the client object, node 0
};

// A program's objects for one window; it keeps them up to date as its view changes.
class AccessibleTree {
 public:
  virtual ~AccessibleTree() = default;
  virtual std::vector<AccessibleNode> nodes() const = 0;  // parents before their children
};

class AccessibleObjects {
 public:
  // The window answers for its client area with `tree` (null: answers for none again).
  void attach(WindowId w, const AccessibleTree* tree);
  const AccessibleTree* treeOf(WindowId w) const;

  // A listener gets the window and the node that took the focus.
  using FocusListener = std::function<void(WindowId window, int node)>;
  int listen(FocusListener listener);  // an id for `unlisten`
  void unlisten(int id);
  // A program moved the focus to a node of its window (NotifyWinEvent).
  void focusMoved(WindowId w, int node);

 private:
  std::map<WindowId, const AccessibleTree*> trees_;
  std::map<int, FocusListener> listeners_;
  int nextListener_ = 1;
};

}  // namespace pointseek::sim
