// The values the shared record's state fields and switch options take. Each is stored as the
// 32-bit number given here: the tray program and every process that maps the library read
// the same record, so the numbers are part of the library's binary layout.
#pragma once

#include <cstdint>

namespace pointseek {

// --- Options the tray program pushes (SetOption) ---

// An on/off option: only 1 switches the feature on.
enum class Switch : int32_t { Off = 0, On = 1 };

// optSmartBrowser: what a wheel turn outside smart browsing does.
enum class SmartEntry : int32_t {
  AnyWindow = 0,       // enters smart browsing in any window
  AskTrayProgram = 1,  // asks the tray program, which enters it for browsers
};

// optExitSmartBrowser: which pointer moves end smart browsing.
enum class SmartExitRule : int32_t {
  AnyMove = 0,    // any move beyond the short tolerance from the anchor
  PageSteps = 1,  // sideways beyond the short or vertically beyond the long tolerance;
                  // smaller vertical moves step the paging direction
};

// optClickLinkExitSmartBrowser: whether smart browsing entered from a followed link ends at
// any move beyond the short tolerance.
enum class LinkExitRule : int32_t { AnyMove = 0, Usual = 1 };

// freezePointer: 1 swallows every pointer move outside smart browsing; any other non-zero
// value lets the moves pass without looking at them.
enum class PointerFreeze : int32_t { Off = 0, Frozen = 1 };

// standAside: whether the hooks act, or pass every input on as if PointSeek were not running.
enum class Standing : int32_t { Acting = 0, Aside = 1 };

// --- Gesture state ---

// captureState: where the next typing key goes.
enum class CaptureState : int32_t {
  Off = 0,
  Corner = 2,            // start corner or corner navigation: the key goes to the tray program
  RightClickPrompt = 4,  // after a plain right click opened a context menu
};

// rightDragAction: what a right-button drag became.
enum class RightDragAction : int32_t {
  Undecided = 0,
  LeftSelection = 1,  // a synthesised left-button text selection from the press point
  RightReplay = 10,   // an ordinary right drag replayed to the application
};

// rightDragTracking: from a right press (not a double click's second) until its release.
enum class RightTracking : int32_t { Idle = 0, Tracking = 1 };

// textMode: which text box or prompt Enter and typing belong to.
enum class TextMode : int32_t {
  None = 0,
  PageSelection = 1,
  AddressBox = 2,
  RightClickPrompt = 3,
  CornerNavigation = 4,
};

// rightClickPromptStage: the right-click prompt's progress.
enum class RightClickPromptStage : int32_t {
  None = 0,
  Opened = 1,      // a plain right click started it
  ReachedTop = 2,  // the pointer has since reached the top edge
};

// cornerMode: the corner navigation.
enum class CornerMode : int32_t { Closed = 0, Open = 1 };

// cornerBlocked: the start corner does not react until the pointer has left both corner strips.
enum class CornerBlock : int32_t { Free = 0, Blocked = 1 };

// cornerInBody: where the pointer is, with the corner navigation open.
enum class CornerPointer : int32_t { OnEdge = 0, InBody = 1 };

// inTip: the pointer and the search-button tip's rectangle.
enum class TipHover : int32_t { Outside = 0, Inside = 1 };

// leftDown, rightDown, middleDown: as the mouse hook saw the button.
enum class ButtonState : int32_t { Up = 0, Down = 1 };

// leftSelectionFlag: the last left gesture may have selected text: a drag of 5 pixels or
// more, or a second press within 4 pixels of the previous one.
enum class LeftGesture : int32_t { Click = 0, MaySelect = 1 };

// selectionPending: a page selection that a middle click can still search.
enum class PageSelection : int32_t { None = 0, Pending = 1 };

// addressBoxClicked: a left click in a browser's address or search box came since the last
// reset; the argument of the Enter events.
enum class AddressBoxClick : int32_t { None = 0, Clicked = 1 };

// injectingInput: the mouse hook is synthesising a right-button event (or the left release
// that ends a right-button selection), which the nested call passes on untouched.
enum class Injection : int32_t { Off = 0, Injecting = 1 };

// --- Smart browsing ---

// smartBrowsing
enum class SmartMode : int32_t { Off = 0, Browsing = 1 };

// smartDirectionUp: the page key of clicks and of PageKey.
enum class PageDirection : int32_t { Down = 0, Up = 1 };

// lastWheelDown: the last wheel turn that entered or continued smart browsing.
enum class WheelDirection : int32_t { Up = 0, Down = 1 };

// smartActed: whether anything happened since an upward wheel entry (the "fresh" clicks).
enum class SmartActivity : int32_t { Fresh = 0, Acted = 1 };

// smartDragState: the last left-drag step, until the next left release consumes it.
enum class SmartDragStep : int32_t {
  None = 0,
  JumpedTop = 1,  // dragged up: Ctrl+Home sent
  JumpedEnd = 2,  // dragged down: Ctrl+End sent
  ScrolledLeft = 3,
  ScrolledRight = 4,
};

// linkExitArmed: smart browsing was entered because a link click changed the page address.
enum class LinkExitArm : int32_t { Disarmed = 0, Armed = 1 };

// smartRightHeld: the right button has been held for the tray program's hold time.
enum class RightHold : int32_t { None = 0, Held = 1 };

}  // namespace pointseek
