// Looks at and drives top-level windows of other programs for the tray program's Wine check.
//
//   windowprobe exists  CLASS TITLE      exit 0 when such a window exists
//   windowprobe texts   CLASS TITLE      prints the window's title, then its children's texts
//   windowprobe wmtexts CLASS TITLE      the same, each text asked for with WM_GETTEXT in
//                                        UTF-16, as the window's program answers it
//   windowprobe ownedtext CLASS TITLE ID prints, for each top-level window the window owns
//                                        that has a child with control id ID, that child's
//                                        text (WM_GETTEXT in UTF-16)
//   windowprobe acp     - -              prints the system's ANSI code page
//   windowprobe classes CLASS TITLE      prints the class names of the window's descendants
//   windowprobe sizes   CLASS TITLE      prints "client W H" of the window, then "CLASS W H"
//                                        for each of its descendants
//   windowprobe command CLASS TITLE ID   posts WM_COMMAND ID to the window
//   windowprobe close   CLASS TITLE      posts WM_CLOSE to the window
//   windowprobe responds CLASS TITLE MS  exit 0 when the window's thread answers a sent
//                                        message within MS milliseconds
//   windowprobe place   CLASS TITLE      prints "LEFT TOP WIDTH HEIGHT VISIBLE TOPMOST" of the
//                                        window itself
//   windowprobe focus   - -              prints the classes of the foreground window and of
//                                        the window with the keyboard focus in its thread
//                                        ("-" for none)
//   windowprobe lists   CLASS TITLE      prints "ID INDEX TEXT" for each drop-down list among
//                                        the window's children: its control id, its
//                                        selection's index (-1 for none) and text
//   windowprobe owned   CLASS TITLE      prints "CLASS LEFT TOP WIDTH HEIGHT VISIBLE TOPMOST IDS"
//                                        for each top-level window the window owns; IDS
//                                        lists the control ids of its direct children
//                                        ("id,id,...", or "-" when it has none)
//
// CLASS or TITLE "-" matches any. Texts are printed as UTF-8, one per line. Exit 1 when no
// window matches, 2 on a usage error. Arguments are read as UTF-16, so Chinese titles work.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string toUtf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  if (n > 0)
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                        nullptr, nullptr);
  return out;
}

std::wstring textOf(HWND window) {
  wchar_t buffer[1024] = {};
  const int n = GetWindowTextW(window, buffer, 1024);
  return std::wstring(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

void printLine(const std::wstring& text) {
  const std::string utf8 = toUtf8(text);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fputc('\n', stdout);
}

BOOL CALLBACK printChild(HWND child, LPARAM) {
  printLine(textOf(child));
  return TRUE;
}

std::wstring classOf(HWND window) {
  wchar_t name[256] = {};
  const int n = GetClassNameW(window, name, 256);
  return std::wstring(name, n > 0 ? static_cast<std::size_t>(n) : 0);
}

BOOL CALLBACK printClass(HWND child, LPARAM) {
  printLine(classOf(child));
  return TRUE;
}

std::wstring sizeText(const RECT& r) {
  return std::to_wstring(r.right - r.left) + L" " + std::to_wstring(r.bottom - r.top);
}

BOOL CALLBACK printSize(HWND child, LPARAM) {
  RECT r{};
  GetWindowRect(child, &r);
  printLine(classOf(child) + L" " + sizeText(r));
  return TRUE;
}

std::wstring placeText(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  return std::to_wstring(r.left) + L" " + std::to_wstring(r.top) + L" " + sizeText(r) + L" " +
         (IsWindowVisible(window) ? L"1" : L"0") + L" " +
         ((exStyle & WS_EX_TOPMOST) != 0 ? L"1" : L"0");
}

// The popups of a program (its dialogs, tips, bars) are top-level windows with the
// program's main window as owner, not its children.
BOOL CALLBACK printOwned(HWND window, LPARAM ownerParam) {
  if (GetWindow(window, GW_OWNER) != reinterpret_cast<HWND>(ownerParam)) return TRUE;
  std::wstring ids;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (!ids.empty()) ids += L",";
    ids += std::to_wstring(GetDlgCtrlID(child));
  }
  printLine(classOf(window) + L" " + placeText(window) + L" " + (ids.empty() ? L"-" : ids));
  return TRUE;
}

// The text as the window's own program answers WM_GETTEXT in UTF-16.
std::wstring wmTextOf(HWND window) {
  wchar_t text[1024] = {};
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                           2000, &length))
    return {};
  return std::wstring(text, std::min<DWORD_PTR>(length, 1023));
}

BOOL CALLBACK printWmText(HWND child, LPARAM) {
  printLine(wmTextOf(child));
  return TRUE;
}

