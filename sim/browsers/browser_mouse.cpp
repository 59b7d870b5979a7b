// What a fake browser does with the mouse buttons its windows get.
#include <cstdlib>

#include "hooklib/system_numbers.h"
#include "sim/browsers/fake_browser.h"

namespace pointseek::sim {
namespace {

// The left-button messages, as the browser's message loop retrieves them.
using sys::wm::LButtonDblClk;
using sys::wm::LButtonDown;
using sys::wm::LButtonUp;

}  // namespace

void FakeBrowser::retrieve(WindowId target, uint32_t message, Point at) {
  // Client coordinates: from the window's top left corner.
  const Rect r = desk_.rect(target).value_or(Rect{});
  desk_.retrieve(target, message, at.x - r.left, at.y - r.top);
}

bool FakeBrowser::isDoubleClick(WindowId target, Point at) const {
  // As Windows decides for a window whose class takes double clicks (only the page's does).
  return target == pageWindow_ && lastLeftPress_ && lastLeftPress_->window == target &&
         desk_.now() - lastLeftPressTime_ <= DoubleClickMs &&
         std::abs(at.x - lastLeftPress_->at.x) <= DoubleClickDistance &&
         std::abs(at.y - lastLeftPress_->at.y) <= DoubleClickDistance;
}

void FakeBrowser::leftPress(WindowId target, Point at) {
  Press p{target, at, isDoubleClick(target, at), menuOpen_};
  // The press after a double click starts a new pair.
  if (p.doubleClick) {
    lastLeftPress_.reset();
  } else {
    lastLeftPress_ = p;
    lastLeftPressTime_ = desk_.now();
  }
  left_ = p;
  // Retrieved first, as GetMessage hands it over; the browser acts once it has it.
  retrieve(target, p.doubleClick ? LButtonDblClk : LButtonDown, at);
  if (p.closedMenu) {
    closeMenu();
    return;
  }
  if (target == pageWindow_) {
    focus_ = Focus::Page;
    if (p.doubleClick) {
      page_.selectWordAt(at.x);
      traceSelection(page_.selectedText());
    }
  } else if (target == addressWindow_) {
    focus_ = Focus::Address;
  }
}

void FakeBrowser::leftRelease(WindowId target, Point at) {
  retrieve(target, LButtonUp, at);
  if (!left_) return;  // its press went to another program
  const Press p = *left_;
  left_.reset();
  // A double click's release keeps the word it selected.
  if (p.closedMenu || p.doubleClick) return;
  if (p.window == pageWindow_) {
    if (p.at == at) {
      page_.clearSelection();
      if (auto link = page_.linkAt(at.x)) pending_ = Navigation{desk_.now() + LinkDelayMs, std::move(*link)};
    } else {
      page_.selectBetween(p.at.x, at.x);
      traceSelection(page_.selectedText());
    }
  } else if (p.window == addressWindow_) {
    box_.selectAll();
    traceSelection(box_.selectedText());
  }
}

void FakeBrowser::rightPress(WindowId target) {
  right_ = Press{target, {}, false, menuOpen_};
  if (menuOpen_) closeMenu();
}

void FakeBrowser::rightRelease() {
  if (!right_) return;
  const Press p = *right_;
  right_.reset();
  // The context menu comes with the release, as WM_CONTEXTMENU follows the button's release.
  if (p.closedMenu || p.window != pageWindow_) return;
  menuOpen_ = true;
  trace("menu open");
}

}  // namespace pointseek::sim
