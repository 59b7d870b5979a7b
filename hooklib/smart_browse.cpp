// Smart browsing: the wheel enters it, small pointer moves choose the paging direction,
// clicks page, left drags jump or scroll sideways, and leaving a tolerance box ends it.
#include <cstdint>

#include "hooklib/core_util.h"
#include "hooklib/protocol.h"
#include "hooklib/window_classes.h"

namespace pointseek::detail {
namespace {

using namespace protocol;

constexpr int32_t WheelUp = 120;  // the only delta that counts as upward

void endSmartBrowsing(const HookContext& ctx) {
  post(ctx, ev::SmartExit, 0);
  ctx.shared.smartBrowsing.set(0);
  ctx.shared.captureState.set(0);
}

void setDirection(const HookContext& ctx, bool up) {
  ctx.shared.smartDirectionUp.set(up ? 1 : 0);
  post(ctx, up ? ev::SmartDirectionUp : ev::SmartDirectionDown, 0);
}

Verdict moveWithoutButton(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  const int32_t shortTol = s.optShort.get();
  const Point a = l.smartAnchor;
  const bool beyondShort = absDiff(p.x, a.x) > shortTol || absDiff(p.y, a.y) > shortTol;

  if (s.optExitSmartBrowser.get() == 0 && beyondShort) endSmartBrowsing(ctx);
  if (s.optClickLinkExitSmartBrowser.get() == 0 && s.linkExitArmed.get() == 1 && beyondShort) {
    endSmartBrowsing(ctx);
    return Verdict::Pass;
  }
  if (s.optExitSmartBrowser.get() == 1) {
    const Point st = l.smartStep;
    if (absDiff(p.x, st.x) > shortTol || absDiff(p.y, a.y) > s.optLong.get()) {
      endSmartBrowsing(ctx);
      return Verdict::Pass;
    }
    if (diff(st.y, p.y) > px(s, 10)) {
      post(ctx, ev::SmartDirectionUp, 0);
      s.smartDirectionUp.set(1);
      s.smartActed.set(1);
      l.smartStep = p;
    } else if (diff(p.y, st.y) > px(s, 10)) {
      post(ctx, ev::SmartDirectionDown, 0);
      s.smartDirectionUp.set(0);
      s.smartActed.set(1);
      l.smartStep = p;
    }
  }
  return Verdict::Pass;
}

void scrollSideways(const HookContext& ctx, bool left) {
  const WindowId target = ctx.shared.scrollTargetWindow.window();
  const char* cls = readClass(ctx, target);
  if (contentKind(cls) == 0) {
    ctx.host.postMessage(target, msg::HScroll, left ? SbLineLeft : SbLineRight, 0);
  } else {
    pressKey(ctx, left ? vk::Left : vk::Right);
  }
}

Verdict moveWithLeftHeld(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  const Point d = l.smartDragRef;
  bool stepped = true;
  if (diff(d.y, p.y) > px(s, 20)) {
    pressCtrlKey(ctx, vk::Home);
    s.smartDragState.set(1);
    post(ctx, ev::SmartJumpTop, 0);
  } else if (diff(p.y, d.y) > px(s, 20)) {
    pressCtrlKey(ctx, vk::End);
    s.smartDragState.set(2);
    post(ctx, ev::SmartJumpEnd, 0);
  } else if (diff(d.x, p.x) > px(s, 20)) {
    s.smartDragState.set(3);
    scrollSideways(ctx, true);
  } else if (diff(p.x, d.x) > px(s, 20)) {
    s.smartDragState.set(4);
    scrollSideways(ctx, false);
  } else {
    stepped = false;
  }
  if (stepped) l.smartDragRef = p;
  // Any movement with the button down cancels the tray program's hold timers.
  post(ctx, ev::SmartLeftButton, 0);
  post(ctx, ev::SmartRightButton, 0);
  post(ctx, ev::SmartMiddleButton, 0);
  return Verdict::Pass;
}

Verdict wheel(const HookContext& ctx, Point p, int32_t delta) {
  HookShared& s = ctx.shared;
  ctx.local.smartAnchor = p;
  ctx.local.smartStep = p;
  if (delta == WheelUp) {
    s.lastWheelDown.set(0);
    s.smartActed.set(0);
    post(ctx, ev::SmartEnteredWheelUp, 0);
  } else {
    s.lastWheelDown.set(1);
    s.smartActed.set(1);
    post(ctx, ev::SmartDirectionDown, 0);
    s.captureState.set(0);
  }
  s.smartDirectionUp.set(0);
  s.linkExitArmed.set(0);
  return Verdict::Pass;
}

void leftRelease(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  s.leftDown.set(0);
  const bool variantA = isScrollVariantA(readClass(ctx, s.scrollTargetWindow.window()));
  const int32_t dragState = s.smartDragState.get();
  if (within4(s, p, l.leftPress)) {
    const int32_t up = s.smartDirectionUp.get();
    if (up == 1) {
      pressKey(ctx, vk::Prior);
      if (!variantA) post(ctx, ev::SmartDirectionUp, 0);
    } else if (up == 0) {
      pressKey(ctx, vk::Next);
      if (!variantA) post(ctx, ev::SmartDirectionDown, 0);
    }
  } else if (dragState > 0) {
    if (variantA) {
      if (dragState == 1) {
        setDirection(ctx, false);
      } else {
        s.smartDirectionUp.set(1);
        post(ctx, ev::SmartDirectionUpAlt, 0);
      }
    } else {
      setDirection(ctx, dragState == 2);
      if (dragState == 3) pressKey(ctx, vk::F5);
      else if (dragState == 4) pressKey(ctx, vk::Escape);
    }
  }
  // The next left release consumes the last drag step, whatever that release was.
  s.smartDragState.set(0);
  l.smartAnchor = p;
  l.smartStep = p;
  s.smartActed.set(1);
  post(ctx, ev::SmartLeftButton, 0);
}

void rightRelease(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  s.rightDown.set(0);
  rememberRightRelease(ctx, p);
  if (within4(s, p, l.rightPress)) {
    if (s.smartRightHeld.get() == 1) {
      post(ctx, ev::SmartRightClickHeld, 0);
      s.smartRightHeld.set(0);
    } else if (s.lastWheelDown.get() == 0 && s.smartActed.get() == 0) {
      s.captureState.set(0);
      post(ctx, ev::SmartRightClickFresh, 0);
      setDirection(ctx, false);
    } else {
      post(ctx, ev::SmartRightClick, 0);
    }
  } else {
    l.smartAnchor = p;
  }
  post(ctx, ev::SmartRightButton, 0);
  s.smartActed.set(1);
  s.linkExitArmed.set(0);
}

void middleRelease(const HookContext& ctx) {
  HookShared& s = ctx.shared;
  s.middleDown.set(0);
  const int32_t down = s.lastWheelDown.get();
  if (down == 0 && s.smartActed.get() == 0) post(ctx, ev::SmartMiddleClickFresh, 0);
  else post(ctx, ev::SmartMiddleClick, down);
  post(ctx, ev::SmartMiddleButton, 0);
  s.smartActed.set(1);
}

}  // namespace

void smartWheelEntry(const HookContext& ctx, Point p, int32_t delta) {
  HookShared& s = ctx.shared;
  ctx.local.smartAnchor = p;
  ctx.local.smartStep = p;
  const int32_t mode = s.optSmartBrowser.get();
  if (mode == 0) {
    post(ctx, ev::Corner, corner::SmartEntered);
    s.smartBrowsing.set(1);
    s.smartDirectionUp.set(0);
    if (delta == WheelUp) {
      s.lastWheelDown.set(0);
      post(ctx, ev::SmartEnteredWheelUp, 0);
    } else {
      s.lastWheelDown.set(1);
      post(ctx, ev::SmartDirectionDown, 0);
    }
    s.smartActed.set(0);
  } else if (mode == 1) {
    post(ctx, ev::Corner, corner::SmartRequest);
    s.lastWheelDown.set(delta == WheelUp ? 0 : 1);
    s.smartActed.set(0);
  }
}

Verdict smartMouse(const HookContext& ctx, uint32_t m, Point p, int32_t wheelDelta) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  switch (m) {
    case msg::MouseMove:
      if (s.leftDown.get() == 1) return moveWithLeftHeld(ctx, p);
      if (s.rightDown.get() == 1 || s.middleDown.get() == 1) return Verdict::Pass;
      return moveWithoutButton(ctx, p);
    case msg::MouseWheel: return wheel(ctx, p, wheelDelta);
    case msg::LButtonDown:
      s.leftDown.set(1);
      l.leftPress = p;
      l.smartDragRef = p;
      post(ctx, ev::SmartLeftButton, 1);
      return Verdict::Swallow;
    case msg::LButtonUp: leftRelease(ctx, p); return Verdict::Swallow;
    case msg::RButtonDown:
      s.rightDown.set(1);
      l.rightPress = p;
      post(ctx, ev::SmartRightButton, 1);
      return Verdict::Swallow;
    case msg::RButtonUp: rightRelease(ctx, p); return Verdict::Swallow;
    case msg::MButtonDown:
      s.middleDown.set(1);
      post(ctx, ev::SmartMiddleButton, 1);
      return Verdict::Swallow;
    case msg::MButtonUp: middleRelease(ctx); return Verdict::Swallow;
    default: return Verdict::Pass;
  }
}

}  // namespace pointseek::detail
