// Plays a Chromium browser for the gesture check: a main window of class
// "Chrome_WidgetWin_1" titled "about:blank - Chrome", an address box of class
// "Chrome_OmniboxView" (the system edit control under another name) and a page of class
// "Chrome_RenderWidgetHostHWND" with one line of text.
//
//   browserfixture.exe --log PATH [--rect X,Y,W,H] [--copy-bytes N] [--unicode] [--modern [--address TEXT]]
//
// --unicode shows "한국어 검색 😀 日本" instead of the ASCII and Chinese line, and Ctrl+C in the
// page puts the selection as CF_UNICODETEXT, as today's browsers do.
//
// --modern plays today's Chromium browsers instead (browserfixture_modern.h): no address
// box window, the box drawn by the main window and reached through accessibility, the
// title "ADDRESS - Google Chrome"; the layout logs "addressbox L T R B" in place of the
// omnibox. The check copies the program as chrome.exe, msedge.exe or Code.exe.
//
// The page selects by left drag (from the character boundary nearest the press to the one
// nearest the pointer) and by double click (the run of non-space characters under the
// pointer; a drag that goes on from a double click extends it by whole words, as browsers
// do, so a pointer move before the release never cuts the word); Ctrl+C puts the selection on the clipboard as CF_TEXT in the ANSI code page,
// Ctrl+A selects the whole line. With --copy-bytes (for the benchmark), Ctrl+C puts N bytes
// there instead: the selection, and a space, repeated, as a huge page's selection would. The address box selects all on a left click, copies,
// pastes and selects all with Ctrl+C, Ctrl+V and Ctrl+A, and on Enter "navigates": its
// text becomes the title, "TEXT - Chrome".
//
// Log lines, UTF-8, positions in screen pixels. First the layout, then "ready":
//   page L T R B / omnibox L T R B     the windows' screen rectangles
//   text L T R B                       the line of text
//   word N L R TEXT                    each word, N from 0
// Then what arrives: at the page "lbuttondown X Y" (and lbuttonup, lbuttondblclk,
// rbuttondown, rbuttonup, mbuttondown, mbuttonup), "contextmenu X Y", "wheel DELTA",
// "key VK" for each key press ("key VK ctrl" with Ctrl held), "select TEXT" when a drag or double click ends with text
// selected, "copy TEXT" (or "copy" with nothing selected, which copies nothing); at the
// address box "omnibox selectall", "omnibox copy TEXT", "omnibox paste TEXT" (its whole
// text afterwards) and "navigate TEXT".
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "browserfixture_modern.h"
#include "fixture_log.h"

namespace {

constexpr wchar_t MainClass[] = L"Chrome_WidgetWin_1";
constexpr wchar_t PageClass[] = L"Chrome_RenderWidgetHostHWND";
constexpr wchar_t OmniboxClass[] = L"Chrome_OmniboxView";
constexpr wchar_t TitleSuffix[] = L" - Chrome";
// ASCII words with one Chinese word, all in GB2312, so that both kinds of encoding show.
constexpr wchar_t AnsiPageText[] = L"hello world pointseek \u641c\u7d22";
// Korean, an emoji (two UTF-16 units) and Chinese: what the ANSI code page cannot hold.
constexpr wchar_t UnicodePageText[] = L"\ud55c\uad6d\uc5b4 \uac80\uc0c9 \U0001F600 \u65e5\u672c";
const wchar_t* PageText = AnsiPageText;
bool g_unicode = false;  // --unicode: the page above, copied as CF_UNICODETEXT

constexpr int OmniboxHeight = 28;
constexpr int Margin = 8;
constexpr int TextLeft = 40;  // page pixels: room to start a drag before the first letter
constexpr int TextTop = 40;
constexpr int FontHeight = 24;

HWND g_main = nullptr;
HWND g_page = nullptr;
HWND g_omnibox = nullptr;
HWND g_keyTarget = nullptr;  // the child that had the focus last
bool g_modern = false;
HFONT g_font = nullptr;
WNDPROC g_editProc = nullptr;

// boundaries[k]: page x of the boundary before character k; size = length + 1.
std::vector<int> g_boundaries;
int g_textBottom = 0;
int g_selStart = 0;
int g_selEnd = 0;
bool g_dragging = false;
bool g_afterDoubleClick = false;
int g_wordStart = 0, g_wordEnd = 0;  // the double-clicked word
std::size_t g_copyBytes = 0;  // 0: the selection as it is

std::string utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                    nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                        nullptr, nullptr);
  return out;
}

