// The ids of the frame's timers that finish the gestures' delayed work, grouped by the
// gesture whose firing they are; the frame's timer table hands each firing to it.
#pragma once

namespace pointseek::frametimer {

// The selection search (OpenCopied also searches the copied address box text).
inline constexpr int OpenCopied = 301;
inline constexpr int ShowSelection = 5100;
inline constexpr int RightButtonHold = 2401;
// The address box.
inline constexpr int ResubmitAddressBox = 5201;
// The captures' look at the clipboard while their copies are awaited (app/desktop/clipboard_capture.h).
inline constexpr int CopyLook = 302;
// The corner navigation.
inline constexpr int CornerDelay = 1000;
inline constexpr int PlaceTip = 1008;
inline constexpr int CloseAfterBarClick = 1600;
// Smart browsing and the page-click watch. The hold timers share their events' codes.
inline constexpr int LeftHold = 10;
inline constexpr int LeftRepeat = 11;
inline constexpr int RightHold = 20;
inline constexpr int RightHeld = 21;
inline constexpr int MiddleHold = 30;
inline constexpr int MiddleRepeat = 31;
inline constexpr int BackOrCloseTab = 5040;
inline constexpr int FollowedLink = 6010;

}  // namespace pointseek::frametimer
