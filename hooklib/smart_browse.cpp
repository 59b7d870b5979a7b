// Smart browsing: the wheel enters it, small pointer moves choose the paging direction,
// clicks page, left drags jump or scroll sideways, and leaving a tolerance box ends it.
#include <cstdint>

#include "hooklib/core_util.h"
#include "hooklib/protocol.h"
#include "hooklib/system_numbers.h"
#include "hooklib/window_classes.h"

namespace pointseek::detail {
namespace {

using namespace protocol;
using namespace sys;

constexpr int32_t WheelUp = 120;  // the only delta that counts as upward

void setDirection(const HookContext& ctx, bool up) {
  ctx.shared.smartDirectionUp.set(up ? PageDirection::Up : PageDirection::Down);
  post(ctx, up ? ev::SmartDirectionUp : ev::SmartDirectionDown);
}

Verdict moveWithoutButton(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  const int32_t shortTol = s.optShort.get();
  const Point a = l.smartAnchor;
  const bool beyondShort = absDiff(p.x, a.x) > shortTol || absDiff(p.y, a.y) > shortTol;

  if (s.optExitSmartBrowser == SmartExitRule::AnyMove && beyondShort) endSmartBrowsing(ctx);
  if (s.optClickLinkExitSmartBrowser == LinkExitRule::AnyMove &&
      s.linkExitArmed == LinkExitArm::Armed && beyondShort) {
    endSmartBrowsing(ctx);
    return Verdict::Pass;
  }
  if (s.optExitSmartBrowser == SmartExitRule::PageSteps) {
    const Point st = l.smartStep;
    if (absDiff(p.x, st.x) > shortTol || absDiff(p.y, a.y) > s.optLong.get()) {
      endSmartBrowsing(ctx);
      return Verdict::Pass;
    }
    if (diff(st.y, p.y) > px(s, 10)) {
      post(ctx, ev::SmartDirectionUp);
      s.smartDirectionUp.set(PageDirection::Up);
      s.smartActed.set(SmartActivity::Acted);
      l.smartStep = p;
    } else if (diff(p.y, st.y) > px(s, 10)) {
      post(ctx, ev::SmartDirectionDown);
      s.smartDirectionUp.set(PageDirection::Down);
      s.smartActed.set(SmartActivity::Acted);
      l.smartStep = p;
    }
  }
  return Verdict::Pass;
}

void scrollSideways(const HookContext& ctx, bool left) {
  const WindowId target = ctx.shared.scrollTargetWindow.window();
  const char* cls = readClass(ctx, target);
  if (contentKind(cls) == content::InternetExplorer) {
    ctx.host.postMessage(target, wm::HScroll, left ? sb::LineLeft : sb::LineRight, 0);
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
    s.smartDragState.set(SmartDragStep::JumpedTop);
    post(ctx, ev::SmartJumpTop);
  } else if (diff(p.y, d.y) > px(s, 20)) {
    pressCtrlKey(ctx, vk::End);
    s.smartDragState.set(SmartDragStep::JumpedEnd);
    post(ctx, ev::SmartJumpEnd);
  } else if (diff(d.x, p.x) > px(s, 20)) {
    s.smartDragState.set(SmartDragStep::ScrolledLeft);
    scrollSideways(ctx, true);
  } else if (diff(p.x, d.x) > px(s, 20)) {
    s.smartDragState.set(SmartDragStep::ScrolledRight);
    scrollSideways(ctx, false);
  } else {
    stepped = false;
  }
  if (stepped) l.smartDragRef = p;
  // Any movement with the button down cancels the tray program's hold timers.
  post(ctx, ev::SmartLeftButton, button::Released);
  post(ctx, ev::SmartRightButton, button::Released);
  post(ctx, ev::SmartMiddleButton, button::Released);
  return Verdict::Pass;
}

Verdict wheel(const HookContext& ctx, Point p, int32_t delta) {
  HookShared& s = ctx.shared;
  ctx.local.smartAnchor = p;
  ctx.local.smartStep = p;
  if (delta == WheelUp) {
    s.lastWheelDown.set(WheelDirection::Up);
    s.smartActed.set(SmartActivity::Fresh);
    post(ctx, ev::SmartEnteredWheelUp);
  } else {
    s.lastWheelDown.set(WheelDirection::Down);
    s.smartActed.set(SmartActivity::Acted);
    post(ctx, ev::SmartDirectionDown);
    s.captureState.set(CaptureState::Off);
  }
  s.smartDirectionUp.set(PageDirection::Down);
  s.linkExitArmed.set(LinkExitArm::Disarmed);
  return Verdict::Pass;
}

void leftRelease(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  s.leftDown.set(ButtonState::Up);
  const bool variantA = isScrollVariantA(readClass(ctx, s.scrollTargetWindow.window()));
  const SmartDragStep step = s.smartDragState.state();
  if (within4(s, p, l.leftPress)) {
    const PageDirection direction = s.smartDirectionUp.state();
    if (direction == PageDirection::Up) {
      pressKey(ctx, vk::Prior);
      if (!variantA) post(ctx, ev::SmartDirectionUp);
    } else if (direction == PageDirection::Down) {
      pressKey(ctx, vk::Next);
      if (!variantA) post(ctx, ev::SmartDirectionDown);
    }
  } else if (step > SmartDragStep::None) {
    if (variantA) {
      if (step == SmartDragStep::JumpedTop) {
        setDirection(ctx, false);
      } else {
        s.smartDirectionUp.set(PageDirection::Up);
        post(ctx, ev::SmartDirectionUpAlt);
      }
    } else {
      setDirection(ctx, step == SmartDragStep::JumpedEnd);
      if (step == SmartDragStep::ScrolledLeft) pressKey(ctx, vk::F5);
      else if (step == SmartDragStep::ScrolledRight) pressKey(ctx, vk::Escape);
    }
  }
  // The next left release consumes the last drag step, whatever that release was.
  s.smartDragState.set(SmartDragStep::None);
  l.smartAnchor = p;
  l.smartStep = p;
  s.smartActed.set(SmartActivity::Acted);
  post(ctx, ev::SmartLeftButton, button::Released);
}

void rightRelease(const HookContext& ctx, Point p) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  s.rightDown.set(ButtonState::Up);
  rememberRightRelease(ctx, p);
  if (within4(s, p, l.rightPress)) {
    if (s.smartRightHeld == RightHold::Held) {
      post(ctx, ev::SmartRightClickHeld);
      s.smartRightHeld.set(RightHold::None);
    } else if (s.lastWheelDown == WheelDirection::Up && s.smartActed == SmartActivity::Fresh) {
      s.captureState.set(CaptureState::Off);
      post(ctx, ev::SmartRightClickFresh);
      setDirection(ctx, false);
    } else {
      post(ctx, ev::SmartRightClick);
    }
  } else {
    l.smartAnchor = p;
  }
  post(ctx, ev::SmartRightButton, button::Released);
  s.smartActed.set(SmartActivity::Acted);
  s.linkExitArmed.set(LinkExitArm::Disarmed);
}

void middleRelease(const HookContext& ctx) {
  HookShared& s = ctx.shared;
  s.middleDown.set(ButtonState::Up);
  if (s.lastWheelDown == WheelDirection::Up && s.smartActed == SmartActivity::Fresh)
    post(ctx, ev::SmartMiddleClickFresh);
  else
    post(ctx, ev::SmartMiddleClick, s.lastWheelDown.get());  // the number the record holds
  post(ctx, ev::SmartMiddleButton, button::Released);
  s.smartActed.set(SmartActivity::Acted);
}

}  // namespace

