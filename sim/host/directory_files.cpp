/*
 * Sends each file name to one of three places: the desktop's user files, the directory standing
 * for the program's folder, or the current directory. Every operation asks userFilesFor first; the
 * reading ones then fall back on resolve, which yields a real path or nothing. The writing ones
 * have no fallback and return false for names outside the user's folder.
 */
#include "sim/host/directory_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace pointseek::sim {
namespace {

// "C:\a", "C:/a" and "\\server\a" are full; "C:a" is not, and so counts as relative to the current
// directory.
bool isFullWindowsPath(const std::string& name) {
  const bool drive = name.size() >= 3 && std::isalpha(static_cast<unsigned char>(name[0])) &&
                     name[1] == ':' && (name[2] == '\\' || name[2] == '/');
  return drive || name.starts_with("\\\\");
}

// Windows compares paths without regard to case.
bool startsWithFolded(const std::string& s, const std::string& prefix) {
  // The length test has to come first: std::equal reads as many characters of s as the prefix has.
  return s.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::optional<std::filesystem::path> DirectoryFiles::resolve(const std::string& name) const {
  if (!isFullWindowsPath(name)) return directory_ / name;
  // The added backslash ends the folder name, so with the folder "C:\App" the path "C:\App2\a.txt"
  // does not match.
  if (programFolder_.empty() || !startsWithFolded(name, programFolder_ + '\\')) return std::nullopt;
  std::string rest = name.substr(programFolder_.size() + 1);
  // On a POSIX host a backslash is an ordinary character in a file name, so "data\a.txt" must
  // become "data/a.txt" to reach a subfolder.
  std::replace(rest.begin(), rest.end(), '\\', '/');
  return programDirectory_ / rest;
}

UserFiles* DirectoryFiles::userFilesFor(const std::string& name) const {
  return user_ && isFullWindowsPath(name) && UserFiles::holds(name) ? user_ : nullptr;
}

bool DirectoryFiles::exists(const std::string& name) {
  if (UserFiles* user = userFilesFor(name)) return user->fileExists(name);
  const auto path = resolve(name);
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

// A missing file and an empty one both give an empty string; exists or size tells them apart.
std::string DirectoryFiles::readWhole(const std::string& name, std::size_t limit) {
  if (UserFiles* user = userFilesFor(name)) return user->read(name).value_or(std::string()).substr(0, limit);
  const auto path = resolve(name);
  if (!path) return {};
  std::ifstream in(*path, std::ios::binary);
  if (!in) return {};
  std::string data;
  char chunk[64 * 1024];
  while (data.size() < limit && in) {
    in.read(chunk,
            static_cast<std::streamsize>(std::min<std::size_t>(sizeof chunk, limit - data.size())));
    data.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  return data;
}

std::optional<std::uint64_t> DirectoryFiles::size(const std::string& name) {
  if (UserFiles* user = userFilesFor(name)) {
    const auto bytes = user->read(name);
    if (!bytes) return std::nullopt;
    return bytes->size();
  }
  const auto path = resolve(name);
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  const auto bytes = std::filesystem::file_size(*path, ec);
  // The file can vanish between the two calls, so the second has its own check.
  if (ec) return std::nullopt;
  return bytes;
}

bool DirectoryFiles::append(const std::string& name, std::string_view bytes) {
  UserFiles* user = userFilesFor(name);
  return user && user->append(name, bytes);
}

bool DirectoryFiles::rewrite(const std::string& name, std::string_view bytes) {
  UserFiles* user = userFilesFor(name);
  return user && user->rewrite(name, bytes);
}

bool DirectoryFiles::createFolder(const std::string& name) {
  UserFiles* user = userFilesFor(name);
  return user && user->createFolder(name);
}

}  // namespace pointseek::sim
