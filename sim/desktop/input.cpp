/*
 * Builds input events, prints them in the trace's form and translates them into the message
 * numbers and data word that the hook procedures are given. Each builder sets just the fields its
 * kind uses and leaves the others at their defaults, so a new input is not marked injected until
 * the pipeline does it. The functions keep no state.
 */
#include "sim/desktop/input.h"

#include "hooklib/protocol.h"

namespace pointseek::sim {

using namespace protocol;

Input moveInput(Point to) {
  Input in;
  in.kind = InputKind::Move;
  in.pt = to;
  return in;
}

Input pressInput(MouseButton b, Point at) {
  Input in;
  in.kind = InputKind::Press;
  in.button = b;
  in.pt = at;
  return in;
}

Input releaseInput(MouseButton b, Point at) {
  // Button and position are set as for a press, so only the kind has to change.
  Input in = pressInput(b, at);
  in.kind = InputKind::Release;
  return in;
}

Input wheelInput(int32_t delta, Point at) {
  Input in;
  in.kind = InputKind::Wheel;
  in.wheelDelta = delta;
  in.pt = at;
  return in;
}

Input keyInput(uint32_t vk, bool up, bool sys) {
  Input in;
  in.kind = InputKind::Key;
  in.vk = vk;
  in.up = up;
  in.sys = sys;
  return in;
}

const char* buttonName(MouseButton b) {
  switch (b) {
    case MouseButton::Left: return "left";
    case MouseButton::Right: return "right";
    case MouseButton::Middle: return "middle";
  }
  return "left";
}

std::string describe(const Input& in, bool withInjected) {
  const std::string at = std::to_string(in.pt.x) + " " + std::to_string(in.pt.y);
  std::string s;
  switch (in.kind) {
    case InputKind::Move: s = "move " + at; break;
    case InputKind::Press: s = std::string("press ") + buttonName(in.button) + " " + at; break;
    case InputKind::Release: s = std::string("release ") + buttonName(in.button) + " " + at; break;
    case InputKind::Wheel: s = "wheel " + std::to_string(in.wheelDelta) + " " + at; break;
    case InputKind::Key:
      s = "key " + std::to_string(in.vk) + (in.up ? " up" : " down") + (in.sys ? " sys" : "");
      break;
  }
  if (withInjected && in.injected) s += " injected";
  return s;
}

uint32_t mouseMessage(const Input& in) {
  // For a mouse button the direction comes from the kind; the field in.up belongs to keys.
  const bool up = in.kind == InputKind::Release;
  switch (in.kind) {
    case InputKind::Move: return msg::MouseMove;
    case InputKind::Wheel: return msg::MouseWheel;
    case InputKind::Press:
    case InputKind::Release:
      switch (in.button) {
        case MouseButton::Left: return up ? msg::LButtonUp : msg::LButtonDown;
        case MouseButton::Right: return up ? msg::RButtonUp : msg::RButtonDown;
        case MouseButton::Middle: return up ? msg::MButtonUp : msg::MButtonDown;
      }
      break;
    case InputKind::Key: break;
  }
  // Key input has no mouse message and gives 0.
  return 0;
}

uint32_t mouseData(const Input& in) {
  if (in.kind != InputKind::Wheel) return 0;
  // The delta goes in the high word. Narrowing to 16 bits first keeps a negative delta's bit
  // pattern: -120 is 0xFF88 and gives 0xFF880000.
  return static_cast<uint32_t>(static_cast<uint16_t>(in.wheelDelta)) << 16;
}

uint32_t keyMessage(const Input& in) {
  if (in.sys) return in.up ? msg::SysKeyUp : msg::SysKeyDown;
  return in.up ? msg::KeyUp : msg::KeyDown;
}

}  // namespace pointseek::sim
