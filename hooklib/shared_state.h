// State the hook procedures keep: the desktop-wide record and the per-process part.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "hooklib/hook_states.h"
#include "hooklib/thread_hooks.h"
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

// A field of the shared record that holds one of the values of E. The raw number stays
// readable and writable: other processes, options and tests may leave any value in it, and
// the comparisons below compare numbers, so an unnamed value is never mistaken for a named one.
template <typename E>
class SharedState : public SharedInt {
 public:
  using SharedInt::set;
  E state() const { return static_cast<E>(get()); }
  void set(E v) { SharedInt::set(static_cast<int32_t>(v)); }
  friend bool operator==(const SharedState& f, E v) { return f.get() == static_cast<int32_t>(v); }
  // Past the given value: the states above it, and any larger number.
  friend bool operator>(const SharedState& f, E v) { return f.get() > static_cast<int32_t>(v); }
};

// Desktop-wide hook state. The field order is part of the library's binary layout.
struct HookShared {
  SharedInt mainWindow;
  SharedInt scrollTargetWindow;
  SharedInt moduleInstance;
  SharedInt optRButtonClick;
  SharedInt optRButtonDblClick;
  SharedInt optRButtonDrag;
  SharedInt optRButtonPress;
  SharedState<Switch> optStartButtonTopBottom;
  SharedState<SmartEntry> optSmartBrowser;
  SharedState<RightTracking> rightDragTracking;
  SharedInt tipWidth;
  SharedInt tipHeight;
  SharedInt edgeStripWidth;
  SharedInt taskbarHeight;
  SharedState<TipHover> inTip;
  SharedState<PointerFreeze> freezePointer;
  SharedState<SmartMode> smartBrowsing;
  SharedInt screenHeight;
  SharedState<Injection> injectingInput;
  SharedState<RightDragAction> rightDragAction;
  SharedState<Switch> optLeftClickSearchbox;
  SharedState<Switch> optLeftSelectMiddleClick;
  SharedState<Switch> optLeftSelectText;
  SharedState<Switch> optRightClick;
  SharedState<Switch> optRightSelectSearch;
  SharedState<Switch> optEnterSearch;
  SharedState<SmartExitRule> optExitSmartBrowser;
  SharedState<LinkExitRule> optClickLinkExitSmartBrowser;
  SharedInt optShort;
  SharedInt optLong;
  SharedState<PageSelection> selectionPending;
  SharedState<SmartDragStep> smartDragState;
  SharedState<PageDirection> smartDirectionUp;
  SharedState<SmartActivity> smartActed;
  SharedState<WheelDirection> lastWheelDown;
  SharedState<LinkExitArm> linkExitArmed;
  SharedState<RightHold> smartRightHeld;
  SharedInt pageLeftDownX;
  SharedInt pageLeftDownY;
  SharedState<TextMode> textMode;
  SharedState<AddressBoxClick> addressBoxClicked;
  SharedState<RightClickPromptStage> rightClickPromptStage;
  SharedState<LeftGesture> leftSelectionFlag;
  SharedState<ButtonState> leftDown;
  SharedState<ButtonState> rightDown;
  SharedState<ButtonState> middleDown;
  SharedState<CornerMode> cornerMode;
  SharedState<CaptureState> captureState;
  SharedState<CornerBlock> cornerBlocked;
  SharedState<CornerPointer> cornerInBody;
  // GetTickCount when the mouse or keyboard hook last ran: the tray program compares it with
  // the system's last input to notice hooks the system dropped.
  SharedInt lastInputSeen;
  // Option 210: the display's dots per inch; the library's own distances and strips are
  // given at 96 and grow with it. 0 (never told) measures at 96.
  SharedInt displayDpi;
  // Option 400: 1 while the foreground window is one PointSeek leaves alone (or the user
  // paused it); every procedure then passes every input on untouched.
  SharedState<Standing> standAside;
};
static_assert(sizeof(HookShared) == 53 * 4, "one 32-bit slot per field, no padding");
static_assert(std::is_standard_layout_v<HookShared>);
// Each field's slot: processes with other builds of the library may map the same record.
static_assert(offsetof(HookShared, mainWindow) == 0 * 4);
static_assert(offsetof(HookShared, scrollTargetWindow) == 1 * 4);
static_assert(offsetof(HookShared, moduleInstance) == 2 * 4);
static_assert(offsetof(HookShared, optRButtonClick) == 3 * 4);
static_assert(offsetof(HookShared, optRButtonDblClick) == 4 * 4);
static_assert(offsetof(HookShared, optRButtonDrag) == 5 * 4);
static_assert(offsetof(HookShared, optRButtonPress) == 6 * 4);
static_assert(offsetof(HookShared, optStartButtonTopBottom) == 7 * 4);
static_assert(offsetof(HookShared, optSmartBrowser) == 8 * 4);
static_assert(offsetof(HookShared, rightDragTracking) == 9 * 4);
static_assert(offsetof(HookShared, tipWidth) == 10 * 4);
static_assert(offsetof(HookShared, tipHeight) == 11 * 4);
static_assert(offsetof(HookShared, edgeStripWidth) == 12 * 4);
static_assert(offsetof(HookShared, taskbarHeight) == 13 * 4);
static_assert(offsetof(HookShared, inTip) == 14 * 4);
static_assert(offsetof(HookShared, freezePointer) == 15 * 4);
static_assert(offsetof(HookShared, smartBrowsing) == 16 * 4);
static_assert(offsetof(HookShared, screenHeight) == 17 * 4);
static_assert(offsetof(HookShared, injectingInput) == 18 * 4);
static_assert(offsetof(HookShared, rightDragAction) == 19 * 4);
static_assert(offsetof(HookShared, optLeftClickSearchbox) == 20 * 4);
static_assert(offsetof(HookShared, optLeftSelectMiddleClick) == 21 * 4);
static_assert(offsetof(HookShared, optLeftSelectText) == 22 * 4);
static_assert(offsetof(HookShared, optRightClick) == 23 * 4);
static_assert(offsetof(HookShared, optRightSelectSearch) == 24 * 4);
static_assert(offsetof(HookShared, optEnterSearch) == 25 * 4);
static_assert(offsetof(HookShared, optExitSmartBrowser) == 26 * 4);
static_assert(offsetof(HookShared, optClickLinkExitSmartBrowser) == 27 * 4);
static_assert(offsetof(HookShared, optShort) == 28 * 4);
static_assert(offsetof(HookShared, optLong) == 29 * 4);
static_assert(offsetof(HookShared, selectionPending) == 30 * 4);
static_assert(offsetof(HookShared, smartDragState) == 31 * 4);
static_assert(offsetof(HookShared, smartDirectionUp) == 32 * 4);
static_assert(offsetof(HookShared, smartActed) == 33 * 4);
static_assert(offsetof(HookShared, lastWheelDown) == 34 * 4);
static_assert(offsetof(HookShared, linkExitArmed) == 35 * 4);
static_assert(offsetof(HookShared, smartRightHeld) == 36 * 4);
static_assert(offsetof(HookShared, pageLeftDownX) == 37 * 4);
static_assert(offsetof(HookShared, pageLeftDownY) == 38 * 4);
static_assert(offsetof(HookShared, textMode) == 39 * 4);
static_assert(offsetof(HookShared, addressBoxClicked) == 40 * 4);
static_assert(offsetof(HookShared, rightClickPromptStage) == 41 * 4);
static_assert(offsetof(HookShared, leftSelectionFlag) == 42 * 4);
static_assert(offsetof(HookShared, leftDown) == 43 * 4);
static_assert(offsetof(HookShared, rightDown) == 44 * 4);
static_assert(offsetof(HookShared, middleDown) == 45 * 4);
static_assert(offsetof(HookShared, cornerMode) == 46 * 4);
static_assert(offsetof(HookShared, captureState) == 47 * 4);
static_assert(offsetof(HookShared, cornerBlocked) == 48 * 4);
static_assert(offsetof(HookShared, cornerInBody) == 49 * 4);
static_assert(offsetof(HookShared, lastInputSeen) == 50 * 4);
static_assert(offsetof(HookShared, displayDpi) == 51 * 4);
static_assert(offsetof(HookShared, standAside) == 52 * 4);

inline constexpr int ClassNameCapacity = 100;

// What each process that maps the library keeps for itself.
struct HookLocal {
  HookHandle keyboardHook = 0;
  HookHandle mouseHook = 0;
  // The message hook, per browser thread (the tray process's only).
  ThreadHooks threadHooks;
  PointerWatch pointer;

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
  // Buttons (left, right) the library synthesised a press of and whose release has not yet
  // reached an application: removing or reinstalling the hooks releases them, for no
  // release of the user's would reach the application after that.
  bool pressedForApplication[2] = {false, false};

  // When the last right release came (the host's clock); before the first there is none.
  bool rightReleased = false;
  uint32_t lastRightReleaseTime = 0;
  // Whether the right press now held came within the double-click time of that release:
  // only then can it, and its release, be a double click's second half.
  bool rightPressInDoubleClickTime = false;
};

}  // namespace pointseek
