// The simulator's window system with every invalidation written down: which window, which
// area and whether it is erased. The simulator itself only remembers that a window needs
// painting; the bar and the tip promise to invalidate particular areas.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/ui/window_system.h"

namespace pointseek::sim::testing {

// One recorded call to invalidate. The defaulted comparison covers window, area and erase
// together, so a test can list the exact calls it expects, such as {bar, {297, 0, 1024, 28},
// true}, and a differing erase flag alone makes the match fail.
struct Invalidation {
  ui::WindowId window = 0;
  std::optional<ui::Rect> area;  // empty: the whole window
  bool erase = false;
  friend bool operator==(const Invalidation&, const Invalidation&) = default;
};

class InvalidationLog final : public ui::WindowSystem {
 public:
  // The log pointer must not be null, since invalidate uses it without a check.
  InvalidationLog(ui::WindowSystem& inner, std::shared_ptr<std::vector<Invalidation>> log)
      : inner_(inner), log_(std::move(log)) {}

  // The entry is written before the call goes on, so entries stand in the order in which the
  // program made its calls, and repeated calls for the same area give repeated entries.
  void invalidate(ui::WindowId w, const ui::Rect* area, bool erase) override {
    // The rectangle is copied, because the caller's pointer need not outlive the call while tests
    // read the entry later. A null pointer becomes an empty area, which keeps "whole window"
    // distinct from a rectangle of zero size.
    log_->push_back(Invalidation{w, area ? std::optional<ui::Rect>(*area) : std::nullopt, erase});
    inner_.invalidate(w, area, erase);
  }

  // Everything else as the simulator does it.
  ui::WindowId createWindow(ui::Window& w, const ui::WindowSpec& spec) override { return inner_.createWindow(w, spec); }
  ui::WindowId createDialog(ui::Window& w, int id, ui::WindowId owner, std::string_view role) override {
    return inner_.createDialog(w, id, owner, role);
  }
  int runModalDialog(ui::Window& w, int id, ui::WindowId owner, std::string_view role) override {
    return inner_.runModalDialog(w, id, owner, role);
  }
  void endDialog(ui::WindowId d, int result) override { inner_.endDialog(d, result); }
  void destroyWindow(ui::WindowId w) override { inner_.destroyWindow(w); }
  std::intptr_t defaultProc(ui::WindowId w, uint32_t m, std::intptr_t wp, std::intptr_t lp) override {
    return inner_.defaultProc(w, m, wp, lp);
  }
  bool dialogKeyHandling(ui::WindowId d, const ui::Message& m) override { return inner_.dialogKeyHandling(d, m); }
  void setWindowPos(ui::WindowId w, ui::ZOrder z, ui::Rect r, uint32_t flags) override {
    inner_.setWindowPos(w, z, r, flags);
  }
  void showWindow(ui::WindowId w, ui::Show how) override { inner_.showWindow(w, how); }
  bool isVisible(ui::WindowId w) override { return inner_.isVisible(w); }
  void setFocus(ui::WindowId w) override { inner_.setFocus(w); }
  void setForeground(ui::WindowId w) override { inner_.setForeground(w); }
  void modifyStyle(ui::WindowId w, uint32_t rm, uint32_t add, uint32_t flags) override {
    inner_.modifyStyle(w, rm, add, flags);
  }
  void modifyStyleEx(ui::WindowId w, uint32_t rm, uint32_t add, uint32_t flags) override {
    inner_.modifyStyleEx(w, rm, add, flags);
  }
  void removeMenu(ui::WindowId w) override { inner_.removeMenu(w); }
  ui::Rect windowRect(ui::WindowId w) override { return inner_.windowRect(w); }
  void setTimer(ui::WindowId w, int id, int ms) override { inner_.setTimer(w, id, ms); }
  void killTimer(ui::WindowId w, int id) override { inner_.killTimer(w, id); }
  void postMessage(ui::WindowId w, uint32_t m, std::intptr_t wp, std::intptr_t lp) override {
    inner_.postMessage(w, m, wp, lp);
  }
  ui::WindowId control(ui::WindowId d, int id) override { return inner_.control(d, id); }
  std::string controlText(ui::WindowId c) override { return inner_.controlText(c); }
  void setControlText(ui::WindowId c, const std::string& gbk) override { inner_.setControlText(c, gbk); }
  std::string controlTextUtf8(ui::WindowId c) override { return inner_.controlTextUtf8(c); }
  void setControlTextUtf8(ui::WindowId c, const std::string& utf8) override { inner_.setControlTextUtf8(c, utf8); }
  int comboIndex(ui::WindowId c) override { return inner_.comboIndex(c); }
  void setComboIndex(ui::WindowId c, int i) override { inner_.setComboIndex(c, i); }
  void selectComboText(ui::WindowId c) override { inner_.selectComboText(c); }
  void setListItems(ui::WindowId l, const std::vector<std::string>& items) override { inner_.setListItems(l, items); }
  std::vector<std::string> listItems(ui::WindowId l) override { return inner_.listItems(l); }
  int listSelection(ui::WindowId l) override { return inner_.listSelection(l); }
  bool isChecked(ui::WindowId c) override { return inner_.isChecked(c); }
  void setChecked(ui::WindowId c, bool on) override { inner_.setChecked(c, on); }
  std::unique_ptr<ui::Canvas> beginPaint(ui::WindowId w) override { return inner_.beginPaint(w); }
  int messageBox(ui::WindowId owner, std::string_view text, std::string_view title, uint32_t style) override {
    return inner_.messageBox(owner, text, title, style);
  }
  using ui::WindowSystem::trackPopupMenu;
  void trackPopupMenu(int id, ui::Point at, uint32_t flags, ui::WindowId owner,
                      std::span<const ui::MenuItemDesc> relabel) override {
    inner_.trackPopupMenu(id, at, flags, owner, relabel);
  }
  bool notifyIcon(ui::TrayAction a, ui::WindowId owner, int id, uint32_t cb, int icon, const char* tip) override {
    return inner_.notifyIcon(a, owner, id, cb, icon, tip);
  }
  ui::Window* objectOf(ui::WindowId w) override { return inner_.objectOf(w); }
  ui::WindowId parentOrOwner(ui::WindowId w) override { return inner_.parentOrOwner(w); }
  ui::Size screenSize() override { return inner_.screenSize(); }
  ui::Point cursorPos() override { return inner_.cursorPos(); }
  int runMessageLoop(ui::MessageFilter& filter) override { return inner_.runMessageLoop(filter); }
  void quit(int code) override { inner_.quit(code); }

 private:
  // Not owned: the wrapped system has to outlive this object.
  ui::WindowSystem& inner_;
  // Shared with the test fixture, so the entries remain readable after this object is gone.
  // Between steps the fixture empties the vector in place; pointing its own member at a new vector
  // after the start would leave this object writing to the old one.
  std::shared_ptr<std::vector<Invalidation>> log_;
};

}  // namespace pointseek::sim::testing
