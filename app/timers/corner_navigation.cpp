// The corner navigation: the frame, with the provider's start page in its browser, over
// the screen between the top strip and the taskbar, and the bar over the strip.
#include "app/search/search_nav_bar.h"
#include "app/shell/main_frame.h"
#include "app/timers/taskbar.h"
#include "app/ui/display_scale.h"

namespace pointseek {

using namespace ui;

namespace {

// The frame lies below the collapsed bar; the bar over it shows its hint line too.
constexpr int32_t TopStrip = CSearchNavBar::CollapsedHeight;
constexpr int32_t BarHeight = CSearchNavBar::ExpandedHeight;

}  // namespace

void CMainFrame::ShowCornerNavigation() {
  const Size screen = platform_.desktop.screenSize();
  m_cxScreen = screen.cx;
  m_cyScreen = screen.cy;
  const auto taskbarTop = TaskbarTop(platform_.desktop, m_cyScreen);
  if (!taskbarTop) return;
  CSearchNavBar& bar = *state_.pSearchNavBar;
  bar.m_nCurButton = bar.m_nDefaultButton;
  const DisplayScale px = displayScale(platform_.desktop);
  setWindowPos(ZOrder::Topmost, {0, px(TopStrip), m_cxScreen, *taskbarTop}, swp::ShowWindow);
  if (state_.g_nCornerSide == 1 || state_.g_nCornerSide == 2)
    bar.setWindowPos(ZOrder::Topmost, {0, 0, m_cxScreen, px(BarHeight)}, 0);
  bar.showWindow(Show::Show);
  bar.m_nMode = bar_mode::CornerNavigation;
  bar.m_bSelectAllOnClick = 0;
  bar.m_bExpanded = 0;
}

}  // namespace pointseek