void endSmartBrowsing(const HookContext& ctx) {
  post(ctx, ev::SmartExit);
  ctx.shared.smartBrowsing.set(SmartMode::Off);
  ctx.shared.captureState.set(CaptureState::Off);
}

void smartWheelEntry(const HookContext& ctx, Point p, int32_t delta) {
  HookShared& s = ctx.shared;
  ctx.local.smartAnchor = p;
  ctx.local.smartStep = p;
  const SmartEntry entry = s.optSmartBrowser.state();
  if (entry == SmartEntry::AnyWindow) {
    post(ctx, ev::Corner, corner::SmartEntered);
    s.smartBrowsing.set(SmartMode::Browsing);
    s.smartDirectionUp.set(PageDirection::Down);
    if (delta == WheelUp) {
      s.lastWheelDown.set(WheelDirection::Up);
      post(ctx, ev::SmartEnteredWheelUp);
    } else {
      s.lastWheelDown.set(WheelDirection::Down);
      post(ctx, ev::SmartDirectionDown);
    }
    s.smartActed.set(SmartActivity::Fresh);
  } else if (entry == SmartEntry::AskTrayProgram) {
    post(ctx, ev::Corner, corner::SmartRequest);
    s.lastWheelDown.set(delta == WheelUp ? WheelDirection::Up : WheelDirection::Down);
    s.smartActed.set(SmartActivity::Fresh);
  }
}

Verdict smartMouse(const HookContext& ctx, uint32_t m, Point p, int32_t wheelDelta) {
  HookShared& s = ctx.shared;
  HookLocal& l = ctx.local;
  switch (m) {
    case wm::MouseMove:
      if (s.leftDown == ButtonState::Down) return moveWithLeftHeld(ctx, p);
      if (s.rightDown == ButtonState::Down || s.middleDown == ButtonState::Down)
        return Verdict::Pass;
      return moveWithoutButton(ctx, p);
    case wm::MouseWheel: return wheel(ctx, p, wheelDelta);
    case wm::LButtonDown:
      s.leftDown.set(ButtonState::Down);
      l.leftPress = p;
      l.smartDragRef = p;
      post(ctx, ev::SmartLeftButton, button::Pressed);
      return Verdict::Swallow;
    case wm::LButtonUp: leftRelease(ctx, p); return Verdict::Swallow;
    case wm::RButtonDown:
      s.rightDown.set(ButtonState::Down);
      l.rightPress = p;
      post(ctx, ev::SmartRightButton, button::Pressed);
      return Verdict::Swallow;
    case wm::RButtonUp: rightRelease(ctx, p); return Verdict::Swallow;
    case wm::MButtonDown:
      s.middleDown.set(ButtonState::Down);
      post(ctx, ev::SmartMiddleButton, button::Pressed);
      return Verdict::Swallow;
    case wm::MButtonUp: middleRelease(ctx); return Verdict::Swallow;
    default: return Verdict::Pass;
  }
}

}  // namespace pointseek::detail
