// One input event as the simulated desktop's pipeline carries it.
#pragma once

#include <cstdint>
#include <string>

#include "hooklib/types.h"

namespace pointseek::sim {

enum class InputKind { Move, Press, Release, Wheel, Key };

struct Input {
  InputKind kind = InputKind::Move;
  Point pt;  // mouse input: where it happens (for a move, its target)
  MouseButton button = MouseButton::Left;  // press and release
  int32_t wheelDelta = 0;                  // wheel, signed 16-bit
  uint32_t vk = 0;                         // key
  bool up = false;                         // key released
  bool sys = false;                        // key message 260/261 instead of 256/257
  bool injected = false;                   // synthesised by a hook procedure
  friend bool operator==(const Input&, const Input&) = default;

  bool isMouse() const { return kind != InputKind::Key; }
};

Input moveInput(Point to);
Input pressInput(MouseButton b, Point at);
Input releaseInput(MouseButton b, Point at);
Input wheelInput(int32_t delta, Point at);
Input keyInput(uint32_t vk, bool up, bool sys = false);

const char* buttonName(MouseButton b);

// The trace's INPUT form: `move X Y`, `press B X Y`, `release B X Y`, `wheel D X Y`,
// `key VK down|up [sys]`, followed by ` injected` when asked and the input is synthesised.
std::string describe(const Input& in, bool withInjected = true);

// The low-level hook's view of a mouse input: message number and mouse-data word.
uint32_t mouseMessage(const Input& in);
uint32_t mouseData(const Input& in);
// The key message number (256, 257, 260 or 261).
uint32_t keyMessage(const Input& in);

}  // namespace pointseek::sim
