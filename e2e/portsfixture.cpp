// Drives the tray program's smaller Win32 adapters (registry, clipboard, cursors, process,
// desktop, input) in a real Wine session and logs one line per finding, for the Wine check
// to compare with what the ports promise.
//
//   portsfixture.exe --log PATH
#include <windows.h>

#include <cstring>
#include <string>

#include "app/shell/reg_helper.h"
#include "app/win32/dialog_font.h"
#include "app/win32/win32_ports.h"
#include "fixture_log.h"

namespace {

using namespace pointseek;

using pointseek::e2e::argument;
using pointseek::e2e::logLine;

// "导航 ab" in the ANSI code page 936.
const std::string NavGbk = "\xb5\xbc\xba\xbd ab";
const std::u16string NavUnicode = u"\u5bfc\u822a ab";

// The clipboard must already be open and emptied by the caller. Once SetClipboardData succeeds the
// system owns the block, so it is freed here only when that call fails.
void putClipboard(UINT format, const void* data, std::size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (block == nullptr) return;
  std::memcpy(GlobalLock(block), data, size);
  GlobalUnlock(block);
  if (SetClipboardData(format, block) == nullptr) GlobalFree(block);
}

void registry() {
  win32::Win32Registry reg;
  const std::string path = "Software\\PointSeekE2E\\Ports";
  ui::RegistryKey key = 0;
  logLine("open missing %ld", reg.openKey(ui::RegistryRoot::CurrentUser, path, key));
  const long created = reg.createKey(ui::RegistryRoot::CurrentUser, path, key);
  logLine("create %ld key %d", created, key != 0 ? 1 : 0);
  ui::RegistryRead read{0, 0, 42};
  const long missing = reg.queryValue(key, "Number", read);
  logLine("query missing %ld value %d", missing, read.data);
  logLine("set %ld", reg.setDword(key, "Number", -7));
  const long found = reg.queryValue(key, "Number", read);
  logLine("query %ld type %u size %u value %d", found, read.type, read.size, read.data);
  const std::string text("Z:\\a\\b.exe", 11);  // with its terminating zero
  logLine("set string %ld", reg.setString(key, "Text", text));
  char stored[32] = {};
  DWORD size = sizeof stored;
  DWORD type = 0;
  RegQueryValueExA(reinterpret_cast<HKEY>(key), "Text", nullptr, &type,
                   reinterpret_cast<BYTE*>(stored), &size);
  logLine("string type %lu size %lu text %s", type, size, stored);
  ui::RegistryKey again = 0;
  logLine("open existing %ld", reg.openKey(ui::RegistryRoot::CurrentUser, path, again));
}

// Values the check wrote with `wine reg add` (REG_SZ "1", REG_BINARY 07000000, REG_DWORD 7,
// and a binary value longer than 4 bytes): what the adapter reports of each, and what the
// settings store's helper makes of it, a number or the value left as it was.
void typedValues() {
  win32::Win32Registry reg;
  CRegHelper helper(reg);
  ui::RegistryKey key = 0;
  logLine("typed open %ld", reg.openKey(ui::RegistryRoot::CurrentUser, "Software\\PointSeekE2E\\Typed", key));
  for (const char* name : {"Text", "Binary", "Number", "Long"}) {
    ui::RegistryRead read{0, 0, 42};
    const long r = reg.queryValue(key, name, read);
    logLine("typed %s %ld type %u size %u", name, r, read.type, read.size);
    int32_t value = 42;
    const long h = helper.QueryValue(key, name, value);
    logLine("setting %s %ld value %d", name, h, value);
  }
}

void clipboard(HWND owner) {
  win32::Win32Clipboard clip;
  logLine("clip open %d", clip.open(reinterpret_cast<ui::WindowId>(owner)) ? 1 : 0);
  logLine("clip empty %d", clip.empty() ? 1 : 0);
  clip.close();
  logLine("clip has text %d", clip.hasText() ? 1 : 0);

  // Text in ANSI bytes reads back as its Unicode text, which the system derives.
  clip.open(reinterpret_cast<ui::WindowId>(owner));
  clip.empty();
  putClipboard(CF_TEXT, (NavGbk + '\0').c_str(), NavGbk.size() + 1);
  clip.close();
  clip.open(reinterpret_cast<ui::WindowId>(owner));
  const auto ansi = clip.unicodeText(64);
  clip.close();
  logLine("clip ansi %s", ansi && *ansi == NavUnicode ? "same" : "different");

  // Unicode text put there by another program comes out as it was put.
  clip.open(reinterpret_cast<ui::WindowId>(owner));
  clip.empty();
  const wchar_t wide[] = L"\u5bfc\u822a ab";
  putClipboard(CF_UNICODETEXT, wide, sizeof wide);
  clip.close();
  logLine("clip has text %d", clip.hasText() ? 1 : 0);
  clip.open(reinterpret_cast<ui::WindowId>(owner));
  const auto converted = clip.unicodeText(64);
  clip.close();
  logLine("clip converted %s", converted && *converted == NavUnicode ? "same" : "different");

  // A long text is read no further than asked; one shorter than that up to its zero.
  clip.open(reinterpret_cast<ui::WindowId>(owner));
  clip.empty();
  const std::string megabyte = std::string(1 << 20, 'm') + '\0';
  putClipboard(CF_TEXT, megabyte.c_str(), megabyte.size());
  clip.close();
  clip.open(reinterpret_cast<ui::WindowId>(owner));
  const auto bounded = clip.unicodeText(2049);
  const auto whole = clip.unicodeText(megabyte.size() + 10);
  clip.close();
  logLine("clip bounded %lu whole %lu", static_cast<unsigned long>(bounded ? bounded->size() : 0),
          static_cast<unsigned long>(whole ? whole->size() : 0));

  clip.open(reinterpret_cast<ui::WindowId>(owner));
  clip.empty();
  clip.close();
  clip.open(reinterpret_cast<ui::WindowId>(owner));
  logLine("clip none %d", clip.unicodeText(64) ? 0 : 1);
  clip.close();
}

void cursors() {
  win32::Win32Cursors cur(GetModuleHandleW(nullptr));
  constexpr int Arrow = 32512;
  const ui::CursorHandle arrow = cur.loadStandard(Arrow);
  logLine("cursor standard %d", arrow != 0 ? 1 : 0);
  // Win32's SetSystemCursor destroys the cursor it is given, so the shared standard arrow must not
  // be passed; a handle equal to the original counts as a failed copy.
  const ui::CursorHandle copy = cur.copy(arrow);
  logLine("cursor copy %d", copy != 0 && copy != arrow ? 1 : 0);
  logLine("cursor resource missing %d", cur.loadResource(9999) == 0 ? 1 : 0);
  logLine("cursor set %d", cur.setSystemCursor(copy, Arrow) ? 1 : 0);
}

void processAndDesktop(HWND window) {
  win32::Win32ProcessInfo process;
  const std::string path = process.modulePath();
  const std::string tail = "\\portsfixture.exe";
  // The size test comes first because the unsigned subtraction would wrap on a shorter path. On a
  // mismatch the whole path is logged instead.
  logLine("module path %s", path.size() > tail.size() &&
                                    path.compare(path.size() - tail.size(), tail.size(), tail) == 0
                                ? "ends with the program's name"
                                : path.c_str());

  win32::Win32Desktop desktop;
  const ui::WindowId found = desktop.findWindow("PointSeekE2EPorts", nullptr);
  logLine("find window %d", found == reinterpret_cast<ui::WindowId>(window) ? 1 : 0);
  logLine("find missing %d", desktop.findWindow("PointSeekE2ENoSuchClass", nullptr) == 0 ? 1 : 0);
  // The popup has no frame, so its 120 by 80 at 600,300 should give 600 300 720 380. Without a
  // rectangle the line is left out.
  if (const auto r = desktop.windowRect(found))
    logLine("rect %d %d %d %d", r->left, r->top, r->right, r->bottom);
  logLine("rect missing %d", desktop.windowRect(0).has_value() ? 0 : 1);
  logLine("class %s", desktop.className(found).c_str());
  const ui::Size screen = desktop.screenSize();
  logLine("screen %d %d", screen.cx, screen.cy);
}

// Lets the system deliver what was synthesised before the key state is read.
void pump(int ms) {
  const DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  MSG msg;
  while (GetTickCount() < end) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(10);
  }
}

