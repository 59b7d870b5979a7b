// Splits one scenario line into words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pointseek::sim {

// A word: `value`, `"quoted value"`, `key=value` or `key="quoted value"`.
struct Token {
  std::string key;    // empty for a plain word
  std::string value;  // quotes removed, \" and \\ unescaped
  bool quoted = false;
};

// Splits `line` (no newline) at spaces and tabs, stopping at a `#` outside quotes.
// Returns false with `error` set for an unterminated quote, a quote inside a word, an
// unknown escape or a control character.
bool lexLine(std::string_view line, std::vector<Token>& tokens, std::string& error);

}  // namespace pointseek::sim
