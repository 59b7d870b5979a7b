#include "app/win32/win32_ports.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include <shlobj.h>

#include "app/desktop/cursor_prompt.h"
#include "app/ui/gbk_characters.h"
#include "app/ui/ports.h"
#include "app/win32/wide_text.h"
#include "app/win32/win32_dpi.h"
#include "hooklib/win32/hook_exports.h"

namespace pointseek::win32 {
namespace {

// The single-instance word. The section is marked shared, so the system maps one copy of it
// into every process running this program, for as long as any of them runs.
__attribute__((section("Shared"), shared)) volatile LONG g_instanceFlag = 0;

HKEY rootKey(ui::RegistryRoot root) {
  return root == ui::RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

HKEY toKey(ui::RegistryKey key) { return reinterpret_cast<HKEY>(key); }

}  // namespace

long Win32Registry::createKey(ui::RegistryRoot root, const std::string& path,
                              ui::RegistryKey& out) {
  HKEY key = nullptr;
  wchar_t noClass[] = L"";
  DWORD disposition = 0;
  const LONG r = RegCreateKeyExW(rootKey(root), gbkToWide(path).c_str(), 0, noClass, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &key, &disposition);
  if (r == ERROR_SUCCESS) out = reinterpret_cast<ui::RegistryKey>(key);
  return r;
}

long Win32Registry::openKey(ui::RegistryRoot root, const std::string& path, ui::RegistryKey& out) {
  HKEY key = nullptr;
  const LONG r = RegOpenKeyExW(rootKey(root), gbkToWide(path).c_str(), 0, KEY_ALL_ACCESS, &key);
  if (r == ERROR_SUCCESS) out = reinterpret_cast<ui::RegistryKey>(key);
  return r;
}

long Win32Registry::queryValue(ui::RegistryKey key, const std::string& name,
                               ui::RegistryRead& read) {
  // Four bytes at most, with the type and size the caller needs to tell a number from the
  // rest; the caller's data changes only when the read succeeds.
  int32_t data = read.data;
  DWORD type = REG_NONE;
  DWORD size = sizeof data;
  const LONG r = RegQueryValueExW(toKey(key), gbkToWide(name).c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(&data), &size);
  if (r == ERROR_SUCCESS || r == ERROR_MORE_DATA) {
    read.type = type;
    read.size = size;
  }
  if (r == ERROR_SUCCESS) read.data = data;
  return r;
}

long Win32Registry::setDword(ui::RegistryKey key, const std::string& name, int32_t value) {
  return RegSetValueExW(toKey(key), gbkToWide(name).c_str(), 0, REG_DWORD,
                        reinterpret_cast<const BYTE*>(&value), sizeof value);
}

long Win32Registry::setString(ui::RegistryKey key, const std::string& name,
                              const std::string& bytesWithNul) {
  // The caller's bytes hold their terminating zero; the wide form holds it too.
  const std::wstring wide = gbkToWide(bytesWithNul);
  return RegSetValueExW(toKey(key), gbkToWide(name).c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(wide.data()),
                        static_cast<DWORD>(wide.size() * sizeof(wchar_t)));
}

long Win32Registry::queryString(ui::RegistryKey key, const std::string& name, size_t maxBytes,
                                std::string& out) {
  // Wide characters enough for maxBytes of GBK, and a terminating zero the writer may have left out.
  std::wstring wide(maxBytes + 1, L'\0');
  DWORD type = REG_NONE;
  DWORD size = static_cast<DWORD>(maxBytes * sizeof(wchar_t));
  const LONG r = RegQueryValueExW(toKey(key), gbkToWide(name).c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(wide.data()), &size);
  if (r != ERROR_SUCCESS) return r;
  if (type != REG_SZ) return ui::RegUnsupportedType;
  wide.resize(std::min<size_t>(size / sizeof(wchar_t), maxBytes));
  if (const size_t zero = wide.find(L'\0'); zero != std::wstring::npos) wide.resize(zero);
  std::string gbk = wideToGbk(wide);
  if (gbk.size() > maxBytes) return ERROR_MORE_DATA;
  out = std::move(gbk);
  return ERROR_SUCCESS;
}

// The system offers the Unicode text beside the ANSI one whichever of them a program put
// there; only the Unicode one holds every character whatever the ANSI code page is.
bool Win32Clipboard::hasText() { return IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE; }

bool Win32Clipboard::open(ui::WindowId owner) { return OpenClipboard(toHwnd(owner)) != FALSE; }

bool Win32Clipboard::empty() { return EmptyClipboard() != FALSE; }

std::optional<std::u16string> Win32Clipboard::unicodeText(std::size_t maxUnits) {
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (data == nullptr) return std::nullopt;
  const auto* units = static_cast<const char16_t*>(GlobalLock(data));
  if (units == nullptr) return std::nullopt;
  // Another program's block may lack its terminating zero: never read past its end. Nor
  // past the bound: a text of megabytes is scanned only as far as the caller takes it.
  const SIZE_T size = std::min<SIZE_T>(GlobalSize(data) / sizeof(char16_t), maxUnits);
  const std::u16string_view all(units, size);
  std::u16string text(all.substr(0, all.find(u'\0')));
  GlobalUnlock(data);
  return text;
}

void Win32Clipboard::close() { CloseClipboard(); }

void Win32Cursors::preload(HINSTANCE instance) {
  for (const int shape : PromptedShapes) LoadCursorW(nullptr, MAKEINTRESOURCEW(shape));
  for (int id = res::FirstPromptCursor; id <= res::LastPromptCursor; ++id)
    LoadCursorW(instance, MAKEINTRESOURCEW(id));
}

ui::CursorHandle Win32Cursors::loadStandard(int id) {
  return reinterpret_cast<ui::CursorHandle>(LoadCursorW(nullptr, MAKEINTRESOURCEW(id)));
}

ui::CursorHandle Win32Cursors::loadResource(int id) {
  return reinterpret_cast<ui::CursorHandle>(LoadCursorW(instance_, MAKEINTRESOURCEW(id)));
}

ui::CursorHandle Win32Cursors::copy(ui::CursorHandle c) {
  return reinterpret_cast<ui::CursorHandle>(CopyIcon(reinterpret_cast<HICON>(c)));
}

bool Win32Cursors::setSystemCursor(ui::CursorHandle c, int id) {
  return SetSystemCursor(reinterpret_cast<HCURSOR>(c), static_cast<DWORD>(id)) != FALSE;
}

void Win32Cursors::reloadScheme() { SystemParametersInfoW(SPI_SETCURSORS, 0, nullptr, 0); }

int Win32HookLibrary::installHook(ui::WindowId window, int type, int a, int b) {
  return InstallHook(toHwnd(window), type, a, b);
}

bool Win32InstanceFlag::testAndSet() {
  return InterlockedCompareExchange(&g_instanceFlag, 1, 0) == 0;
}

std::string Win32ProcessInfo::modulePath() {
  // The whole path: the data files are looked for in its folder, which a cut path would
  // misname. The start-with-Windows entry cuts it to its own 199 characters.
  std::wstring path(260, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size() || path.size() >= 32768) {
      path.resize(length < path.size() ? length : 0);
      return wideToGbk(path);
    }
    path.resize(path.size() * 2);
  }
}

std::string Win32ProcessInfo::localAppDataFolder() {
  // The environment names it on every system since Vista (and under Wine) without loading
  // the shell's library; older systems are asked through that library.
  std::wstring folder(MAX_PATH, L'\0');
  DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder.data(), static_cast<DWORD>(folder.size()));
  if (length >= folder.size()) {
    folder.resize(length);
    length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder.data(), static_cast<DWORD>(folder.size()));
  }
  if (length == 0 || length >= folder.size()) {
    folder.assign(MAX_PATH, L'\0');
    if (SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder.data()) != S_OK) return {};
    length = static_cast<DWORD>(wcslen(folder.c_str()));
  }
  folder.resize(length);
  while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  return wideToGbk(folder);
}

