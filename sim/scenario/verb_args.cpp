#include "sim/scenario/verb_args.h"

#include "sim/desktop/gbk.h"

namespace pointseek::sim::parse {

std::string gbk(const Args& a, const std::string& utf8, const char* what) {
  auto bytes = utf8ToGbk(utf8);
  if (!bytes) fail(std::string(a.verb()) + ": " + what + " is not UTF-8 text that GBK can hold");
  return *bytes;
}

std::string unicode(const Args& a, const std::string& utf8, const char* what) {
  if (!isUtf8(utf8)) fail(std::string(a.verb()) + ": " + what + " is not UTF-8 text");
  return utf8;
}

MouseButton button(const Args& a, size_t i) {
  const std::string& w = a.word(i, "button");
  if (w == "left") return MouseButton::Left;
  if (w == "right") return MouseButton::Right;
  if (w == "middle") return MouseButton::Middle;
  fail(std::string(a.verb()) + ": expected left, right or middle, got '" + w + "'");
}

Rect parseRect(const Args& a, const std::string& text) {
  Rect r;
  int32_t* parts[] = {&r.left, &r.top, &r.right, &r.bottom};
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = text.find(',', start);
    const bool last = i == 3;
    if (last != (comma == std::string::npos)) fail(std::string(a.verb()) + ": rect must be L,T,R,B");
    const std::string_view part = std::string_view(text).substr(start, last ? std::string::npos : comma - start);
    *parts[i] = a.parseNumber(part, "rect value", CoordMin, CoordMax);
    start = comma + 1;
  }
  if (r.left > r.right || r.top > r.bottom) fail(std::string(a.verb()) + ": rect must have L <= R and T <= B");
  return r;
}

}  // namespace pointseek::sim::parse
