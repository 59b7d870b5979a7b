/*
 * Keeps a small accessibility tree and a hand-drawn text box in step through shared file-level
 * state: the box's text, whether it has the focus and whether all of it is selected. setUp builds
 * the tree, and mainMessage then turns window messages into changes of that state, repaints and
 * log lines. Accessibility calls read the same state at the moment they are made, so a reader sees
 * typing and focus changes at once. Each focus change goes through one function, which raises the
 * event naming an element by its negated id. tearDown deletes the tree and ends the COM use that
 * setUp began.
 */
#include "browserfixture_modern.h"

#include <oleacc.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixture_log.h"

namespace pointseek::e2e::modern {
namespace {

HWND g_main = nullptr;
HWND g_pageWindow = nullptr;
RECT g_box{};
std::wstring g_address;
// False from the start, so the page counts as focused before any click, and a first press in the
// page raises no event.
bool g_boxFocused = false;
bool g_boxAllSelected = false;  // the release of a click in the box selects all of it

class Element;
// The index is the id, so construction order matters: the client must be built first, and entries
// must not be removed or reordered while readers may hold ids.
std::vector<Element*> g_elements;  // child id k is g_elements[k]; 0 is the client

BSTR bstr(const std::wstring& s) { return SysAllocStringLen(s.data(), static_cast<UINT>(s.size())); }

// One object of the tree; every object is a full object (children are handed out as
// IDispatch), so that the reader's walk and the focus event reach the same object.
class Element final : public IAccessible {
 public:
  enum class Kind { Plain, Address, Page };
  Element(int role, uint32_t state, const wchar_t* name, Element* parent, Kind kind = Kind::Plain)
      : role_(role), state_(state), name_(name), parent_(parent), kind_(kind) {
    // Taken before the push, so the id equals the index the element is about to get. The parent
    // must already exist, since the element adds itself to its children here, in the order in
    // which get_accChild counts them.
    id_ = static_cast<LONG>(g_elements.size());
    g_elements.push_back(this);
    if (parent_ != nullptr) parent_->children_.push_back(this);
  }

  // IUnknown: the elements live as long as the fixture.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // Constant counts: no Release by a client ever deletes an element; tearDown does that.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  // IDispatch: not offered.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
    *n = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override {
    *out = parent_;
    if (parent_ != nullptr) parent_->AddRef();
    return parent_ != nullptr ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* n) override {
    *n = static_cast<LONG>(children_.size());
    return S_OK;
  }
  // Child k (from 1) of the element; as Chromium does, the client also hands out any
  // element by the negative of its unique id, which is how a focus event names it.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    *out = nullptr;
    if (child.vt != VT_I4) return E_INVALIDARG;
    const LONG k = child.lVal;
    // Positive ids count from 1 among the direct children, so 1 is children_[0]. Negative ids work
    // on the client alone and index the whole tree: with the seven elements of setUp, -6 gives the
    // address text and -7 is refused.
    if (k > 0 && k <= static_cast<LONG>(children_.size())) *out = children_[static_cast<size_t>(k - 1)];
    else if (id_ == 0 && k < 0 && -k < static_cast<LONG>(g_elements.size())) *out = g_elements[static_cast<size_t>(-k)];
    if (*out == nullptr) return E_INVALIDARG;
    (*out)->AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
    if (!self(child)) return E_INVALIDARG;
    *out = bstr(name_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
    *out = nullptr;
    if (!self(child)) return E_INVALIDARG;
    // The page's own text field answers with a fixed text, so a reader that took it for the
    // address box would get a value that differs from the address.
    if (kind_ == Kind::Plain) return role_ == ROLE_SYSTEM_TEXT ? (*out = bstr(L"page field"), S_OK) : S_FALSE;
    *out = bstr(g_address);  // the box's text; the document's value is the page's address
    if (kind_ == Kind::Address) logText("accvalue address");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
    if (!self(child)) return E_INVALIDARG;
    out->vt = VT_I4;
    out->lVal = role_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
    if (!self(child)) return E_INVALIDARG;
    uint32_t s = state_;
    // The focus bit is worked out on each call and not stored in state_, so exactly one of the
    // page and the address text carries it.
    if ((kind_ == Kind::Address && g_boxFocused) || (kind_ == Kind::Page && !g_boxFocused)) s |= STATE_SYSTEM_FOCUSED;
    out->vt = VT_I4;
    out->lVal = static_cast<LONG>(s);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR*) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR*) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR*, VARIANT, LONG*) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR*) override { return S_FALSE; }
  // Names no focused object; a reader learns the focus from the event or from the state bit.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
    out->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
    out->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR*) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accLocation(LONG*, LONG*, LONG*, LONG*, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG, LONG, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  LONG id() const { return id_; }

 private:
  // Each child is handed out as its own object, so an element answers only for itself; a child id
  // other than CHILDID_SELF is refused.
  static bool self(const VARIANT& v) { return v.vt == VT_I4 && v.lVal == CHILDID_SELF; }

  int role_;
  uint32_t state_;
  std::wstring name_;
  Element* parent_;
  Kind kind_;
  LONG id_ = 0;
  std::vector<Element*> children_;
};

