// The accessible objects of the browsers that draw their address box themselves, as their
// main window answers for its client area: the shape of each kind's tree, modelled on what
// the real browsers list (tool bars with the address box, the page's document), and what
// each object stands for in the browser.
#pragma once

#include <cstdint>
#include <span>

#include "sim/browsers/browser_kinds.h"

namespace pointseek::sim {

// What an object shows of the browser: the address box's text, the page (its document's
// value is the page's address), or nothing of its own.
enum class BrowserPart { None, Address, Page };

struct BrowserObject {
  int role;
  uint32_t state;  // besides the focus, which follows the browser's
  int parent;      // index; -1 for the client object
  BrowserPart part;
};

// Empty for a kind whose address box is a window.
std::span<const BrowserObject> browserObjectTree(BrowserKind kind);
// The index of the object that stands for the part; -1 when the kind has none.
int browserObjectFor(BrowserKind kind, BrowserPart part);

}  // namespace pointseek::sim
