/*
 * Edits the text as a list of whole characters, so positions count characters, not bytes. The
 * selection runs between anchor_ and caret_ in either order; when the two are equal nothing is
 * selected, and both must stay within 0 to chars_.size().
 */
#include "sim/browsers/address_box.h"

#include <algorithm>

#include "sim/browsers/characters.h"

namespace pointseek::sim {

void AddressBox::setText(std::string_view utf8) {
  chars_ = splitCharacters(utf8);
  caretEnd();
}

std::string AddressBox::text() const { return joinCharacters(chars_, 0, chars_.size()); }

void AddressBox::selectAll() {
  anchor_ = 0;
  caret_ = chars_.size();
}

std::string AddressBox::selectedText() const { return joinCharacters(chars_, selFrom(), selTo()); }

void AddressBox::replaceSelection(std::string_view utf8) {
  const std::vector<std::string> added = splitCharacters(utf8);
  // Taken once, before the erase, for the insert and the new caret: "abcd" with 1 to 3 selected
  // and "xyz" typed gives "axyzd", caret at 4.
  const size_t from = selFrom();
  chars_.erase(chars_.begin() + static_cast<std::ptrdiff_t>(from), chars_.begin() + static_cast<std::ptrdiff_t>(selTo()));
  chars_.insert(chars_.begin() + static_cast<std::ptrdiff_t>(from), added.begin(), added.end());
  anchor_ = caret_ = from + added.size();
}

void AddressBox::caretLeft() {
  // With a selection, the caret goes to its start, as an edit control does.
  const size_t to = anchor_ != caret_ ? selFrom() : (caret_ > 0 ? caret_ - 1 : 0);
  anchor_ = caret_ = to;
}

void AddressBox::caretRight() {
  const size_t to = anchor_ != caret_ ? selTo() : std::min(caret_ + 1, chars_.size());
  anchor_ = caret_ = to;
}

}  // namespace pointseek::sim
