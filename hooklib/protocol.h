// Codes shared by the hook library and the tray program. All decimal, as both sides
// dispatch on plain numbers.
#pragma once

#include <cstdint>

namespace pointseek::protocol {

inline constexpr uint32_t HookEventMessage = 9024;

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
}  // namespace cmd

// Sub-codes of type 1000 (and 3366)
namespace sub {
inline constexpr int CornerReset = 0;
inline constexpr int CornerConfirm = 1;
inline constexpr int EnterSmartBrowse = 103;
inline constexpr int AddressBoxMode = 5200;
inline constexpr int CaptureReset = 5202;
inline constexpr int RightClickPromptMode = 5300;
inline constexpr int EnterSmartBrowseAtCursor = 1;
}  // namespace sub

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
}  // namespace ev

// lParam values of ev::Corner
namespace corner {
inline constexpr int Cancel = 0;
inline constexpr int Enter = 1;
inline constexpr int Confirmed = 2;
inline constexpr int MovedIn = 3;
inline constexpr int EnterTopLeft = 11;
inline constexpr int TipEnter = 20;
inline constexpr int TipLeave = 21;
inline constexpr int SmartEntered = 102;
inline constexpr int SmartRequest = 103;
inline constexpr int AddressTyping = 2000;
}  // namespace corner

// Window messages, virtual keys and input flags the library speaks.
namespace msg {
inline constexpr uint32_t KeyDown = 256;
inline constexpr uint32_t KeyUp = 257;
inline constexpr uint32_t SysKeyDown = 260;
inline constexpr uint32_t SysKeyUp = 261;
inline constexpr uint32_t HScroll = 276;
inline constexpr uint32_t MouseMove = 512;
inline constexpr uint32_t LButtonDown = 513;
inline constexpr uint32_t LButtonUp = 514;
inline constexpr uint32_t LButtonDblClk = 515;
inline constexpr uint32_t RButtonDown = 516;
inline constexpr uint32_t RButtonUp = 517;
inline constexpr uint32_t MButtonDown = 519;
inline constexpr uint32_t MButtonUp = 520;
inline constexpr uint32_t MouseWheel = 522;
}  // namespace msg

namespace mouseflag {
inline constexpr uint32_t LeftDown = 2;
inline constexpr uint32_t LeftUp = 4;
inline constexpr uint32_t RightDown = 8;
inline constexpr uint32_t RightUp = 16;
}  // namespace mouseflag

namespace vk {
inline constexpr uint8_t Back = 8;
inline constexpr uint8_t Return = 13;
inline constexpr uint8_t Control = 17;
inline constexpr uint8_t Escape = 27;
inline constexpr uint8_t Space = 32;
inline constexpr uint8_t Prior = 33;
inline constexpr uint8_t Next = 34;
inline constexpr uint8_t End = 35;
inline constexpr uint8_t Home = 36;
inline constexpr uint8_t Left = 37;
inline constexpr uint8_t Right = 39;
inline constexpr uint8_t F5 = 116;
}  // namespace vk

inline constexpr int SbLineLeft = 0;
inline constexpr int SbLineRight = 1;

}  // namespace pointseek::protocol
