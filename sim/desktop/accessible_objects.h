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

#include "hooklib/system_numbers.h"
#include "hooklib/types.h"

namespace pointseek::sim {

// The system's numbers for the roles and states the desktop's programs use.
namespace accrole = sys::accrole;
namespace accstate = sys::accstate;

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
