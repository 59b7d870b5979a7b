/*
 * Serves accessible objects as light handles, a window plus a node index, and passes focus and
 * foreground changes to the program as tasks. Handles come from clientOf, from objectOf for a
 * focus event, or from another handle's parent and children. Each watch registers with the desktop
 * once, and its task reads the current handler only when it runs.
 */
#include "sim/host/sim_accessibility.h"

namespace pointseek::sim {

// One node of a window's tree, looked up afresh at every call: when the window has gone
// or no longer answers, the object fails as a disconnected one does.
class SimAccessibility::Object final : public ui::AccessibleObject {
 public:
  Object(SimAccessibility& owner, WindowId window, int node) : owner_(owner), window_(window), node_(node) {}

  int role() override {
    const auto n = get();
    return n ? n->role : 0;
  }
  uint32_t state() override {
    const auto n = get();
    return n ? n->state : 0;
  }
  std::optional<std::string> value() override {
    const auto n = get();
    return n ? n->value : std::nullopt;
  }
  std::vector<ui::AccessibleRef> children() override {
    std::vector<ui::AccessibleRef> out;
    const auto all = nodes();
    if (node_ >= static_cast<int>(all.size())) return out;
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].parent == node_) out.push_back(std::make_shared<Object>(owner_, window_, static_cast<int>(i)));
    return out;
  }
  ui::AccessibleRef parent() override {
    const auto n = get();
    if (!n || n->parent < 0) return nullptr;
    return std::make_shared<Object>(owner_, window_, n->parent);
  }
  bool sameAs(const ui::AccessibleObject& other) const override {
    const auto* o = dynamic_cast<const Object*>(&other);
    return o != nullptr && o->window_ == window_ && o->node_ == node_;
  }

 private:
  // Returns a copy of the tree's nodes, empty when the window or its tree is gone. Every lookup
  // adds one to `calls_`, even a failed one; children() counts once however many nodes it returns.
  std::vector<AccessibleNode> nodes() {
    ++owner_.calls_;
    const AccessibleTree* tree = owner_.desk_.isWindow(window_) ? owner_.desk_.accessibleObjects().treeOf(window_) : nullptr;
    return tree ? tree->nodes() : std::vector<AccessibleNode>{};
  }
  std::optional<AccessibleNode> get() {
    const auto all = nodes();
    // The tree may have shrunk since this handle was made, so the index is checked against the
    // current size.
    if (node_ < 0 || node_ >= static_cast<int>(all.size())) return std::nullopt;
    return all[static_cast<size_t>(node_)];
  }

  SimAccessibility& owner_;
  WindowId window_;
  int node_;
};

ui::AccessibleRef SimAccessibility::clientOf(WindowId w) {
  if (!desk_.isWindow(w) || desk_.accessibleObjects().treeOf(w) == nullptr) return nullptr;
  return std::make_shared<Object>(*this, w, 0);
}

bool SimAccessibility::watchFocus(FocusHandler handler) {
  handler_ = std::move(handler);
  // A listener id of 0 means not registered. Watching again only swaps the handler, so one focus
  // change is never delivered twice.
  if (listener_ != 0) return true;
  listener_ = desk_.accessibleObjects().listen([this](WindowId w, int node) {
    WindowId top = w;
    while (desk_.parent(top) != 0) top = desk_.parent(top);
    // Child ids start at 1: node 0 travels as 1 and node 3 as 4, and objectOf subtracts the one
    // again.
    const ui::FocusEvent e{w, top, ClientObject, node + 1};
    // Out of context: the event waits in the program's queue until it next takes messages.
    deliver_([this, e] {
      // An event still queued when watching stops finds no handler here and is dropped.
      if (handler_) handler_(e);
    });
  });
  return true;
}

void SimAccessibility::stopWatchingFocus() {
  if (listener_ != 0) desk_.accessibleObjects().unlisten(listener_);
  listener_ = 0;
  handler_ = nullptr;
}

bool SimAccessibility::watchForeground(ForegroundHandler handler) {
  foregroundHandler_ = std::move(handler);
  if (foregroundListener_ != 0) return true;
  foregroundListener_ = desk_.listenForeground([this](WindowId w) {
    deliver_([this, w] {
      if (foregroundHandler_) foregroundHandler_(w);
    });
  });
  return true;
}

void SimAccessibility::stopWatchingForeground() {
  if (foregroundListener_ != 0) desk_.unlistenForeground(foregroundListener_);
  foregroundListener_ = 0;
  foregroundHandler_ = nullptr;
}

ui::AccessibleRef SimAccessibility::objectOf(const ui::FocusEvent& e) {
  // The node index itself is not checked here; a handle past the end of the tree answers with
  // zeros and nulls.
  if (e.objectId != ClientObject || e.childId < 1 || clientOf(e.window) == nullptr) return nullptr;
  return std::make_shared<Object>(*this, e.window, static_cast<int>(e.childId - 1));
}

}  // namespace pointseek::sim
