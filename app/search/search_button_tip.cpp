#include "app/search/search_button_tip.h"

#include "hooklib/system_numbers.h"
#include "resources/resource_ids.h"

namespace pointseek {

namespace {
constexpr ui::Color Blue{0, 0, 255};
}  // namespace

CSearchButtonTip::CSearchButtonTip(ui::Platform& platform)
    : Dialog(platform.windows, res::TipDialog, "tip"), platform_(platform) {}

bool CSearchButtonTip::onInitDialog() {
  Dialog::onInitDialog();
  const ui::Size screen = windowSystem().screenSize();
  m_cxScreen = screen.cx;
  m_cyScreen = screen.cy;
  m_nProvider = 1;
  m_bShowCompany = 0;
  m_nCorner = tip_corner::BottomLeft;
  m_bShown = 1;
  showWindow(ui::Show::Hide);
  return true;
}

void CSearchButtonTip::PlaceTip() {
  ui::Desktop& desktop = platform_.desktop;
  const ui::WindowId front = desktop.foreground();
  const std::string cls = desktop.className(front);
  const auto rect = desktop.windowRect(front);
  if (rect && rect->bottom >= m_cyScreen && cls != "WorkerW") {
    showWindow(ui::Show::Hide);
    m_bShown = 0;
  } else {
    const int32_t y = m_nCorner == tip_corner::BottomLeft ? m_cyScreen - m_cyTip : 0;
    setWindowPos(ui::ZOrder::Topmost, {0, y, m_cxTip, y + m_cyTip}, ui::swp::NoActivate);
    showWindow(ui::Show::ShowNoActivate);
    m_bShown = 1;
  }
  const ui::Rect area{0, 0, 100, 100};
  invalidate(&area, true);
}

void CSearchButtonTip::paint(ui::Canvas& c) {
  c.setTransparentBackground();
  c.selectFont({"宋体", -12});
  c.setTextColor(Blue);
  if (m_bShowCompany == 0) {
    c.textUtf8({2, 0}, "搜索导航");
    return;
  }
  switch (m_nProvider) {
    case 0: c.textUtf8({2, 0}, PortalName); break;
    case 1: c.bitmap({0, 0}, res::QqLogo); break;
    case 2:
      // "360" written downwards in a frame.
      c.rectangle({0, 0, 12, 40}, ui::Pen{{0, 0, 0}, 1}, ui::Brush{});
      c.textUtf8({3, 3}, "3");
      c.textUtf8({3, 15}, "6");
      c.textUtf8({3, 27}, "0");
      break;
    case 3: c.textUtf8({2, 0}, "sogou"); break;
    case 4: c.bitmap({0, 0}, res::DubaLogo); break;
    case 5: c.textUtf8({2, 0}, "466"); break;
    default: break;
  }
}

bool CSearchButtonTip::onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                                 std::intptr_t& result) {
  if (message == ui::wm::Paint) {
    auto canvas = windowSystem().beginPaint(handle());
    paint(*canvas);
    result = 0;
    return true;
  }
  return Dialog::onMessage(message, wParam, lParam, result);
}

bool CSearchButtonTip::preTranslateMessage(const ui::Message& m) {
  if (m.message == ui::wm::LButtonDown) return true;
  if (m.message == ui::wm::LButtonUp) {
    // The tip covers the start button, so a click on it opens the start menu.
    platform_.input.key(sys::vk::LWin, false);
    platform_.input.key(sys::vk::LWin, true);
    return true;
  }
  return Dialog::preTranslateMessage(m);
}

}  // namespace pointseek