Element* g_client = nullptr;
Element* g_page = nullptr;
Element* g_addressText = nullptr;

// Leaves early when nothing changes, so repeated clicks raise one event and one log line.
void focus(bool box) {
  if (box == g_boxFocused) return;
  // Set before the event, so that a listener asking for the state on receiving it finds the new
  // focus.
  g_boxFocused = box;
  // The id is negated for get_accChild on the client: with setUp's order the box is -6 and the
  // page -1.
  NotifyWinEvent(EVENT_OBJECT_FOCUS, g_main, OBJID_CLIENT, -(box ? g_addressText->id() : g_page->id()));
  logText(box ? "focus address" : "focus page");
  InvalidateRect(g_main, &g_box, TRUE);
}

// The first call only measures and the second fills the string. Empty text measures 0 and gives an
// empty string.
std::string utf8Of(const std::wstring& w) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), out.data(), n, nullptr, nullptr);
  return out;
}

void logBox(const char* what) { logLine("%s %s", what, utf8Of(g_address).c_str()); }

void boxChanged() {
  // Any edit ends the selection, so the next character appends: with all of "abc" selected, typing
  // x and then y leaves "xy".
  g_boxAllSelected = false;
  InvalidateRect(g_main, &g_box, TRUE);
}

void copyBox() {
  if (!OpenClipboard(g_main)) return logText("addressbox copy failed");
  EmptyClipboard();
  // Counts the closing null, which CF_UNICODETEXT needs: "abc" takes 4 characters of 2 bytes, 8 in
  // all.
  const size_t bytes = (g_address.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::memcpy(GlobalLock(block), g_address.c_str(), bytes);
    GlobalUnlock(block);
    // The system owns the block once this succeeds, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, block);
  }
  CloseClipboard();
  logBox("addressbox copy");
}

void pasteIntoBox() {
  if (!OpenClipboard(g_main)) return logText("addressbox paste failed");
  std::wstring text;
  if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
    // Copied while the block is locked and the clipboard still open, because the handle belongs to
    // the clipboard.
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(block))) text = chars;
    GlobalUnlock(block);
  }
  CloseClipboard();
  // With "ab" in the box, pasting "cd" gives "abcd", or "cd" when all was selected. The log line
  // below shows the whole resulting text, not just the pasted part.
  g_address = g_boxAllSelected ? text : g_address + text;
  boxChanged();
  logBox("addressbox paste");
}

// Enter: the browser goes to the box's text, and its page takes the focus.
void navigateToBox() {
  SetWindowTextW(g_main, (g_address + L" - Google Chrome").c_str());
  logBox("navigate");
  focus(false);
  // Moves the real keyboard focus; focus(false) changed only the flag and raised the event.
  // Without a page window the main window keeps the keyboard, but mainMessage then declines its
  // keys.
  if (g_pageWindow != nullptr) SetFocus(g_pageWindow);
}

// Keys while the box has the focus, which the main window holds then.
bool boxKey(UINT message, WPARAM wParam) {
  const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  if (message == WM_KEYDOWN) {
    if (wParam == VK_RETURN) navigateToBox();
    else if (ctrl && wParam == 'A') {
      g_boxAllSelected = true;
      logText("addressbox selectall");
    } else if (ctrl && wParam == 'C') copyBox();
    else if (ctrl && wParam == 'V') pasteIntoBox();
    else return false;
    return true;
  }
  // WM_CHAR: what the keys type; the keys taken above type nothing.
  if (wParam < 0x20 || ctrl) return true;
  g_address = (g_boxAllSelected ? std::wstring() : g_address) + static_cast<wchar_t>(wParam);
  boxChanged();
  return true;
}

