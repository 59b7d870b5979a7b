// What the tray process keeps of the message hooks it installed for single threads, and of
// the window under the pointer it last reported.
#pragma once

#include <cstdint>

#include "hooklib/protocol.h"
#include "hooklib/types.h"

namespace pointseek {

// The threads that have the message hook, oldest first. Bounded, so the library allocates
// nothing: when it is full, the oldest thread's hook is removed to make room (the tray
// program keeps a table of the same size the same way, so both forget the same thread).
// The system removes a thread's hooks when it ends, so an entry may outlive its hook; a
// later install for the same thread id (the system gives ended threads' ids again) replaces it.
struct ThreadHooks {
  static constexpr int Capacity = protocol::HookedThreadCapacity;
  struct Entry {
    uint32_t thread = 0;
    HookHandle handle = 0;
  };
  Entry entries[Capacity] = {};
  int count = 0;
};

// The window under the pointer as the mouse hook last reported it, and when it looked.
struct PointerWatch {
  bool looked = false;  // no look yet: the first move looks
  uint32_t lastLook = 0;
  WindowId reported = 0;
};

}  // namespace pointseek
