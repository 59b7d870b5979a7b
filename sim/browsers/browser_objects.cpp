#include "sim/browsers/browser_objects.h"

#include "sim/browsers/fake_browser.h"
#include "sim/desktop/gbk.h"

namespace pointseek::sim {
namespace {

using P = BrowserPart;
namespace r = accrole;
constexpr uint32_t F = accstate::Focusable;

// Chromium: the top container holds the tab strip and the tool bar, whose location bar
// holds the omnibox; the web contents hold the page's document.
constexpr BrowserObject ChromiumObjects[] = {
    {r::Client, 0, -1, P::None},
    {r::Pane, 0, 0, P::None},              // 1 top container
    {r::PageTabList, 0, 1, P::None},       // 2 tab strip
    {r::PageTab, F, 2, P::None},           // 3 the tab
    {r::Toolbar, 0, 1, P::None},           // 4
    {r::PushButton, F, 4, P::None},        // 5 back
    {r::Grouping, 0, 4, P::None},          // 6 location bar
    {r::Text, F, 6, P::Address},           // 7 the omnibox
    {r::Pane, 0, 0, P::None},              // 8 web contents
    {r::Document, F, 8, P::Page},          // 9
    {r::StaticText, 0, 9, P::None},        // 10 the page's text
};

// Firefox: the tab strip is a tool bar of its own, the navigation tool bar holds the
// address box; the browser area holds the page's document.
constexpr BrowserObject FirefoxObjects[] = {
    {r::Client, 0, -1, P::None},
    {r::Toolbar, 0, 0, P::None},           // 1 tabs tool bar
    {r::PageTabList, 0, 1, P::None},       // 2
    {r::PageTab, F, 2, P::None},           // 3
    {r::Toolbar, 0, 0, P::None},           // 4 navigation
    {r::PushButton, F, 4, P::None},        // 5 back
    {r::Grouping, 0, 4, P::None},          // 6 the address bar
    {r::Text, F, 6, P::Address},           // 7
    {r::Grouping, 0, 0, P::None},          // 8 browser area
    {r::Document, F, 8, P::Page},          // 9
    {r::StaticText, 0, 9, P::None},        // 10
};

}  // namespace

std::span<const BrowserObject> browserObjectTree(BrowserKind kind) {
  switch (kind) {
    case BrowserKind::Chromium: return ChromiumObjects;
    case BrowserKind::Firefox: return FirefoxObjects;
    default: return {};
  }
}

int browserObjectFor(BrowserKind kind, BrowserPart part) {
  const auto tree = browserObjectTree(kind);
  for (size_t i = 0; i < tree.size(); ++i)
    if (tree[i].part == part) return static_cast<int>(i);
  return -1;
}

// ---- the browser's answers

std::vector<AccessibleNode> FakeBrowser::nodes() const {
  std::vector<AccessibleNode> out;
  for (const BrowserObject& o : browserObjectTree(kind_)) {
    AccessibleNode n{o.role, o.state, std::nullopt, o.parent};
    if (o.part == BrowserPart::Address) {
      n.value = lossyGbk(box_.text());  // the program reads it in GBK
      if (focus_ == Focus::Address) n.state |= accstate::Focused;
    } else if (o.part == BrowserPart::Page) {
      n.value = address();
      if (focus_ == Focus::Page) n.state |= accstate::Focused;
    }
    out.push_back(std::move(n));
  }
  return out;
}

void FakeBrowser::setFocus(Focus f) {
  if (f == focus_) return;
  focus_ = f;
  if (!browserDrawsAddressBox(kind_)) return;
  const int node = browserObjectFor(kind_, f == Focus::Address ? BrowserPart::Address : BrowserPart::Page);
  desk_.accessibleObjects().focusMoved(main_, node);
}

}  // namespace pointseek::sim
