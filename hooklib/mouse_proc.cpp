// Mouse gestures outside smart browsing, and the dispatch of every mouse event.
#include <cstdint>

#include "hooklib/core_util.h"
#include "hooklib/hook_core.h"
#include "hooklib/protocol.h"
#include "hooklib/system_numbers.h"

namespace pointseek {
namespace {

using namespace protocol;
using namespace sys;
using detail::post;
using detail::px;
using detail::within4;

constexpr Point AfterSelection{20000, 20000};

bool inTipRect(const HookShared& s, Point p) {
  return p.y > detail::diff(s.screenHeight.get(), s.tipHeight.get()) && p.x < s.tipWidth.get();
}

Verdict moveOutside(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  const PointerFreeze freeze = s.freezePointer.state();
  if (freeze == PointerFreeze::Frozen) return Verdict::Swallow;
  if (freeze != PointerFreeze::Off) return Verdict::Pass;

  const int32_t sh = s.screenHeight.get();
  const bool inTip = inTipRect(s, p);
  if (s.inTip == TipHover::Outside && inTip) {
    s.inTip.set(TipHover::Inside);
    post(ctx, ev::Corner, corner::TipEnter);
  } else if (s.inTip == TipHover::Inside && !inTip) {
    s.inTip.set(TipHover::Outside);
    post(ctx, ev::Corner, corner::TipLeave);
  }

  if (s.cornerMode == CornerMode::Closed) {
    const bool topLeft = p.x < px(s, 2) && p.y < px(s, 2);
    const bool inStart = (topLeft && s.optStartButtonTopBottom == Switch::On) || inTip;
    if (inStart && s.cornerBlocked == CornerBlock::Free) {
      s.captureState.set(CaptureState::Corner);
      s.cornerInBody.set(CornerPointer::OnEdge);
      post(ctx, ev::Corner, topLeft ? corner::EnterTopLeft : corner::Enter);
    } else if (!inStart && s.captureState == CaptureState::Corner) {
      s.captureState.set(CaptureState::Off);
      post(ctx, ev::Corner, corner::Cancel);
    }
  }

  if (s.cornerMode == CornerMode::Open) {
    const int64_t taskbarTop = detail::diff(sh, s.taskbarHeight.get());
    if (s.cornerInBody == CornerPointer::OnEdge) {
      if (p.x > s.edgeStripWidth.get() && (p.y > taskbarTop || p.y < px(s, 28))) {
        s.cornerMode.set(CornerMode::Closed);
        post(ctx, ev::Corner, corner::Cancel);
      } else if (p.y > px(s, 28) && p.y < taskbarTop) {
        s.cornerInBody.set(CornerPointer::InBody);
        post(ctx, ev::Corner, corner::MovedIn);
      }
    }
    if (s.cornerInBody == CornerPointer::InBody && p.y > taskbarTop) {
      s.cornerMode.set(CornerMode::Closed);
      s.captureState.set(CaptureState::Off);
      post(ctx, ev::Corner, corner::Cancel);
    }
  }

  if (s.optRightSelectSearch == Switch::On && s.rightDragTracking == RightTracking::Tracking &&
      s.rightDragAction == RightDragAction::Undecided) {
    const Point r = l.rightPress;
    const int64_t dx = detail::diff(p.x, r.x);
    const int64_t dragStart = px(s, 6);
    if (detail::absDiff(p.x, r.x) > dragStart || detail::absDiff(p.y, r.y) > dragStart) {
      if (dx > dragStart) {
        // Turn the drag into a left-button selection starting at the press point; the
        // nested call handles the synthetic press like a real one.
        s.rightDragAction.set(RightDragAction::LeftSelection);
        ctx.host.setCursor(r);
        detail::synthesiseButton(ctx, mouseeventf::LeftDown);
        ctx.host.setCursor(r);
        ctx.host.sleep(50);
        post(ctx, ev::RightDragStart);
        post(ctx, ev::RightDragSelect);
      } else {
        s.rightDragAction.set(RightDragAction::RightReplay);
        ctx.host.setCursor(r);
        detail::injectRight(ctx, mouseeventf::RightDown);
        ctx.host.setCursor(r);
        ctx.host.sleep(50);
        post(ctx, ev::RightDragStart);
      }
    }
  }

  if (s.cornerBlocked == CornerBlock::Blocked &&
      !(p.x < px(s, 100) && (p.y < px(s, 26) || p.y > sh - px(s, 26))))
    s.cornerBlocked.set(CornerBlock::Free);

  if (p.y < px(s, 30) && s.captureState == CaptureState::RightClickPrompt &&
      s.rightClickPromptStage == RightClickPromptStage::Opened) {
    s.rightClickPromptStage.set(RightClickPromptStage::ReachedTop);
    detail::pressKey(ctx, vk::Escape);
    // The Esc went through the keyboard hook and cancelled the capture there.
    s.captureState.set(CaptureState::RightClickPrompt);
    post(ctx, ev::RightClickPromptTop);
  }
  return Verdict::Pass;
}

Verdict leftPressOutside(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  const int32_t sh = s.screenHeight.get();
  const CornerMode cornerMode = s.cornerMode.state();
  if (cornerMode > CornerMode::Closed) {
    if (p.y > sh - px(s, 26) || (s.cornerInBody == CornerPointer::OnEdge && p.y < px(s, 26))) {
      post(ctx, ev::Corner, corner::Cancel);
      s.cornerMode.set(CornerMode::Closed);
      s.cornerBlocked.set(CornerBlock::Blocked);
    } else {
      s.captureState.set(CaptureState::Corner);
    }
  }
  if (cornerMode == CornerMode::Closed && p.y > sh - px(s, 26))
    post(ctx, ev::Corner, corner::Cancel);

  s.leftDown.set(ButtonState::Down);
  s.leftSelectionFlag.set(within4(s, p, l.leftPress) ? LeftGesture::MaySelect : LeftGesture::Click);
  l.leftPress = p;

  if (p.y > px(s, 28) && s.textMode > TextMode::None && s.cornerMode == CornerMode::Closed) {
    s.textMode.set(TextMode::None);
    s.rightClickPromptStage.set(RightClickPromptStage::None);
    s.captureState.set(CaptureState::Off);
    post(ctx, ev::TextModeCancel);
  }
  return Verdict::Pass;
}

Verdict leftReleaseOutside(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  post(ctx, ev::LeftButtonUp);
  s.leftDown.set(ButtonState::Up);
  if (!within4(s, p, ctx.local.leftPress)) s.leftSelectionFlag.set(LeftGesture::MaySelect);
  return Verdict::Pass;
}

Verdict rightPressOutside(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  s.rightDown.set(ButtonState::Down);
  s.rightDragTracking.set(RightTracking::Tracking);
  s.rightDragAction.set(RightDragAction::Undecided);
  s.captureState.set(CaptureState::Off);
  s.rightClickPromptStage.set(RightClickPromptStage::None);
  s.leftSelectionFlag.set(LeftGesture::Click);
  ctx.local.rightPress = p;
  post(ctx, ev::RightButtonDown, ctx.host.foreground());
  return Verdict::Swallow;
}

Verdict rightReleaseOutside(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  const bool tracked = s.rightDragTracking == RightTracking::Tracking;
  s.rightDown.set(ButtonState::Up);
  s.rightDragTracking.set(RightTracking::Idle);
  detail::rememberRightRelease(ctx, p);
  const RightDragAction action = s.rightDragAction.state();
  // A drag that synthesised a button ends as a drag even when it returns to its start:
  // the application holds that button until the synthetic release.
  const bool synthesisedButtonHeld = tracked && (action == RightDragAction::LeftSelection ||
                                                 action == RightDragAction::RightReplay);

  if (within4(s, p, l.rightPress) && !synthesisedButtonHeld) {
    if (s.optRightClick == Switch::On && p.y > px(s, 30)) {
      s.captureState.set(CaptureState::RightClickPrompt);
      s.rightClickPromptStage.set(RightClickPromptStage::Opened);
      post(ctx, ev::RightClickPrompt);
    }
    detail::injectRight(ctx, mouseeventf::RightDown);
    detail::injectRight(ctx, mouseeventf::RightUp);
    post(ctx, ev::RestoreCursor);
  } else if (action == RightDragAction::LeftSelection) {
    const bool recognised = s.optRightSelectSearch == Switch::On;
    if (recognised) l.lastRightRelease = AfterSelection;
    // The selection's left press was given to the application, so its release is owed
    // even when recognition was switched off meanwhile.
    s.injectingInput.set(Injection::Injecting);
    detail::synthesiseButton(ctx, mouseeventf::LeftUp);
    s.injectingInput.set(Injection::Off);
    if (recognised) {
      post(ctx, ev::RestoreCursor);
      post(ctx, ev::RightDragSelectEnd, p.x);
    }
  } else if (action == RightDragAction::RightReplay) {
    detail::injectRight(ctx, mouseeventf::RightUp);
  }
  return Verdict::Swallow;
}

Verdict rightButtonOutside(const HookContext& ctx, bool press, Point p) {
  HookShared& s = ctx.shared;
  const bool synthesisedButtonHeld =
      !press && s.rightDragTracking == RightTracking::Tracking &&
      (s.rightDragAction == RightDragAction::LeftSelection ||
       s.rightDragAction == RightDragAction::RightReplay);
  if (s.optRightSelectSearch == Switch::On && ctx.local.rightPressInDoubleClickTime &&
      within4(s, p, ctx.local.lastRightRelease) && !synthesisedButtonHeld) {
    if (press) return Verdict::Swallow;
    // A release always ends the right-button gesture, also when it ends a press that was
    // tracked as the start of one: otherwise later moves would replay a drag nobody holds.
    s.rightDown.set(ButtonState::Up);
    s.rightDragTracking.set(RightTracking::Idle);
    ctx.host.key(vk::Escape, false);
    ctx.host.sleep(50);
    ctx.host.key(vk::Escape, true);
    ctx.host.sleep(50);
    post(ctx, ev::RightDoubleClick);
    return Verdict::Swallow;
  }
  return press ? rightPressOutside(ctx, p) : rightReleaseOutside(ctx, p);
}

Verdict middleOutside(const HookContext& ctx, bool press, Point p) {
  HookShared& s = ctx.shared;
  if (!press && ctx.local.appHoldsMiddle) return Verdict::Pass;
  if (s.optLeftSelectMiddleClick == Switch::On && s.textMode == TextMode::PageSelection &&
      s.selectionPending == PageSelection::Pending && p.y > px(s, 28)) {
    if (press) return Verdict::Swallow;
    post(ctx, ev::SelectionMiddleClick);
    s.selectionPending.set(PageSelection::None);
    s.textMode.set(TextMode::None);
    return Verdict::Swallow;
  }
  return Verdict::Pass;
}

// In smart browsing, a release whose press an application received is still owed to it.
bool releaseOwedToApplication(const HookContext& ctx, uint32_t m) {
  HookShared& s = ctx.shared;
  const HookLocal& l = ctx.local;
  if (m == wm::LButtonUp && l.appHoldsLeft) {
    s.leftDown.set(ButtonState::Up);
    return true;
  }
  if (m == wm::MButtonUp && l.appHoldsMiddle) {
    s.middleDown.set(ButtonState::Up);
    return true;
  }
  return false;
}

Verdict dispatch(const HookContext& ctx, uint32_t m, Point p, uint32_t mouseData) {
  HookShared& s = ctx.shared;
  const bool right = m == wm::RButtonDown || m == wm::RButtonUp;
  // The library's own right-button events pass untouched in every mode.
  if (right && s.injectingInput == Injection::Injecting) return Verdict::Pass;
  // Decided at the press, so that a press held past the double-click time keeps its kind.
  if (m == wm::RButtonDown)
    ctx.local.rightPressInDoubleClickTime = detail::withinDoubleClickTime(ctx);
  const int32_t wheelDelta = static_cast<int16_t>(mouseData >> 16);

  if (s.smartBrowsing > SmartMode::Off) {
    // A right gesture begun before smart browsing started still owns its release.
    if (m == wm::RButtonUp && s.rightDragTracking == RightTracking::Tracking)
      return rightButtonOutside(ctx, false, p);
    if (releaseOwedToApplication(ctx, m)) return Verdict::Pass;
    return detail::smartMouse(ctx, m, p, wheelDelta);
  }
  switch (m) {
    case wm::MouseWheel: detail::smartWheelEntry(ctx, p, wheelDelta); return Verdict::Pass;
    case wm::MouseMove: return moveOutside(ctx, p);
    case wm::LButtonDown: return leftPressOutside(ctx, p);
    case wm::LButtonUp: return leftReleaseOutside(ctx, p);
    case wm::RButtonDown: return rightButtonOutside(ctx, true, p);
    case wm::RButtonUp: return rightButtonOutside(ctx, false, p);
    case wm::MButtonDown: return middleOutside(ctx, true, p);
    case wm::MButtonUp: return middleOutside(ctx, false, p);
    default: return Verdict::Pass;
  }
}

void trackApplicationButtons(HookLocal& l, uint32_t m, Verdict v) {
  if (v != Verdict::Pass) return;
  // A release that reaches an application ends a press the library gave it, too.
  switch (m) {
    case wm::LButtonDown: l.appHoldsLeft = true; break;
    case wm::LButtonUp:
      l.appHoldsLeft = false;
      l.pressedForApplication[0] = false;
      break;
    case wm::RButtonUp: l.pressedForApplication[1] = false; break;
    case wm::MButtonDown: l.appHoldsMiddle = true; break;
    case wm::MButtonUp: l.appHoldsMiddle = false; break;
    default: break;
  }
}

// Index of the button a press or release message is about, or -1.
int buttonIndex(uint32_t m) {
  switch (m) {
    case wm::LButtonDown:
    case wm::LButtonUp: return 0;
    case wm::RButtonDown:
    case wm::RButtonUp: return 1;
    case wm::MButtonDown:
    case wm::MButtonUp: return 2;
    default: return -1;
  }
}

bool isRelease(uint32_t m) { return m == wm::LButtonUp || m == wm::RButtonUp || m == wm::MButtonUp; }

// A release whose press the recogniser never saw (the button went down before the hooks
// were installed, or after they were removed) goes on untouched: the press reached
// an application, which must get the release too.
bool releaseOfUnseenPress(const HookContext& ctx, uint32_t m) {
  const int b = buttonIndex(m);
  if (b < 0) return false;
  HookLocal& l = ctx.local;
  HookShared& s = ctx.shared;
  if (!isRelease(m)) {
    l.pressSeen[b] = true;
    return false;
  }
  const bool seen = l.pressSeen[b];
  l.pressSeen[b] = false;
  if (seen || (b == 1 && s.injectingInput == Injection::Injecting)) return false;
  SharedState<ButtonState>* down[] = {&s.leftDown, &s.rightDown, &s.middleDown};
  down[b]->set(ButtonState::Up);
  return true;
}

// Standing aside, every input passes except a release whose press the recogniser saw, which
// still ends its gesture there. A press passes unseen, so its release passes too; the
// library's own right-button events take their usual road.
bool passesStandingAside(const HookContext& ctx, uint32_t m) {
  const HookShared& s = ctx.shared;
  if (s.standAside != Standing::Aside) return false;
  const int b = buttonIndex(m);
  if (b == 1 && s.injectingInput == Injection::Injecting) return false;
  if (b < 0) return true;
  if (isRelease(m)) return false;
  ctx.local.pressSeen[b] = false;
  return true;
}

}  // namespace

Verdict mouseProc(const HookContext& ctx, uint32_t message, Point pt, uint32_t mouseData) {
  ctx.shared.lastInputSeen.set(static_cast<int32_t>(ctx.host.now()));
  const uint32_t m = message & 0xFFFF;
  // The window under the pointer is watched even while standing aside: a browser there may
  // come in front next, and its thread needs the message hook before the first click.
  detail::watchPointer(ctx, m, pt);
  const Verdict v = passesStandingAside(ctx, m) || releaseOfUnseenPress(ctx, m)
                        ? Verdict::Pass
                        : dispatch(ctx, m, pt, mouseData);
  trackApplicationButtons(ctx.local, m, v);
  return v;
}

}  // namespace pointseek
