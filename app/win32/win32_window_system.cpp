#include "app/win32/win32_window_system.h"

#include <algorithm>
#include <cstring>

#include "app/ui/resource_tables.h"
#include "app/win32/dialog_template.h"
#include "app/win32/gdi_canvas.h"
#include "app/win32/wide_text.h"
#include "resources/resource_ids.h"

namespace pointseek::win32 {
namespace {

// The window procedures are plain functions; one window system serves the process.
Win32WindowSystem* g_system = nullptr;

struct DialogCreation {
  ui::Window* object;
  const ui::DialogDesc* desc;
};

// Messages whose dialog-procedure result is the answer itself rather than a handled flag.
bool answersDirectly(UINT message) {
  return message == WM_INITDIALOG || message == WM_COMPAREITEM || message == WM_VKEYTOITEM ||
         message == WM_CHARTOITEM || message == WM_QUERYDRAGICON ||
         (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

HWND insertAfter(ui::ZOrder z) {
  switch (z) {
    case ui::ZOrder::Top:
      return HWND_TOP;
    case ui::ZOrder::Topmost:
      return HWND_TOPMOST;
    case ui::ZOrder::NoTopmost:
      return HWND_NOTOPMOST;
    case ui::ZOrder::Keep:
      break;
  }
  return nullptr;
}

// Style changes as the class library makes them: nothing when the style stays the same,
// otherwise the new style and, when asked, a frame-changed repositioning.
void changeStyle(HWND h, int which, uint32_t remove, uint32_t add, uint32_t swpFlags) {
  const DWORD style = static_cast<DWORD>(GetWindowLongW(h, which));
  const DWORD changed = (style & ~remove) | add;
  if (style == changed) return;
  SetWindowLongW(h, which, static_cast<LONG>(changed));
  if (swpFlags != 0)
    SetWindowPos(h, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
}

}  // namespace

Win32WindowSystem::Win32WindowSystem(HINSTANCE instance) : instance_(instance) { g_system = this; }

Win32WindowSystem::~Win32WindowSystem() {
  if (g_system == this) g_system = nullptr;
}

bool Win32WindowSystem::registerClass(const std::string& name) {
  if (classes_.count(name) != 0) return true;
  const std::wstring wide = utf8ToWide(name);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &Win32WindowSystem::windowProcedure;
  wc.hInstance = instance_;
  wc.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(res::AppIcon));
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = wide.c_str();
  if (RegisterClassExW(&wc) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  classes_.insert(name);
  return true;
}

ui::WindowId Win32WindowSystem::createWindow(ui::Window& w, const ui::WindowSpec& spec) {
  if (!registerClass(spec.className)) return 0;
  const std::wstring className = utf8ToWide(spec.className);
  const std::wstring title = utf8ToWide(spec.title);
  HWND h = CreateWindowExW(spec.exStyle, className.c_str(), title.c_str(), spec.style, spec.rect.left,
                           spec.rect.top, spec.rect.width(), spec.rect.height(),
                           toHwnd(spec.parent), nullptr, instance_, &w);
  return toId(h);
}

ui::WindowId Win32WindowSystem::createDialog(ui::Window& w, int templateId, ui::WindowId owner,
                                             std::string_view) {
  const ui::DialogDesc* desc = ui::findDialog(templateId);
  if (desc == nullptr) return 0;
  const DialogTemplate tpl(*desc, 0);
  DialogCreation creation{&w, desc};
  HWND h = CreateDialogIndirectParamW(instance_, tpl.get(), toHwnd(owner),
                                      &Win32WindowSystem::dialogProcedure,
                                      reinterpret_cast<LPARAM>(&creation));
  return toId(h);
}

int Win32WindowSystem::runModalDialog(ui::Window& w, int templateId, ui::WindowId owner,
                                      std::string_view) {
  const ui::DialogDesc* desc = ui::findDialog(templateId);
  if (desc == nullptr) return -1;
  // A modal box opens in the middle of the screen, whatever its owner.
  const DialogTemplate tpl(*desc, DS_CENTER);
  DialogCreation creation{&w, desc};
  return static_cast<int>(DialogBoxIndirectParamW(instance_, tpl.get(), toHwnd(owner),
                                                  &Win32WindowSystem::dialogProcedure,
                                                  reinterpret_cast<LPARAM>(&creation)));
}

void Win32WindowSystem::endDialog(ui::WindowId dialog, int result) {
  EndDialog(toHwnd(dialog), result);
}

void Win32WindowSystem::destroyWindow(ui::WindowId w) { DestroyWindow(toHwnd(w)); }

std::intptr_t Win32WindowSystem::defaultProc(ui::WindowId w, uint32_t message, std::intptr_t wParam,
                                             std::intptr_t lParam) {
  HWND h = toHwnd(w);
  if (dialogs_.count(h) != 0) {
    // The dialog manager's default runs once the dialog procedure says "not handled".
    if (dialogDefault_ != nullptr) *dialogDefault_ = true;
    return 0;
  }
  return DefWindowProcW(h, message, wParam, lParam);
}

bool Win32WindowSystem::dialogKeyHandling(ui::WindowId dialog, const ui::Message& m) {
  if (m.message < WM_KEYFIRST || m.message > WM_KEYLAST) return false;
  MSG msg{};
  msg.hwnd = toHwnd(m.window);
  msg.message = m.message;
  msg.wParam = static_cast<WPARAM>(m.wParam);
  msg.lParam = m.lParam;
  msg.time = static_cast<DWORD>(GetMessageTime());
  msg.pt = POINT{m.pt.x, m.pt.y};
  return IsDialogMessageW(toHwnd(dialog), &msg) != FALSE;
}

void Win32WindowSystem::setWindowPos(ui::WindowId w, ui::ZOrder z, ui::Rect r, uint32_t swpFlags) {
  if (z == ui::ZOrder::Keep) swpFlags |= SWP_NOZORDER;
  SetWindowPos(toHwnd(w), insertAfter(z), r.left, r.top, r.width(), r.height(), swpFlags);
}

void Win32WindowSystem::showWindow(ui::WindowId w, ui::Show how) {
  ShowWindow(toHwnd(w), static_cast<int>(how));
}

bool Win32WindowSystem::isVisible(ui::WindowId w) { return IsWindowVisible(toHwnd(w)) != FALSE; }

void Win32WindowSystem::setFocus(ui::WindowId w) { SetFocus(toHwnd(w)); }

void Win32WindowSystem::setForeground(ui::WindowId w) { SetForegroundWindow(toHwnd(w)); }

void Win32WindowSystem::invalidate(ui::WindowId w, const ui::Rect* area, bool erase) {
  if (area == nullptr) {
    InvalidateRect(toHwnd(w), nullptr, erase);
    return;
  }
  const RECT r{area->left, area->top, area->right, area->bottom};
  InvalidateRect(toHwnd(w), &r, erase);
}

void Win32WindowSystem::modifyStyle(ui::WindowId w, uint32_t remove, uint32_t add,
                                    uint32_t swpFlags) {
  changeStyle(toHwnd(w), GWL_STYLE, remove, add, swpFlags);
}

void Win32WindowSystem::modifyStyleEx(ui::WindowId w, uint32_t remove, uint32_t add,
                                      uint32_t swpFlags) {
  changeStyle(toHwnd(w), GWL_EXSTYLE, remove, add, swpFlags);
}

void Win32WindowSystem::removeMenu(ui::WindowId w) { SetMenu(toHwnd(w), nullptr); }

ui::Rect Win32WindowSystem::windowRect(ui::WindowId w) {
  RECT r{};
  if (!GetWindowRect(toHwnd(w), &r)) return {};
  return {r.left, r.top, r.right, r.bottom};
}

void Win32WindowSystem::setTimer(ui::WindowId w, int id, int ms) {
  SetTimer(toHwnd(w), static_cast<UINT_PTR>(id), static_cast<UINT>(ms), nullptr);
}

void Win32WindowSystem::killTimer(ui::WindowId w, int id) {
  KillTimer(toHwnd(w), static_cast<UINT_PTR>(id));
}

void Win32WindowSystem::postMessage(ui::WindowId w, uint32_t message, std::intptr_t wParam,
                                    std::intptr_t lParam) {
  PostMessageW(toHwnd(w), message, static_cast<WPARAM>(wParam), lParam);
}

ui::WindowId Win32WindowSystem::control(ui::WindowId dialog, int id) {
  return toId(GetDlgItem(toHwnd(dialog), id));
}

namespace {

std::wstring wideControlText(HWND h) {
  const int length = GetWindowTextLengthW(h);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(h, text.data(), length + 1);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

}  // namespace

std::string Win32WindowSystem::controlText(ui::WindowId control) {
  return wideToGbk(wideControlText(toHwnd(control)));
}

void Win32WindowSystem::setControlText(ui::WindowId control, const std::string& gbk) {
  SetWindowTextW(toHwnd(control), gbkToWide(gbk).c_str());
}

std::string Win32WindowSystem::controlTextUtf8(ui::WindowId control) {
  return wideToUtf8(wideControlText(toHwnd(control)));
}

void Win32WindowSystem::setControlTextUtf8(ui::WindowId control, const std::string& utf8) {
  SetWindowTextW(toHwnd(control), utf8ToWide(utf8).c_str());
}

int Win32WindowSystem::comboIndex(ui::WindowId combo) {
  return static_cast<int>(SendMessageW(toHwnd(combo), CB_GETCURSEL, 0, 0));
}

void Win32WindowSystem::setComboIndex(ui::WindowId combo, int index) {
  SendMessageW(toHwnd(combo), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void Win32WindowSystem::selectComboText(ui::WindowId combo) {
  // Start 0, end -1: from the first character to the last.
  SendMessageW(toHwnd(combo), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

bool Win32WindowSystem::isChecked(ui::WindowId checkBox) {
  return SendMessageW(toHwnd(checkBox), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32WindowSystem::setChecked(ui::WindowId checkBox, bool checked) {
  SendMessageW(toHwnd(checkBox), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::unique_ptr<ui::Canvas> Win32WindowSystem::beginPaint(ui::WindowId w) {
  return std::make_unique<GdiCanvas>(toHwnd(w));
}

int Win32WindowSystem::messageBox(ui::WindowId owner, std::string_view text, std::string_view title,
                                  uint32_t style) {
  const std::wstring wideText = utf8ToWide(text);
  const std::wstring wideTitle = utf8ToWide(title);
  return MessageBoxW(toHwnd(owner), wideText.c_str(), wideTitle.c_str(), style);
}

void Win32WindowSystem::trackPopupMenu(int menuId, ui::Point at, uint32_t flags, ui::WindowId owner,
                                       std::span<const ui::MenuItemDesc> relabel) {
  const ui::MenuDesc* desc = ui::findMenu(menuId);
  if (desc == nullptr) return;
  HMENU popup = CreatePopupMenu();
  if (popup == nullptr) return;
  for (const ui::MenuItemDesc& item : desc->items) {
    if (item.command == 0) {
      AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const char* text = item.label;
    for (const ui::MenuItemDesc& r : relabel)
      if (r.command == item.command) text = r.label;
    const std::wstring label = utf8ToWide(text ? text : "");
    AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(item.command), label.c_str());
  }
  // Without TPM_RETURNCMD the system posts the chosen command to the owner.
  TrackPopupMenu(popup, flags, at.x, at.y, 0, toHwnd(owner), nullptr);
  DestroyMenu(popup);
}

bool Win32WindowSystem::notifyIcon(ui::TrayAction action, ui::WindowId owner, int id,
                                   uint32_t callbackMessage, int iconResource, const char* tip) {
  // The first-version size: every shell accepts it, and the tip holds 63 characters.
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V1_SIZE;
  data.hWnd = toHwnd(owner);
  data.uID = static_cast<UINT>(id);
  data.uFlags = NIF_MESSAGE;
  data.uCallbackMessage = callbackMessage;
  if (iconResource != 0) {
    data.uFlags |= NIF_ICON;
    data.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(iconResource));
  }
  if (tip != nullptr) {
    data.uFlags |= NIF_TIP;
    constexpr std::size_t TipChars = 63;
    const std::wstring wide = gbkToWide(tip);
    const std::size_t n = std::min(wide.size(), TipChars);
    std::copy_n(wide.data(), n, data.szTip);
    data.szTip[n] = L'\0';
  }
  DWORD message = NIM_ADD;
  if (action == ui::TrayAction::Modify) message = NIM_MODIFY;
  if (action == ui::TrayAction::Delete) message = NIM_DELETE;
  return tray_.notify(message, data);
}

ui::Window* Win32WindowSystem::objectOf(ui::WindowId w) {
  const auto it = objects_.find(toHwnd(w));
  return it == objects_.end() ? nullptr : it->second;
}

ui::WindowId Win32WindowSystem::parentOrOwner(ui::WindowId w) { return toId(GetParent(toHwnd(w))); }

ui::Size Win32WindowSystem::screenSize() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

ui::Point Win32WindowSystem::cursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

int Win32WindowSystem::runMessageLoop(ui::MessageFilter& filter) {
  MSG msg{};
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    const ui::Message m{toId(msg.hwnd),
                        msg.message,
                        static_cast<std::intptr_t>(msg.wParam),
                        msg.lParam,
                        {msg.pt.x, msg.pt.y}};
    bool consumed = false;
    try {
      consumed = filter.preTranslate(m);
    } catch (...) {
      consumed = false;
    }
    if (consumed) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

void Win32WindowSystem::quit(int code) { PostQuitMessage(code); }

void Win32WindowSystem::finish(HWND h, ui::Window& w) {
  objects_.erase(h);
  dialogs_.erase(h);
  w.detach();
  w.onFinalDestroy();  // the very last touch: the owner may delete the object here
}

LRESULT CALLBACK Win32WindowSystem::windowProcedure(HWND h, UINT message, WPARAM wParam,
                                                    LPARAM lParam) {
  if (g_system == nullptr) return DefWindowProcW(h, message, wParam, lParam);
  return g_system->onWindowMessage(h, message, wParam, lParam);
}

LRESULT Win32WindowSystem::onWindowMessage(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    if (auto* w = static_cast<ui::Window*>(create->lpCreateParams)) {
      objects_[h] = w;
      w->attach(toId(h));
    }
  }
  const auto it = objects_.find(h);
  if (it == objects_.end()) return DefWindowProcW(h, message, wParam, lParam);
  ui::Window& w = *it->second;
  LRESULT result = 0;
  try {
    result = w.windowProc(message, static_cast<std::intptr_t>(wParam), lParam);
  } catch (...) {
    result = DefWindowProcW(h, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) finish(h, w);
  return result;
}

INT_PTR CALLBACK Win32WindowSystem::dialogProcedure(HWND h, UINT message, WPARAM wParam,
                                                    LPARAM lParam) {
  if (g_system == nullptr) return FALSE;
  return g_system->onDialogMessage(h, message, wParam, lParam);
}

INT_PTR Win32WindowSystem::onDialogMessage(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto* creation = reinterpret_cast<const DialogCreation*>(lParam);
    if (creation == nullptr || creation->object == nullptr) return TRUE;
    objects_[h] = creation->object;
    dialogs_.insert(h);
    creation->object->attach(toId(h));
    if (creation->desc != nullptr) fillComboItems(h, *creation->desc);
  }
  const auto it = objects_.find(h);
  if (it == objects_.end()) return FALSE;  // messages before the dialog's initialisation
  ui::Window& w = *it->second;

  bool usedDefault = false;
  bool* const outer = dialogDefault_;
  dialogDefault_ = &usedDefault;
  LRESULT result = 0;
  try {
    result = w.windowProc(message, static_cast<std::intptr_t>(wParam), lParam);
  } catch (...) {
    usedDefault = true;
  }
  dialogDefault_ = outer;

  if (message == WM_NCDESTROY) {
    finish(h, w);
    return FALSE;
  }
  if (usedDefault) return message == WM_INITDIALOG ? TRUE : FALSE;
  if (answersDirectly(message)) return static_cast<INT_PTR>(result);
  SetWindowLongPtrW(h, DWLP_MSGRESULT, result);
  return TRUE;
}

}  // namespace pointseek::win32
