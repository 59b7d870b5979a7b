// The browsers the simulated desktop can show, and each kind's window tree: the classes,
// parents and places of the windows a real browser of that kind has, which is all that
// the programs around it (ours among them) can tell browsers apart by.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pointseek::sim {

// Chromium: today's Chromium browsers; Firefox: today's Firefox. Both draw their address
// box inside the main window, where only accessibility reaches it.
enum class BrowserKind { Ie, Chrome, Liebao, Se360, Sogou, Maxthon, Chromium, Firefox };

// The scenario's word for a kind: ie, chrome, liebao, 360, sogou, maxthon, chromium, firefox.
std::optional<BrowserKind> browserKindNamed(std::string_view word);
std::string_view browserKindWord(BrowserKind kind);
// What follows the separator in the main window's title, UTF-8.
std::string_view browserProductName(BrowserKind kind);
// The main window's title after the address, UTF-8: " - Chrome", " — Mozilla Firefox";
// a Chromium browser names the product its program file is (Edge for msedge.exe).
std::string browserTitleSuffix(BrowserKind kind, std::string_view program);
// The program file a browser of the kind runs unless told otherwise.
std::string_view browserDefaultProgram(BrowserKind kind);
// Whether the address box is drawn by the main window (no window holds it) and reached
// through the main window's accessible objects.
bool browserDrawsAddressBox(BrowserKind kind);
std::vector<BrowserKind> allBrowserKinds();

// What a window is to its browser: the one the page's text lies in, the address box, the
// main window, or a window between them.
enum class BrowserRole { Main, Address, Page, Between };
// Where a window lies: over the whole browser, the address box, the page, or nowhere (a
// window without a rectangle is never under the pointer).
enum class BrowserArea { Whole, AddressBox, Page, None };

struct BrowserWindow {
  std::string_view suffix;     // appended to the browser's label: "" for the main window
  std::string_view className;  // ASCII, so the same bytes in the ANSI code page
  int parent;                  // index of the parent in the tree; -1: a top-level window
  BrowserRole role;
  BrowserArea area;
  // The window, with its descendants, belongs to the browser's second process (a tab
  // process), which runs the same program file.
  bool tabProcess = false;
};

// Parents come before their children, and a window lies above those before it.
std::span<const BrowserWindow> browserWindowTree(BrowserKind kind);
// The labels a browser labelled `label` gives its windows, in tree order.
std::vector<std::string> browserLabels(BrowserKind kind, std::string_view label);

}  // namespace pointseek::sim