void paintBox(HWND window) {
  PAINTSTRUCT ps;
  // BeginPaint also validates the window's update region; without it WM_PAINT would keep coming.
  HDC dc = BeginPaint(window, &ps);
  FillRect(dc, &g_box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FrameRect(dc, &g_box, static_cast<HBRUSH>(GetStockObject(g_boxFocused ? BLACK_BRUSH : GRAY_BRUSH)));
  RECT text = g_box;
  InflateRect(&text, -4, -2);
  SetBkMode(dc, TRANSPARENT);
  // DT_NOPREFIX draws an & in an address as it is instead of underlining the next letter.
  DrawTextW(dc, g_address.c_str(), static_cast<int>(g_address.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  EndPaint(window, &ps);
}

}  // namespace

bool setUp(HWND main, RECT box, std::wstring address) {
  // S_FALSE, for a thread already initialized, passes as success and is still matched by
  // tearDown's CoUninitialize. On failure no tree is built and WM_GETOBJECT stays declined.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return false;
  g_main = main;
  g_box = box;
  g_address = std::move(address);
  // The page's document comes first, with a field of its own: a reader must not walk in.
  g_client = new Element(ROLE_SYSTEM_CLIENT, 0, L"", nullptr);
  g_page = new Element(ROLE_SYSTEM_DOCUMENT, STATE_SYSTEM_FOCUSABLE, L"page", g_client, Element::Kind::Page);
  // The result needs no variable: the constructor enters the element in g_elements, from which
  // tearDown deletes it.
  new Element(ROLE_SYSTEM_TEXT, STATE_SYSTEM_FOCUSABLE, L"search", g_page);
  Element* bar = new Element(ROLE_SYSTEM_TOOLBAR, 0, L"toolbar", g_client);
  new Element(ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE, L"back", bar);
  Element* group = new Element(ROLE_SYSTEM_GROUPING, 0, L"location", bar);
  g_addressText = new Element(ROLE_SYSTEM_TEXT, STATE_SYSTEM_FOCUSABLE, L"address", group, Element::Kind::Address);
  return true;
}

void tearDown() {
  for (Element* e : g_elements) delete e;
  g_elements.clear();
  CoUninitialize();
}

bool mainMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_GETOBJECT:
      // The object id is 32 bits wide; the casts drop the upper half of a 64-bit lParam, so that
      // the negative OBJID_CLIENT compares equal however it was extended.
      if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT || g_client == nullptr) return false;
      result = LresultFromObject(IID_IAccessible, wParam, g_client);
      return true;
    case WM_LBUTTONDOWN: {
      // Through short, so that coordinates left of or above the client area stay negative.
      const POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (!PtInRect(&g_box, p)) return false;
      // Must come before SetFocus, which sends WM_SETFOCUS at once: that case takes the message
      // only when the flag is already set, and otherwise leaves the focus to the page's child.
      focus(true);
      SetFocus(window);  // the box's keys come to the main window
      result = 0;
      return true;
    }
    case WM_LBUTTONUP: {
      const POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      // Only the release is tested: one inside the focused box selects all, wherever the press
      // began.
      if (!g_boxFocused || !PtInRect(&g_box, p)) return false;
      g_boxAllSelected = true;
      logText("addressbox selectall");
      result = 0;
      return true;
    }
    case WM_SETFOCUS:
      if (!g_boxFocused) return false;  // the page's child takes it
      result = 0;
      return true;
    case WM_KEYDOWN:
    case WM_CHAR:
      if (!g_boxFocused) return false;
      result = 0;
      return boxKey(message, wParam);
    case WM_PAINT:
      paintBox(window);
      result = 0;
      return true;
    default: return false;
  }
}

void pagePressed() { focus(false); }

void setPageWindow(HWND page) { g_pageWindow = page; }

RECT boxOnScreen() {
  RECT r = g_box;
  // A RECT is laid out as two POINTs, so both corners are mapped in one call; the null target
  // window stands for the screen.
  MapWindowPoints(g_main, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace pointseek::e2e::modern
