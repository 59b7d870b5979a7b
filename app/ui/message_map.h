// Message maps: tables binding window messages and command ids to member handlers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/ui/messages.h"

namespace pointseek::ui {

template <class T>
using Handler = std::intptr_t (T::*)(std::intptr_t wParam, std::intptr_t lParam);

template <class T>
struct MessageEntry {
  uint32_t message;
  int firstId;  // WM_COMMAND entries: the range of command ids they take
  int lastId;
  Handler<T> handler;
};

template <class T>
constexpr MessageEntry<T> onMessage(uint32_t message, Handler<T> h) {
  return {message, 0, 0, h};
}
template <class T>
constexpr MessageEntry<T> onCommand(int id, Handler<T> h) {
  return {wm::Command, id, id, h};
}
template <class T>
constexpr MessageEntry<T> onCommandRange(int first, int last, Handler<T> h) {
  return {wm::Command, first, last, h};
}

inline int commandId(std::intptr_t wParam) { return static_cast<int>(wParam & 0xFFFF); }

// Runs the first entry of `map` that takes the message; false when none does.
template <class T, std::size_t N>
bool dispatchMessage(T& self, const MessageEntry<T> (&map)[N], uint32_t message,
                     std::intptr_t wParam, std::intptr_t lParam, std::intptr_t& result) {
  for (const MessageEntry<T>& e : map) {
    if (e.message != message) continue;
    if (message == wm::Command) {
      const int id = commandId(wParam);
      if (id < e.firstId || id > e.lastId) continue;
    }
    result = (self.*e.handler)(wParam, lParam);
    return true;
  }
  return false;
}

}  // namespace pointseek::ui
