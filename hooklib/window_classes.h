// Window classes of the supported browsers, as the hooks recognise them.
#pragma once

#include "hooklib/hook_core.h"

namespace pointseek {

inline constexpr int NotContent = -1;

// Reads the class of `w` into the process's class-name buffer. Returns the buffer, or
// nullptr when the lookup failed: a failed lookup matches no class, whatever the buffer
// still holds from an earlier window.
const char* readClass(const HookContext& ctx, WindowId w);

// Kind of a page-content class (a protocol::content code), or NotContent.
int contentKind(const char* cls);

// Address or search box: the window's own class decides, or for "Edit" and
// "Chrome_OmniboxView" the class of its parent. `cls` is the window's class (may be null).
bool isAddressBox(const HookContext& ctx, WindowId w, const char* cls);

// Content windows whose release of a smart-browsing left button is handled the first way.
bool isScrollVariantA(const char* cls);

}  // namespace pointseek
