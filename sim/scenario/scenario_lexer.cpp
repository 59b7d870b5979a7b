#include "sim/scenario/scenario_lexer.h"

namespace pointseek::sim {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }
bool isKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool isKeyStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool lexLine(std::string_view line, std::vector<Token>& tokens, std::string& error) {
  tokens.clear();
  for (const char c : line) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t') || u == 0x7F) {
      error = "control character in line";
      return false;
    }
  }
  size_t i = 0;
  const size_t n = line.size();
  for (;;) {
    while (i < n && isSpace(line[i])) ++i;
    if (i == n || line[i] == '#') return true;
    Token t;
    if (isKeyStart(line[i])) {
      size_t j = i;
      while (j < n && isKeyChar(line[j])) ++j;
      if (j < n && line[j] == '=') {
        t.key = std::string(line.substr(i, j - i));
        i = j + 1;
      }
    }
    if (i < n && line[i] == '"') {
      t.quoted = true;
      ++i;
      for (;;) {
        if (i == n) {
          error = "unterminated quote";
          return false;
        }
        const char c = line[i++];
        if (c == '"') break;
        if (c == '\\') {
          if (i == n || (line[i] != '"' && line[i] != '\\')) {
            error = "unknown escape in quoted text (only \\\" and \\\\)";
            return false;
          }
          t.value += line[i++];
        } else {
          t.value += c;
        }
      }
      if (i < n && !isSpace(line[i]) && line[i] != '#') {
        error = "text after a closing quote";
        return false;
      }
    } else {
      while (i < n && !isSpace(line[i]) && line[i] != '#') {
        if (line[i] == '"') {
          error = "quote inside a word";
          return false;
        }
        t.value += line[i++];
      }
    }
    tokens.push_back(std::move(t));
  }
}

}  // namespace pointseek::sim