struct OwnedItem {
  HWND owner;
  int id;
};

BOOL CALLBACK printOwnedItem(HWND window, LPARAM param) {
  const auto* item = reinterpret_cast<const OwnedItem*>(param);
  if (GetWindow(window, GW_OWNER) != item->owner) return TRUE;
  if (HWND child = GetDlgItem(window, item->id)) printLine(wmTextOf(child));
  return TRUE;
}

// Another program's list: its selection's text is asked for with WM_GETTEXT, which the
// system carries across, while GetWindowText only reads a caption the list does not have.
BOOL CALLBACK printList(HWND child, LPARAM) {
  if (classOf(child) != L"ComboBox") return TRUE;
  DWORD_PTR index = 0;
  wchar_t text[1024] = {};
  DWORD_PTR length = 0;
  SendMessageTimeoutW(child, CB_GETCURSEL, 0, 0, SMTO_NORMAL, 2000, &index);
  SendMessageTimeoutW(child, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 2000,
                      &length);
  printLine(std::to_wstring(GetDlgCtrlID(child)) + L" " +
            std::to_wstring(static_cast<int>(static_cast<LRESULT>(index))) + L" " + text);
  return TRUE;
}

int usage() {
  std::fputs(
      "usage: windowprobe exists|texts|wmtexts|classes|sizes|place|focus|owned|lists|acp CLASS TITLE |"
      " close CLASS TITLE | command|ownedtext CLASS TITLE ID | responds CLASS TITLE MS\n",
      stderr);
  return 2;
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc < 4) return usage();
  const std::wstring verb = argv[1];
  const wchar_t* title = std::wcscmp(argv[3], L"-") == 0 ? nullptr : argv[3];
  const wchar_t* className = std::wcscmp(argv[2], L"-") == 0 ? nullptr : argv[2];
  HWND window = FindWindowW(className, title);

  int rc = 0;
  if (verb == L"exists") {
    rc = window != nullptr ? 0 : 1;
  } else if (verb == L"texts") {
    if (window == nullptr) {
      rc = 1;
    } else {
      printLine(textOf(window));
      EnumChildWindows(window, printChild, 0);
    }
  } else if (verb == L"wmtexts") {
    if (window == nullptr) {
      rc = 1;
    } else {
      printLine(wmTextOf(window));
      EnumChildWindows(window, printWmText, 0);
    }
  } else if (verb == L"ownedtext" && argc >= 5) {
    const OwnedItem item{window, static_cast<int>(std::wcstol(argv[4], nullptr, 10))};
    if (window == nullptr)
      rc = 1;
    else
      EnumWindows(printOwnedItem, reinterpret_cast<LPARAM>(&item));
  } else if (verb == L"acp") {
    printLine(std::to_wstring(GetACP()));
  } else if (verb == L"classes") {
    if (window == nullptr)
      rc = 1;
    else
      EnumChildWindows(window, printClass, 0);
  } else if (verb == L"sizes") {
    RECT client{};
    if (window == nullptr || !GetClientRect(window, &client)) {
      rc = 1;
    } else {
      printLine(L"client " + sizeText(client));
      EnumChildWindows(window, printSize, 0);
    }
  } else if (verb == L"place") {
    if (window == nullptr)
      rc = 1;
    else
      printLine(placeText(window));
  } else if (verb == L"focus") {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    HWND front = GetForegroundWindow();
    const DWORD thread = front != nullptr ? GetWindowThreadProcessId(front, nullptr) : 0;
    HWND focus = thread != 0 && GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
    printLine(front != nullptr ? classOf(front) : L"-");
    printLine(focus != nullptr ? classOf(focus) : L"-");
  } else if (verb == L"lists") {
    if (window == nullptr)
      rc = 1;
    else
      EnumChildWindows(window, printList, 0);
  } else if (verb == L"owned") {
    if (window == nullptr)
      rc = 1;
    else
      EnumWindows(printOwned, reinterpret_cast<LPARAM>(window));
  } else if (verb == L"responds" && argc >= 5) {
    const UINT ms = static_cast<UINT>(std::wcstoul(argv[4], nullptr, 10));
    DWORD_PTR answer = 0;
    rc = window != nullptr &&
                 SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, ms, &answer) != 0
             ? 0
             : 1;
  } else if (verb == L"close") {
    rc = window != nullptr && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
  } else if (verb == L"command" && argc >= 5) {
    const long id = std::wcstol(argv[4], nullptr, 10);
    rc = window != nullptr && PostMessageW(window, WM_COMMAND, static_cast<WPARAM>(id), 0) ? 0 : 1;
  } else {
    rc = usage();
  }
  std::fflush(stdout);
  LocalFree(argv);
  return rc;
}
