// Painting: what the program's windows draw, in the program's own terms.
#pragma once

#include <cstdint>
#include <string>

#include "app/ui/geometry.h"

namespace pointseek::ui {

struct Font {
  std::string face;  // UTF-8, e.g. "宋体"
  int height = 0;    // the platform's logical height: negative = character height in pixels
  friend bool operator==(const Font&, const Font&) = default;
};

struct Pen {
  Color color;
  int width = 1;
  friend constexpr bool operator==(Pen, Pen) = default;
};

struct Brush {
  Color color{255, 255, 255};  // the default brush of a painting context is white
  friend constexpr bool operator==(Brush, Brush) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;  // ends the painting
  virtual void setTransparentBackground() = 0;
  virtual void selectFont(const Font& font) = 0;
  virtual void setTextColor(Color c) = 0;
  virtual void rectangle(Rect r, Pen pen, Brush brush) = 0;
  // Text in the ANSI code page (GBK bytes), as the program holds it.
  virtual void textAnsi(Point at, const std::string& gbk) = 0;
  // The program's own captions, written in UTF-8 source.
  virtual void textUtf8(Point at, const std::string& utf8) = 0;
  // A bitmap resource copied at its own size, which is its size at 96 DPI: at another
  // DPI it is stretched by the same scale as the figures around it. A missing bitmap
  // draws nothing.
  virtual void bitmap(Point at, int resourceId, int32_t dpi) = 0;
  void bitmap(Point at, int resourceId) { bitmap(at, resourceId, 96); }
};

}  // namespace pointseek::ui
