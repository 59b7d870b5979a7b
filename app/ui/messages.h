// Window messages, commands and flags that the program's windows speak. The numbers are
// the platform's, so the Win32 adapter passes them through unchanged.
#pragma once

#include <cstdint>

namespace pointseek::ui {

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
inline constexpr uint32_t InitDialog = 0x0110;
inline constexpr uint32_t Command = 0x0111;
inline constexpr uint32_t Timer = 0x0113;
inline constexpr uint32_t MouseMove = 0x0200;
inline constexpr uint32_t LButtonDown = 0x0201;
inline constexpr uint32_t LButtonUp = 0x0202;
inline constexpr uint32_t RButtonDown = 0x0204;
inline constexpr uint32_t RButtonUp = 0x0205;
inline constexpr uint32_t MButtonUp = 0x0208;
inline constexpr uint32_t User = 0x0400;
}  // namespace wm

// ShowWindow commands
enum class Show : int { Hide = 0, ShowNormal = 1, ShowNoActivate = 4, Show = 5 };

// SetWindowPos flags
namespace swp {
inline constexpr uint32_t NoSize = 0x0001;
inline constexpr uint32_t NoMove = 0x0002;
inline constexpr uint32_t NoZOrder = 0x0004;
inline constexpr uint32_t NoActivate = 0x0010;
inline constexpr uint32_t FrameChanged = 0x0020;
inline constexpr uint32_t ShowWindow = 0x0040;
}  // namespace swp

// Where SetWindowPos puts a window in the z-order.
enum class ZOrder { Keep, Top, Topmost, NoTopmost };

namespace ws {
inline constexpr uint32_t Popup = 0x80000000u;
inline constexpr uint32_t Visible = 0x10000000u;
inline constexpr uint32_t Caption = 0x00C00000u;
inline constexpr uint32_t Border = 0x00800000u;
inline constexpr uint32_t ThickFrame = 0x00040000u;
inline constexpr uint32_t OverlappedWindow = 0x00CF0000u;
inline constexpr uint32_t Child = 0x40000000u;
}  // namespace ws

namespace wsex {
inline constexpr uint32_t ClientEdge = 0x00000200u;
inline constexpr uint32_t ToolWindow = 0x00000080u;
inline constexpr uint32_t AppWindow = 0x00040000u;
inline constexpr uint32_t Topmost = 0x00000008u;
}  // namespace wsex

// Standard command ids.
namespace cmd {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int PrintSetup = 57606;
inline constexpr int AppAbout = 57664;
inline constexpr int AppExit = 57665;
}  // namespace cmd

// Message box styles and results.
inline constexpr uint32_t MbOk = 0x0;
inline constexpr int IdOk = 1;

}  // namespace pointseek::ui
