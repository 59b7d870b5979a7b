// State the hook procedures keep: the desktop-wide record and the per-process part.
#pragma once

#include <atomic>
#include <cstdint>

#include "hooklib/types.h"

namespace pointseek {

// One 32-bit field of the shared record. The record is read and written by many processes
// without locks; relaxed atomics give the same plain 4-byte loads and stores without making
// that a data race.
class SharedInt {
 public:
  constexpr SharedInt() = default;
  int32_t get() const { return v_.load(std::memory_order_relaxed); }
  void set(int32_t v) { v_.store(v, std::memory_order_relaxed); }
  WindowId window() const { return static_cast<WindowId>(get()); }  // sign-extends
  void setWindow(WindowId w) { set(static_cast<int32_t>(w)); }

 private:
  std::atomic<int32_t> v_{0};
};
static_assert(sizeof(SharedInt) == 4);

// Desktop-wide hook state. The field order is part of the library's binary layout.
struct HookShared {
  SharedInt mainWindow;
  SharedInt scrollTargetWindow;
  SharedInt moduleInstance;
  SharedInt optRButtonClick;
  SharedInt optRButtonDblClick;
  SharedInt optRButtonDrag;
  SharedInt optRButtonPress;
  SharedInt optStartButtonTopBottom;
  SharedInt optSmartBrowser;
  SharedInt rightDragTracking;
  SharedInt tipWidth;
  SharedInt tipHeight;
  SharedInt edgeStripWidth;
  SharedInt taskbarHeight;
  SharedInt inTip;
  SharedInt freezePointer;
  SharedInt smartBrowsing;
  SharedInt screenHeight;
  SharedInt injectingInput;
  SharedInt rightDragAction;
  SharedInt optLeftClickSearchbox;
  SharedInt optLeftSelectMiddleClick;
  SharedInt optLeftSelectText;
  SharedInt optRightClick;
  SharedInt optRightSelectSearch;
  SharedInt optEnterSearch;
  SharedInt optExitSmartBrowser;
  SharedInt optClickLinkExitSmartBrowser;
  SharedInt optShort;
  SharedInt optLong;
  SharedInt selectionPending;
  SharedInt smartDragState;
  SharedInt smartDirectionUp;
  SharedInt smartActed;
  SharedInt lastWheelDown;
  SharedInt linkExitArmed;
  SharedInt smartRightHeld;
  SharedInt pageLeftDownX;
  SharedInt pageLeftDownY;
  SharedInt textMode;
  SharedInt addressBoxClicked;
  SharedInt rightClickPromptStage;
  SharedInt leftSelectionFlag;
  SharedInt leftDown;
  SharedInt rightDown;
  SharedInt middleDown;
  SharedInt cornerMode;
  SharedInt captureState;
  SharedInt cornerBlocked;
  SharedInt cornerInBody;
  // GetTickCount when the mouse or keyboard hook last ran: the tray program compares it with
  // the system's last input to notice hooks the system dropped.
  SharedInt lastInputSeen;
  // Option 210: the display's dots per inch; the library's own distances and strips are
  // given at 96 and grow with it. 0 (never told) measures at 96.
  SharedInt displayDpi;
};
static_assert(sizeof(HookShared) == 52 * 4, "one 32-bit slot per field, no padding");

inline constexpr int ClassNameCapacity = 100;

// What each process that maps the library keeps for itself.
struct HookLocal {
  HookHandle keyboardHook = 0;
  HookHandle mouseHook = 0;
  HookHandle messageHook = 0;

  // Filled by every class-name test; a failed lookup leaves it as it was.
  char className[ClassNameCapacity] = {};

  Point leftPress;
  Point rightPress;
  Point lastRightRelease;
  Point smartAnchor;
  Point smartStep;
  Point smartDragRef;

  // Buttons whose press the recogniser saw (left, right, middle): a release without one
  // (pressed while no hook was installed) belongs to whoever got the press.
  bool pressSeen[3] = {false, false, false};

  // Buttons whose press an application has been given and whose release it has not:
  // a release must then reach it, whatever mode the recogniser is in meanwhile.
  // (A right press only reaches an application synthesised by a gesture, which ends it.)
  bool appHoldsLeft = false;
  bool appHoldsMiddle = false;

  // When the last right release came (the host's clock); before the first there is none.
  bool rightReleased = false;
  uint32_t lastRightReleaseTime = 0;
  // Whether the right press now held came within the double-click time of that release:
  // only then can it, and its release, be a double click's second half.
  bool rightPressInDoubleClickTime = false;
};

}  // namespace pointseek
