#include "app/search/search_nav_bar.h"

#include "app/desktop/clipboard_keeper.h"
#include "app/desktop/key_sequences.h"
#include "app/ui/bounded_clipboard.h"
#include "app/ui/display_scale.h"
#include "hooklib/protocol.h"
#include "resources/resource_ids.h"

namespace pointseek {

namespace {

constexpr ui::Color Black{0, 0, 0};
constexpr ui::Color Blue{0, 0, 255};
constexpr ui::Color White{255, 255, 255};
constexpr ui::Color HintRed{204, 0, 0};
constexpr ui::Color Grey{204, 204, 204};
constexpr int32_t TopStrip = 30;    // the bar expands while the pointer is above this
constexpr int32_t ButtonBand = 28;  // buttons take the pointer above this
constexpr int32_t HintLine = 32;

struct HintPiece {
  int32_t x;
  bool red;
  const char* text;
};

// The hint of each mode from CapturedText to CornerNavigation, in three pieces. The spaces are part of the texts: ideographic
// spaces at the starts and between brackets of modes 1 and 3, ASCII ones in modes 2 and 4.
constexpr HintPiece Hints[4][3] = {
    {{10, false, "提示："},
     {66, true, "【左键选择字符串后，左键单击任意搜索按钮就会进行搜索操作】"},
     {466, false, "　　【选择字符串后单击中键，直接进行搜索操作】　　　【任意单击左键，隐藏搜索导航栏】"}},
    {{10, false, "提示："},
     {46, true, "【仅移动鼠标指针就可以选择搜索引擎，然后直接输入字符串进行搜索操作】"},
     {526, false, "　　　【中键单击搜索按钮，切换默认搜索引擎】   【左键单击搜索按钮，对搜索字符串进行搜索操作】"}},
    {{10, false, "提示：【"},
     {66, true, "无需左键单击搜索框"},
     {202, false, "，右键单击后，就可以直接通过键盘输入字符串】　　【左键单击搜索按钮，对搜索字符串进行搜索操作】　　【中键单击搜索按钮，切换默认搜索引擎】"}},
    {{10, false, "提示："},
     {46, true, "【无需左键单击搜索，可以直接输入字符串进行搜索操作】"},
     {430, false, "【仅移动鼠标指针就可以选择搜索引擎】  【中键单击搜索按钮，切换默认搜索引擎】   【左键单击搜索按钮，对搜索字符串进行搜索操作】"}},
};

// The search starts at position 1, so a leading dot alone does not count: ".net" gives false,
// "a.net" gives true, an empty text gives false.
bool holdsAddressDot(const std::string& text) { return text.find('.', 1) != std::string::npos; }

// The bar's figures above are at 96 DPI; each use takes them through the display's scale.
ui::DisplayScale scaleOf(ui::Platform& p) { return ui::displayScale(p.desktop); }

constexpr ui::Rect SearchBoxPlace{5, 3, 295, 25};

}  // namespace

CSearchNavBar::CSearchNavBar(ui::Platform& platform)
    : Dialog(platform.windows, res::BarDialog, "bar"),
      SearchNavState(SearchPorts{platform.shell, platform.codePage, platform.files, platform.process}),
      platform_(platform) {}

int CSearchNavBar::buttonCount() const {
  return m_arrButtonNames.empty() ? 0 : static_cast<int>(m_arrButtonNames.size()) - 1;
}

int32_t CSearchNavBar::buttonWidth(int k) const {
  return scaleOf(platform_)(7 * static_cast<int32_t>(m_arrButtonNames[static_cast<std::size_t>(k)].size()) + 6);
}

int CSearchNavBar::drawnButtonCount() const {
  int32_t sum = 0;
  int k = 1;
  for (; k <= buttonCount(); ++k) {
    sum += buttonWidth(k);
    if (sum > m_cxScreen - scaleOf(platform_)(300)) break;
  }
  return k - 1;
}

int32_t CSearchNavBar::buttonsRight() const {
  int32_t right = scaleOf(platform_)(FirstButtonLeft);
  for (int k = 1; k <= buttonCount(); ++k) right += buttonWidth(k);
  return right;
}

int CSearchNavBar::hitButton(int32_t x, bool drawnOnly) const {
  const int32_t d = x - scaleOf(platform_)(FirstButtonLeft);
  const int last = drawnOnly ? drawnButtonCount() : buttonCount();
  int32_t before = 0;
  for (int k = 1; k <= last; ++k) {
    const int32_t after = before + buttonWidth(k);
    if (d > before && d <= after) return k;
    before = after;
  }
  return 0;
}

bool CSearchNavBar::onInitDialog() {
  Dialog::onInitDialog();
  setLaunchOwner(handle());
  m_cxScreen = windowSystem().screenSize().cx;
  m_pSearchBox = control(res::SearchBox);
  windowSystem().setWindowPos(m_pSearchBox, ui::ZOrder::Keep, scaleOf(platform_)(SearchBoxPlace), ui::swp::NoZOrder);
  windowSystem().showWindow(m_pSearchBox, ui::Show::Show);
  m_nDefaultButton = 1;
  m_nCurButton = 1;
  m_bExpanded = 0;
  return true;
}

void CSearchNavBar::doDataExchange(ui::DataExchange& dx) { dx.comboText(res::SearchBox, m_strSearchText); }

void CSearchNavBar::FocusSearchBox() {
  ui::WindowSystem& ws = windowSystem();
  ws.setWindowPos(m_pSearchBox, ui::ZOrder::Keep, scaleOf(platform_)(SearchBoxPlace), ui::swp::NoZOrder);
  ws.showWindow(m_pSearchBox, ui::Show::Show);
  ws.setFocus(m_pSearchBox);
}

void CSearchNavBar::placeStrip(int32_t height) {
  // Placed without the no-activate flag, so that the user can type into it at once.
  placeAcross(m_cxScreen, height, 0);
}

void CSearchNavBar::showInBoxUnlessAddress() {
  if (holdsAddressDot(m_strSearchText)) return;
  updateData(false);
  // The box is a Unicode control: it shows the characters GBK lost as well.
  if (m_original && m_original->gbk == m_strSearchText)
    windowSystem().setControlTextUtf8(m_pSearchBox, *m_original->utf8);
}

void CSearchNavBar::readBox() {
  updateData(true);
  const ui::SearchText shown = ui::searchTextFromUtf8(codePage(), windowSystem().controlTextUtf8(m_pSearchBox));
  keepOriginal(shown.gbk == m_strSearchText ? shown : ui::SearchText{});
}

// Without a template nothing is launched and the mode stays as it is, whereas OpenOrSearch itself
// would still end the mode.
void CSearchNavBar::searchWithCurrentTemplate(const std::string& text) {
  if (const std::string* tmpl = currentTemplate()) OpenOrSearch(BuildSearchUrl(*tmpl, text));
}

bool CSearchNavBar::preTranslateMessage(const ui::Message& m) {
  const int32_t x = m.pt.x;
  const int32_t y = m.pt.y;
  const ui::DisplayScale px = scaleOf(platform_);
  const int32_t topStrip = px(TopStrip);
  const int32_t buttonBand = px(ButtonBand);
  switch (m.message) {
    case ui::wm::MouseMove:
      if (y < topStrip && m_bExpanded == 0) {
        placeStrip(ExpandedHeight);
        m_bExpanded = 1;
      }
      if (y >= topStrip && m_bExpanded == 1) {
        placeStrip(CollapsedHeight);
        m_bExpanded = 0;
      }
      if (x > px(FirstButtonLeft) && x < buttonsRight() && y < buttonBand) {
        m_nCurButton = hitButton(x, false);
        if (m_nCurButton != m_nHoverButton) {
          m_nHoverButton = m_nCurButton;
          setTimer(bartimer::Repaint, 200);
        }
      }
      return Dialog::preTranslateMessage(m);
    case ui::wm::LButtonUp: {
      const int k = x > px(300) && y < buttonBand ? hitButton(x, true) : 0;
      if (k == 0) return Dialog::preTranslateMessage(m);
      m_nCurButton = k;
      if (m_nMode == bar_mode::CornerNavigation || m_nMode == bar_mode::Closed) {
        readBox();
        if (!m_strSearchText.empty()) OpenOrSearch(m_strSearchText);
      }
      if (m_nMode == bar_mode::CapturedText) {
        if (capturedObserver_) capturedObserver_->onCapturedButtonClick();
      } else if (m_nMode == bar_mode::AddressBox) {
        readBox();
        if (m_bSelectAllOnClick == 1) setTimer(bartimer::CopyAddressBox, 200);
        else if (!m_strSearchText.empty()) OpenOrSearch(m_strSearchText);
      } else if (m_nMode == bar_mode::RightClick) {
        readBox();
        if (!m_strSearchText.empty()) OpenOrSearch(m_strSearchText);
      }
      // m_bExpanded stays, so the bar grows again only after the pointer left the strip.
      placeStrip(CollapsedHeight);
      return false;
    }
    case ui::wm::MButtonUp:
      if (x > px(300) && x < buttonsRight() && y < buttonBand) {
        m_nCurButton = hitButton(x, false);
        m_nDefaultButton = m_nCurButton;
      }
      return Dialog::preTranslateMessage(m);
    case ui::wm::KeyDown: {
      const auto vk = static_cast<int>(m.wParam);
      if (vk == keys::Return && platform_.input.keyDownNow(keys::Control)) {
        readBox();
        m_strSearchText = "http://www." + m_strSearchText + ".com";
        OpenOrSearch(m_strSearchText);
        m_nMode = bar_mode::Closed;
        return false;
      }
      // Enter and Esc go to the search box: they neither press a button nor close the bar.
      if (vk == keys::Return || vk == keys::Escape) return false;
      return Dialog::preTranslateMessage(m);
    }
    default: return Dialog::preTranslateMessage(m);
  }
}

void CSearchNavBar::paint(ui::Canvas& c) {
  const ui::DisplayScale px = scaleOf(platform_);
  c.setTransparentBackground();
  c.selectFont(px(ui::Font{"宋体", -14}));
  const ui::Pen grey{Grey, 1};
  c.rectangle({0, 0, m_cxScreen, px(CollapsedHeight)}, grey, ui::Brush{});
  c.rectangle({0, px(49), m_cxScreen, px(50)}, grey, ui::Brush{});
  int32_t left = px(FirstButtonLeft);
  const int drawn = drawnButtonCount();
  for (int k = 1; k <= drawn; ++k) {
    const int32_t w = buttonWidth(k);
    const std::string& label = m_arrButtonNames[static_cast<std::size_t>(k)];
    if (k == m_nCurButton) {
      c.rectangle({left, px(5), left + w, px(24)}, ui::Pen{Blue, 1}, ui::Brush{Blue});
      c.setTextColor(White);
    } else {
      c.setTextColor(Blue);
    }
    c.textAnsi({left + px(3), px(8)}, label);
    left += w;
  }
  if (m_nMode >= bar_mode::CapturedText && m_nMode <= bar_mode::CornerNavigation) {
    for (const HintPiece& piece : Hints[m_nMode - 1]) {
      c.setTextColor(piece.red ? HintRed : Black);
      c.textUtf8(px(Point{piece.x, HintLine}), piece.text);
    }
  }
}

void CSearchNavBar::copyAddressBoxAndSearch() {
  ui::Input& in = platform_.input;
  showWindow(ui::Show::ShowNoActivate);
  platform_.desktop.setForeground(m_hBrowserWnd);
  ClipboardKeeper keeper(platform_.clipboard, in, handle());
  // The copy overwrites the user's clipboard: kept first, unless it is empty.
  std::optional<KeptClipboard> kept;
  if (keepClipboard_ && *keepClipboard_ != 0) kept = keeper.keep();
  if (kept && kept->formats.empty()) kept.reset();
  keys::ctrlChord(in, 'A', 100);
  in.sleep(100);
  const uint32_t beforeCopy = keeper.sequenceNumber();
  keys::ctrlChord(in, 'C', 100);
  // Read as soon as the copy has landed, at the latest after the browser's slowest copy.
  constexpr int CopyBoundMs = 500;
  for (int waited = 0; waited < CopyBoundMs && keeper.sequenceNumber() == beforeCopy; waited += CopyLookMs)
    in.sleep(CopyLookMs);

  searchCopiedAddressBox();
  // Put back over the program's own copy only: never over a newer copy of the user's.
  const uint32_t afterReading = keeper.sequenceNumber();
  if (kept && afterReading != kept->sequence) keeper.restore(*kept, afterReading);
}

void CSearchNavBar::searchCopiedAddressBox() {
  ui::Clipboard& clip = platform_.clipboard;
  if (!clip.hasText()) return;
  m_strCaptured.clear();
  if (!clip.open(handle())) {
    clip.close();
    return;
  }
  const ui::SearchText captured = ui::readBoundedText(clip, codePage()).value_or(ui::SearchText{});
  keepOriginal(captured);
  m_strCaptured = captured.gbk;
  if (m_strCaptured.size() < 2 || m_strCaptured[1] == ' ') {
    clip.close();
    return;
  }
  m_strSearchText = m_strCaptured;
  showInBoxUnlessAddress();
  searchWithCurrentTemplate(m_strCaptured);
  placeStrip(CollapsedHeight);
  m_bSelectAllOnClick = 0;
  clip.close();
}

bool CSearchNavBar::onTimer(int id) {
  switch (id) {
    case bartimer::Repaint: {
      killTimer(id);
      const ui::DisplayScale px = scaleOf(platform_);
      const ui::Rect band{px(FirstButtonLeft), 0, m_cxScreen, px(CollapsedHeight)};
      invalidate(&band, true);
      return true;
    }
    case bartimer::CopyAddressBox:
      killTimer(id);
      copyAddressBoxAndSearch();
      return true;
    default: return capturedObserver_ && capturedObserver_->onBarTimer(id);
  }
}

bool CSearchNavBar::onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                              std::intptr_t& result) {
  if (message == ui::wm::Paint) {
    auto canvas = windowSystem().beginPaint(handle());
    paint(*canvas);
    result = 0;
    return true;
  }
  if (message == ui::wm::Timer && onTimer(static_cast<int>(wParam))) {
    result = 0;
    return true;
  }
  return Dialog::onMessage(message, wParam, lParam, result);
}

}  // namespace pointseek
