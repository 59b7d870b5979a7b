// SimWindowSystem: where our windows lie, whether they show, and their styles, focus and
// paint state.
#include "sim/host/window_system.h"

#include <functional>

namespace pointseek::sim {
namespace {

constexpr uint32_t SwpHideWindow = sys::swp::HideWindow;

}  // namespace

// ---- placement and state

void SimWindowSystem::markShownDirty(WindowId w) {
  if (Record* r = find(w)) r->dirty = true;
  for (const WindowId c : childrenOf(w)) markShownDirty(c);
}

void SimWindowSystem::setShown(WindowId w, bool visible) {
  Record* r = find(w);
  if (r == nullptr) return;
  const bool was = desk_.isVisible(w);
  desk_.setVisible(w, visible);
  if (visible) r->style |= ui::ws::Visible;
  else r->style &= ~ui::ws::Visible;
  if (visible && !was) markShownDirty(w);
}

void SimWindowSystem::setWindowPos(WindowId w, ui::ZOrder z, ui::Rect r, uint32_t flags) {
  Record* rec = find(w);
  if (rec == nullptr) return;
  const Rect cur = desk_.rect(w).value_or(Rect{});
  const Rect origin = rec->parent ? desk_.rect(rec->parent).value_or(Rect{}) : Rect{};
  const int32_t x = (flags & ui::swp::NoMove) ? cur.left - origin.left : r.left;
  const int32_t y = (flags & ui::swp::NoMove) ? cur.top - origin.top : r.top;
  const int32_t width = (flags & ui::swp::NoSize) ? cur.right - cur.left : r.width();
  const int32_t height = (flags & ui::swp::NoSize) ? cur.bottom - cur.top : r.height();
  const Rect next{origin.left + x, origin.top + y, origin.left + x + width, origin.top + y + height};
  const int32_t dx = next.left - cur.left, dy = next.top - cur.top;
  // Children keep their places inside the window.
  std::function<void(WindowId)> shift = [&](WindowId parent) {
    for (const WindowId c : childrenOf(parent)) {
      if (const auto cr = desk_.rect(c)) desk_.setRect(c, Rect{cr->left + dx, cr->top + dy, cr->right + dx, cr->bottom + dy});
      shift(c);
    }
  };
  if (dx != 0 || dy != 0) shift(w);
  desk_.setRect(w, next);

  const bool zorder = (flags & ui::swp::NoZOrder) == 0;
  if (zorder) {
    if (z == ui::ZOrder::Topmost) desk_.setTopmost(w, true);
    if (z == ui::ZOrder::NoTopmost) desk_.setTopmost(w, false);
    if (z != ui::ZOrder::Keep) desk_.raise(w);
  }
  std::string line = "place " + label(w) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                     std::to_string(width) + " " + std::to_string(height);
  if (zorder && z == ui::ZOrder::Topmost) line += " topmost";
  if (flags & ui::swp::NoActivate) line += " noactivate";
  desk_.record(std::move(line));

  if (width != cur.right - cur.left || height != cur.bottom - cur.top) {
    rec->dirty = true;
    send(w, ui::wm::Size, 0, static_cast<std::intptr_t>((static_cast<uint32_t>(height) << 16) |
                                                         static_cast<uint16_t>(width)));
  }
  if (!isOurs(w)) return;
  if (flags & ui::swp::ShowWindow) {
    desk_.record(((flags & ui::swp::NoActivate) ? "shownoactivate " : "show ") + label(w));
    setShown(w, true);
  } else if (flags & SwpHideWindow) {
    desk_.record("hide " + label(w));
    setShown(w, false);
  }
}

void SimWindowSystem::showWindow(WindowId w, ui::Show how) {
  if (!isOurs(w)) return;
  switch (how) {
    case ui::Show::Hide:
      desk_.record("hide " + label(w));
      setShown(w, false);
      return;
    case ui::Show::ShowNoActivate:
      desk_.record("shownoactivate " + label(w));
      break;
    case ui::Show::ShowNormal:
    case ui::Show::Show:
      desk_.record("show " + label(w));
      break;
  }
  setShown(w, true);
}

bool SimWindowSystem::isVisible(WindowId w) { return desk_.isShown(w); }

void SimWindowSystem::setFocus(WindowId w) {
  if (w != 0 && !desk_.isWindow(w)) return;
  desk_.record("focus " + label(w));
  focus_ = isOurs(w) ? w : 0;
}

void SimWindowSystem::setForeground(WindowId w) {
  if (!desk_.isWindow(w)) return;
  desk_.record("foreground " + label(w));
  desk_.setForeground(w);
}

void SimWindowSystem::invalidate(WindowId w, const ui::Rect*, bool) {
  if (Record* r = find(w)) r->dirty = true;
}

void SimWindowSystem::modifyStyle(WindowId w, uint32_t remove, uint32_t add, uint32_t) {
  Record* r = find(w);
  if (r == nullptr) return;
  const uint32_t next = (r->style & ~remove) | add;
  const bool visible = (next & ui::ws::Visible) != 0;
  r->style = next;
  if (visible != desk_.isVisible(w)) setShown(w, visible);
}

void SimWindowSystem::modifyStyleEx(WindowId w, uint32_t remove, uint32_t add, uint32_t) {
  if (Record* r = find(w)) r->exStyle = (r->exStyle & ~remove) | add;
}

void SimWindowSystem::removeMenu(WindowId w) {
  if (Record* r = find(w)) r->menu = false;
}

ui::Rect SimWindowSystem::windowRect(WindowId w) {
  const Rect r = desk_.rect(w).value_or(Rect{});
  return ui::Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace pointseek::sim