void logWith(const char* what, const std::wstring& text) {
  const std::string t = utf8(text);
  if (t.empty())
    pointseek::e2e::logText(what);
  else
    pointseek::e2e::logLine("%s %s", what, t.c_str());
}

bool ctrlDown() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

std::wstring windowText(HWND window) {
  const int n = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(n > 0 ? n : 0) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return text;
}

// ---- the page ---------------------------------------------------------------------------

void measureText() {
  HDC dc = GetDC(g_page);
  HGDIOBJ old = SelectObject(dc, g_font);
  const int length = static_cast<int>(wcslen(PageText));
  std::vector<int> extents(static_cast<std::size_t>(length));
  SIZE size{};
  GetTextExtentExPointW(dc, PageText, length, 0, nullptr, extents.data(), &size);
  SelectObject(dc, old);
  ReleaseDC(g_page, dc);
  g_boundaries.assign(1, TextLeft);
  for (int e : extents) g_boundaries.push_back(TextLeft + e);
  g_textBottom = TextTop + size.cy;
}

int textLength() { return static_cast<int>(g_boundaries.size()) - 1; }

int nearestBoundary(int x) {
  int best = 0;
  for (int k = 1; k <= textLength(); ++k)
    if (std::abs(g_boundaries[k] - x) < std::abs(g_boundaries[best] - x)) best = k;
  return best;
}

// The character whose cell holds x, or -1 outside the line.
int characterAt(int x) {
  for (int k = 0; k < textLength(); ++k)
    if (x >= g_boundaries[k] && x < g_boundaries[k + 1]) return k;
  return -1;
}

std::wstring selection() {
  const int from = std::min(g_selStart, g_selEnd);
  const int to = std::max(g_selStart, g_selEnd);
  return std::wstring(PageText + from, PageText + to);
}

void setSelection(int from, int to) {
  g_selStart = from;
  g_selEnd = to;
  InvalidateRect(g_page, nullptr, TRUE);
}

void selectWordAt(int x) {
  int from = characterAt(x);
  if (from < 0 || PageText[from] == L' ') {
    setSelection(0, 0);
    return;
  }
  int to = from;
  while (from > 0 && PageText[from - 1] != L' ') --from;
  while (to < textLength() && PageText[to] != L' ') ++to;
  setSelection(from, to);
}

// From the double-clicked word to the whole word under the pointer, either way.
void extendByWords(int x) {
  int from = characterAt(x);
  if (from < 0) return;
  int to = from + 1;
  while (from > 0 && PageText[from - 1] != L' ') --from;
  while (to < textLength() && PageText[to] != L' ') ++to;
  const int start = std::min(from, g_wordStart), end = std::max(to, g_wordEnd);
  if (start != g_selStart || end != g_selEnd) setSelection(start, end);
}

bool putBlock(UINT format, HGLOBAL memory) {
  for (int tries = 0; tries < 50; ++tries) {
    if (OpenClipboard(g_page)) {
      EmptyClipboard();
      const bool put = SetClipboardData(format, memory) != nullptr;
      CloseClipboard();
      if (!put) GlobalFree(memory);
      return put;
    }
    Sleep(20);
  }
  GlobalFree(memory);
  return false;
}

// CF_UNICODETEXT, as today's browsers put text; the system offers CF_TEXT beside it.
bool putUnicodeOnClipboard(const std::wstring& text) {
  const SIZE_T size = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory == nullptr) return false;
  auto* units = static_cast<wchar_t*>(GlobalLock(memory));
  std::memcpy(units, text.c_str(), size);
  GlobalUnlock(memory);
  return putBlock(CF_UNICODETEXT, memory);
}

// CF_TEXT in the ANSI code page, as a browser of that time put it; the clipboard may be
// held for a moment by whoever reads it.
bool putOnClipboard(const std::wstring& text) {
  if (g_unicode) return putUnicodeOnClipboard(text);
  const int n = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return false;
  const SIZE_T size = std::max(static_cast<SIZE_T>(n), g_copyBytes + 1);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory == nullptr) return false;
  char* bytes = static_cast<char*>(GlobalLock(memory));
  WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, bytes, n, nullptr, nullptr);
  if (g_copyBytes > 0) {
    // n - 1 bytes of text and a space, over and over; the last round may end mid-character.
    bytes[n - 1] = ' ';
    for (SIZE_T at = static_cast<SIZE_T>(n); at < g_copyBytes; ++at) bytes[at] = bytes[at % n];
    bytes[g_copyBytes] = '\0';
  }
  GlobalUnlock(memory);
  return putBlock(CF_TEXT, memory);
}

