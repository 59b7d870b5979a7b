// The words of `clipboard formats`: text="TEXT", html="TEXT", image and files, each at most
// once, in any order.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/clipboard_piece.h"
#include "sim/scenario_lexer.h"

namespace pointseek::sim {

// The words after `formats`; nullopt and `out` filled in the order given, or what is wrong.
std::optional<std::string> parseClipboardPieces(std::span<const Token> words,
                                                std::vector<ClipboardPiece>& out);

}  // namespace pointseek::sim
