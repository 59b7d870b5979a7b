/*
 * Keeps the tree that answers for a window and passes focus moves to listeners in id order; trees
 * are borrowed, so detach one with null before it is destroyed.
 */
#include "sim/desktop/accessible_objects.h"

namespace pointseek::sim {

void AccessibleObjects::attach(WindowId w, const AccessibleTree* tree) {
  if (tree == nullptr) trees_.erase(w);
  else trees_[w] = tree;
}

const AccessibleTree* AccessibleObjects::treeOf(WindowId w) const {
  const auto it = trees_.find(w);
  return it == trees_.end() ? nullptr : it->second;
}

int AccessibleObjects::listen(FocusListener listener) {
  listeners_[nextListener_] = std::move(listener);
  return nextListener_++;
}

void AccessibleObjects::unlisten(int id) { listeners_.erase(id); }

void AccessibleObjects::focusMoved(WindowId w, int node) {
  // A listener may stop listening meanwhile: go over a copy.
  const auto listeners = listeners_;
  // One removed during this round is still called, from the copy.
  for (const auto& [id, l] : listeners) l(w, node);
}

}  // namespace pointseek::sim
