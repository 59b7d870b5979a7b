// The address box is the first editable text inside a tool bar, never a field of the page's
// document; the object found is kept for the next reading and searched again once it has
// gone; a search that outlasts its budget gives up. Over a small tree whose every call
// costs time, as a call into another program does.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/desktop/accessible_address.h"
#include "app/desktop/address_focus.h"

namespace pointseek::desktop {
namespace {

namespace acc = ui::acc;

struct Node {
  int role;
  uint32_t state = 0;
  std::optional<std::string> value = std::nullopt;
  int parent = -1;
};

class FakeAccessibility;

class FakeObject final : public ui::AccessibleObject {
 public:
  FakeObject(FakeAccessibility& a, int index) : a_(a), index_(index) {}
  int role() override;
  uint32_t state() override;
  std::optional<std::string> value() override;
  std::vector<ui::AccessibleRef> children() override;
  ui::AccessibleRef parent() override;
  bool sameAs(const ui::AccessibleObject& o) const override {
    const auto* f = dynamic_cast<const FakeObject*>(&o);
    return f != nullptr && f->index_ == index_;
  }

 private:
  const Node* node();
  FakeAccessibility& a_;
  int index_;
};

// One window (handle 1) answers with `nodes`; every call on an object costs `costMs`.
class FakeAccessibility final : public ui::Accessibility {
 public:
  ui::AccessibleRef clientOf(WindowId w) override {
    ++calls;
    now += costMs;
    return w == 1 && !nodes.empty() ? std::make_shared<FakeObject>(*this, 0) : nullptr;
  }
  int64_t nowMs() override { return now; }
  bool watchFocus(FocusHandler h) override {
    handler = std::move(h);
    return true;
  }
  void stopWatchingFocus() override { handler = nullptr; }
  bool watchForeground(ForegroundHandler) override { return false; }  // the reader never asks
  void stopWatchingForeground() override {}
  ui::AccessibleRef objectOf(const ui::FocusEvent& e) override {
    return e.childId >= 0 && e.childId < static_cast<long>(nodes.size()) ? std::make_shared<FakeObject>(*this, static_cast<int>(e.childId)) : nullptr;
  }

