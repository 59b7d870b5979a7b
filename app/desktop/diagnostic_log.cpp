#include "app/desktop/diagnostic_log.h"

#include <algorithm>
#include <cstdio>

#include "app/ui/gbk_characters.h"

namespace pointseek::desktop {
namespace {

// A line no longer than this: the longest decision carries a 2,048-byte capture.
constexpr std::size_t LineLimit = 4096;

}  // namespace

std::string DiagnosticLogFolder(std::string_view localAppData) {
  if (localAppData.empty()) return {};
  std::string folder(localAppData);
  // A trail byte of a GBK character may be a backslash: only a whole last character counts.
  const std::string_view without = ui::cutAtCharacter(folder, folder.size() - 1);
  if (without.size() == folder.size() - 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder + "\\PointSeek";
}

std::string DiagnosticLogPath(std::string_view localAppData) {
  const std::string folder = DiagnosticLogFolder(localAppData);
  return folder.empty() ? std::string() : folder + "\\diagnostic.log";
}

std::string DiagnosticLogStamp(const ui::LocalTime& t) {
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.millisecond);
  return stamp;
}

std::string_view NewerHalf(std::string_view content, std::size_t limit) {
  const std::size_t half = limit / 2;
  if (content.size() <= half) return content;
  std::size_t start = content.size() - half;
  // Cut where a line begins: after the line end at or past the cut, not inside a line.
  if (content[start - 1] != '\n') {
    const std::size_t end = content.find('\n', start);
    start = end == std::string_view::npos ? content.size() : end + 1;
  }
  return content.substr(start);
}

std::string DiagnosticLog::path() {
  if (path_.empty()) path_ = DiagnosticLogPath(process_.localAppDataFolder());
  return path_;
}

std::string DiagnosticLog::prepareFile() {
  const std::string file = path();
  if (file.empty()) return {};
  files_.createFolder(DiagnosticLogFolder(process_.localAppDataFolder()));
  if (!files_.exists(file)) files_.append(file, {});
  return file;
}

void DiagnosticLog::note(std::string_view line) {
  if (!keeping()) return;
  const std::string file = path();
  if (file.empty()) return;
  std::string entry = DiagnosticLogStamp(process_.localTime());
  entry.append(ui::cutAtCharacter(line, LineLimit));
  entry.append("\r\n");
  const auto size = files_.size(file);
  if (!size) files_.createFolder(DiagnosticLogFolder(process_.localAppDataFolder()));
  if (size && *size + entry.size() > DiagnosticLogLimit) {
    // All of it, should another program have made it longer: its end is what is newest.
    const std::string content = files_.readWhole(file, static_cast<std::size_t>(std::min<std::uint64_t>(*size, 16 * DiagnosticLogLimit)));
    std::string kept(NewerHalf(content, DiagnosticLogLimit));
    kept.append(entry);
    files_.rewrite(file, kept);
    return;
  }
  files_.append(file, entry);
}

}  // namespace pointseek::desktop