// The window comes to the foreground first, so that the synthesised keys arrive at this thread.
void input(HWND window) {
  SetForegroundWindow(window);
  pump(100);
  win32::Win32Input in;
  in.setCursorPos({321, 234});
  const ui::Point p = in.cursorPos();
  logLine("cursor at %d %d", p.x, p.y);
  in.key(VK_SHIFT, false);
  pump(100);
  logLine("shift down %d", in.keyDownNow(VK_SHIFT) ? 1 : 0);
  // The second argument true means release; without this call Shift would stay down for the rest
  // of the session.
  in.key(VK_SHIFT, true);
  pump(100);
  logLine("shift up %d", in.keyDownNow(VK_SHIFT) ? 0 : 1);
}

// The face the dialogs are built with: an installed face stays, a missing one gives way to
// an installed Chinese face.
void dialogFaces() {
  for (const char* face : {"WenQuanYi Micro Hei Mono", "宋体"}) {
    const std::wstring chosen = win32::installedDialogFace(face);
    char utf8[256] = {};
    // The zeroed buffer and the size less one keep the last byte zero, so the text ends even if
    // the conversion fails.
    WideCharToMultiByte(CP_UTF8, 0, chosen.c_str(), -1, utf8, sizeof utf8 - 1, nullptr, nullptr);
    logLine("dialog face of %s: %s", face, utf8);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* logPath = argument(argc, argv, "--log");
  if (!pointseek::e2e::openLog(logPath, "usage: portsfixture --log PATH",
                               pointseek::e2e::LineEnds::System))
    return 2;

  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"PointSeekE2EPorts";
  RegisterClassW(&wc);
  HWND window = CreateWindowExW(0, wc.lpszClassName, L"ports", WS_POPUP | WS_VISIBLE, 600, 300, 120,
                                80, nullptr, nullptr, wc.hInstance, nullptr);

  registry();
  typedValues();
  clipboard(window);
  cursors();
  processAndDesktop(window);
  input(window);
  dialogFaces();

  DestroyWindow(window);
  logLine("done");
  pointseek::e2e::closeLog();
  return 0;
}
