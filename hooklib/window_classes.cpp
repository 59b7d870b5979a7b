#include "hooklib/window_classes.h"

#include <cstring>

#include "hooklib/protocol.h"

namespace pointseek {
namespace {

bool same(const char* a, const char* b) { return a != nullptr && std::strcmp(a, b) == 0; }

constexpr const char* IeServer = "Internet Explorer_Server";
constexpr const char* ChromeRender = "Chrome_RenderWidgetHostHWND";
constexpr const char* MaxthonView = "Maxthon3Cls_WebViewHost";
// Firefox draws its pages in its main window. Other Mozilla programs have the class too: the
// tray program tells them apart by their program file when the report comes.
constexpr const char* MozillaWindow = "MozillaWindowClass";

}  // namespace

const char* readClass(const HookContext& ctx, WindowId w) {
  if (w == 0 || !ctx.host.className(w, ctx.local.className)) return nullptr;
  ctx.local.className[ClassNameCapacity - 1] = '\0';
  return ctx.local.className;
}

int contentKind(const char* cls) {
  if (same(cls, IeServer)) return protocol::content::InternetExplorer;
  if (same(cls, ChromeRender)) return protocol::content::Chrome;
  if (same(cls, MaxthonView)) return protocol::content::Maxthon;
  if (same(cls, MozillaWindow)) return protocol::content::Firefox;
  return NotContent;
}

bool isAddressBox(const HookContext& ctx, WindowId w, const char* cls) {
  if (same(cls, "SmartUI.Win32.Edit") || same(cls, "SE_TuotuoAddressBarEditCtrl") ||
      same(cls, "SE_TuotuoSearchBarEditCtrl"))
    return true;
  const bool edit = same(cls, "Edit");
  const bool omnibox = same(cls, "Chrome_OmniboxView");
  if (!edit && !omnibox) return false;
  // This lookup may overwrite the text `cls` points to, so both tests on `cls` must be finished
  // and stored before it.
  const char* parentCls = readClass(ctx, ctx.host.parent(w));
  if (edit) return same(parentCls, "Search Control") || same(parentCls, "Address Band Root");
  return same(parentCls, "Chrome_WidgetWin_1");
}

bool isScrollVariantA(const char* cls) { return same(cls, IeServer) || same(cls, ChromeRender); }

}  // namespace pointseek
