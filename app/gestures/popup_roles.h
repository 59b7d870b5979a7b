// What each gesture may ask of the search navigation bar and the search-button tip: one
// small role per gesture, so that a gesture's constructor names all it can do to them. The
// bar and the tip take the roles on (app/search/search_bar_roles.cpp, search_button_tip.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "app/gestures/frame_services.h"
#include "app/ui/geometry.h"
#include "app/ui/search_text.h"

namespace pointseek {

// What the bar tells the road that opened it with a captured selection of a click on one of
// its search buttons, and of the timers that road keeps on the bar's window.
class CapturedButtonObserver {
 public:
  virtual ~CapturedButtonObserver() = default;
  // A left click on a search button, now the current one, while the bar holds the selection.
  virtual void onCapturedButtonClick() = 0;
  // A timer of the bar's window fired; false when it is not the observer's.
  virtual bool onBarTimer(int id) = 0;
};

class SelectionSearchBar {
 public:
  virtual ~SelectionSearchBar() = default;
  // The copied text searched at once, the bar hidden after.
  virtual void searchCopied(const ui::SearchText& text) = 0;
  // The bar opened across the screen with a page selection, for a button to search it.
  virtual void showCaptured(const ui::SearchText& text, int32_t width) = 0;
  virtual bool holdsCapturedText() const = 0;
  // The captured text searched as it is, without reading the box.
  virtual void searchCapturedNow() = 0;
  // The captured text made the search text, shown in the box unless it reads as an address.
  virtual void takeCapturedText() = 0;
  // The search text, shown in the box unless it reads as an address, searched with the
  // engine of the button current now.
  virtual void searchWithCurrentButton() = 0;
  // The timers of the bar's own window; each firing comes back through onBarTimer.
  virtual TimerService& windowTimers() = 0;
};

class AddressBoxBar {
 public:
  virtual ~AddressBoxBar() = default;
  virtual void showForAddressBox(int32_t width) = 0;
  // Typing into the address box: the bar shrinks, and a button click takes the box's text.
  virtual void collapseForTyping(int32_t width) = 0;
  virtual void setSelectAllOnClick(bool on) = 0;
};

class PromptBar {
 public:
  virtual ~PromptBar() = default;
  virtual void showPrompt(int32_t width) = 0;
  virtual std::string readSearchBox() = 0;
  virtual void search(const std::string& text) = 0;
  virtual void hide() = 0;
  // The end of a text mode: hidden and closed.
  virtual void closeTextMode() = 0;
};

class CornerBar {
 public:
  virtual ~CornerBar() = default;
  virtual void collapse(int32_t width) = 0;
  virtual void chooseDefaultButton() = 0;
  // Over the navigation browser in its mode, placed first when `place`.
  virtual void showOverNavigation(int32_t width, bool place) = 0;
  // Brought forward with the keyboard focus in its search box.
  virtual void focusForTyping() = 0;
  virtual void setSelectAllOnClick(bool on) = 0;
  virtual std::string readSearchBox() = 0;
  virtual void search(const std::string& text) = 0;
  virtual void hide() = 0;
  // In the navigation's mode with a search text: a button click searched.
  virtual bool navigationSearched() const = 0;
};

class SmartBar {
 public:
  virtual ~SmartBar() = default;
  virtual void setBrowserWindow(ui::WindowId browser) = 0;
};

// The tip's corners (m_nCorner).
namespace tip_corner {
enum Corner : int32_t { BottomLeft = 1, TopLeft = 2 };
}  // namespace tip_corner

class CornerTip {
 public:
  virtual ~CornerTip() = default;
  virtual bool isShown() const = 0;
  virtual void hide() = 0;
  // In its place for the corner it marks now.
  virtual void place() = 0;
  // Moved to `corner` (a tip_corner) and placed there.
  virtual void placeIn(int32_t corner) = 0;
};

}  // namespace pointseek
