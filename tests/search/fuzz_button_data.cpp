// libFuzzer target: the button data walk and the search URL building, over any bytes.
// Input: one byte n, then n % 64 bytes of search text, then the button data.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/search/button_data.h"
#include "app/search/search_url.h"
#include "sim/host/iconv_code_page.h"

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  using namespace pointseek::search;
  static pointseek::sim::IconvCodePage codePage;
  if (size == 0) return 0;
  const std::size_t textLength = std::min<std::size_t>(bytes[0] % 64, size - 1);
  const std::string_view text(reinterpret_cast<const char*>(bytes + 1), textLength);
  std::string_view data(reinterpret_cast<const char*>(bytes + 1 + textLength),
                        size - 1 - textLength);
  if (data.size() > ButtonDataCapacity) data = data.substr(0, ButtonDataCapacity);

  const std::vector<ButtonEntry> entries = parseButtonData(data);
  check(entries.size() <= data.size() / 2);
  for (const ButtonEntry& entry : entries) {
    check(entry.label.find(' ') == std::string::npos);
    check(entry.url.find(';') == std::string::npos);
    const std::string url = buildSearchUrl(codePage, entry.url, text);
    // At most the marker (six bytes) goes; the text is never shortened by encoding.
    check(url.size() + 6 >= entry.url.size() + text.size());
  }

  // Cutting the data only ever drops entries from the end.
  const std::vector<ButtonEntry> cut = parseButtonData(data.substr(0, data.size() / 2));
  check(cut.size() <= entries.size());
  for (std::size_t k = 0; k < cut.size(); ++k) check(cut[k] == entries[k]);

  // The data as a template, and the encoders on their own.
  const std::string url = buildSearchUrl(codePage, data, text);
  check(url.size() + 6 >= data.size() + text.size());
  check(encodeGb2312(data).size() >= data.size());
  check(encodeUtf8(codePage, data).size() >= data.size());
  return 0;
}
