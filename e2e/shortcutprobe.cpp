// Reads a shortcut (.lnk) the way the shell does, for the installer's Wine check.
//
//   shortcutprobe LNK    prints "target PATH", then "workdir PATH", as UTF-8
//
// Exit 1 when the shortcut cannot be loaded, 2 on a usage error.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

namespace {

void printLine(const char* label, const wchar_t* wide) {
  char utf8[4 * MAX_PATH] = {};
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr);
  std::printf("%s %s\n", label, utf8);
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc != 2) {
    std::fputs("usage: shortcutprobe LNK\n", stderr);
    return 2;
  }
  if (FAILED(CoInitialize(nullptr))) return 1;
  int status = 1;
  IShellLinkW* link = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      if (SUCCEEDED(file->Load(argv[1], STGM_READ))) {
        wchar_t target[MAX_PATH] = {};
        wchar_t workdir[MAX_PATH] = {};
        // The raw path, as stored: no search for a moved target.
        if (SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
            SUCCEEDED(link->GetWorkingDirectory(workdir, MAX_PATH))) {
          printLine("target", target);
          printLine("workdir", workdir);
          status = 0;
        }
      }
      file->Release();
    }
    link->Release();
  }
  CoUninitialize();
  LocalFree(argv);
  return status;
}
