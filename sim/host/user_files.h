// The user's own folder on the simulated desktop (C:\Users\user\AppData\Local and what lies
// below it): the files programs write there, kept in memory for the whole scenario and shared
// by every program, as a disk is. Paths are compared without regard to ASCII case, as
// Windows does. What a program appends to a file named `*.log` is told to a listener, line
// by line, as someone following the file would see it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace pointseek::sim {

class UserFiles {
 public:
  static constexpr const char* LocalAppData = "C:\\Users\\user\\AppData\\Local";
  // Each line appended to a log file, without its line end and without the time stamp it
  // starts with ("2027-01-02 02:10:33.123 "), so that traces stay exact.
  using LogListener = std::function<void(const std::string& line)>;

  // Whether `path` (a full Windows path) lies in the user's folder, the folder itself
  // included.
  static bool holds(const std::string& path);

  bool fileExists(const std::string& path) const;
  bool folderExists(const std::string& path) const;
  std::optional<std::string> read(const std::string& path) const;
  // False when the file's folder does not exist, or a folder has that name.
  bool append(const std::string& path, std::string_view bytes);
  bool rewrite(const std::string& path, std::string_view bytes);
  bool createFolder(const std::string& path);

  void setLogListener(LogListener listener) { listener_ = std::move(listener); }

 private:
  static std::string key(const std::string& path);
  bool canHoldFile(const std::string& k) const;
  void tellLines(const std::string& k, std::string_view bytes);

  std::map<std::string, std::string> files_;           // by folded path
  std::map<std::string, std::string> pendingLine_;     // a log's last line before its end
  std::set<std::string> folders_;                      // folded, below the user's folder
  LogListener listener_;
};

}  // namespace pointseek::sim
