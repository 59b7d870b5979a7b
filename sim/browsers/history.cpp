/*
 * Moves a position through a list of addresses that holds at least one.
 */
#include "sim/browsers/history.h"

namespace pointseek::sim {

void History::visit(std::string address) {
  // From position 0 of three entries, this keeps one before the new address joins.
  entries_.resize(position_ + 1);
  entries_.push_back(std::move(address));
  position_ = entries_.size() - 1;
}

bool History::back() {
  if (position_ == 0) return false;
  --position_;
  return true;
}

bool History::forward() {
  if (position_ + 1 >= entries_.size()) return false;
  ++position_;
  return true;
}

}  // namespace pointseek::sim
