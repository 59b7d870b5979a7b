#include "sim/host/user_files.h"

#include <algorithm>

namespace pointseek::sim {
namespace {

std::string folded(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  std::replace(s.begin(), s.end(), '/', '\\');
  while (s.size() > 3 && s.back() == '\\') s.pop_back();
  return s;
}

const std::string& rootKey() {
  static const std::string root = folded(UserFiles::LocalAppData);
  return root;
}

std::string parentOf(const std::string& k) {
  const std::size_t sep = k.rfind('\\');
  return sep == std::string::npos ? std::string() : k.substr(0, sep);
}

bool endsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// "2027-01-02 02:10:33.123 ": digits where the digits go.
bool startsWithStamp(std::string_view line) {
  constexpr std::string_view Shape = "dddd-dd-dd dd:dd:dd.ddd ";
  if (line.size() < Shape.size()) return false;
  for (std::size_t i = 0; i < Shape.size(); ++i) {
    const bool digit = line[i] >= '0' && line[i] <= '9';
    if (Shape[i] == 'd' ? !digit : line[i] != Shape[i]) return false;
  }
  return true;
}

}  // namespace

std::string UserFiles::key(const std::string& path) { return folded(path); }

bool UserFiles::holds(const std::string& path) {
  const std::string k = folded(path);
  return k == rootKey() || k.starts_with(rootKey() + '\\');
}

bool UserFiles::folderExists(const std::string& path) const {
  const std::string k = key(path);
  return k == rootKey() || folders_.contains(k);
}

bool UserFiles::fileExists(const std::string& path) const { return files_.contains(key(path)); }

std::optional<std::string> UserFiles::read(const std::string& path) const {
  const auto it = files_.find(key(path));
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

bool UserFiles::canHoldFile(const std::string& k) const {
  return holds(k) && k != rootKey() && !folders_.contains(k) && folderExists(parentOf(k));
}

bool UserFiles::append(const std::string& path, std::string_view bytes) {
  const std::string k = key(path);
  if (!canHoldFile(k)) return false;
  files_[k].append(bytes);
  tellLines(k, bytes);
  return true;
}

bool UserFiles::rewrite(const std::string& path, std::string_view bytes) {
  const std::string k = key(path);
  if (!canHoldFile(k)) return false;
  files_[k] = std::string(bytes);
  // Whoever follows the file starts again from its new end.
  pendingLine_.erase(k);
  return true;
}

bool UserFiles::createFolder(const std::string& path) {
  const std::string k = key(path);
  if (folderExists(k)) return true;
  if (!holds(k) || files_.contains(k) || !folderExists(parentOf(k))) return false;
  folders_.insert(k);
  return true;
}

void UserFiles::tellLines(const std::string& k, std::string_view bytes) {
  if (!endsWith(k, ".log")) return;
  std::string& pending = pendingLine_[k];
  pending.append(bytes);
  std::size_t end;
  while ((end = pending.find('\n')) != std::string::npos) {
    std::string line = pending.substr(0, end);
    pending.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (startsWithStamp(line)) line.erase(0, 24);
    if (listener_) listener_(line);
  }
}

}  // namespace pointseek::sim
