// The system's own numbers that the platform-free code speaks: window messages, virtual
// keys, styles, flags and results. Defined once here for the hook core, the tray program's
// core and the simulated desktop; each Win32 adapter checks them against the system's
// headers at compile time.
#pragma once

#include <cstdint>

namespace pointseek::sys {

// Window messages.
namespace wm {
inline constexpr uint32_t Null = 0x0000;
inline constexpr uint32_t Create = 0x0001;
inline constexpr uint32_t Destroy = 0x0002;
inline constexpr uint32_t Size = 0x0005;
inline constexpr uint32_t Paint = 0x000F;
inline constexpr uint32_t Close = 0x0010;
inline constexpr uint32_t EndSession = 0x0016;
inline constexpr uint32_t ShowWindow = 0x0018;
inline constexpr uint32_t KeyDown = 0x0100;
inline constexpr uint32_t KeyUp = 0x0101;
inline constexpr uint32_t SysKeyDown = 0x0104;
inline constexpr uint32_t SysKeyUp = 0x0105;
inline constexpr uint32_t InitDialog = 0x0110;
inline constexpr uint32_t Command = 0x0111;
inline constexpr uint32_t Timer = 0x0113;
inline constexpr uint32_t HScroll = 0x0114;
inline constexpr uint32_t MouseMove = 0x0200;
inline constexpr uint32_t LButtonDown = 0x0201;
inline constexpr uint32_t LButtonUp = 0x0202;
inline constexpr uint32_t LButtonDblClk = 0x0203;
inline constexpr uint32_t RButtonDown = 0x0204;
inline constexpr uint32_t RButtonUp = 0x0205;
inline constexpr uint32_t MButtonDown = 0x0207;
inline constexpr uint32_t MButtonUp = 0x0208;
inline constexpr uint32_t MouseWheel = 0x020A;
inline constexpr uint32_t User = 0x0400;
}  // namespace wm

// Virtual-key codes. Letters and main-keyboard digits are their upper-case ASCII codes.
namespace vk {
inline constexpr uint8_t Back = 0x08;
inline constexpr uint8_t Return = 0x0D;
inline constexpr uint8_t Shift = 0x10;
inline constexpr uint8_t Control = 0x11;
inline constexpr uint8_t Menu = 0x12;  // Alt
inline constexpr uint8_t Escape = 0x1B;
inline constexpr uint8_t Space = 0x20;
inline constexpr uint8_t Prior = 0x21;  // Page Up
inline constexpr uint8_t Next = 0x22;   // Page Down
inline constexpr uint8_t End = 0x23;
inline constexpr uint8_t Home = 0x24;
inline constexpr uint8_t Left = 0x25;
inline constexpr uint8_t Right = 0x27;
inline constexpr uint8_t LWin = 0x5B;
inline constexpr uint8_t F5 = 0x74;
inline constexpr uint8_t LShift = 0xA0;
inline constexpr uint8_t RShift = 0xA1;
inline constexpr uint8_t LControl = 0xA2;
inline constexpr uint8_t RControl = 0xA3;
inline constexpr uint8_t LMenu = 0xA4;
inline constexpr uint8_t RMenu = 0xA5;
}  // namespace vk

// mouse_event flags.
namespace mouseeventf {
inline constexpr uint32_t LeftDown = 0x0002;
inline constexpr uint32_t LeftUp = 0x0004;
inline constexpr uint32_t RightDown = 0x0008;
inline constexpr uint32_t RightUp = 0x0010;
}  // namespace mouseeventf

// Scroll-bar requests of WM_HSCROLL.
namespace sb {
inline constexpr int LineLeft = 0;
inline constexpr int LineRight = 1;
}  // namespace sb

// Window styles.
namespace ws {
inline constexpr uint32_t Popup = 0x80000000u;
inline constexpr uint32_t Child = 0x40000000u;
inline constexpr uint32_t Visible = 0x10000000u;
inline constexpr uint32_t Caption = 0x00C00000u;
inline constexpr uint32_t Border = 0x00800000u;
inline constexpr uint32_t ThickFrame = 0x00040000u;
inline constexpr uint32_t OverlappedWindow = 0x00CF0000u;
}  // namespace ws

// Extended window styles.
namespace wsex {
inline constexpr uint32_t Topmost = 0x00000008u;
inline constexpr uint32_t ToolWindow = 0x00000080u;
inline constexpr uint32_t ClientEdge = 0x00000200u;
inline constexpr uint32_t AppWindow = 0x00040000u;
}  // namespace wsex

// SetWindowPos flags.
namespace swp {
inline constexpr uint32_t NoSize = 0x0001;
inline constexpr uint32_t NoMove = 0x0002;
inline constexpr uint32_t NoZOrder = 0x0004;
inline constexpr uint32_t NoActivate = 0x0010;
inline constexpr uint32_t FrameChanged = 0x0020;
inline constexpr uint32_t ShowWindow = 0x0040;
inline constexpr uint32_t HideWindow = 0x0080;
}  // namespace swp

// ShowWindow commands.
namespace sw {
inline constexpr int Hide = 0;
inline constexpr int ShowNormal = 1;
inline constexpr int ShowNoActivate = 4;
inline constexpr int Show = 5;
}  // namespace sw

// TrackPopupMenu flags.
namespace tpm {
inline constexpr uint32_t RightButton = 0x0002;
inline constexpr uint32_t BottomAlign = 0x0020;
}  // namespace tpm

// Clipboard formats: the standard ones and the ranges of the special ones.
namespace cf {
inline constexpr uint32_t Text = 1;
inline constexpr uint32_t Bitmap = 2;
inline constexpr uint32_t MetafilePict = 3;
inline constexpr uint32_t OemText = 7;
inline constexpr uint32_t Dib = 8;
inline constexpr uint32_t Palette = 9;
inline constexpr uint32_t UnicodeText = 13;
inline constexpr uint32_t EnhMetafile = 14;
inline constexpr uint32_t Hdrop = 15;
inline constexpr uint32_t Locale = 16;
inline constexpr uint32_t DibV5 = 17;
inline constexpr uint32_t OwnerDisplay = 0x80;
inline constexpr uint32_t DspBitmap = 0x82;
inline constexpr uint32_t DspMetafilePict = 0x83;
inline constexpr uint32_t DspEnhMetafile = 0x8E;
inline constexpr uint32_t PrivateFirst = 0x200;
inline constexpr uint32_t PrivateLast = 0x2FF;
inline constexpr uint32_t GdiObjectFirst = 0x300;
inline constexpr uint32_t GdiObjectLast = 0x3FF;
inline constexpr uint32_t RegisteredFirst = 0xC000;
}  // namespace cf

// Message-box styles.
namespace mb {
inline constexpr uint32_t Ok = 0x0;
inline constexpr uint32_t TypeMask = 0xF;  // the buttons a message box has
}  // namespace mb

// Dialog and message-box results, and the command ids of their standard buttons.
namespace id {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
}  // namespace id

// Notification codes that controls send their parent with WM_COMMAND.
namespace bn {
inline constexpr int Clicked = 0;
}  // namespace bn
namespace cbn {
inline constexpr int SelChange = 1;
inline constexpr int EditChange = 5;
}  // namespace cbn

// System error codes (the registry functions' results).
namespace error {
inline constexpr long Success = 0;
inline constexpr long FileNotFound = 2;
inline constexpr long AccessDenied = 5;
inline constexpr long InvalidHandle = 6;
inline constexpr long MoreData = 234;
}  // namespace error

// Accessibility (MSAA): the roles and states of accessible objects.
namespace accrole {
inline constexpr int Window = 9;
inline constexpr int Client = 10;
inline constexpr int Document = 15;
inline constexpr int Pane = 16;
inline constexpr int Grouping = 20;
inline constexpr int Toolbar = 22;
inline constexpr int PageTab = 37;
inline constexpr int StaticText = 41;
inline constexpr int Text = 42;  // editable text
inline constexpr int PushButton = 43;
inline constexpr int ComboBox = 46;
inline constexpr int PageTabList = 60;
}  // namespace accrole
namespace accstate {
inline constexpr uint32_t Unavailable = 0x1;
inline constexpr uint32_t Focused = 0x4;
inline constexpr uint32_t ReadOnly = 0x40;
inline constexpr uint32_t Invisible = 0x8000;
inline constexpr uint32_t Focusable = 0x100000;
inline constexpr uint32_t Protected = 0x20000000;  // a password field
}  // namespace accstate

}  // namespace pointseek::sys
