/*
 * Turns screen columns into indexes of characters in one line of text and keeps the selection as a
 * half-open range of them. A selection made from columns may reach outside the text, so it passes
 * through one function that cuts it to the text before it is stored. Replacing the text drops the
 * range, whose indexes belonged to the old characters.
 */
#include "sim/browsers/page_model.h"

#include <algorithm>

#include "sim/browsers/characters.h"

namespace pointseek::sim {

void PageModel::setText(std::string_view utf8) {
  text_ = std::string(utf8);
  chars_ = splitCharacters(utf8);
  clearSelection();
}

void PageModel::addLink(int32_t from, int32_t to, std::string gbkAddress) {
  links_.push_back(Link{from, to, std::move(gbkAddress)});
}

std::optional<std::string> PageModel::linkAt(int32_t x) const {
  for (auto it = links_.rbegin(); it != links_.rend(); ++it)
    if (x >= it->from && x < it->to) return it->address;
  return std::nullopt;
}

int64_t PageModel::indexAt(int32_t x) const {
  // Left of the page, where a captured release may land, this gives 0 or less: either way
  // the selection reaches the first character.
  return (static_cast<int64_t>(x) - left_) / CharacterWidth;
}

void PageModel::select(int64_t from, int64_t to) {
  const auto n = static_cast<int64_t>(chars_.size());
  from = std::clamp<int64_t>(from, 0, n);
  to = std::clamp<int64_t>(to, 0, n);
  // Past the end both bounds meet: 7 to 9 in a text of 5 becomes 5 to 5, stored as 0, 0.
  if (from >= to) from = to = 0;
  selFrom_ = static_cast<size_t>(from);
  selTo_ = static_cast<size_t>(to);
}

void PageModel::selectBetween(int32_t x1, int32_t x2) {
  const int64_t a = indexAt(x1);
  const int64_t b = indexAt(x2);
  // The + 1 takes in the last character: indexes 4 and 2 select [2, 5).
  select(std::min(a, b), std::max(a, b) + 1);
}

void PageModel::selectWordAt(int32_t x) {
  const int64_t i = indexAt(x);
  const auto space = [this](int64_t k) { return chars_[static_cast<size_t>(k)] == " "; };
  // The range test must come first, as space(i) indexes chars_ unchecked.
  if (i < 0 || i >= static_cast<int64_t>(chars_.size()) || space(i)) {
    clearSelection();
    return;
  }
  int64_t from = i;
  int64_t to = i + 1;
  while (from > 0 && !space(from - 1)) --from;
  while (to < static_cast<int64_t>(chars_.size()) && !space(to)) ++to;
  select(from, to);
}

void PageModel::selectAll() { select(0, static_cast<int64_t>(chars_.size())); }

std::string PageModel::selectedText() const { return joinCharacters(chars_, selFrom_, selTo_); }

}  // namespace pointseek::sim
