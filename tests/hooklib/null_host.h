// A host that does nothing, for measuring and allocation-checking the procedures alone.
#pragma once

#include "hooklib/host.h"

namespace pointseek::fakes {

class NullHost : public HookHost {
 public:
  void postEvent(WindowId, int32_t, std::intptr_t) override { ++posts; }
  void postMessage(WindowId, uint32_t, std::intptr_t, std::intptr_t) override {}
  void mouseButton(uint32_t) override {}
  void key(uint8_t, bool) override {}
  void setCursor(Point p) override { pointer = p; }
  Point cursor() override { return pointer; }
  void sleep(int) override {}
  WindowId foreground() override { return 0x100010; }
  bool className(WindowId w, char (&buffer)[ClassNameCapacity]) override {
    if (w == 0) return false;
    static constexpr char cls[] = "Internet Explorer_Server";
    for (unsigned i = 0; i < sizeof cls; ++i) buffer[i] = cls[i];
    return true;
  }
  WindowId parent(WindowId) override { return 0; }
  WindowId windowFromPoint(Point) override { return 0x100020; }
  int32_t screenHeight() override { return 768; }
  uint32_t now() override { return time; }
  uint32_t doubleClickTime() override { return 500; }
  HookHandle installHook(HookKind kind, uint32_t) override { return 100 + static_cast<int>(kind); }
  bool removeHook(HookHandle) override { return true; }

  Point pointer{};
  // Stands still unless the caller changes it, so successive calls see no time pass.
  uint32_t time = 0;
  long posts = 0;
};

}  // namespace pointseek::testing