void copySelection() {
  const std::wstring text = selection();
  if (text.empty()) {
    pointseek::e2e::logText("copy");
    return;
  }
  if (putOnClipboard(text))
    logWith("copy", text);
  else
    pointseek::e2e::logText("copy failed");
}

void paintPage(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  HGDIOBJ old = SelectObject(dc, g_font);
  const int length = textLength();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  TextOutW(dc, TextLeft, TextTop, PageText, length);
  const int from = std::min(g_selStart, g_selEnd);
  const int to = std::max(g_selStart, g_selEnd);
  if (from < to) {
    // The selected part again, white on blue, clipped to its cells.
    const RECT cells{g_boundaries[from], TextTop, g_boundaries[to], g_textBottom};
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(51, 103, 214));
    SetTextColor(dc, RGB(255, 255, 255));
    ExtTextOutW(dc, TextLeft, TextTop, ETO_CLIPPED | ETO_OPAQUE, &cells, PageText,
                static_cast<UINT>(length), nullptr);
  }
  SelectObject(dc, old);
  EndPaint(window, &ps);
}

void logButton(const char* name, LPARAM lParam) {
  POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ClientToScreen(g_page, &p);
  pointseek::e2e::logLine("%s %ld %ld", name, p.x, p.y);
}

LRESULT CALLBACK pageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int x = static_cast<short>(LOWORD(lParam));
  switch (message) {
    case WM_LBUTTONDOWN:
      logButton("lbuttondown", lParam);
      if (g_modern) pointseek::e2e::modern::pagePressed();
      SetFocus(window);
      SetCapture(window);
      g_dragging = true;
      g_afterDoubleClick = false;
      setSelection(nearestBoundary(x), nearestBoundary(x));
      return 0;
    case WM_MOUSEMOVE:
      if (g_dragging && g_afterDoubleClick) {
        extendByWords(x);
      } else if (g_dragging && nearestBoundary(x) != g_selEnd) {
        setSelection(g_selStart, nearestBoundary(x));
      }
      return 0;
    case WM_LBUTTONUP:
      logButton("lbuttonup", lParam);
      if (g_dragging) {
        g_dragging = false;
        ReleaseCapture();
        if (!g_afterDoubleClick) setSelection(g_selStart, nearestBoundary(x));
        if (!g_afterDoubleClick && g_selStart != g_selEnd) logWith("select", selection());
      }
      return 0;
    case WM_LBUTTONDBLCLK:
      logButton("lbuttondblclk", lParam);
      SetFocus(window);
      // The release that follows belongs to the double click and keeps the word selected.
      SetCapture(window);
      g_dragging = true;
      g_afterDoubleClick = true;
      selectWordAt(x);
      g_wordStart = g_selStart;
      g_wordEnd = g_selEnd;
      if (g_selStart != g_selEnd) logWith("select", selection());
      return 0;
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      logButton(message == WM_RBUTTONDOWN ? "rbuttondown" : "mbuttondown", lParam);
      SetFocus(window);
      return 0;
    case WM_RBUTTONUP:
      logButton("rbuttonup", lParam);
      // As any window would: the release turns into WM_CONTEXTMENU. No menu is shown, so
      // that no popup takes the input the check goes on with.
      return DefWindowProcW(window, message, wParam, lParam);
    case WM_MBUTTONUP: logButton("mbuttonup", lParam); return 0;
    case WM_CONTEXTMENU:
      pointseek::e2e::logLine("contextmenu %d %d", static_cast<short>(LOWORD(lParam)),
                              static_cast<short>(HIWORD(lParam)));
      return 0;
    case WM_MOUSEWHEEL:
      pointseek::e2e::logLine("wheel %d", static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      pointseek::e2e::logLine("key %u%s", static_cast<unsigned>(wParam),
                              wParam != VK_CONTROL && ctrlDown() ? " ctrl" : "");
      if (wParam == 'C' && ctrlDown()) copySelection();
      if (wParam == 'A' && ctrlDown()) setSelection(0, textLength());
      return 0;
    case WM_SETFOCUS: g_keyTarget = window; return 0;
    case WM_PAINT: paintPage(window); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

// ---- the address box --------------------------------------------------------------------

void navigate() {
  const std::wstring address = windowText(g_omnibox);
  SetWindowTextW(g_main, (address + TitleSuffix).c_str());
  logWith("navigate", address);
}

std::wstring selectedInBox() {
  DWORD from = 0;
  DWORD to = 0;
  SendMessageW(g_omnibox, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  const std::wstring text = windowText(g_omnibox);
  if (from > to || to > text.size()) return {};
  return text.substr(from, to - from);
}

void selectAllInBox() {
  CallWindowProcW(g_editProc, g_omnibox, EM_SETSEL, 0, -1);
  pointseek::e2e::logText("omnibox selectall");
}

LRESULT CALLBACK omniboxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONUP: {
      const LRESULT r = CallWindowProcW(g_editProc, window, message, wParam, lParam);
      selectAllInBox();
      return r;
    }
    case WM_KEYDOWN:
      if (wParam == VK_RETURN) {
        navigate();
        return 0;
      }
      if (ctrlDown() && wParam == 'A') {
        selectAllInBox();
        return 0;
      }
      if (ctrlDown() && wParam == 'C') {
        CallWindowProcW(g_editProc, window, WM_COPY, 0, 0);
        logWith("omnibox copy", selectedInBox());
        return 0;
      }
      if (ctrlDown() && wParam == 'V') {
        CallWindowProcW(g_editProc, window, WM_PASTE, 0, 0);
        logWith("omnibox paste", windowText(window));
        return 0;
      }
      break;
    case WM_SETFOCUS: g_keyTarget = window; break;
    case WM_CHAR:
      // Handled at the key press; the edit control would act on them a second time.
      if (wParam == L'\r' || wParam == 1 || wParam == 3 || wParam == 0x16) return 0;
      break;
    default: break;
  }
  return CallWindowProcW(g_editProc, window, message, wParam, lParam);
}

// ---- the main window --------------------------------------------------------------------

LRESULT CALLBACK mainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (g_modern && pointseek::e2e::modern::mainMessage(window, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_SETFOCUS:
      // Back to the child that had the focus: activation must not move the keys elsewhere.
      SetFocus(g_keyTarget != nullptr ? g_keyTarget : g_page);
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

bool registerClasses(HINSTANCE instance) {
  WNDCLASSEXW main{};
  main.cbSize = sizeof main;
  main.lpfnWndProc = mainProc;
  main.hInstance = instance;
  main.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  main.hbrBackground = CreateSolidBrush(RGB(222, 225, 230));
  main.lpszClassName = MainClass;

  WNDCLASSEXW page{};
  page.cbSize = sizeof page;
  page.style = CS_DBLCLKS;
  page.lpfnWndProc = pageProc;
  page.hInstance = instance;
  page.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_IBEAM));
  page.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  page.lpszClassName = PageClass;

  // The system edit control under the browser's class name: its own procedure underneath.
  WNDCLASSEXW box{};
  box.cbSize = sizeof box;
  if (!GetClassInfoExW(nullptr, L"EDIT", &box)) return false;
  g_editProc = box.lpfnWndProc;
  box.lpfnWndProc = omniboxProc;
  box.hInstance = instance;
  box.lpszClassName = OmniboxClass;

  return RegisterClassExW(&main) != 0 && RegisterClassExW(&page) != 0 &&
         RegisterClassExW(&box) != 0;
}

void logRect(const char* name, HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  pointseek::e2e::logLine("%s %ld %ld %ld %ld", name, r.left, r.top, r.right, r.bottom);
}

void logLayout() {
  logRect("page", g_page);
  if (g_modern) {
    const RECT box = pointseek::e2e::modern::boxOnScreen();
    pointseek::e2e::logLine("addressbox %ld %ld %ld %ld", box.left, box.top, box.right, box.bottom);
  } else {
    logRect("omnibox", g_omnibox);
  }
  POINT origin{0, 0};
  ClientToScreen(g_page, &origin);
  pointseek::e2e::logLine("text %ld %ld %ld %ld", origin.x + g_boundaries.front(),
                          origin.y + TextTop, origin.x + g_boundaries.back(),
                          origin.y + g_textBottom);
  int word = 0;
  for (int k = 0; k < textLength();) {
    if (PageText[k] == L' ') {
      ++k;
      continue;
    }
    int end = k;
    while (end < textLength() && PageText[end] != L' ') ++end;
    const std::string text = utf8(std::wstring(PageText + k, PageText + end));
    pointseek::e2e::logLine("word %d %ld %ld %s", word++, origin.x + g_boundaries[k],
                            origin.x + g_boundaries[end], text.c_str());
    k = end;
  }
  pointseek::e2e::logText("ready");
}

bool parseRect(const char* text, int (&r)[4]) {
  char tail = 0;
  return std::sscanf(text, "%d,%d,%d,%d%c", &r[0], &r[1], &r[2], &r[3], &tail) == 4 &&
         r[2] > 200 && r[3] > 120;
}

}  // namespace

