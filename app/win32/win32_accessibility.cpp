#include "app/win32/win32_accessibility.h"

#include <windows.h>
#include <oleacc.h>

#include "app/win32/wide_text.h"

namespace pointseek::win32 {
namespace {

Win32Accessibility* g_watcher = nullptr;

// An object, or a simple element of one (child id other than CHILDID_SELF), which has no
// children of its own and answers through its parent.
class Object final : public ui::AccessibleObject {
 public:
  Object(IAccessible* acc, LONG child) : acc_(acc), child_(child) {}  // takes the reference
  ~Object() override { acc_->Release(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int role() override {
    VARIANT v;
    VariantInit(&v);
    const int r = SUCCEEDED(acc_->get_accRole(self(), &v)) && v.vt == VT_I4 ? static_cast<int>(v.lVal) : 0;
    VariantClear(&v);
    return r;
  }
  uint32_t state() override {
    VARIANT v;
    VariantInit(&v);
    const uint32_t s = SUCCEEDED(acc_->get_accState(self(), &v)) && v.vt == VT_I4 ? static_cast<uint32_t>(v.lVal) : 0;
    VariantClear(&v);
    return s;
  }
  std::optional<std::string> value() override {
    BSTR text = nullptr;
    if (acc_->get_accValue(self(), &text) != S_OK) {
      SysFreeString(text);
      return std::nullopt;
    }
    std::string out = text ? wideToGbk(std::wstring_view(text, SysStringLen(text))) : std::string();
    SysFreeString(text);
    return out;
  }
  std::vector<ui::AccessibleRef> children() override {
    std::vector<ui::AccessibleRef> out;
    LONG count = 0;
    if (child_ != CHILDID_SELF || FAILED(acc_->get_accChildCount(&count)) || count <= 0) return out;
    std::vector<VARIANT> kids(static_cast<size_t>(count));
    LONG got = 0;
    if (FAILED(AccessibleChildren(acc_, 0, count, kids.data(), &got))) return out;
    for (LONG i = 0; i < got; ++i) {
      VARIANT& k = kids[static_cast<size_t>(i)];
      if (k.vt == VT_DISPATCH && k.pdispVal != nullptr) {
        IAccessible* a = nullptr;
        if (SUCCEEDED(k.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&a))))
          out.push_back(std::make_shared<Object>(a, CHILDID_SELF));
      } else if (k.vt == VT_I4) {
        acc_->AddRef();
        out.push_back(std::make_shared<Object>(acc_, k.lVal));
      }
      VariantClear(&k);
    }
    return out;
  }
  ui::AccessibleRef parent() override {
    if (child_ != CHILDID_SELF) {
      acc_->AddRef();
      return std::make_shared<Object>(acc_, CHILDID_SELF);
    }
    IDispatch* d = nullptr;
    if (FAILED(acc_->get_accParent(&d)) || d == nullptr) return nullptr;
    IAccessible* a = nullptr;
    const HRESULT hr = d->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&a));
    d->Release();
    return SUCCEEDED(hr) ? std::make_shared<Object>(a, CHILDID_SELF) : nullptr;
  }
  // COM keeps one proxy per object in an apartment: equal identities are the same object.
  bool sameAs(const ui::AccessibleObject& other) const override {
    const auto* o = dynamic_cast<const Object*>(&other);
    return o != nullptr && o->child_ == child_ && identity(acc_) == identity(o->acc_);
  }

 private:
  static IUnknown* identity(IAccessible* a) {
    IUnknown* u = nullptr;
    if (FAILED(a->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&u)))) return nullptr;
    u->Release();  // the object keeps it alive as long as `a`
    return u;
  }
  VARIANT self() const {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = child_;
    return v;
  }

  IAccessible* acc_;
  LONG child_;
};

void CALLBACK onFocus(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD, DWORD) {
  if (event != EVENT_OBJECT_FOCUS || window == nullptr || g_watcher == nullptr) return;
  g_watcher->focused(ui::FocusEvent{reinterpret_cast<ui::WindowId>(window),
                                    reinterpret_cast<ui::WindowId>(GetAncestor(window, GA_ROOT)), objectId, childId});
}

