#include "app/win32/win32_html_host.h"

#include <exdisp.h>
#include <ole2.h>
#include <exdispid.h>
#include <ocidl.h>

#include <new>

#include "app/win32/wide_text.h"

namespace pointseek::win32 {
namespace {

// The web-browser control by class id: the container creates it from this window text.
constexpr wchar_t BrowserClassId[] = L"{8856F961-340A-11D0-A96B-00C04FD705A2}";
constexpr wchar_t ContainerClass[] = L"AtlAxWin";

std::string bstrToGbk(BSTR text) {
  if (text == nullptr) return {};
  return wideToGbk(std::wstring_view(text, SysStringLen(text)));
}

// The browser's event interface, seen as the plain dispatch interface it is: only the
// three events the view cares about are looked at.
class BrowserEvents final : public IDispatch {
 public:
  explicit BrowserEvents(ui::HtmlEvents& events) : events_(&events) {}
  void disconnect() { events_ = nullptr; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, DIID_DWebBrowserEvents2)) {
      *out = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                                   EXCEPINFO*, UINT*) override {
    if (events_ == nullptr || params == nullptr) return S_OK;
    try {
      switch (id) {
        case DISPID_STATUSTEXTCHANGE:
          if (params->cArgs >= 1 && params->rgvarg[0].vt == VT_BSTR)
            events_->onStatusTextChange(bstrToGbk(params->rgvarg[0].bstrVal));
          break;
        case DISPID_BEFORENAVIGATE2:
          // Arguments come last first: the address is the second of seven.
          if (params->cArgs >= 7) events_->onBeforeNavigate2(addressOf(params->rgvarg[5]));
          break;
        case DISPID_NEWWINDOW2:
          events_->onNewWindow2();
          break;
        default:
          break;
      }
    } catch (...) {
      // Nothing may escape into the control.
    }
    return S_OK;
  }

 private:
  ~BrowserEvents() = default;

  static std::string addressOf(const VARIANT& v) {
    const VARIANT* inner = &v;
    if (v.vt == (VT_BYREF | VT_VARIANT) && v.pvarVal != nullptr) inner = v.pvarVal;
    if (inner->vt == VT_BSTR) return bstrToGbk(inner->bstrVal);
    if (inner->vt == (VT_BYREF | VT_BSTR) && inner->pbstrVal != nullptr)
      return bstrToGbk(*inner->pbstrVal);
    return {};
  }

  ULONG refs_ = 1;
  ui::HtmlEvents* events_;
};

class Win32HtmlBrowser final : public ui::HtmlBrowser {
 public:
  Win32HtmlBrowser(HWND container, IWebBrowser2* browser, ui::HtmlEvents& events)
      : container_(container), browser_(browser), sink_(new BrowserEvents(events)) {
    IConnectionPointContainer* points = nullptr;
    if (SUCCEEDED(browser_->QueryInterface(IID_IConnectionPointContainer,
                                           reinterpret_cast<void**>(&points)))) {
      if (SUCCEEDED(points->FindConnectionPoint(DIID_DWebBrowserEvents2, &point_))) {
        if (FAILED(point_->Advise(sink_, &cookie_))) {
          point_->Release();
          point_ = nullptr;
        }
      }
      points->Release();
    }
  }

  ~Win32HtmlBrowser() override {
    sink_->disconnect();
    if (point_ != nullptr) {
      point_->Unadvise(cookie_);
      point_->Release();
    }
    sink_->Release();
    browser_->Release();
    // The container normally goes with the view's window; when it is still there, close it.
    if (IsWindow(container_)) DestroyWindow(container_);
  }

  void navigate(const std::string& gbkAddress) override {
    const std::wstring wide = gbkToWide(gbkAddress);
    VARIANT address;
    VariantInit(&address);
    address.vt = VT_BSTR;
    address.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    VARIANT none;
    VariantInit(&none);
    browser_->Navigate2(&address, &none, &none, &none, &none);
    VariantClear(&address);
  }
  void goBack() override { browser_->GoBack(); }
  void goForward() override { browser_->GoForward(); }
  void refresh() override { browser_->Refresh(); }
  void stop() override { browser_->Stop(); }
  void goHome() override { browser_->GoHome(); }
  void goSearch() override { browser_->GoSearch(); }
  void resize(ui::Rect client) override {
    if (IsWindow(container_))
      MoveWindow(container_, client.left, client.top, client.width(), client.height(), TRUE);
  }

 private:
  HWND container_;
  IWebBrowser2* browser_;
  BrowserEvents* sink_;
  IConnectionPoint* point_ = nullptr;
  DWORD cookie_ = 0;
};

// The container, the control and what the control's first navigation brings in. They stay
// loaded for the life of the process, as they would once the control exists.
struct Preparation {
  HWND view;
  UINT ready;
};
DWORD WINAPI loadBrowserLibraries(void* param) {
  const Preparation p = *static_cast<Preparation*>(param);
  delete static_cast<Preparation*>(param);
  for (const wchar_t* name : {L"atl.dll", L"ieframe.dll", L"urlmon.dll", L"wininet.dll"})
    LoadLibraryW(name);
  PostMessageW(p.view, p.ready, 0, 0);
  return 0;
}

}  // namespace

bool Win32HtmlHost::prepare(ui::WindowId view, uint32_t ready) {
  auto* p = new (std::nothrow) Preparation{toHwnd(view), ready};
  if (p == nullptr) return false;
  HANDLE thread = CreateThread(nullptr, 0, loadBrowserLibraries, p, 0, nullptr);
  if (thread == nullptr) {
    delete p;
    return false;
  }
  CloseHandle(thread);
  return true;
}

Win32HtmlHost::~Win32HtmlHost() {
  if (oleReady_) OleUninitialize();
}

bool Win32HtmlHost::loadContainer() {
  if (containerReady_) return true;
  // The control wants a single-threaded apartment with OLE on the thread that hosts it.
  if (!oleReady_) oleReady_ = SUCCEEDED(OleInitialize(nullptr));
  if (atl_ == nullptr) atl_ = LoadLibraryW(L"atl.dll");
  if (atl_ == nullptr) return false;
  using InitFn = BOOL(WINAPI*)();
  const auto init =
      reinterpret_cast<InitFn>(reinterpret_cast<void*>(GetProcAddress(atl_, "AtlAxWinInit")));
  getControl_ = reinterpret_cast<GetControlFn>(
      reinterpret_cast<void*>(GetProcAddress(atl_, "AtlAxGetControl")));
  if (init == nullptr || getControl_ == nullptr || !init()) return false;
  containerReady_ = true;
  return true;
}

std::unique_ptr<ui::HtmlBrowser> Win32HtmlHost::createBrowser(ui::WindowId host,
                                                              ui::HtmlEvents& events) {
  if (!loadContainer()) return nullptr;
  HWND parent = toHwnd(host);
  RECT client{};
  GetClientRect(parent, &client);
  HWND container = CreateWindowExW(
      0, ContainerClass, BrowserClassId, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
      0, 0, client.right, client.bottom, parent, nullptr, instance_, nullptr);
  if (container == nullptr) return nullptr;
  IUnknown* control = nullptr;
  IWebBrowser2* browser = nullptr;
  if (SUCCEEDED(getControl_(container, &control)) && control != nullptr) {
    control->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&browser));
    control->Release();
  }
  if (browser == nullptr) {
    DestroyWindow(container);
    return nullptr;
  }
  return std::make_unique<Win32HtmlBrowser>(container, browser, events);
}

}  // namespace pointseek::win32
