// Handing an address or a file to the system shell, which picks the program that opens it.
#pragma once

#include <string>

#include "hooklib/types.h"

namespace pointseek::ui {

// What the shell reports, as ShellExecute does: above 32 when it started something, else an
// error code.
inline constexpr long ShellFileNotFound = 2;           // SE_ERR_FNF
inline constexpr long ShellNoAssociation = 31;         // SE_ERR_NOASSOC
inline constexpr long ShellErrorNoAssociation = 1155;  // ERROR_NO_ASSOCIATION, the same fault
inline bool shellOpened(long result) { return result > 32; }
// No program is associated with the file's type.
inline bool shellNoAssociation(long result) {
  return result == ShellNoAssociation || result == ShellErrorNoAssociation;
}

class Shell {
 public:
  virtual ~Shell() = default;
  // The "open" verb on `file` (an address, a document or a program; ANSI bytes) with
  // `parameters` for a program (empty: none), with `owner` as the owning window.
  virtual long open(WindowId owner, const std::string& file, const std::string& parameters) = 0;
  long open(WindowId owner, const std::string& address) { return open(owner, address, {}); }
  // What the shell says of the user's state (SHQueryUserNotificationState's number): a
  // full-screen program, a game, a presentation, or none of these.
  virtual int userNotificationState() = 0;
};

// The numbers of userNotificationState, as the system numbers them.
namespace quns {
inline constexpr int Busy = 2;                // a full-screen program
inline constexpr int RunningD3dFullScreen = 3;
inline constexpr int PresentationMode = 4;
inline constexpr int AcceptsNotifications = 5;  // nothing in the way
}  // namespace quns

}  // namespace pointseek::ui
