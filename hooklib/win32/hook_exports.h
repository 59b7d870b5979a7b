// The DLL's exported entry points, under the plain names of PointSeekHook.def.
#pragma once

#include <windows.h>

extern "C" {

// The tray program's only way into the library (see pointseek::installHook).
int InstallHook(HWND window, int type, int a, int b);

// The hook procedures the library installs for itself.
LRESULT CALLBACK GetMouseProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK GetKeyProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK GetMsgProc(int code, WPARAM wParam, LPARAM lParam);

}
