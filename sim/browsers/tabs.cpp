/*
 * Moves histories between the open tabs and a stack of closed ones, keeping at least one tab open.
 */
#include "sim/browsers/tabs.h"

#include <iterator>

namespace pointseek::sim {

void Tabs::close(const std::string& freshAddress) {
  closed_.push_back(std::move(open_[current_]));
  open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(current_));
  if (open_.empty()) open_.emplace_back(freshAddress);
  // Erasing slides the right-hand tab into this index; only closing the rightmost steps left.
  if (current_ >= open_.size()) current_ = open_.size() - 1;
}

bool Tabs::reopen() {
  if (closed_.empty()) return false;
  ++current_;
  open_.insert(open_.begin() + static_cast<std::ptrdiff_t>(current_), std::move(closed_.back()));
  closed_.pop_back();
  return true;
}

}  // namespace pointseek::sim