ui::LocalTime Win32ProcessInfo::localTime() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

ui::WindowId Win32Desktop::findWindow(const char* className, const char* title) {
  const std::wstring wideClass = gbkToWide(className ? className : "");
  const std::wstring wideTitle = gbkToWide(title ? title : "");
  return toId(FindWindowW(className ? wideClass.c_str() : nullptr, title ? wideTitle.c_str() : nullptr));
}

std::optional<ui::Rect> Win32Desktop::windowRect(ui::WindowId w) {
  RECT r{};
  if (!GetWindowRect(toHwnd(w), &r)) return std::nullopt;
  return ui::Rect{r.left, r.top, r.right, r.bottom};
}

ui::WindowId Win32Desktop::foreground() { return toId(GetForegroundWindow()); }

bool Win32Desktop::setForeground(ui::WindowId w) { return SetForegroundWindow(toHwnd(w)) != FALSE; }

std::string Win32Desktop::className(ui::WindowId w) {
  wchar_t name[256] = {};
  const int length = GetClassNameW(toHwnd(w), name, 256);
  return length > 0 ? wideToGbk(std::wstring_view(name, static_cast<std::size_t>(length))) : std::string();
}

ui::Size Win32Desktop::screenSize() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

int32_t Win32Desktop::displayDpi() { return SystemDpi(); }

