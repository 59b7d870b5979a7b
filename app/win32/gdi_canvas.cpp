#include "app/win32/gdi_canvas.h"

#include "app/win32/dialog_font.h"
#include "app/win32/wide_text.h"

namespace pointseek::win32 {
namespace {

COLORREF colorOf(ui::Color c) { return RGB(c.r, c.g, c.b); }

}  // namespace

GdiCanvas::GdiCanvas(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}

GdiCanvas::~GdiCanvas() {
  if (dc_ != nullptr && originalFont_ != nullptr) SelectObject(dc_, originalFont_);
  for (HGDIOBJ object : made_) DeleteObject(object);
  EndPaint(window_, &paint_);
}

HGDIOBJ GdiCanvas::keep(HGDIOBJ object) {
  if (object != nullptr) made_.push_back(object);
  return object;
}

void GdiCanvas::setTransparentBackground() {
  if (dc_ != nullptr) SetBkMode(dc_, TRANSPARENT);
}

void GdiCanvas::selectFont(const ui::Font& font) {
  if (dc_ == nullptr) return;
  // The face as the dialogs take it: itself where it is installed, else an installed
  // Chinese one, whatever the system's locale. The texts drawn are Chinese: the Chinese
  // character set, not the system's (DEFAULT_CHARSET is the ANSI code page's), keeps the
  // system's choice to fonts that hold them. On a Chinese system the two sets are the same.
  const std::wstring face = installedDialogFace(font.face.c_str());
  HFONT f = CreateFontW(font.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, face.c_str());
  if (f == nullptr) return;
  keep(f);
  HGDIOBJ previous = SelectObject(dc_, f);
  if (originalFont_ == nullptr) originalFont_ = previous;
}

void GdiCanvas::setTextColor(ui::Color c) {
  if (dc_ != nullptr) SetTextColor(dc_, colorOf(c));
}

void GdiCanvas::rectangle(ui::Rect r, ui::Pen pen, ui::Brush brush) {
  if (dc_ == nullptr) return;
  HGDIOBJ p = keep(CreatePen(PS_SOLID, pen.width, colorOf(pen.color)));
  HGDIOBJ b = keep(CreateSolidBrush(colorOf(brush.color)));
  HGDIOBJ oldPen = p ? SelectObject(dc_, p) : nullptr;
  HGDIOBJ oldBrush = b ? SelectObject(dc_, b) : nullptr;
  Rectangle(dc_, r.left, r.top, r.right, r.bottom);
  if (oldBrush) SelectObject(dc_, oldBrush);
  if (oldPen) SelectObject(dc_, oldPen);
}

void GdiCanvas::textAnsi(ui::Point at, const std::string& gbk) {
  if (dc_ == nullptr || gbk.empty()) return;
  const std::wstring wide = gbkToWide(gbk);
  if (!wide.empty()) TextOutW(dc_, at.x, at.y, wide.data(), static_cast<int>(wide.size()));
}

void GdiCanvas::textUtf8(ui::Point at, const std::string& utf8) {
  if (dc_ == nullptr) return;
  const std::wstring wide = utf8ToWide(utf8);
  if (!wide.empty()) TextOutW(dc_, at.x, at.y, wide.data(), static_cast<int>(wide.size()));
}

void GdiCanvas::bitmap(ui::Point at, int resourceId, int32_t dpi) {
  if (dc_ == nullptr) return;
  HBITMAP picture = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId));
  if (picture == nullptr) return;
  BITMAP info{};
  GetObjectW(picture, sizeof info, &info);
  if (HDC memory = CreateCompatibleDC(dc_)) {
    HGDIOBJ old = SelectObject(memory, picture);
    const int width = MulDiv(info.bmWidth, dpi, 96);
    const int height = MulDiv(info.bmHeight, dpi, 96);
    if (width == info.bmWidth && height == info.bmHeight) {
      BitBlt(dc_, at.x, at.y, width, height, memory, 0, 0, SRCCOPY);
    } else {
      // Whole pixels of the logo, blended rather than dropped where the scale is not whole.
      SetStretchBltMode(dc_, HALFTONE);
      SetBrushOrgEx(dc_, 0, 0, nullptr);
      StretchBlt(dc_, at.x, at.y, width, height, memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    }
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  DeleteObject(picture);
}

}  // namespace pointseek::win32
