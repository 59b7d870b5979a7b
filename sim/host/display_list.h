// What our windows painted, as a list tests can read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ui/canvas.h"

namespace pointseek::sim {

struct DrawOp {
  enum class Kind { Rectangle, Text, Bitmap };
  Kind kind = Kind::Rectangle;
  ui::Rect rect;          // rectangle
  ui::Pen pen;            // rectangle
  ui::Brush brush;        // rectangle
  ui::Point at;           // text, bitmap
  std::string text;       // text: GBK bytes, or UTF-8 when `utf8`
  bool utf8 = false;
  ui::Font font;          // text: the font selected then
  ui::Color color;        // text: the text colour then
  bool transparent = false;  // text: drawn without a background
  int bitmap = 0;         // bitmap resource
};

// One line per operation, e.g. `rectangle 0 0 1024 740 pen 204,204,204 1 brush 255,255,255`,
// `text 4 6 "搜索" font "宋体" -12 color 0,0,0 transparent`, `bitmap 0 0 158`.
std::string describe(const DrawOp& op);
std::vector<std::string> describe(const std::vector<DrawOp>& ops);

// A canvas that appends to a list; the list is cleared when painting begins.
std::unique_ptr<ui::Canvas> recordingCanvas(std::vector<DrawOp>& into);

}  // namespace pointseek::sim
