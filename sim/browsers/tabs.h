// A browser's tabs, one of them shown, and the ones closed, newest last.
#pragma once

#include <string>
#include <vector>

#include "sim/browsers/history.h"

namespace pointseek::sim {

class Tabs {
 public:
  explicit Tabs(std::string first) { open_.emplace_back(std::move(first)); }

  History& current() { return open_[current_]; }
  const History& current() const { return open_[current_]; }
  // The tab to the right is shown next, else the one to the left; closing the last tab
  // leaves a new one at `freshAddress`, so the browser keeps its windows.
  void close(const std::string& freshAddress);
  // The newest closed tab opens again, with its history, right of the shown one and
  // shown; false with none closed.
  bool reopen();
  size_t count() const { return open_.size(); }
  size_t closedCount() const { return closed_.size(); }

 private:
  std::vector<History> open_;
  size_t current_ = 0;
  std::vector<History> closed_;
};

}  // namespace pointseek::sim
