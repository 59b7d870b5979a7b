// The address box of a browser that draws it inside its main window (today's Chromium
// browsers, Firefox): no window holds it, so it is found among the accessible objects of
// the main window's client area. It is the first editable text inside a tool bar, in the
// order the browser lists its objects, never one inside the page's document (a form field
// of the page); found by role and state alone, since names are translated. The object found
// is kept per window for the next reading; a search that takes longer than the budget
// gives up.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/accessibility.h"

namespace pointseek::desktop {

class AccessibleAddressReader {
 public:
  static constexpr int64_t BudgetMs = 100;
  static constexpr int MaxDepth = 12;       // tool bars lie a few levels down
  static constexpr int MaxObjects = 400;    // objects looked at in one search
  static constexpr size_t KeptWindows = 16;

  explicit AccessibleAddressReader(ui::Accessibility& acc, int64_t budgetMs = BudgetMs)
      : acc_(acc), budgetMs_(budgetMs) {}

  // The address box's text (ANSI bytes); nullopt when the window has no such box, it went,
  // or the search ran out of time.
  std::optional<std::string> read(WindowId browser);
  // Whether the object is the browser's address box (searched for when not kept yet).
  bool isAddressBox(WindowId browser, const ui::AccessibleObject& object);
  // The kept object, or a new search's; null when none was found in time.
  ui::AccessibleRef addressBox(WindowId browser);
  void forget(WindowId browser);
  bool keeps(WindowId browser) const { return kept(browser) != nullptr; }

 private:
  ui::AccessibleRef search(WindowId browser, int64_t deadline);
  const ui::AccessibleRef* kept(WindowId browser) const;
  void keep(WindowId browser, ui::AccessibleRef box);

  ui::Accessibility& acc_;
  int64_t budgetMs_;
  std::vector<std::pair<WindowId, ui::AccessibleRef>> kept_;  // oldest first
};

}  // namespace pointseek::desktop
