/*
 * Looks for a data file in the current directory, then in the folder cut from the program's own
 * path.
 */
#include "app/ui/data_files.h"

namespace pointseek::ui {

std::string programFolder(const std::string& modulePath) {
  std::size_t end = std::string::npos;
  for (std::size_t i = 0; i < modulePath.size(); ++i) {
    // Unsigned, because a plain char can be negative and would miss the lead-byte range. In the
    // pair 0x81 0x5C, the second byte is skipped and not taken for a backslash.
    const auto byte = static_cast<unsigned char>(modulePath[i]);
    if (byte == '\\' || byte == '/') end = i;
    else if (byte >= 0x81 && byte <= 0xFE && i + 1 < modulePath.size()) ++i;  // a lead byte
  }
  return end == std::string::npos ? std::string() : modulePath.substr(0, end);
}

std::optional<std::string> findDataFile(Files& files, ProcessInfo& process, const std::string& name) {
  if (files.exists(name)) return name;
  const std::string folder = programFolder(process.modulePath());
  if (folder.empty()) return std::nullopt;
  std::string beside = folder + '\\' + name;
  if (files.exists(beside)) return beside;
  return std::nullopt;
}

}  // namespace pointseek::ui
