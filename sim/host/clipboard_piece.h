// One format a scenario puts on the clipboard with `clipboard formats`.
#pragma once

#include <string>

namespace pointseek::sim {

struct ClipboardPiece {
  enum class Kind { Text, Html, Image, Files } kind = Kind::Text;
  std::string text;  // GBK bytes for Text, UTF-8 markup for Html
};

}  // namespace pointseek::sim
