// PointSeek.exe: the Win32 adapters of every port, handed to the tray program in one piece.
#include <windows.h>

#include "app/shell/web_pane_app.h"
#include "app/ui/platform.h"
#include "app/win32/win32_accessibility.h"
#include "app/win32/win32_code_page.h"
#include "app/win32/win32_dpi.h"
#include "app/win32/win32_files.h"
#include "app/win32/win32_html_host.h"
#include "app/win32/win32_ports.h"
#include "app/win32/win32_processes.h"
#include "app/win32/win32_shell.h"
#include "app/win32/win32_window_system.h"

namespace {

// OLE and the shell library are delay-loaded, yet the frame's creation uses both: Wine's
// input-method support starts OLE when the frame first becomes active, and the tray icon
// is the shell's. Loaded on a thread of their own from the first moment, they come in
// while the main thread registers and creates its windows, and are there when needed; so
// do the cursors that the frame's creation loads.
DWORD WINAPI loadStartLibraries(void* instance) {
  for (const wchar_t* name : {L"ole32.dll", L"shell32.dll"}) LoadLibraryW(name);
  pointseek::win32::Win32Cursors::preload(static_cast<HINSTANCE>(instance));
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  using namespace pointseek::win32;
  DeclareDpiAwareness();
  if (HANDLE loader = CreateThread(nullptr, 0, loadStartLibraries, instance, 0, nullptr)) CloseHandle(loader);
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
    Win32Processes processes;
    Win32Accessibility accessibility;
    pointseek::ui::Platform platform{windows, html,         registry, clipboard, cursors,
                                     hooks,   instanceFlag, process,  desktop,   input,
                                     shell,   codePage,     files,    processes, accessibility};
    try {
      exitCode = pointseek::RunPointSeek(platform);
    } catch (...) {
      exitCode = 1;
    }
  }

  return exitCode;
}
