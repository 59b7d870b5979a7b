// How much of the clipboard's text the program takes. A search needs a few words, but the
// clipboard may hold megabytes: copied whole, encoded and handed to the shell, such a text
// holds the GUI thread (and the hooks on it) for seconds and starts no search at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/ui/code_page.h"
#include "app/ui/ports.h"
#include "app/ui/search_text.h"

namespace pointseek::ui {

inline constexpr std::size_t ClipboardTextLimit = 2048;

// The open clipboard's Unicode text, its GBK form ClipboardTextLimit bytes at most, cut
// before a character that does not fit whole; nullopt when it holds none.
std::optional<SearchText> readBoundedText(Clipboard& clipboard, CodePage& codePage);

}  // namespace pointseek::ui
