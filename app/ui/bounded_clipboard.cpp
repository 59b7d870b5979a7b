#include "app/ui/bounded_clipboard.h"

#include "app/ui/gbk_characters.h"

namespace pointseek::ui {

std::optional<std::string> readBoundedText(Clipboard& clipboard) {
  // One byte past the bound tells whether a lead byte at its end has its trail.
  std::optional<std::string> text = clipboard.text(ClipboardTextLimit + 1);
  if (text) text->resize(cutAtCharacter(*text, ClipboardTextLimit).size());
  return text;
}

}  // namespace pointseek::ui
