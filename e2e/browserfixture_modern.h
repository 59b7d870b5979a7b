// The browser fixture's modern form: as today's Chromium browsers, the main window draws the
// address box itself and answers for it only through accessibility, with a small tree of
// its own: client → the page's document (with a field of the page) and a tool bar → a
// button and a group → the editable text holding the address. A click in the box gives it
// the focus, a press in the page gives the page the focus; each change raises the focus
// event and is logged ("focus address" / "focus page"). While the box has the focus the
// main window takes the keys: typing replaces or extends the box's text, Ctrl+A, Ctrl+C and
// Ctrl+V select, copy and paste ("addressbox selectall", "addressbox copy TEXT",
// "addressbox paste TEXT"), Enter goes there ("navigate TEXT") and gives the page the
// focus. Each reading of the box's accessible value is logged ("accvalue address").
#pragma once

#include <windows.h>

#include <string>

namespace pointseek::e2e::modern {

// The main window, the box's rectangle in its client area, and the address shown.
bool setUp(HWND main, RECT box, std::wstring address);
void tearDown();
// The main window's messages the modern form takes (WM_GETOBJECT, a press in the box, the
// box's painting); false for the others.
bool mainMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
void pagePressed();
// The page's window, which takes the focus when Enter in the box loads the page.
void setPageWindow(HWND page);
// The box in screen coordinates, for the log.
RECT boxOnScreen();

}  // namespace pointseek::e2e::modern
