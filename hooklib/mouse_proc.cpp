// Mouse gestures outside smart browsing, and the dispatch of every mouse event.
#include <cstdint>

#include "hooklib/core_util.h"
#include "hooklib/hook_core.h"
#include "hooklib/protocol.h"

namespace pointseek {
namespace {

using namespace protocol;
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
  const int32_t freeze = s.freezePointer.get();
  if (freeze == 1) return Verdict::Swallow;
  if (freeze != 0) return Verdict::Pass;

  const int32_t sh = s.screenHeight.get();
  const bool inTip = inTipRect(s, p);
  if (s.inTip.get() == 0 && inTip) {
    s.inTip.set(1);
    post(ctx, ev::Corner, corner::TipEnter);
  } else if (s.inTip.get() == 1 && !inTip) {
    s.inTip.set(0);
    post(ctx, ev::Corner, corner::TipLeave);
  }

  if (s.cornerMode.get() == 0) {
    const bool topLeft = p.x < px(s, 2) && p.y < px(s, 2);
    const bool inStart = (topLeft && s.optStartButtonTopBottom.get() == 1) || inTip;
    if (inStart && s.cornerBlocked.get() == 0) {
      s.captureState.set(2);
      s.cornerInBody.set(0);
      post(ctx, ev::Corner, topLeft ? corner::EnterTopLeft : corner::Enter);
    } else if (!inStart && s.captureState.get() == 2) {
      s.captureState.set(0);
      post(ctx, ev::Corner, corner::Cancel);
    }
  }

  if (s.cornerMode.get() == 1) {
    const int64_t taskbarTop = detail::diff(sh, s.taskbarHeight.get());
    if (s.cornerInBody.get() == 0) {
      if (p.x > s.edgeStripWidth.get() && (p.y > taskbarTop || p.y < px(s, 28))) {
        s.cornerMode.set(0);
        post(ctx, ev::Corner, corner::Cancel);
      } else if (p.y > px(s, 28) && p.y < taskbarTop) {
        s.cornerInBody.set(1);
        post(ctx, ev::Corner, corner::MovedIn);
      }
    }
    if (s.cornerInBody.get() == 1 && p.y > taskbarTop) {
      s.cornerMode.set(0);
      s.captureState.set(0);
      post(ctx, ev::Corner, corner::Cancel);
    }
  }

  if (s.optRightSelectSearch.get() == 1 && s.rightDragTracking.get() == 1 &&
      s.rightDragAction.get() == 0) {
    const Point r = l.rightPress;
    const int64_t dx = detail::diff(p.x, r.x);
    const int64_t dragStart = px(s, 6);
    if (detail::absDiff(p.x, r.x) > dragStart || detail::absDiff(p.y, r.y) > dragStart) {
      if (dx > dragStart) {
        // Turn the drag into a left-button selection starting at the press point; the
        // nested call handles the synthetic press like a real one.
        s.rightDragAction.set(1);
        ctx.host.setCursor(r);
        ctx.host.mouseButton(mouseflag::LeftDown);
        ctx.host.setCursor(r);
        ctx.host.sleep(50);
        post(ctx, ev::RightDragStart, 0);
        post(ctx, ev::RightDragSelect, 0);
      } else {
        s.rightDragAction.set(10);
        ctx.host.setCursor(r);
        detail::injectRight(ctx, mouseflag::RightDown);
        ctx.host.setCursor(r);
        ctx.host.sleep(50);
        post(ctx, ev::RightDragStart, 0);
      }
    }
  }

  if (s.cornerBlocked.get() == 1 &&
      !(p.x < px(s, 100) && (p.y < px(s, 26) || p.y > (sh - px(s, 26)))))
    s.cornerBlocked.set(0);

