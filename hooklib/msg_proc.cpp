// Left-button messages retrieved by browsers: address-box clicks, page clicks, selections.
// Runs inside other processes, concurrently with the tray program.
#include <cstdint>

#include "hooklib/core_util.h"
#include "hooklib/hook_core.h"
#include "hooklib/protocol.h"
#include "hooklib/system_numbers.h"
#include "hooklib/window_classes.h"

namespace pointseek {

void messageProc(const HookContext& ctx, int code, WindowId target, uint32_t message,
                 uint32_t lParam) {
  using namespace protocol;
  using namespace sys;
  using detail::post;
  if (code < 0 || ctx.shared.standAside == Standing::Aside) return;
  if (message != wm::LButtonDown && message != wm::LButtonUp && message != wm::LButtonDblClk)
    return;
  HookShared& s = ctx.shared;
  const int32_t x = static_cast<int32_t>(lParam & 0xFFFF);
  const int32_t y = static_cast<int32_t>((lParam >> 16) & 0xFFFF);
  const char* cls = readClass(ctx, target);
  const int kind = contentKind(cls);  // before any parent lookup reuses the buffer

  if (message == wm::LButtonDown && kind != NotContent) {
    s.pageLeftDownX.set(x);
    s.pageLeftDownY.set(y);
  }
  if (s.optLeftClickSearchbox == Switch::On && message == wm::LButtonUp &&
      isAddressBox(ctx, target, cls)) {
    post(ctx, ev::AddressBoxClicked);
    post(ctx, ev::AddressBoxWindow, target);
    s.addressBoxClicked.set(AddressBoxClick::Clicked);
  }
  if (s.optLeftSelectText != Switch::On || kind == NotContent) return;
  const bool selected =
      message == wm::LButtonDblClk ||
      (message == wm::LButtonUp && (detail::absDiff(x, s.pageLeftDownX.get()) > detail::px(s, 4) ||
                                     detail::absDiff(y, s.pageLeftDownY.get()) > detail::px(s, 4)));
  if (message == wm::LButtonUp && !selected) {
    post(ctx, ev::PageClickWindow, target);
    post(ctx, ev::PageClicked, kind);
  } else if (selected) {
    post(ctx, ev::PageTextSelected);
    s.textMode.set(TextMode::PageSelection);
    s.selectionPending.set(PageSelection::Pending);
  }
}

}  // namespace pointseek
