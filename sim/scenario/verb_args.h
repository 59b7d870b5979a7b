// The words after a scenario line's verb, as its parse function reads and checks them: how
// many, plain words, decimal numbers in a range, key=value options, texts in GBK, buttons and
// rectangles. Whatever is malformed throws Malformed, which the parser catches for its line.
#pragma once

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hooklib/types.h"
#include "sim/desktop/desktop.h"
#include "sim/scenario/scenario_lexer.h"

namespace pointseek::sim::parse {

// Why the current line is malformed; caught per line, never leaves the parser.
struct Malformed {
  std::string message;
};

[[noreturn]] inline void fail(std::string message) { throw Malformed{std::move(message)}; }

// The words after the verb.
class Args {
 public:
  // Plain words come first, unless the verb takes its words in any order (`anyOrder`).
  Args(std::string_view verb, const std::vector<Token>& tokens, bool anyOrder = false)
      : verb_(verb), tokens_(tokens), positional_(0) {
    for (size_t i = 1; i < tokens.size() && tokens[i].key.empty(); ++i) ++positional_;
    for (size_t i = 1 + positional_; i < tokens.size() && !anyOrder; ++i)
      if (tokens[i].key.empty()) fail(std::string(verb_) + ": plain word after key=value words");
  }

  // Number of plain (not key=value) words.
  size_t count() const { return positional_; }
  void expectCount(size_t lo, size_t hi) const {
    if (count() < lo || count() > hi) {
      std::string want = lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi);
      fail(std::string(verb_) + ": expected " + want + " arguments, got " + std::to_string(count()));
    }
  }
  void expectNoKeys() const {
    if (1 + positional_ < tokens_.size())
      fail(std::string(verb_) + ": unexpected " + tokens_[1 + positional_].key + "=");
  }

  const Token& at(size_t i) const { return tokens_.at(1 + i); }
  // A plain unquoted word.
  const std::string& word(size_t i, const char* what) const {
    const Token& t = at(i);
    if (t.quoted) fail(std::string(verb_) + ": " + what + " must not be quoted");
    return t.value;
  }
  int32_t number(size_t i, const char* what, int64_t lo, int64_t hi) const {
    return parseNumber(word(i, what), what, lo, hi);
  }
  int32_t parseNumber(std::string_view s, const char* what, int64_t lo, int64_t hi) const {
    int64_t v = 0;
    const char* end = s.data() + s.size();
    const bool digitsOnly = !s.empty() && (s[0] != '+') && (s[0] != '-' || s.size() > 1);
    const auto r = std::from_chars(s.data(), end, v);
    if (!digitsOnly || r.ec == std::errc::invalid_argument || r.ptr != end)
      fail(std::string(verb_) + ": " + what + " must be a decimal number, got '" + std::string(s) + "'");
    if (r.ec == std::errc::result_out_of_range || v < lo || v > hi)
      fail(std::string(verb_) + ": " + what + " out of range " + std::to_string(lo) + ".." +
           std::to_string(hi) + ": " + std::string(s));
    return static_cast<int32_t>(v);
  }

  // key=value words, each key at most once, only keys in `allowed`.
  std::vector<const Token*> keyed(std::initializer_list<std::string_view> allowed) const {
    std::vector<const Token*> out;
    std::set<std::string, std::less<>> seen;
    for (size_t i = 1 + positional_; i < tokens_.size(); ++i) {
      const Token& t = tokens_[i];
      if (t.key.empty()) continue;  // a plain word of a verb that takes any order
      bool known = false;
      for (const std::string_view a : allowed) known = known || a == t.key;
      if (!known) fail(std::string(verb_) + ": unknown option " + t.key + "=");
      if (!seen.insert(t.key).second) fail(std::string(verb_) + ": " + t.key + "= given twice");
      out.push_back(&t);
    }
    return out;
  }

  std::string_view verb() const { return verb_; }
  // Every word after the verb, in the order written.
  std::span<const Token> words() const { return std::span(tokens_).subspan(1); }

 private:
  std::string_view verb_;
  const std::vector<Token>& tokens_;
  size_t positional_;
};

constexpr int64_t Int32Min = INT32_MIN;
constexpr int64_t Int32Max = INT32_MAX;
constexpr int64_t UInt32Max = UINT32_MAX;
constexpr int64_t CoordMin = -32768;
constexpr int64_t CoordMax = 32767;

// The UTF-8 text of a word as GBK bytes.
std::string gbk(const Args& a, const std::string& utf8, const char* what);
// The word as it is, when it is UTF-8 text (any Unicode characters).
std::string unicode(const Args& a, const std::string& utf8, const char* what);
MouseButton button(const Args& a, size_t i);            // left, right or middle
Rect parseRect(const Args& a, const std::string& text);  // L,T,R,B

}  // namespace pointseek::sim::parse
