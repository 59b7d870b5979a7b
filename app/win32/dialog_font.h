// The face a dialog is drawn with. The descriptions name "宋体", which every Chinese Windows
// has; where it is missing (Wine, a Windows without the Chinese fonts) the system's own
// mapping may pick a face without Chinese glyphs, so a Chinese face that is there is named
// instead.
#pragma once

#include <string>

namespace pointseek::win32 {

// `utf8Face` when the system has it, else the first installed face of a list of faces with
// Chinese glyphs, else `utf8Face` after all (left to the system's mapping).
std::wstring installedDialogFace(const char* utf8Face);

}  // namespace pointseek::win32
