// The six search providers the program offers, by index (the value of Option_UrlSite).
#pragma once

#include <cstdint>
#include <span>

namespace pointseek::search {

struct SearchProvider {
  int32_t index;
  const char* name;
  const char* buttonDataFile;  // relative to the current directory
  int32_t menuCommand;         // tray menu command id
  const char* menuLabel;       // UTF-8: the program's own caption
  int32_t tipWidth;            // the search-button tip when it shows the company
  int32_t tipHeight;
};

inline constexpr int32_t ProviderCount = 6;

// When the tip shows "搜索导航" instead of the company, whatever the provider.
inline constexpr int32_t PlainTipWidth = 52;
inline constexpr int32_t PlainTipHeight = 12;

std::span<const SearchProvider> searchProviders();

// nullptr for an index outside 0 to 5.
const SearchProvider* findProvider(int32_t index);

}  // namespace pointseek::search
