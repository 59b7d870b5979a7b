// The browser shortcuts the program types into other programs' windows, with the pauses the
// browsers need between the modifier and the key.
#pragma once

#include <cstdint>

#include "app/ui/ports.h"
#include "hooklib/system_numbers.h"

namespace pointseek::keys {

using sys::vk::Control;
using sys::vk::Escape;
using sys::vk::F5;
using sys::vk::Left;
using sys::vk::Return;
using sys::vk::Right;
using sys::vk::Shift;
inline constexpr uint8_t Alt = sys::vk::Menu;

void press(ui::Input& in, uint8_t vk);  // down, then up

// Ctrl held with a pause before `letter`, then released.
void ctrlChord(ui::Input& in, uint8_t letter, int pauseMs);

void Copy(ui::Input& in);       // Ctrl+C, 50 ms after Ctrl
void SelectAll(ui::Input& in);  // Ctrl+A, 50 ms after Ctrl
void Back(ui::Input& in);       // Alt+Left
void Forward(ui::Input& in);    // Alt+Right
void Refresh(ui::Input& in);    // F5
void CloseTab(ui::Input& in);   // Ctrl+W, 100 ms after Ctrl
void ReopenTab(ui::Input& in);  // Ctrl+Shift+T

}  // namespace pointseek::keys
