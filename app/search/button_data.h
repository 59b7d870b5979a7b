// The button data files: a provider's start page and its search engines, one entry each.
//
// A header line holding a "-", then entry lines "label spaces URL;" with separator lines
// between them, and a line beginning with "/" directly after the last entry line:
//
//   ---- header ----
//   home  https://example.cn/;
//   ----
//   web   https://example.cn/s?q=UTF8;
//   /
//
// Entry 0 is the start page, entries 1 and up are the search buttons.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pointseek::search {

// The most of a file that is read; a longer file is cut here.
inline constexpr std::size_t ButtonDataCapacity = 650'000;

struct ButtonEntry {
  std::string label;
  std::string url;
  friend bool operator==(const ButtonEntry&, const ButtonEntry&) = default;
};

// Walks the bytes once from the front and never past their end. An entry whose ";" lies
// beyond the data is dropped; one whose ";" was read is kept even when the data ends
// before its line feed. Data without any "-" holds no entries.
std::vector<ButtonEntry> parseButtonData(std::string_view data);

}  // namespace pointseek::search