void CALLBACK onForeground(HWINEVENTHOOK, DWORD event, HWND window, LONG, LONG, DWORD, DWORD) {
  if (event != EVENT_SYSTEM_FOREGROUND || g_watcher == nullptr) return;
  g_watcher->foregroundChanged(reinterpret_cast<ui::WindowId>(window));
}

}  // namespace

Win32Accessibility::Win32Accessibility() {
  // S_FALSE: the thread had an apartment of this kind already; both are balanced at the end.
  // Another kind of apartment (RPC_E_CHANGED_MODE) is used as it is.
  comJoined_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

Win32Accessibility::~Win32Accessibility() {
  stopWatchingFocus();
  stopWatchingForeground();
  if (comJoined_) CoUninitialize();
}

ui::AccessibleRef Win32Accessibility::clientOf(ui::WindowId w) {
  if (w == 0) return nullptr;
  IAccessible* a = nullptr;
  if (FAILED(AccessibleObjectFromWindow(reinterpret_cast<HWND>(w), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&a))) ||
      a == nullptr)
    return nullptr;
  return std::make_shared<Object>(a, CHILDID_SELF);
}

int64_t Win32Accessibility::nowMs() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return now.QuadPart * 1000 / frequency.QuadPart;
}

bool Win32Accessibility::watchFocus(FocusHandler handler) {
  handler_ = std::move(handler);
  if (hook_ != nullptr) return true;
  if (g_watcher != nullptr && g_watcher != this) return false;
  // Out of context: the events come to this thread's queue; our own process's focus is ours.
  hook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, onFocus, 0, 0,
                          WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
  if (hook_ == nullptr) return false;
  g_watcher = this;
  return true;
}

void Win32Accessibility::stopWatchingFocus() {
  if (hook_ != nullptr) UnhookWinEvent(static_cast<HWINEVENTHOOK>(hook_));
  hook_ = nullptr;
  if (g_watcher == this && foregroundHook_ == nullptr) g_watcher = nullptr;
  handler_ = nullptr;
}

bool Win32Accessibility::watchForeground(ForegroundHandler handler) {
  foregroundHandler_ = std::move(handler);
  if (foregroundHook_ != nullptr) return true;
  if (g_watcher != nullptr && g_watcher != this) return false;
  // Our own windows count too: coming back to the frame or the bar is a change as well.
  foregroundHook_ = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, onForeground, 0,
                                    0, WINEVENT_OUTOFCONTEXT);
  if (foregroundHook_ == nullptr) return false;
  g_watcher = this;
  return true;
}

void Win32Accessibility::stopWatchingForeground() {
  if (foregroundHook_ != nullptr) UnhookWinEvent(static_cast<HWINEVENTHOOK>(foregroundHook_));
  foregroundHook_ = nullptr;
  foregroundHandler_ = nullptr;
  if (g_watcher == this && hook_ == nullptr) g_watcher = nullptr;
}

void Win32Accessibility::foregroundChanged(ui::WindowId w) {
  if (foregroundHandler_) foregroundHandler_(w);
}

void Win32Accessibility::focused(const ui::FocusEvent& e) {
  if (handler_) handler_(e);
}

ui::AccessibleRef Win32Accessibility::objectOf(const ui::FocusEvent& e) {
  IAccessible* a = nullptr;
  VARIANT child;
  VariantInit(&child);
  if (FAILED(AccessibleObjectFromEvent(reinterpret_cast<HWND>(e.window), static_cast<DWORD>(e.objectId),
                                       static_cast<DWORD>(e.childId), &a, &child)) ||
      a == nullptr)
    return nullptr;
  const LONG id = child.vt == VT_I4 ? child.lVal : CHILDID_SELF;
  VariantClear(&child);
  return std::make_shared<Object>(a, id);
}

}  // namespace pointseek::win32
