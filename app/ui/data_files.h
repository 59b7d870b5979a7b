// Where the program finds the data files delivered beside it.
#pragma once

#include <optional>
#include <string>

#include "app/ui/files.h"
#include "app/ui/ports.h"

namespace pointseek::ui {

// The folder part of a full program path (ANSI bytes), without its last separator; empty
// when the path names no folder. A GBK character's trail byte can be 0x5C, so the
// separators are found character by character, not byte by byte.
std::string programFolder(const std::string& modulePath);

// The name to open a data file by: `name` itself when it is in the current directory (it
// wins, as it always has), else the file of that name in the program's folder; nothing when
// neither has it. Started with Windows or from a shortcut without a working folder, the
// current directory is usually the system folder.
std::optional<std::string> findDataFile(Files& files, ProcessInfo& process, const std::string& name);

}  // namespace pointseek::ui