  std::vector<Node> nodes;
  std::map<int, bool> gone;  // objects the program has dropped
  int64_t now = 0;
  int64_t costMs = 1;
  int calls = 0;
  FocusHandler handler;
};

const Node* FakeObject::node() {
  ++a_.calls;
  a_.now += a_.costMs;
  if (a_.gone[index_] || index_ >= static_cast<int>(a_.nodes.size())) return nullptr;
  return &a_.nodes[static_cast<size_t>(index_)];
}
int FakeObject::role() {
  const Node* n = node();
  return n ? n->role : 0;
}
uint32_t FakeObject::state() {
  const Node* n = node();
  return n ? n->state : 0;
}
std::optional<std::string> FakeObject::value() {
  const Node* n = node();
  return n ? n->value : std::nullopt;
}
std::vector<ui::AccessibleRef> FakeObject::children() {
  std::vector<ui::AccessibleRef> out;
  if (!node()) return out;
  for (size_t i = 0; i < a_.nodes.size(); ++i)
    if (a_.nodes[i].parent == index_) out.push_back(std::make_shared<FakeObject>(a_, static_cast<int>(i)));
  return out;
}
ui::AccessibleRef FakeObject::parent() {
  const Node* n = node();
  return n && n->parent >= 0 ? std::make_shared<FakeObject>(a_, n->parent) : nullptr;
}

// A page field listed before the tool bar, a read-only text and a password field in the tool
// bar before the box, a hidden bar's text, and a find bar's text after the box.
std::vector<Node> browserTree() {
  return {
      {acc::RoleClient},                                          // 0
      {acc::RolePane, 0, std::nullopt, 0},                         // 1 web contents first
      {acc::RoleDocument, 0, "http://page/", 1},                   // 2
      {acc::RoleText, acc::StateFocusable, "page field", 2},       // 3
      {acc::RoleText, 0, "no tool bar", 0},                        // 4 text outside tool bars
      {acc::RoleToolbar, acc::StateInvisible, std::nullopt, 0},    // 5 a hidden bar
      {acc::RoleText, acc::StateInvisible, "hidden", 5},           // 6 hidden with its bar
      {acc::RoleToolbar, 0, std::nullopt, 0},                      // 7
      {acc::RoleText, acc::StateReadOnly, "label", 7},             // 8
      {acc::RoleGrouping, 0, std::nullopt, 7},                     // 9
      {acc::RoleText, acc::StateProtected, "secret", 9},           // 10
      {acc::RoleText, acc::StateFocusable, "http://a.cn/", 9},     // 11 the address box
      {acc::RoleToolbar, 0, std::nullopt, 0},                      // 12 find bar
      {acc::RoleText, acc::StateFocusable, "find", 12},            // 13
  };
}

TEST(AccessibleAddress, IsTheFirstEditableTextOfAToolBarOutsideThePage) {
  FakeAccessibility a;
  a.nodes = browserTree();
  AccessibleAddressReader reader(a);
  EXPECT_EQ(reader.read(1), "http://a.cn/");
  EXPECT_TRUE(reader.keeps(1));
  EXPECT_EQ(reader.read(2), std::nullopt) << "a window that answers for nothing";
  EXPECT_FALSE(reader.keeps(2));
}

TEST(AccessibleAddress, TheKeptBoxIsReadWithOneCallUntilItGoes) {
  FakeAccessibility a;
  a.nodes = browserTree();
  AccessibleAddressReader reader(a);
  ASSERT_EQ(reader.read(1), "http://a.cn/");
  a.nodes[11].value = "http://b.cn/";
  a.calls = 0;
  EXPECT_EQ(reader.read(1), "http://b.cn/");
  EXPECT_EQ(a.calls, 1);
  // The browser made a new box (the old object is disconnected): searched again.
  a.gone[11] = true;
  a.nodes.push_back({acc::RoleText, acc::StateFocusable, "http://c.cn/", 9});
  a.nodes[11].role = acc::RoleStaticText;
  EXPECT_EQ(reader.read(1), "http://c.cn/");
  reader.forget(1);
  EXPECT_FALSE(reader.keeps(1));
}

TEST(AccessibleAddress, ASearchPastItsBudgetFailsAndKeepsNothing) {
  FakeAccessibility a;
  a.nodes = browserTree();
  a.costMs = 10;  // a slow browser: the box lies beyond a hundred milliseconds of calls
  AccessibleAddressReader reader(a);
  EXPECT_EQ(reader.read(1), std::nullopt);
  EXPECT_FALSE(reader.keeps(1));
  EXPECT_LE(a.now, AccessibleAddressReader::BudgetMs + 3 * a.costMs) << "gave up near the budget";
  a.costMs = 1;
  EXPECT_EQ(reader.read(1), "http://a.cn/");
}

TEST(AccessibleAddress, ATreeWithoutABoxAnswersNothing) {
  FakeAccessibility a;
  a.nodes = browserTree();
  a.nodes[11].state = acc::StateReadOnly;
  a.nodes[13].state = acc::StateUnavailable;
  AccessibleAddressReader reader(a);
  EXPECT_EQ(reader.read(1), std::nullopt);
}

// Focus events: the box, a page field (inside the document), a tool bar button; the window
// as a whole (its client object) and an object that has gone say nothing.
TEST(AddressFocus, TellsTheBoxThePageAndElsewhereForWatchedWindowsOnly) {
  FakeAccessibility a;
  a.nodes = browserTree();
  a.nodes.push_back({acc::RolePushButton, acc::StateFocusable, std::nullopt, 7});  // 14
  AccessibleAddressReader reader(a);
  AddressFocusWatcher watcher(a, reader);
  std::vector<std::pair<WindowId, FocusPlace>> seen;
  ASSERT_TRUE(watcher.start([](WindowId w) { return w == 1; },
                            [&](WindowId w, FocusPlace p) { seen.emplace_back(w, p); }));
  ASSERT_TRUE(a.handler);
  a.nodes.push_back({acc::RoleText, acc::StateFocusable, "gone", 7});  // 15
  a.gone[15] = true;
  for (long child : {11L, 0L, 3L, 2L, 15L, 14L, 13L, 99L}) a.handler(ui::FocusEvent{1, 1, -4, child});
  a.handler(ui::FocusEvent{7, 7, -4, 11});  // another program's window
  using P = FocusPlace;
  const std::vector<std::pair<WindowId, FocusPlace>> expected = {
      {1, P::AddressBox}, {1, P::Page}, {1, P::Page}, {1, P::Elsewhere}, {1, P::Elsewhere}};
  EXPECT_EQ(seen, expected);
  watcher.stop();
  EXPECT_FALSE(a.handler);
}

}  // namespace
}  // namespace pointseek::desktop
