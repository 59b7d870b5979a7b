// The search navigation bar: a borderless topmost strip across the top of the screen with
// the search box and one button per search engine. It grows to show a hint while the
// pointer is in the top strip; moving over a button chooses the engine, a middle click makes
// it the default, a left click searches.
#pragma once

#include <cstdint>
#include <string>

#include "app/gestures/popup_roles.h"
#include "app/search/search_nav_state.h"
#include "app/ui/dialog.h"
#include "app/ui/platform.h"

namespace pointseek {

namespace bartimer {
inline constexpr int Repaint = 7000;
inline constexpr int CopyAddressBox = 5100;
}  // namespace bartimer

class CSearchNavBar : public ui::Dialog,
                      public SearchNavState,
                      public SelectionSearchBar,
                      public AddressBoxBar,
                      public PromptBar,
                      public CornerBar,
                      public SmartBar,
                      private TimerService {
 public:
  static constexpr int32_t CollapsedHeight = 28;
  static constexpr int32_t ExpandedHeight = 50;
  static constexpr int32_t FirstButtonLeft = 297;

  explicit CSearchNavBar(ui::Platform& platform);

  // Told of button clicks in the captured mode and of the timers it keeps on the bar.
  void observeCapturedButtons(CapturedButtonObserver* observer) { capturedObserver_ = observer; }

  // Puts the search box in its place, shows it and gives it the keyboard focus.
  void FocusSearchBox();

  // Button k's width: 7 pixels per byte of its label, plus 6, at 96 DPI.
  int32_t buttonWidth(int k) const;
  // The button under x (0 when none); with `drawnOnly` only buttons that fit on the screen.
  int hitButton(int32_t x, bool drawnOnly) const;
  // The right edge of all buttons, drawn or not.
  int32_t buttonsRight() const;

  ui::WindowId m_hBrowserWnd = 0;
  std::string m_strCaptured;
  int32_t m_bExpanded = 0;
  int32_t m_bSelectAllOnClick = 0;
  int32_t m_nHoverButton = 0;
  ui::WindowId m_pSearchBox = 0;
  int32_t m_cxScreen = 0;

  bool preTranslateMessage(const ui::Message& m) override;

  // Option_KeepClipboard, which the bar's own copy of the address box follows.
  void keepClipboardAsIn(const int32_t& setting) { keepClipboard_ = &setting; }
  // How often the clipboard is looked at while the copy is awaited.
  static constexpr int CopyLookMs = 5;

  // The gestures' roles (app/gestures/popup_roles.h), in search_bar_roles.cpp.
  void searchCopied(const ui::SearchText& text) override;
  void showCaptured(const ui::SearchText& text, int32_t width) override;
  bool holdsCapturedText() const override;
  void searchCapturedNow() override;
  void takeCapturedText() override;
  void searchWithCurrentButton() override;
  TimerService& windowTimers() override { return *this; }
  void showForAddressBox(int32_t width) override;
  void collapseForTyping(int32_t width) override;
  void setSelectAllOnClick(bool on) override;
  void showPrompt(int32_t width) override;
  std::string readSearchBox() override;
  void search(const std::string& text) override;
  void hide() override;
  void closeTextMode() override;
  void collapse(int32_t width) override;
  void chooseDefaultButton() override;
  void showOverNavigation(int32_t width, bool place) override;
  void focusForTyping() override;
  bool navigationSearched() const override;
  void setBrowserWindow(ui::WindowId browser) override;

  // Writes m_strSearchText into the box, unless it holds a "." after its first byte.
  void showInBoxUnlessAddress();

 protected:
  bool onInitDialog() override;
  void doDataExchange(ui::DataExchange& dx) override;
  bool onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                 std::intptr_t& result) override;

 private:
  int buttonCount() const;
  int drawnButtonCount() const;
  void placeStrip(int32_t height);
  // Topmost at the screen's top, `height` (at 96 DPI) scaled to the display.
  void placeAcross(int32_t width, int32_t height, uint32_t swpFlags);
  void paint(ui::Canvas& c);
  bool onTimer(int id);  // false for a timer that is neither the bar's nor its observer's
  void startTimer(int id, int ms) override { setTimer(id, ms); }
  void stopTimer(int id) override { killTimer(id); }
  // The box's text into m_strSearchText, its original kept when GBK lost characters of it.
  void readBox();
  void searchWithCurrentTemplate(const std::string& text);
  void copyAddressBoxAndSearch();
  void searchCopiedAddressBox();

  ui::Platform& platform_;
  CapturedButtonObserver* capturedObserver_ = nullptr;
  const int32_t* keepClipboard_ = nullptr;
};

}  // namespace pointseek
