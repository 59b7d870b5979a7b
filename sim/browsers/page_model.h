// What a fake browser's page holds: one line of text, repeated on every row, laid out one
// character every 10 pixels from the page's left edge; links over ranges of columns; and
// the selected characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pointseek::sim {

class PageModel {
 public:
  static constexpr int32_t CharacterWidth = 10;

  explicit PageModel(int32_t left) : left_(left) {}

  void setText(std::string_view utf8);  // the selection goes with the old text
  const std::string& text() const { return text_; }
  // Screen columns from <= x < to lead to `address`; a later link lies over an earlier one.
  void addLink(int32_t from, int32_t to, std::string gbkAddress);
  std::optional<std::string> linkAt(int32_t x) const;

  // From the character under x1 to the one under x2, both included, in either order; only
  // characters of the text count, so a range beyond its end selects nothing.
  void selectBetween(int32_t x1, int32_t x2);
  // The longest run of characters other than spaces that holds the one under x; nothing on
  // a space or beyond the text.
  void selectWordAt(int32_t x);
  void selectAll();
  void clearSelection() { selFrom_ = selTo_ = 0; }
  std::string selectedText() const;  // GBK; empty when nothing is selected

 private:
  struct Link {
    int32_t from = 0, to = 0;
    std::string address;
  };
  int64_t indexAt(int32_t x) const;  // may lie outside the text
  void select(int64_t from, int64_t to);  // [from, to), cut to the text

  int32_t left_;
  std::string text_;
  std::vector<std::string> chars_;
  std::vector<Link> links_;
  size_t selFrom_ = 0, selTo_ = 0;  // [from, to)
};

}  // namespace pointseek::sim
