// One format a scenario puts on the clipboard with `clipboard formats`.
#pragma once

#include <string>

namespace pointseek::sim {

struct ClipboardPiece {
  enum class Kind { Text, Html, Image, Files } kind = Kind::Text;
  std::string text;  // UTF-8: any Unicode text for Text, markup for Html
};

}  // namespace pointseek::sim
