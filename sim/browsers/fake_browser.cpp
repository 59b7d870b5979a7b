/*
 * Builds a browser's windows on the simulated desktop and then acts on the input the desktop
 * delivers to them. A clicked link waits in pending_ until runDue() finds it due; typed addresses
 * go straight to go(). Page changes end in shown(), which brings the address box, the selection
 * and the window titles in line with the current tab. Addresses are held in GBK, the box's text in
 * UTF-8, so they are converted where they meet.
 */
#include "sim/browsers/fake_browser.h"

#include <algorithm>

#include "sim/browsers/shared_clipboard.h"
#include "sim/desktop/gbk.h"
#include "sim/desktop/trace_text.h"

namespace pointseek::sim {
namespace {

// The toolbar's band with the address box, and the page below it.
constexpr int32_t AddressInset = 100;
constexpr int32_t AddressTop = 20;
constexpr int32_t AddressBottom = 50;
constexpr int32_t PageTop = 60;

Rect addressRect(Rect r) {
  const int32_t left = r.left + AddressInset;
  // A browser narrower than both insets gets a box of no width, not a negative one: from 0 to 150,
  // left and right are both 100.
  return {left, r.top + AddressTop, std::max(left, r.right - AddressInset), r.top + AddressBottom};
}

Rect pageRect(Rect r) { return {r.left, r.top + PageTop, r.right, std::max(r.top + PageTop, r.bottom)}; }

std::optional<Rect> areaRect(BrowserArea area, Rect whole) {
  switch (area) {
    case BrowserArea::Whole: return whole;
    case BrowserArea::AddressBox: return addressRect(whole);
    case BrowserArea::Page: return pageRect(whole);
    case BrowserArea::None: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool FakeBrowser::canOpen(const SimDesktop& desk, const BrowserSpec& spec) {
  if (!isValidLabel(spec.label)) return false;
  // Each label of the tree must be free, not just the main window's, as the constructor adds a
  // window under each.
  for (const std::string& l : browserLabels(spec.kind, spec.label))
    if (desk.window(l) != 0) return false;
  return true;
}

FakeBrowser::FakeBrowser(SimDesktop& desk, SharedClipboard& clipboard, const BrowserSpec& spec)
    : desk_(desk),
      clipboard_(clipboard),
      label_(spec.label),
      kind_(spec.kind),
      program_(spec.program.empty() ? std::string(browserDefaultProgram(spec.kind)) : spec.program),
      titleSuffix_(utf8ToGbk(browserTitleSuffix(spec.kind, program_)).value_or("")),
      page_(pageRect(spec.rect).left),
      tabs_(spec.address) {
  std::vector<WindowId> made;
  for (const BrowserWindow& w : browserWindowTree(kind_)) {
    WindowSpec ws;
    ws.label = label_ + std::string(w.suffix);
    ws.className = std::string(w.className);
    ws.parent = w.parent >= 0 ? made[static_cast<size_t>(w.parent)] : 0;
    ws.rect = areaRect(w.area, spec.rect);
    ws.process = process_;  // -1 for the first: it starts the browser's process
    ws.program = program_;
    // IE's ".tabwindow" starts the tab process, and the windows below it join it by taking their
    // parent's. A later top-level window, such as Liebao's ".bar", keeps process_ and so joins the
    // browser's first process.
    if (w.tabProcess && process_ >= 0) {
      if (tabProcess_ < 0) {
        tabProcess_ = desk_.addProcess();
        desk_.setProgramFile(tabProcess_, program_);
      }
      ws.process = tabProcess_;
    } else if (w.parent >= 0) {
      ws.process = -1;  // the parent's
    }
    const WindowId h = desk_.addWindow(ws);
    // A window that could not be made is kept as 0, so that the tree's parent indexes still match
    // this list.
    made.push_back(h);
    if (h == 0) continue;
    if (process_ < 0) process_ = desk_.processOf(h);
    if (w.role == BrowserRole::Main) main_ = h;
    if (w.role == BrowserRole::Page) pageWindow_ = h;
    if (w.role == BrowserRole::Address) addressWindow_ = h;
  }
  desk_.attachQueue(process_, this);
  if (tabProcess_ >= 0) desk_.attachQueue(tabProcess_, this);
  if (browserDrawsAddressBox(kind_)) desk_.accessibleObjects().attach(main_, this);
  shown();
  // Comes after shown(), which would overwrite it: the box then shows this text while the tab
  // stays at its own address.
  if (!spec.addressText.empty()) {
    box_.setText(spec.addressText);
    addressEdited();
  }
  desk_.setForeground(main_);
}

// Withdraws the pointers to this object that the constructor gave the desktop, so the desktop must
// outlive the browser. The windows are not removed here.
FakeBrowser::~FakeBrowser() {
  desk_.attachQueue(process_, nullptr);
  if (tabProcess_ >= 0) desk_.attachQueue(tabProcess_, nullptr);
  desk_.accessibleObjects().attach(main_, nullptr);
}

void FakeBrowser::addLink(int32_t fromX, int32_t toX, std::string gbkAddress) {
  page_.addLink(fromX, toX, std::move(gbkAddress));
}

std::optional<std::string> FakeBrowser::pendingNavigation() const {
  if (!pending_) return std::nullopt;
  return pending_->address;
}

// ---- the clock

std::optional<int64_t> FakeBrowser::nextDue() const {
  if (!pending_) return std::nullopt;
  return pending_->due;
}

bool FakeBrowser::runDue() {
  if (!pending_ || pending_->due > desk_.now()) return false;
  // Moved out first, as the reset destroys the waiting navigation. One due exactly now already
  // runs.
  std::string address = std::move(pending_->address);
  pending_.reset();
  go(std::move(address));
  return true;
}

// ---- input

FakeBrowser::Part FakeBrowser::partAt(WindowId target, Point at) const {
  // Must come first: a kind without a page or address window has 0 in that member, which a target
  // of 0 would match.
  if (target == 0) return Part::Frame;
  if (target == pageWindow_) return Part::Page;
  if (target == addressWindow_) return Part::Address;
  // What the main window draws itself: the address box, and for a kind without a page
  // window the page too.
  if (target == main_ && browserDrawsAddressBox(kind_)) {
    const Rect whole = desk_.rect(main_).value_or(Rect{});
    // For Firefox at 0,0 to 800,600 the box spans x 100 to 700 and y 20 to 50, and the page starts
    // at y 60; a point at y 55 is Frame.
    if (addressRect(whole).contains(at)) return Part::Address;
    if (pageWindow_ == 0 && pageRect(whole).contains(at)) return Part::Page;
  }
  return Part::Frame;
}

void FakeBrowser::delivered(WindowId target, const Input& in) {
  switch (in.kind) {
    case InputKind::Press:
      if (in.button == MouseButton::Left) leftPress(target, in.pt);
      else if (in.button == MouseButton::Right) rightPress(target, in.pt);
      else if (menuOpen_) closeMenu();  // a middle press closes the menu and does nothing else
      break;
    case InputKind::Release:
      if (in.button == MouseButton::Left) leftRelease(target, in.pt);
      else if (in.button == MouseButton::Right) rightRelease();
      break;
    case InputKind::Key:
      if (!in.up) keyDown(in.vk);
      break;
    case InputKind::Wheel:  // scrolls; rows all alike, the page shows the same
    case InputKind::Move: break;
  }
}

// ---- navigation

void FakeBrowser::go(std::string address) {
  tabs_.current().visit(std::move(address));
  shown();
  // The parameter hides the method of the same name and has been moved from, hence this->.
  traced("go", this->address());
}

void FakeBrowser::back() {
  trace("back");
  // With nothing to go back to, the attempt is still traced, but the page, the box and a waiting
  // link stay as they are.
  if (!tabs_.current().back()) return;
  shown();
  traced("go", address());
}

void FakeBrowser::forward() {
  trace("forward");
  if (!tabs_.current().forward()) return;
  shown();
  traced("go", address());
}

void FakeBrowser::shown() {
  // A navigation on its way is overtaken by whatever changed the page.
  pending_.reset();
  page_.clearSelection();
  // Drops whatever was typed but not entered, and puts the caret at the end.
  box_.setText(lossyUtf8(address()));
  addressEdited();
  desk_.setTitle(main_, address() + titleSuffix_);
}

// Has to follow each change of the box's text, or the address window's title goes stale. Without
// such a window there is nothing to update.
void FakeBrowser::addressEdited() {
  // The window's text as a program reads it in the ANSI form: "?" for what GBK lacks.
  if (addressWindow_ != 0) desk_.setTitle(addressWindow_, lossyGbk(box_.text()));
}

void FakeBrowser::closeMenu() {
  menuOpen_ = false;
  trace("menu close");
}

// ---- the trace

void FakeBrowser::trace(std::string_view what) { desk_.record("browser " + label_ + " " + std::string(what)); }

void FakeBrowser::traced(std::string_view what, const std::string& gbk) {
  trace(std::string(what) + " " + quoteGbk(gbk));
}

void FakeBrowser::tracedUtf8(std::string_view what, const std::string& utf8) {
  trace(std::string(what) + " " + quoteUtf8(utf8));
}

// An empty selection leaves no line, as when all is selected in an empty box.
void FakeBrowser::traceSelection(const std::string& utf8) {
  if (!utf8.empty()) tracedUtf8("select", utf8);
}

}  // namespace pointseek::sim
