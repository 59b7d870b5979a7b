#include "hooklib/win32/win32_host.h"

#include <cstring>

#include "hooklib/protocol.h"
#include "hooklib/system_numbers.h"

namespace pointseek {

// The system's numbers the hook core speaks, as this system's headers have them (the tray
// program's adapter checks the rest: app/win32/system_numbers_check.cpp).
namespace wm = sys::wm;
static_assert(wm::KeyDown == WM_KEYDOWN && wm::KeyUp == WM_KEYUP);
static_assert(wm::SysKeyDown == WM_SYSKEYDOWN && wm::SysKeyUp == WM_SYSKEYUP);
static_assert(wm::HScroll == WM_HSCROLL && wm::MouseMove == WM_MOUSEMOVE);
static_assert(wm::LButtonDown == WM_LBUTTONDOWN && wm::LButtonUp == WM_LBUTTONUP);
static_assert(wm::LButtonDblClk == WM_LBUTTONDBLCLK && wm::MouseWheel == WM_MOUSEWHEEL);
static_assert(wm::RButtonDown == WM_RBUTTONDOWN && wm::RButtonUp == WM_RBUTTONUP);
static_assert(wm::MButtonDown == WM_MBUTTONDOWN && wm::MButtonUp == WM_MBUTTONUP);

namespace vk = sys::vk;
static_assert(vk::Back == VK_BACK && vk::Return == VK_RETURN && vk::Escape == VK_ESCAPE);
static_assert(vk::Shift == VK_SHIFT && vk::Control == VK_CONTROL && vk::Menu == VK_MENU);
static_assert(vk::LShift == VK_LSHIFT && vk::RShift == VK_RSHIFT);
static_assert(vk::LControl == VK_LCONTROL && vk::RControl == VK_RCONTROL);
static_assert(vk::LMenu == VK_LMENU && vk::RMenu == VK_RMENU && vk::LWin == VK_LWIN);
static_assert(vk::Space == VK_SPACE && vk::Prior == VK_PRIOR && vk::Next == VK_NEXT);
static_assert(vk::End == VK_END && vk::Home == VK_HOME);
static_assert(vk::Left == VK_LEFT && vk::Right == VK_RIGHT && vk::F5 == VK_F5);

namespace mouseeventf = sys::mouseeventf;
static_assert(mouseeventf::LeftDown == MOUSEEVENTF_LEFTDOWN);
static_assert(mouseeventf::LeftUp == MOUSEEVENTF_LEFTUP);
static_assert(mouseeventf::RightDown == MOUSEEVENTF_RIGHTDOWN);
static_assert(mouseeventf::RightUp == MOUSEEVENTF_RIGHTUP);

static_assert(sys::sb::LineLeft == SB_LINELEFT && sys::sb::LineRight == SB_LINERIGHT);

// Posting returns without waiting for the target, so a slow window cannot hold up the hook. The
// code is widened as a signed value first, so a negative one keeps its sign in WPARAM.
void Win32HookHost::postEvent(WindowId target, int32_t code, std::intptr_t arg) {
  PostMessageA(toHwnd(target), protocol::HookEventMessage,
               static_cast<WPARAM>(static_cast<std::intptr_t>(code)), static_cast<LPARAM>(arg));
}

void Win32HookHost::postMessage(WindowId target, uint32_t message, std::intptr_t wParam,
                                std::intptr_t lParam) {
  PostMessageA(toHwnd(target), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

void Win32HookHost::mouseButton(uint32_t flags) { mouse_event(flags, 0, 0, 0, 0); }

void Win32HookHost::key(uint8_t vk, bool up) { keybd_event(vk, 0, up ? KEYEVENTF_KEYUP : 0, 0); }

void Win32HookHost::setCursor(Point p) { SetCursorPos(p.x, p.y); }

// The zeroed point makes a failed query return (0, 0).
Point Win32HookHost::cursor() {
  POINT p{};
  GetCursorPos(&p);
  return Point{static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)};
}

// Sleep takes an unsigned count, so without the clamp -1 would mean waiting forever.
void Win32HookHost::sleep(int ms) { Sleep(ms < 0 ? 0 : static_cast<DWORD>(ms)); }


WindowId Win32HookHost::foreground() { return toWindowId(GetForegroundWindow()); }

bool Win32HookHost::className(WindowId w, char (&buffer)[ClassNameCapacity]) {
  if (w == 0) return false;
  // GetClassNameW may write into the buffer even when it fails; the core relies on a
  // failed lookup leaving the previous name intact. The names compared are ASCII: any
  // other character becomes "?", which no compared name holds.
  wchar_t name[ClassNameCapacity];
  const int n = GetClassNameW(toHwnd(w), name, ClassNameCapacity);
  if (n <= 0 || n >= ClassNameCapacity) return false;
  for (int i = 0; i < n; ++i) buffer[i] = name[i] < 0x80 ? static_cast<char>(name[i]) : '?';
  buffer[n] = '\0';
  return true;
}

WindowId Win32HookHost::parent(WindowId w) { return toWindowId(GetParent(toHwnd(w))); }

int32_t Win32HookHost::screenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

uint32_t Win32HookHost::now() { return static_cast<uint32_t>(GetTickCount()); }

uint32_t Win32HookHost::doubleClickTime() { return static_cast<uint32_t>(GetDoubleClickTime()); }

WindowId Win32HookHost::windowFromPoint(Point p) {
  return toWindowId(WindowFromPoint(POINT{static_cast<LONG>(p.x), static_cast<LONG>(p.y)}));
}

HookHandle Win32HookHost::installHook(HookKind kind, uint32_t thread) {
  int id = 0;
  HOOKPROC proc = nullptr;
  switch (kind) {
    case HookKind::Keyboard: id = WH_KEYBOARD_LL; proc = procs_.keyboard; break;
    case HookKind::Mouse: id = WH_MOUSE_LL; proc = procs_.mouse; break;
    case HookKind::Message: id = WH_GETMESSAGE; proc = procs_.message; break;
  }
  if (proc == nullptr) return 0;
  return reinterpret_cast<HookHandle>(SetWindowsHookExA(id, proc, module_, static_cast<DWORD>(thread)));
}

bool Win32HookHost::removeHook(HookHandle handle) {
  return UnhookWindowsHookEx(reinterpret_cast<HHOOK>(handle)) != FALSE;
}

}  // namespace pointseek
