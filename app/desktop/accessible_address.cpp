#include "app/desktop/accessible_address.h"

#include <algorithm>

namespace pointseek::desktop {
namespace {

namespace acc = ui::acc;

bool isEditable(uint32_t state) {
  return (state & (acc::StateReadOnly | acc::StateProtected | acc::StateUnavailable | acc::StateInvisible)) == 0;
}

// Objects whose children are never looked at: each call crosses into the browser, so only
// containers are opened. A hidden container's objects are hidden too, so only a candidate's
// own state is asked.
bool isLeaf(int role) {
  return role == acc::RoleText || role == acc::RolePushButton || role == acc::RoleStaticText ||
         role == acc::RolePageTab;
}

struct Visit {
  ui::AccessibleRef object;
  int depth = 0;
  bool inToolbar = false;
};

}  // namespace

std::optional<std::string> AccessibleAddressReader::read(WindowId browser) {
  if (const ui::AccessibleRef* box = kept(browser)) {
    if (auto v = (*box)->value()) return v;
    forget(browser);  // the box went (the browser made a new one, or closed)
  }
  const ui::AccessibleRef box = addressBox(browser);
  if (!box) return std::nullopt;
  auto v = box->value();
  if (!v) forget(browser);
  return v;
}

bool AccessibleAddressReader::isAddressBox(WindowId browser, const ui::AccessibleObject& object) {
  const ui::AccessibleRef box = addressBox(browser);
  return box && box->sameAs(object);
}

ui::AccessibleRef AccessibleAddressReader::addressBox(WindowId browser) {
  if (const ui::AccessibleRef* box = kept(browser)) return *box;
  ui::AccessibleRef box = search(browser, acc_.nowMs() + budgetMs_);
  if (box) keep(browser, box);
  return box;
}

void AccessibleAddressReader::forget(WindowId browser) {
  std::erase_if(kept_, [&](const auto& k) { return k.first == browser; });
}

ui::AccessibleRef AccessibleAddressReader::search(WindowId browser, int64_t deadline) {
  if (browser == 0) return nullptr;
  ui::AccessibleRef client = acc_.clientOf(browser);
  if (!client) return nullptr;
  // Depth first, in the browser's own order, so the first box found is the one it lists
  // first: the address box comes before a find bar's.
  std::vector<Visit> stack{{std::move(client), 0, false}};
  int looked = 0;
  while (!stack.empty()) {
    if (acc_.nowMs() > deadline || ++looked > MaxObjects) return nullptr;
    Visit v = std::move(stack.back());
    stack.pop_back();
    const int role = v.object->role();
    if (role == acc::RoleDocument) continue;  // the page and its own fields
    if (role == acc::RoleText && v.inToolbar && isEditable(v.object->state())) return v.object;
    if (isLeaf(role) || v.depth >= MaxDepth) continue;
    if (acc_.nowMs() > deadline) return nullptr;
    std::vector<ui::AccessibleRef> children = v.object->children();
    const bool inToolbar = v.inToolbar || role == acc::RoleToolbar;
    for (auto c = children.rbegin(); c != children.rend(); ++c)
      if (*c) stack.push_back(Visit{std::move(*c), v.depth + 1, inToolbar});
  }
  return nullptr;
}

const ui::AccessibleRef* AccessibleAddressReader::kept(WindowId browser) const {
  for (const auto& [w, box] : kept_)
    if (w == browser) return &box;
  return nullptr;
}

void AccessibleAddressReader::keep(WindowId browser, ui::AccessibleRef box) {
  forget(browser);
  if (kept_.size() >= KeptWindows) kept_.erase(kept_.begin());
  kept_.emplace_back(browser, std::move(box));
}

}  // namespace pointseek::desktop