namespace {

// A text of at most capacity - 1 GBK bytes, read as UTF-16 by `read` into a buffer of that
// many characters (a character takes at least one byte), cut at a character boundary.
template <typename Read>
std::string boundedText(int capacity, Read read) {
  if (capacity <= 0) return {};
  std::wstring buffer(static_cast<std::size_t>(capacity), L'\0');
  const long length = read(buffer.data(), capacity);
  buffer.resize(length > 0 ? std::min<std::size_t>(static_cast<std::size_t>(length),
                                                   static_cast<std::size_t>(capacity - 1))
                           : 0);
  return std::string(ui::cutAtCharacter(wideToGbk(buffer), static_cast<std::size_t>(capacity - 1)));
}

}  // namespace

std::string Win32Desktop::title(ui::WindowId w, int capacity) {
  return boundedText(capacity, [&](wchar_t* b, int n) { return GetWindowTextW(toHwnd(w), b, n); });
}

std::string Win32Desktop::text(ui::WindowId w, int capacity) {
  return boundedText(capacity, [&](wchar_t* b, int n) {
    return static_cast<long>(SendMessageW(toHwnd(w), WM_GETTEXT, static_cast<WPARAM>(n),
                                          reinterpret_cast<LPARAM>(b)));
  });
}

ui::WindowId Win32Desktop::parent(ui::WindowId w) { return toId(GetParent(toHwnd(w))); }

ui::WindowId Win32Desktop::findChild(ui::WindowId parent, ui::WindowId after, const char* className) {
  const std::wstring wideClass = gbkToWide(className ? className : "");
  return toId(FindWindowExW(toHwnd(parent), toHwnd(after), className ? wideClass.c_str() : nullptr, nullptr));
}

void Win32Input::key(uint8_t vk, bool up) { keybd_event(vk, 0, up ? KEYEVENTF_KEYUP : 0, 0); }

void Win32Input::mouseButton(uint32_t flags) { mouse_event(flags, 0, 0, 0, 0); }

void Win32Input::setCursorPos(ui::Point p) { SetCursorPos(p.x, p.y); }

ui::Point Win32Input::cursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

bool Win32Input::keyDownNow(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

std::optional<uint32_t> Win32Input::lastInputTime() {
  LASTINPUTINFO info{};
  info.cbSize = sizeof info;
  if (!GetLastInputInfo(&info)) return std::nullopt;
  return info.dwTime;
}

void Win32Input::pause(int ms) { Sleep(static_cast<DWORD>(ms)); }

}  // namespace pointseek::win32
