// The three hook procedures and the control entry, free of any platform.
#pragma once

#include <cstdint>

#include "hooklib/host.h"
#include "hooklib/shared_state.h"
#include "hooklib/types.h"

namespace pointseek {

struct HookContext {
  HookShared& shared;
  HookLocal& local;  // the calling process's own part
  HookHost& host;
};

// InstallHook: stores `window` as the event receiver, then runs command `type` (a, b).
int installHook(const HookContext& ctx, WindowId window, int type, int a, int b);

// Low-level mouse hook. `message` is the mouse message (only its low 16 bits count),
// `pt` the pointer position in screen pixels, `mouseData` the record's mouse-data word
// (its high 16 bits carry the wheel delta).
Verdict mouseProc(const HookContext& ctx, uint32_t message, Point pt, uint32_t mouseData);

// Low-level keyboard hook: hook code, key message, virtual-key code.
Verdict keyProc(const HookContext& ctx, int code, uint32_t message, uint32_t vk);

// Message-retrieval hook: runs in the process that retrieves `message` for `target`;
// `lParam` carries the client position in its two 16-bit halves. Never changes the message.
void messageProc(const HookContext& ctx, int code, WindowId target, uint32_t message,
                 uint32_t lParam);

}  // namespace pointseek
