#include "app/ui/bounded_clipboard.h"

namespace pointseek::ui {

std::optional<SearchText> readBoundedText(Clipboard& clipboard, CodePage& codePage) {
  // Each character gives at least one GBK byte: one more unit than the bound tells whether
  // the character at its end fits whole. Surrogate pairs take two units for one character:
  // only when they leave the GBK form within the bound are twice as many units read.
  for (const std::size_t units : {ClipboardTextLimit + 1, 2 * ClipboardTextLimit + 2}) {
    const std::optional<std::u16string> wide = clipboard.unicodeText(units);
    if (!wide) return std::nullopt;
    const bool enough = wide->size() < units || units > ClipboardTextLimit + 1 ||
                        searchTextFromUtf16(codePage, *wide).gbk.size() > ClipboardTextLimit;
    if (enough) return searchTextFromUtf16(codePage, *wide, ClipboardTextLimit);
  }
  return std::nullopt;
}

}  // namespace pointseek::ui
