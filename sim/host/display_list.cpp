/*
 * Records painting calls as DrawOp values and turns them into lines of text. The canvas remembers
 * font, text colour and transparency as they are selected, and copies them into each text
 * operation; pen and brush come with each rectangle instead. describe later reads only the fields
 * that belong to the operation's kind.
 */
#include "sim/host/display_list.h"

#include "sim/desktop/trace_text.h"

namespace pointseek::sim {
namespace {

std::string colorText(ui::Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class RecordingCanvas final : public ui::Canvas {
 public:
  // The canvas writes straight into the caller's list, which must outlive it. A second canvas on
  // the same list wipes what the first recorded.
  explicit RecordingCanvas(std::vector<DrawOp>& into) : ops_(into) { ops_.clear(); }

  // Nothing turns this off again: every later text of this canvas is transparent.
  void setTransparentBackground() override { transparent_ = true; }
  void selectFont(const ui::Font& font) override { font_ = font; }
  void setTextColor(ui::Color c) override { color_ = c; }
  void rectangle(ui::Rect r, ui::Pen pen, ui::Brush brush) override {
    DrawOp op;
    op.kind = DrawOp::Kind::Rectangle;
    op.rect = r;
    op.pen = pen;
    op.brush = brush;
    ops_.push_back(op);
  }
  void textAnsi(ui::Point at, const std::string& gbk) override { text(at, gbk, false); }
  void textUtf8(ui::Point at, const std::string& utf8) override { text(at, utf8, true); }
  void bitmap(ui::Point at, int resourceId) override {
    DrawOp op;
    op.kind = DrawOp::Kind::Bitmap;
    op.at = at;
    op.bitmap = resourceId;
    ops_.push_back(op);
  }

 private:
  // The selected state is copied, so choosing another font afterwards leaves earlier operations as
  // they were. Text drawn before any selection carries the default font and colour.
  void text(ui::Point at, const std::string& s, bool utf8) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.at = at;
    op.text = s;
    op.utf8 = utf8;
    op.font = font_;
    op.color = color_;
    op.transparent = transparent_;
    ops_.push_back(op);
  }

  std::vector<DrawOp>& ops_;
  ui::Font font_;
  ui::Color color_;  // a painting context starts with black text on an opaque background
  bool transparent_ = false;
};

}  // namespace

std::string describe(const DrawOp& op) {
  switch (op.kind) {
    case DrawOp::Kind::Rectangle:
      return "rectangle " + std::to_string(op.rect.left) + " " + std::to_string(op.rect.top) + " " +
             std::to_string(op.rect.right) + " " + std::to_string(op.rect.bottom) + " pen " +
             colorText(op.pen.color) + " " + std::to_string(op.pen.width) + " brush " +
             colorText(op.brush.color);
    case DrawOp::Kind::Text:
      return "text " + std::to_string(op.at.x) + " " + std::to_string(op.at.y) + " " +
             (op.utf8 ? quoteUtf8(op.text) : quoteGbk(op.text)) + " font " + quoteUtf8(op.font.face) +
             " " + std::to_string(op.font.height) + " color " + colorText(op.color) +
             (op.transparent ? " transparent" : "");
    case DrawOp::Kind::Bitmap:
      return "bitmap " + std::to_string(op.at.x) + " " + std::to_string(op.at.y) + " " +
             std::to_string(op.bitmap);
  }
  // Reached only by a kind outside the enumeration, which gives an empty line.
  return {};
}

// Keeps painting order, so line k describes operation k.
std::vector<std::string> describe(const std::vector<DrawOp>& ops) {
  std::vector<std::string> out;
  for (const DrawOp& op : ops) out.push_back(describe(op));
  return out;
}

std::unique_ptr<ui::Canvas> recordingCanvas(std::vector<DrawOp>& into) {
  return std::make_unique<RecordingCanvas>(into);
}

}  // namespace pointseek::sim
