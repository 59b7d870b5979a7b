// PointSeek.exe: the Win32 adapters of every port, handed to the tray program in one piece.
#include <windows.h>

#include "app/shell/web_pane_app.h"
#include "app/ui/platform.h"
#include "app/win32/win32_code_page.h"
#include "app/win32/win32_files.h"
#include "app/win32/win32_html_host.h"
#include "app/win32/win32_ports.h"
#include "app/win32/win32_shell.h"
#include "app/win32/win32_window_system.h"

namespace {

// The shell library (and the libraries it brings) is delay-loaded: its first use, the tray
// icon, comes while the frame is being created. Loading it on a thread of its own from the
// first moment lets that work overlap the frame's; the icon then finds it loaded.
DWORD WINAPI loadShell(void*) {
  LoadLibraryW(L"shell32.dll");
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  using namespace pointseek::win32;
  if (HANDLE loader = CreateThread(nullptr, 0, loadShell, nullptr, 0, nullptr)) CloseHandle(loader);
  // OLE, which the hosted browser control needs on this thread, is set up by its host when
  // the control is first made: it has no part in the start.
  int exitCode = 0;
  {
    Win32WindowSystem windows(instance);
    Win32HtmlHost html(instance);
    Win32Registry registry;
    Win32Clipboard clipboard;
    Win32Cursors cursors(instance);
    Win32HookLibrary hooks;
    Win32InstanceFlag instanceFlag;
    Win32ProcessInfo process;
    Win32Desktop desktop;
    Win32Input input;
    Win32Shell shell;
    Win32CodePage codePage;
    Win32Files files;
    pointseek::ui::Platform platform{windows, html,         registry, clipboard, cursors,
                                     hooks,   instanceFlag, process,  desktop,   input,
                                     shell,   codePage,     files};
    try {
      exitCode = pointseek::RunPointSeek(platform);
    } catch (...) {
      exitCode = 1;
    }
  }

  return exitCode;
}
