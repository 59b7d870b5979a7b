// A browser's address box as an edit control keeps it: the (Unicode, UTF-8) text, the caret
// and the other end of the selection.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace pointseek::sim {

class AddressBox {
 public:
  void setText(std::string_view utf8);  // the caret at the end, nothing selected
  std::string text() const;
  void selectAll();
  std::string selectedText() const;
  // Typing or pasting: the text takes the place of the selection, the caret after it.
  void replaceSelection(std::string_view utf8);
  // The caret keys; each drops the selection.
  void caretLeft();
  void caretRight();
  void caretHome() { anchor_ = caret_ = 0; }
  void caretEnd() { anchor_ = caret_ = chars_.size(); }

 private:
  size_t selFrom() const { return std::min(anchor_, caret_); }
  size_t selTo() const { return std::max(anchor_, caret_); }

  std::vector<std::string> chars_;
  size_t anchor_ = 0;
  size_t caret_ = 0;
};

}  // namespace pointseek::sim
