// A browser on the simulated desktop, modelled on what real ones do with the input they
// get: its windows, with the classes and titles of its kind, in a process of its own; a
// page whose text a drag or a double click selects; an address box; tabs with their
// history; and a context menu. Its process retrieves the left-button messages its windows
// get, so the message hook runs there as on Windows. Everything it does is traced as
// `browser LABEL ...`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/browsers/address_box.h"
#include "sim/browsers/browser_kinds.h"
#include "sim/browsers/page_model.h"
#include "sim/browsers/tabs.h"
#include "sim/desktop/desktop.h"

namespace pointseek::sim {

class SharedClipboard;

struct BrowserSpec {
  std::string label;
  BrowserKind kind = BrowserKind::Chrome;
  Rect rect{0, 0, 1024, 738};
  std::string address = "about:blank";  // GBK
  std::string program = {};  // the program file its process runs; empty: the kind's own
  std::string addressText = {};  // what the box shows at first (UTF-8); empty: the address
};

class FakeBrowser final : public ProcessQueue, public AccessibleTree {
 public:
  static constexpr const char* BlankAddress = "about:blank";
  static constexpr int64_t LinkDelayMs = 100;         // from a click on a link to the new page
  static constexpr int64_t DoubleClickMs = 500;       // the system's double-click time
  static constexpr int32_t DoubleClickDistance = 4;   // pixels either way from the first press

  enum class Focus { Page, Address };

  // Adds the windows of the browser's kind on top of the others, its main window the
  // foreground window. Check `canOpen` first: every label must be free.
  FakeBrowser(SimDesktop& desk, SharedClipboard& clipboard, const BrowserSpec& spec);
  ~FakeBrowser() override;
  FakeBrowser(const FakeBrowser&) = delete;
  FakeBrowser& operator=(const FakeBrowser&) = delete;
  static bool canOpen(const SimDesktop& desk, const BrowserSpec& spec);

  // ---- what the page shows (from the scenario)
  void setPageText(std::string_view utf8) { page_.setText(utf8); }  // any Unicode text
  void addLink(int32_t fromX, int32_t toX, std::string gbkAddress);

  // ---- observations
  const std::string& label() const { return label_; }
  BrowserKind kind() const { return kind_; }
  int process() const { return process_; }
  // Where the kind keeps its pages in a second process, that one; else the same.
  int tabProcess() const { return tabProcess_ < 0 ? process_ : tabProcess_; }
  const std::string& program() const { return program_; }
  WindowId mainWindow() const { return main_; }
  WindowId pageWindow() const { return pageWindow_; }
  WindowId addressWindow() const { return addressWindow_; }  // 0 for a kind without one
  const std::string& address() const { return tabs_.current().current(); }  // GBK
  const History& history() const { return tabs_.current(); }
  const Tabs& tabs() const { return tabs_; }
  // GBK texts: the page's selection, the address box's text and its selection.
  // The page and the address box hold Unicode text (UTF-8); the addresses visited are GBK.
  std::string selection() const { return page_.selectedText(); }
  std::string addressText() const { return box_.text(); }
  std::string addressSelection() const { return box_.selectedText(); }
  Focus focus() const { return focus_; }
  bool menuOpen() const { return menuOpen_; }
  std::optional<std::string> pendingNavigation() const;

  // ---- the clock: a link's navigation is work that falls due later. The simulation does
  // it in its settle and wait; a test that moves the desktop's clock itself calls one.
  std::optional<int64_t> nextDue() const;
  bool runDue();  // does the work due by now; true when there was some

  // ---- ProcessQueue
  // Nothing posted to a browser changes what the model shows (WM_HSCROLL only scrolls).
  void posted(WindowId, uint32_t, std::intptr_t, std::intptr_t) override {}
  void delivered(WindowId target, const Input& in) override;

  // ---- AccessibleTree: what the main window of a kind that draws its address box answers
  // for (browser_objects.cpp); nothing for the other kinds.
  std::vector<AccessibleNode> nodes() const override;

 private:
  struct Press {
    WindowId window = 0;
    Point at;
    bool doubleClick = false;
    bool closedMenu = false;  // the press only closed the menu: it and its release do nothing else
  };
  struct Navigation {
    int64_t due = 0;
    std::string address;
  };
  struct Modifiers {
    bool ctrl = false, shift = false, alt = false;
  };

  // What a point of a window is to the browser.
  enum class Part { Frame, Page, Address };

  Part partAt(WindowId target, Point at) const;

  // browser_mouse.cpp
  void leftPress(WindowId target, Point at);
  void leftRelease(WindowId target, Point at);
  void rightPress(WindowId target, Point at);
  void rightRelease();
  bool isDoubleClick(WindowId target, Point at) const;
  void retrieve(WindowId target, uint32_t message, Point at);

  // browser_keys.cpp
  void keyDown(uint32_t vk);
  bool browserKey(uint32_t vk, Modifiers m);
  void pageKey(uint32_t vk, Modifiers m);
  void addressKey(uint32_t vk, Modifiers m);
  Modifiers modifiers() const;
  void copy(const std::string& text);
  void paste();

  // fake_browser.cpp
  void trace(std::string_view what);
  void traced(std::string_view what, const std::string& gbk);  // what "TEXT"
  void tracedUtf8(std::string_view what, const std::string& utf8);
  void traceSelection(const std::string& utf8);  // only a selection that holds something
  void go(std::string address);  // a new page in the shown tab
  void back();
  void forward();
  void shown();  // the shown address changed: titles, address box, page
  void addressEdited();  // the box's window text follows what it holds
  void closeMenu();
  // browser_objects.cpp: the focus moves; a kind that draws its address box tells
  // assistive technology.
  void setFocus(Focus f);

  SimDesktop& desk_;
  SharedClipboard& clipboard_;
  std::string label_;
  BrowserKind kind_;
  std::string program_;
  std::string titleSuffix_;  // GBK
  int process_ = -1;
  int tabProcess_ = -1;
  WindowId main_ = 0;
  WindowId pageWindow_ = 0;
  WindowId addressWindow_ = 0;

  PageModel page_;
  AddressBox box_;
  Tabs tabs_;
  Focus focus_ = Focus::Page;
  bool menuOpen_ = false;
  std::optional<Press> left_, right_;
  std::optional<Press> lastLeftPress_;  // the first press of a possible double click
  int64_t lastLeftPressTime_ = 0;
  std::optional<Navigation> pending_;
};

}  // namespace pointseek::sim
