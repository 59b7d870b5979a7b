// A tab's history: the addresses it has shown and where it is among them.
#pragma once

#include <string>
#include <vector>

namespace pointseek::sim {

class History {
 public:
  explicit History(std::string first) : entries_{std::move(first)} {}

  const std::string& current() const { return entries_[position_]; }
  // A new address after the current one; what lay after it is gone.
  void visit(std::string address);
  bool back();     // false, and nothing changes, with no page behind
  bool forward();  // false with no page ahead
  const std::vector<std::string>& entries() const { return entries_; }
  size_t position() const { return position_; }

 private:
  std::vector<std::string> entries_;
  size_t position_ = 0;
};

}  // namespace pointseek::sim