int main(int argc, char** argv) {
  const char* logPath = nullptr;
  int rect[4] = {100, 120, 800, 400};
  std::wstring address = L"about:blank";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--log") == 0 && i + 1 < argc) {
      logPath = argv[++i];
    } else if (std::strcmp(argv[i], "--unicode") == 0) {
      g_unicode = true;
      PageText = UnicodePageText;
    } else if (std::strcmp(argv[i], "--modern") == 0) {
      g_modern = true;
    } else if (std::strcmp(argv[i], "--address") == 0 && i + 1 < argc) {
      const std::string a = argv[++i];
      address.assign(a.begin(), a.end());  // ASCII
    } else if (std::strcmp(argv[i], "--rect") == 0 && i + 1 < argc &&
               parseRect(argv[i + 1], rect)) {
      ++i;
    } else if (std::strcmp(argv[i], "--copy-bytes") == 0 && i + 1 < argc &&
               std::atoll(argv[i + 1]) > 0) {
      g_copyBytes = static_cast<std::size_t>(std::atoll(argv[++i]));
    } else {
      return pointseek::e2e::badArgument("browserfixture", argv[i]);
    }
  }
  if (!pointseek::e2e::openLog(logPath, "usage: browserfixture --log PATH [--rect X,Y,W,H] [--copy-bytes N] [--unicode] [--modern [--address TEXT]]",
                               pointseek::e2e::LineEnds::Plain))
    return 2;

  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (!registerClasses(instance)) return 1;
  // A font for the page's characters whatever the system's locale: the Chinese set's.
  g_font = CreateFontW(-FontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"\u5b8b\u4f53");
  const std::wstring title = address + (g_modern ? L" - Google Chrome" : TitleSuffix);
  g_main = CreateWindowExW(0, MainClass, title.c_str(),
                           WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN, rect[0], rect[1],
                           rect[2], rect[3], nullptr, nullptr, instance, nullptr);
  if (g_main == nullptr || g_font == nullptr) return 1;
  RECT client{};
  GetClientRect(g_main, &client);
  const RECT box{Margin, Margin, client.right - Margin, Margin + OmniboxHeight};
  if (g_modern) {
    if (!pointseek::e2e::modern::setUp(g_main, box, address)) return 1;
  } else {
    g_omnibox = CreateWindowExW(WS_EX_CLIENTEDGE, OmniboxClass, address.c_str(),
                                WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, box.left, box.top,
                                box.right - box.left, OmniboxHeight, g_main, nullptr, instance,
                                nullptr);
    if (g_omnibox == nullptr) return 1;
    SendMessageW(g_omnibox, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
  }
  const int pageTop = 2 * Margin + OmniboxHeight;
  g_page = CreateWindowExW(0, PageClass, L"", WS_CHILD | WS_VISIBLE, 0, pageTop, client.right,
                           client.bottom - pageTop, g_main, nullptr, instance, nullptr);
  if (g_page == nullptr) return 1;
  if (g_modern) pointseek::e2e::modern::setPageWindow(g_page);
  measureText();

  ShowWindow(g_main, SW_SHOWNORMAL);
  UpdateWindow(g_main);
  SetForegroundWindow(g_main);
  SetFocus(g_page);
  logLayout();

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  if (g_modern) pointseek::e2e::modern::tearDown();
  pointseek::e2e::closeLog();
  return 0;
}
