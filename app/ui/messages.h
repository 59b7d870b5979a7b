// Window messages, commands and flags that the program's windows speak. The numbers are
// the platform's (hooklib/system_numbers.h), so the Win32 adapter passes them through unchanged.
#pragma once

#include <cstdint>

#include "hooklib/system_numbers.h"

namespace pointseek::ui {

namespace wm = sys::wm;
namespace swp = sys::swp;  // SetWindowPos flags
namespace ws = sys::ws;
namespace wsex = sys::wsex;

// ShowWindow commands
enum class Show : int {
  Hide = sys::sw::Hide,
  ShowNormal = sys::sw::ShowNormal,
  ShowNoActivate = sys::sw::ShowNoActivate,
  Show = sys::sw::Show,
};

// Where SetWindowPos puts a window in the z-order.
enum class ZOrder { Keep, Top, Topmost, NoTopmost };

// Standard command ids.
namespace cmd {
using sys::id::Ok;
using sys::id::Cancel;
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int PrintSetup = 57606;
inline constexpr int AppAbout = 57664;
inline constexpr int AppExit = 57665;
}  // namespace cmd

// Message box styles and results.
inline constexpr uint32_t MbOk = sys::mb::Ok;
inline constexpr int IdOk = sys::id::Ok;

}  // namespace pointseek::ui
