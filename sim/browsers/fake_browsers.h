// The fake browsers open on a simulated desktop, and their work that falls due on the
// clock (a link's navigation), done in time order.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/browsers/fake_browser.h"

namespace pointseek::sim {

class FakeBrowsers {
 public:
  FakeBrowsers(SimDesktop& desk, SharedClipboard& clipboard) : desk_(desk), clipboard_(clipboard) {}

  // Null, and no window added, when a label the browser needs is taken or not a label.
  FakeBrowser* open(const BrowserSpec& spec);
  FakeBrowser* find(std::string_view label) const;  // by the browser's own label
  const std::vector<std::unique_ptr<FakeBrowser>>& all() const { return browsers_; }

  std::optional<int64_t> nextDue() const;
  // Every browser's work due by now, earliest first (ties in the order the browsers
  // opened); true when there was some.
  bool runDue();

 private:
  SimDesktop& desk_;
  SharedClipboard& clipboard_;
  std::vector<std::unique_ptr<FakeBrowser>> browsers_;
};

}  // namespace pointseek::sim
