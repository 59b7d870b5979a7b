// The bar as the gestures drive it: each operation is one step of a gesture's road, done on
// the bar's own members, so that no gesture reaches them.
#include "app/search/search_nav_bar.h"

#include "app/ui/display_scale.h"

namespace pointseek {

using namespace ui;

namespace {

// At 96 DPI, as the bar's other heights.
constexpr int32_t AddressBoxHeight = 30;

}  // namespace

void CSearchNavBar::placeAcross(int32_t width, int32_t height, uint32_t swpFlags) {
  setWindowPos(ZOrder::Topmost, {0, 0, width, displayScale(platform_.desktop)(height)}, swpFlags);
}

void CSearchNavBar::searchCopied(const ui::SearchText& text) {
  keepOriginal(text);
  m_strSearchText = text.gbk;
  showInBoxUnlessAddress();
  setFocus();
  OpenOrSearch(m_strSearchText);
  showWindow(Show::Hide);
}

void CSearchNavBar::showCaptured(const ui::SearchText& text, int32_t width) {
  m_nMode = bar_mode::CapturedText;
  keepOriginal(text);
  m_strCaptured = text.gbk;
  m_strSearchText = text.gbk;
  showInBoxUnlessAddress();
  m_nCurButton = m_nDefaultButton;
  placeAcross(width, ExpandedHeight, swp::NoActivate);
  showWindow(Show::ShowNoActivate);
  m_nMode = bar_mode::CapturedText;
  m_bSelectAllOnClick = 0;
  m_bExpanded = 0;
  setFocus();
}

bool CSearchNavBar::holdsCapturedText() const { return m_nMode == bar_mode::CapturedText; }

void CSearchNavBar::searchCapturedNow() {
  showWindow(Show::Hide);
  OpenOrSearch(m_strSearchText);
}

void CSearchNavBar::takeCapturedText() {
  m_strSearchText = m_strCaptured;
  showInBoxUnlessAddress();
}

void CSearchNavBar::searchWithCurrentButton() {
  showInBoxUnlessAddress();
  searchWithCurrentTemplate(m_strSearchText);
}

void CSearchNavBar::showForAddressBox(int32_t width) {
  m_nCurButton = m_nDefaultButton;
  // Not activated: the user goes on typing into the browser's address box.
  placeAcross(width, AddressBoxHeight, swp::NoActivate);
  showWindow(Show::ShowNoActivate);
  m_nMode = bar_mode::AddressBox;
  m_bExpanded = 0;
  m_bSelectAllOnClick = 0;
}

void CSearchNavBar::collapseForTyping(int32_t width) {
  collapse(width);
  m_bSelectAllOnClick = 1;
}

void CSearchNavBar::setSelectAllOnClick(bool on) { m_bSelectAllOnClick = on ? 1 : 0; }

void CSearchNavBar::showPrompt(int32_t width) {
  m_nMode = bar_mode::RightClick;
  m_bSelectAllOnClick = 0;
  m_nCurButton = m_nDefaultButton;
  // Not activated: the browser keeps the keyboard until the first typed key brings the bar
  // forward (where the system lets a background program activate a window, as Wine does,
  // the bar would otherwise take the typing meant for the browser).
  placeAcross(width, ExpandedHeight, swp::NoActivate);
  showWindow(Show::ShowNoActivate);
  m_bExpanded = 0;
}

std::string CSearchNavBar::readSearchBox() {
  readBox();
  return m_strSearchText;
}

void CSearchNavBar::search(const std::string& text) { OpenOrSearch(text); }

void CSearchNavBar::hide() { showWindow(Show::Hide); }

void CSearchNavBar::closeTextMode() {
  hide();
  m_nMode = bar_mode::Closed;
}

void CSearchNavBar::collapse(int32_t width) {
  placeAcross(width, CollapsedHeight, swp::NoActivate);
}

void CSearchNavBar::chooseDefaultButton() { m_nCurButton = m_nDefaultButton; }

void CSearchNavBar::showOverNavigation(int32_t width, bool place) {
  // The bar over the navigation browser shows its hint line too.
  if (place) placeAcross(width, ExpandedHeight, 0);
  showWindow(Show::Show);
  m_nMode = bar_mode::CornerNavigation;
  m_bSelectAllOnClick = 0;
  m_bExpanded = 0;
}

void CSearchNavBar::focusForTyping() {
  setForeground();
  FocusSearchBox();
  // What the box still holds from the last search is replaced by the typing, not prefixed.
  windowSystem().selectComboText(m_pSearchBox);
}

bool CSearchNavBar::navigationSearched() const {
  return m_nMode == bar_mode::CornerNavigation && !m_strSearchText.empty();
}

void CSearchNavBar::setBrowserWindow(WindowId browser) { m_hBrowserWnd = browser; }

}  // namespace pointseek
