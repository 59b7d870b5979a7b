/*
 * Owns the open browsers and runs their due navigations in time order; the pointers it gives out
 * stay good as the list grows, because each browser has its own allocation.
 */
#include "sim/browsers/fake_browsers.h"

namespace pointseek::sim {

FakeBrowser* FakeBrowsers::open(const BrowserSpec& spec) {
  if (!FakeBrowser::canOpen(desk_, spec)) return nullptr;
  browsers_.push_back(std::make_unique<FakeBrowser>(desk_, clipboard_, spec));
  return browsers_.back().get();
}

FakeBrowser* FakeBrowsers::find(std::string_view label) const {
  for (const auto& b : browsers_)
    if (b->label() == label) return b.get();
  return nullptr;
}

std::optional<int64_t> FakeBrowsers::nextDue() const {
  std::optional<int64_t> best;
  for (const auto& b : browsers_)
    if (const auto t = b->nextDue(); t && (!best || *t < *best)) best = t;
  return best;
}

bool FakeBrowsers::runDue() {
  bool any = false;
  for (;;) {
    FakeBrowser* first = nullptr;
    for (const auto& b : browsers_) {
      const auto t = b->nextDue();
      if (t && *t <= desk_.now() && (first == nullptr || *t < *first->nextDue())) first = b.get();
    }
    // Each pass runs one browser's work, which clears it, so the search must start afresh and ends
    // once nothing is due.
    if (first == nullptr) return any;
    first->runDue();
    any = true;
  }
}

}  // namespace pointseek::sim