  if (p.y < px(s, 30) && s.captureState.get() == 4 && s.rightClickPromptStage.get() == 1) {
    s.rightClickPromptStage.set(2);
    detail::pressKey(ctx, vk::Escape);
    // The Esc went through the keyboard hook and cancelled the capture there.
    s.captureState.set(4);
    post(ctx, ev::RightClickPromptTop, 0);
  }
  return Verdict::Pass;
}

Verdict leftPressOutside(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  const int32_t sh = s.screenHeight.get();
  const int32_t cornerMode = s.cornerMode.get();
  if (cornerMode > 0) {
    if (p.y > (sh - px(s, 26)) || (s.cornerInBody.get() == 0 && p.y < px(s, 26))) {
      post(ctx, ev::Corner, corner::Cancel);
      s.cornerMode.set(0);
      s.cornerBlocked.set(1);
    } else {
      s.captureState.set(2);
    }
  }
  if (cornerMode == 0 && p.y > (sh - px(s, 26))) post(ctx, ev::Corner, corner::Cancel);

  s.leftDown.set(1);
  s.leftSelectionFlag.set(within4(s, p, l.leftPress) ? 1 : 0);
  l.leftPress = p;

  if (p.y > px(s, 28) && s.textMode.get() > 0 && s.cornerMode.get() == 0) {
    s.textMode.set(0);
    s.rightClickPromptStage.set(0);
    s.captureState.set(0);
    post(ctx, ev::TextModeCancel, 0);
  }
  return Verdict::Pass;
}

Verdict leftReleaseOutside(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  post(ctx, ev::LeftButtonUp, 0);
  s.leftDown.set(0);
  if (!within4(s, p, ctx.local.leftPress)) s.leftSelectionFlag.set(1);
  return Verdict::Pass;
}

Verdict rightPressOutside(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  s.rightDown.set(1);
  s.rightDragTracking.set(1);
  s.rightDragAction.set(0);
  s.captureState.set(0);
  s.rightClickPromptStage.set(0);
  s.leftSelectionFlag.set(0);
  ctx.local.rightPress = p;
  post(ctx, ev::RightButtonDown, ctx.host.foreground());
  return Verdict::Swallow;
}

Verdict rightReleaseOutside(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  const bool tracked = s.rightDragTracking.get() == 1;
  s.rightDown.set(0);
  s.rightDragTracking.set(0);
  detail::rememberRightRelease(ctx, p);
  const int32_t action = s.rightDragAction.get();
  // A drag that synthesised a button ends as a drag even when it returns to its start:
  // the application holds that button until the synthetic release.
  const bool synthesisedButtonHeld = tracked && (action == 1 || action == 10);

  if (within4(s, p, l.rightPress) && !synthesisedButtonHeld) {
    if (s.optRightClick.get() == 1 && p.y > px(s, 30)) {
      s.captureState.set(4);
      s.rightClickPromptStage.set(1);
      post(ctx, ev::RightClickPrompt, 0);
    }
    detail::injectRight(ctx, mouseflag::RightDown);
    detail::injectRight(ctx, mouseflag::RightUp);
    post(ctx, ev::RestoreCursor, 0);
  } else if (action == 1) {
    const bool recognised = s.optRightSelectSearch.get() == 1;
    if (recognised) l.lastRightRelease = AfterSelection;
    // The selection's left press was given to the application, so its release is owed
    // even when recognition was switched off meanwhile.
    s.injectingInput.set(1);
    ctx.host.mouseButton(mouseflag::LeftUp);
    s.injectingInput.set(0);
    if (recognised) {
      post(ctx, ev::RestoreCursor, 0);
      post(ctx, ev::RightDragSelectEnd, p.x);
    }
  } else if (action == 10) {
    detail::injectRight(ctx, mouseflag::RightUp);
  }
  return Verdict::Swallow;
}

Verdict rightButtonOutside(const HookContext& ctx, bool press, Point p) {
  HookShared& s = ctx.shared;
  const bool synthesisedButtonHeld =
      !press && s.rightDragTracking.get() == 1 &&
      (s.rightDragAction.get() == 1 || s.rightDragAction.get() == 10);
  if (s.optRightSelectSearch.get() == 1 && ctx.local.rightPressInDoubleClickTime &&
      within4(s, p, ctx.local.lastRightRelease) && !synthesisedButtonHeld) {
    if (press) return Verdict::Swallow;
    // A release always ends the right-button gesture, also when it ends a press that was
    // tracked as the start of one: otherwise later moves would replay a drag nobody holds.
    s.rightDown.set(0);
    s.rightDragTracking.set(0);
    ctx.host.key(vk::Escape, false);
    ctx.host.sleep(50);
    ctx.host.key(vk::Escape, true);
    ctx.host.sleep(50);
    post(ctx, ev::RightDoubleClick, 0);
    return Verdict::Swallow;
  }
  return press ? rightPressOutside(ctx, p) : rightReleaseOutside(ctx, p);
}

Verdict middleOutside(const HookContext& ctx, bool press, Point p) {
  HookShared& s = ctx.shared;
  if (!press && ctx.local.appHoldsMiddle) return Verdict::Pass;
  if (s.optLeftSelectMiddleClick.get() == 1 && s.textMode.get() == 1 &&
      s.selectionPending.get() == 1 && p.y > px(s, 28)) {
    if (press) return Verdict::Swallow;
    post(ctx, ev::SelectionMiddleClick, 0);
    s.selectionPending.set(0);
    s.textMode.set(0);
    return Verdict::Swallow;
  }
  return Verdict::Pass;
}

// In smart browsing, a release whose press an application received is still owed to it.
bool releaseOwedToApplication(const HookContext& ctx, uint32_t m) {
  HookShared& s = ctx.shared;
  const HookLocal& l = ctx.local;
  if (m == msg::LButtonUp && l.appHoldsLeft) {
    s.leftDown.set(0);
    return true;
  }
  if (m == msg::MButtonUp && l.appHoldsMiddle) {
    s.middleDown.set(0);
    return true;
  }
  return false;
}

Verdict dispatch(const HookContext& ctx, uint32_t m, Point p, uint32_t mouseData) {
  HookShared& s = ctx.shared;
  const bool right = m == msg::RButtonDown || m == msg::RButtonUp;
  // The library's own right-button events pass untouched in every mode.
  if (right && s.injectingInput.get() == 1) return Verdict::Pass;
  // Decided at the press, so that a press held past the double-click time keeps its kind.
  if (m == msg::RButtonDown)
    ctx.local.rightPressInDoubleClickTime = detail::withinDoubleClickTime(ctx);
  const int32_t wheelDelta = static_cast<int16_t>(mouseData >> 16);

  if (s.smartBrowsing.get() > 0) {
    // A right gesture begun before smart browsing started still owns its release.
    if (m == msg::RButtonUp && s.rightDragTracking.get() == 1)
      return rightButtonOutside(ctx, false, p);
    if (releaseOwedToApplication(ctx, m)) return Verdict::Pass;
    return detail::smartMouse(ctx, m, p, wheelDelta);
  }
  switch (m) {
    case msg::MouseWheel: detail::smartWheelEntry(ctx, p, wheelDelta); return Verdict::Pass;
    case msg::MouseMove: return moveOutside(ctx, p);
    case msg::LButtonDown: return leftPressOutside(ctx, p);
    case msg::LButtonUp: return leftReleaseOutside(ctx, p);
    case msg::RButtonDown: return rightButtonOutside(ctx, true, p);
    case msg::RButtonUp: return rightButtonOutside(ctx, false, p);
    case msg::MButtonDown: return middleOutside(ctx, true, p);
    case msg::MButtonUp: return middleOutside(ctx, false, p);
    default: return Verdict::Pass;
  }
}

void trackApplicationButtons(HookLocal& l, uint32_t m, Verdict v) {
  if (v != Verdict::Pass) return;
  switch (m) {
    case msg::LButtonDown: l.appHoldsLeft = true; break;
    case msg::LButtonUp: l.appHoldsLeft = false; break;
    case msg::MButtonDown: l.appHoldsMiddle = true; break;
    case msg::MButtonUp: l.appHoldsMiddle = false; break;
    default: break;
  }
}

// Index of the button a press or release message is about, or -1.
int buttonIndex(uint32_t m) {
  switch (m) {
    case msg::LButtonDown:
    case msg::LButtonUp: return 0;
    case msg::RButtonDown:
    case msg::RButtonUp: return 1;
    case msg::MButtonDown:
    case msg::MButtonUp: return 2;
    default: return -1;
  }
}

bool isRelease(uint32_t m) { return m == msg::LButtonUp || m == msg::RButtonUp || m == msg::MButtonUp; }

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
  if (seen || (b == 1 && s.injectingInput.get() == 1)) return false;
  SharedInt* down[] = {&s.leftDown, &s.rightDown, &s.middleDown};
  down[b]->set(0);
  return true;
}

}  // namespace

Verdict mouseProc(const HookContext& ctx, uint32_t message, Point pt, uint32_t mouseData) {
  ctx.shared.lastInputSeen.set(static_cast<int32_t>(ctx.host.now()));
  const uint32_t m = message & 0xFFFF;
  const Verdict v =
      releaseOfUnseenPress(ctx, m) ? Verdict::Pass : dispatch(ctx, m, pt, mouseData);
  trackApplicationButtons(ctx.local, m, v);
  return v;
}

}  // namespace pointseek
