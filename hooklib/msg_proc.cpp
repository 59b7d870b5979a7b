// Left-button messages retrieved by browsers: address-box clicks, page clicks, selections.
// Runs inside other processes, concurrently with the tray program.
#include <cstdint>

#include "hooklib/core_util.h"
#include "hooklib/hook_core.h"
#include "hooklib/protocol.h"
#include "hooklib/window_classes.h"

namespace pointseek {

void messageProc(const HookContext& ctx, int code, WindowId target, uint32_t message,
                 uint32_t lParam) {
  using namespace protocol;
  using detail::post;
  if (code < 0) return;
  if (message != msg::LButtonDown && message != msg::LButtonUp && message != msg::LButtonDblClk)
    return;
  HookShared& s = ctx.shared;
  const int32_t x = static_cast<int32_t>(lParam & 0xFFFF);
  const int32_t y = static_cast<int32_t>((lParam >> 16) & 0xFFFF);
  const char* cls = readClass(ctx, target);
  const int kind = contentKind(cls);  // before any parent lookup reuses the buffer

  if (message == msg::LButtonDown && kind != NotContent) {
    s.pageLeftDownX.set(x);
    s.pageLeftDownY.set(y);
  }
  if (s.optLeftClickSearchbox.get() == 1 && message == msg::LButtonUp &&
      isAddressBox(ctx, target, cls)) {
    post(ctx, ev::AddressBoxClicked, 0);
    post(ctx, ev::AddressBoxWindow, target);
    s.addressBoxClicked.set(1);
  }
  if (s.optLeftSelectText.get() != 1 || kind == NotContent) return;
  const bool selected =
      message == msg::LButtonDblClk ||
      (message == msg::LButtonUp && (detail::absDiff(x, s.pageLeftDownX.get()) > detail::px(s, 4) ||
                                     detail::absDiff(y, s.pageLeftDownY.get()) > detail::px(s, 4)));
  if (message == msg::LButtonUp && !selected) {
    post(ctx, ev::PageClickWindow, target);
    post(ctx, ev::PageClicked, kind);
  } else if (selected) {
    post(ctx, ev::PageTextSelected, 0);
    s.textMode.set(1);
    s.selectionPending.set(1);
  }
}

}  // namespace pointseek
