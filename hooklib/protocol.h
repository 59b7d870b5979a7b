// Codes shared by the hook library and the tray program. All decimal, as both sides
// dispatch on plain numbers.
#pragma once

#include <cstdint>

#include "hooklib/system_numbers.h"

namespace pointseek::protocol {

// Lies in the range from 1024 (WM_USER) to 32767 that Windows leaves to window classes for private
// messages.
inline constexpr uint32_t HookEventMessage = 9024;

// InstallHook results: every command but Unhook, Hook and LastInputSeen returns Done.
inline constexpr int Done = 1;
inline constexpr int Failed = 0;  // Hook: a hook could not be installed

// InstallHook types
namespace cmd {
inline constexpr int Unhook = 0;
inline constexpr int Hook = 1;
inline constexpr int SetOption = 10;
inline constexpr int Corner = 1000;  // sub-codes below
inline constexpr int PageKey = 1010;
inline constexpr int SmartRightHeld = 1020;
inline constexpr int SmartAtCursor = 3366;  // sub-code 1
inline constexpr int LastInputSeen = 1050;  // returns the tick of the last input a hook saw
// a: a thread id. Installs the message hook for that thread (once per thread; Hook installs
// the remembered ones again, Unhook removes and forgets them): the message hook runs only
// in the browsers' threads. Done, or Failed when the system refuses.
inline constexpr int HookThread = 1060;
}  // namespace cmd

// How many threads keep the message hook at once: the oldest gives way to a new one.
inline constexpr int HookedThreadCapacity = 64;

// Sub-codes of type 1000 (and 3366)
namespace sub {
inline constexpr int CornerReset = 0;
inline constexpr int CornerConfirm = 1;
inline constexpr int EnterSmartBrowse = 103;
inline constexpr int AddressBoxMode = 5200;  // b: an addressbox code
inline constexpr int CaptureReset = 5202;
inline constexpr int RightClickPromptMode = 5300;
// Equals CornerConfirm; the command type tells them apart. Type 1000 with a = 1 confirms the
// corner, type 3366 with a = 1 starts smart browsing at the pointer.
inline constexpr int EnterSmartBrowseAtCursor = 1;
}  // namespace sub

// Third argument of AddressBoxMode
namespace addressbox {
inline constexpr int Forget = 0;  // the click is used: addressBoxClicked = 0
inline constexpr int Enter = 1;   // the address-box text mode
// For address boxes that no window holds, which the message hook cannot see: the tray
// program reports the focus entering one (addressBoxClicked = 1, as a click in an address
// window sets it) and leaving it for the page (the address-box text mode ends).
inline constexpr int Focused = 2;
inline constexpr int Left = 3;
}  // namespace addressbox

// Option ids of SetOption
namespace opt {
inline constexpr int RButtonClick = 1;
inline constexpr int RButtonDblClick = 2;
inline constexpr int RButtonDrag = 3;
inline constexpr int RButtonPress = 4;
inline constexpr int StartButtonTopBottom = 11;
inline constexpr int SmartBrowser = 100;
inline constexpr int ExitSmartBrowser = 101;
inline constexpr int ClickLinkExitSmartBrowser = 102;
inline constexpr int Short = 110;
inline constexpr int Long = 111;
inline constexpr int TipWidth = 201;
inline constexpr int TipHeight = 202;
inline constexpr int EdgeStripWidth = 203;
inline constexpr int TaskbarHeight = 204;
inline constexpr int FreezePointer = 209;
inline constexpr int DisplayDpi = 210;
inline constexpr int LeftClickSearchbox = 301;
inline constexpr int LeftSelectMiddleClick = 302;
inline constexpr int LeftSelectText = 303;
inline constexpr int RightClick = 304;
inline constexpr int RightSelectSearch = 305;
inline constexpr int EnterSearch = 306;
// 0: the hooks act; 1: every procedure passes every input on untouched (the foreground
// window is one PointSeek leaves alone).
inline constexpr int StandAside = 400;
}  // namespace opt

// Events: wParam of HookEventMessage; the comment gives lParam.
namespace ev {
inline constexpr int SmartExit = 0;             // 0
inline constexpr int SmartLeftButton = 10;      // 1 press / 0 release or drag move
inline constexpr int SmartRightButton = 20;     // 1 / 0
inline constexpr int SmartMiddleButton = 30;    // 1 / 0
inline constexpr int RightDragSelect = 23;      // 0
inline constexpr int SmartDirectionUpAlt = 51;  // 0
inline constexpr int SmartDirectionDown = 52;   // 0
inline constexpr int SmartEnteredWheelUp = 53;  // 0
inline constexpr int SmartDirectionUp = 54;     // 0
inline constexpr int RestoreCursor = 100;       // 0
inline constexpr int SmartJumpTop = 201;        // 0
inline constexpr int SmartJumpEnd = 202;        // 0
inline constexpr int Corner = 1000;             // lParam: corner sub-events below
inline constexpr int CornerSelectionFlag = 1003;  // leftSelectionFlag
inline constexpr int LeftButtonUp = 1008;         // 0
inline constexpr int RightButtonDown = 2001;      // foreground window
inline constexpr int RightClickPromptTop = 2101;  // 0
inline constexpr int CapturedKey = 2110;          // virtual-key code
inline constexpr int RightDoubleClick = 2200;     // 0
inline constexpr int RightDragSelectEnd = 2300;   // pointer x
inline constexpr int RightDragStart = 2401;       // 0
inline constexpr int TextModeCancel = 5000;       // 0
inline constexpr int SmartRightClickFresh = 5030;
inline constexpr int SmartRightClick = 5040;
inline constexpr int SmartRightClickHeld = 5050;
inline constexpr int SmartMiddleClick = 5060;  // lastWheelDown
inline constexpr int SmartMiddleClickFresh = 5070;
inline constexpr int PageTextSelected = 5100;
inline constexpr int SelectionMiddleClick = 5102;
inline constexpr int AddressBoxClicked = 5200;
inline constexpr int AddressBoxWindow = 5210;  // the box window
inline constexpr int RightClickPrompt = 5300;
inline constexpr int EnterAddressBox = 5902;        // addressBoxClicked
inline constexpr int EnterRightClickPrompt = 5903;  // addressBoxClicked
inline constexpr int EnterCornerNavigation = 5904;  // addressBoxClicked
inline constexpr int PageClickWindow = 6001;        // content window
inline constexpr int PageClicked = 6010;            // content kind
// The window under the pointer (the deepest child), posted when it is another than the last
// one posted: the tray program installs the message hook for a browser's thread from it.
inline constexpr int PointerWindow = 6100;  // the window
}  // namespace ev

// lParam of the smart-browsing button events (SmartLeftButton, SmartRightButton,
// SmartMiddleButton)
namespace button {
inline constexpr int Released = 0;  // also every pointer move with the left button held
inline constexpr int Pressed = 1;
}  // namespace button

// lParam of ev::PageClicked: the kind of page-content window
namespace content {
inline constexpr int InternetExplorer = 0;  // "Internet Explorer_Server"
inline constexpr int Chrome = 1;            // "Chrome_RenderWidgetHostHWND"
inline constexpr int Maxthon = 3;           // "Maxthon3Cls_WebViewHost"
inline constexpr int Firefox = 4;           // "MozillaWindowClass", which is no browser in other programs
}  // namespace content

// lParam values of ev::Corner
namespace corner {
inline constexpr int Cancel = 0;
inline constexpr int Enter = 1;
inline constexpr int Confirmed = 2;
inline constexpr int MovedIn = 3;
inline constexpr int EnterTopLeft = 11;
// TipEnter and TipLeave are posted on a change only, not for each move inside the tip area.
inline constexpr int TipEnter = 20;
inline constexpr int TipLeave = 21;
inline constexpr int SmartEntered = 102;
inline constexpr int SmartRequest = 103;
// Sent for each typing key pressed in text mode 2, auto-repeat included; the key itself still
// reaches the address box.
inline constexpr int AddressTyping = 2000;
}  // namespace corner

// The system's numbers under the names the library's callers have used for them.
namespace msg = sys::wm;
namespace vk = sys::vk;
namespace mouseflag = sys::mouseeventf;

}  // namespace pointseek::protocol
