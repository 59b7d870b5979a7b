// The diagnostic log: while the user has Option_DiagnosticLog at 1, each decision line goes
// to %LOCALAPPDATA%\PointSeek\diagnostic.log behind a local time stamp, in the ANSI code
// page, with CR LF ends. The file is opened, written and closed at each line, so the GUI
// thread never waits on it for long and the user's editor may have it open. It stays under
// a megabyte: a line that would take it past keeps the newer half of the file before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/desktop/decision_log.h"
#include "app/ui/files.h"
#include "app/ui/ports.h"

namespace pointseek::desktop {

inline constexpr const char* DiagnosticLogSetting = "Option_DiagnosticLog";
inline constexpr std::size_t DiagnosticLogLimit = 1024 * 1024;

// The folder and the file under the user's local application data folder; empty when the
// system names no such folder.
std::string DiagnosticLogFolder(std::string_view localAppData);
std::string DiagnosticLogPath(std::string_view localAppData);

// "2027-01-02 02:10:33.123 ": what each line starts with.
std::string DiagnosticLogStamp(const ui::LocalTime& t);

// What is kept of `content` when the newer half of `limit` must make room: its last
// limit / 2 bytes at most, starting at a line's start (nothing of a line cut in two).
std::string_view NewerHalf(std::string_view content, std::size_t limit);

class DiagnosticLog final : public DecisionLog {
 public:
  // `setting`: Option_DiagnosticLog, read at every line, so the dialog's switch holds at once.
  DiagnosticLog(ui::Files& files, ui::ProcessInfo& process, const int32_t& setting)
      : files_(files), process_(process), setting_(setting) {}

  bool keeping() const override { return setting_ == 1; }
  void note(std::string_view line) override;
  // The log file's full path, the folder created and the file created empty when missing
  // (so that an editor has something to open); empty when there is no user folder.
  std::string prepareFile();

 private:
  std::string path();

  ui::Files& files_;
  ui::ProcessInfo& process_;
  const int32_t& setting_;
  std::string path_;  // found at the first need
};

}  // namespace pointseek::desktop
