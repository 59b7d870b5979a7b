/*
 * Holds the fixed table of search providers and hands out read-only access to it, whole or by
 * index.
 */
#include "app/search/providers.h"

#include <array>

namespace pointseek::search {
namespace {

// Each row's position must equal its index field, because findProvider uses the index as the array
// subscript.
constexpr std::array<SearchProvider, ProviderCount> Providers = {{
    {0, "Baidu", "SearchButtonData_ForBaidu.txt", 32786, "Baidu搜索导航", 40, 12},
    {1, "QQ", "SearchButtonData_ForQQ.txt", 32787, "QQ搜索导航", 18, 18},
    {2, "360", "SearchButtonData_For360.txt", 32788, "360搜索导航", 12, 40},
    {3, "Sogou", "SearchButtonData_ForSogou.txt", 32789, "sogou搜索导航", 34, 12},
    {4, "Kingsoft Duba", "SearchButtonData_ForDuba.txt", 32790, "金山搜索导航", 18, 16},
    {5, "Maxthon", "SearchButtonData_ForMaxthon.txt", 32792, "Maxthon搜索导航", 28, 12},
}};

}  // namespace

std::span<const SearchProvider> searchProviders() { return Providers; }

const SearchProvider* findProvider(int32_t index) {
  // Checked before the cast, which would turn -1 into a huge subscript.
  if (index < 0 || index >= ProviderCount) return nullptr;
  return &Providers[static_cast<std::size_t>(index)];
}

}  // namespace pointseek::search
