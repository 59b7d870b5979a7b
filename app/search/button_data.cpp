#include "app/search/button_data.h"

namespace pointseek::search {

std::vector<ButtonEntry> parseButtonData(std::string_view data) {
  constexpr auto npos = std::string_view::npos;
  std::vector<ButtonEntry> entries;
  const std::size_t end = data.size();

  // The header: its first "-" followed by "/" means an empty list. The byte after the "-"
  // is passed over unseen, so a bare line feed there hides the first entry line.
  const std::size_t dash = data.find('-');
  if (dash == npos || dash + 1 >= end || data[dash + 1] == '/') return entries;
  std::size_t at = dash + 2;

  for (;;) {
    // Rest of the header or separator line, its line feed included.
    const std::size_t lineEnd = data.find('\n', at);
    if (lineEnd == npos) return entries;
    at = lineEnd + 1;

    const std::size_t space = data.find(' ', at);
    if (space == npos) return entries;
    const std::string_view label = data.substr(at, space - at);
    at = space;
    while (at < end && data[at] == ' ') ++at;

    const std::size_t semicolon = data.find(';', at);
    if (semicolon == npos) return entries;
    entries.push_back({std::string(label), std::string(data.substr(at, semicolon - at))});

    const std::size_t entryEnd = data.find('\n', semicolon);
    if (entryEnd == npos) return entries;
    at = entryEnd + 1;

    // The first byte of the next line: "/" is the end mark, anything else starts a
    // separator line.
    if (at >= end || data[at] == '/') return entries;
    ++at;
  }
}

}  // namespace pointseek::search
