// Painting a window of ours with GDI, between BeginPaint and EndPaint.
#pragma once

#include <windows.h>

#include <vector>

#include "app/ui/canvas.h"

namespace pointseek::win32 {

class GdiCanvas final : public ui::Canvas {
 public:
  explicit GdiCanvas(HWND window);
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  void setTransparentBackground() override;
  void selectFont(const ui::Font& font) override;
  void setTextColor(ui::Color c) override;
  void rectangle(ui::Rect r, ui::Pen pen, ui::Brush brush) override;
  void textAnsi(ui::Point at, const std::string& gbk) override;
  void textUtf8(ui::Point at, const std::string& utf8) override;
  void bitmap(ui::Point at, int resourceId, int32_t dpi) override;

 private:
  // Objects made while painting, deleted once the context's own ones are back in.
  HGDIOBJ keep(HGDIOBJ object);

  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
  HGDIOBJ originalFont_ = nullptr;
  std::vector<HGDIOBJ> made_;
};

}  // namespace pointseek::win32
