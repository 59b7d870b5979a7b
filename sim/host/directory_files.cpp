#include "sim/host/directory_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace pointseek::sim {
namespace {

bool isFullWindowsPath(const std::string& name) {
  const bool drive = name.size() >= 3 && std::isalpha(static_cast<unsigned char>(name[0])) &&
                     name[1] == ':' && (name[2] == '\\' || name[2] == '/');
  return drive || name.starts_with("\\\\");
}

// Windows compares paths without regard to case.
bool startsWithFolded(const std::string& s, const std::string& prefix) {
  return s.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::optional<std::filesystem::path> DirectoryFiles::resolve(const std::string& name) const {
  if (!isFullWindowsPath(name)) return directory_ / name;
  if (programFolder_.empty() || !startsWithFolded(name, programFolder_ + '\\')) return std::nullopt;
  std::string rest = name.substr(programFolder_.size() + 1);
  std::replace(rest.begin(), rest.end(), '\\', '/');
  return programDirectory_ / rest;
}

bool DirectoryFiles::exists(const std::string& name) {
  const auto path = resolve(name);
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

std::string DirectoryFiles::readWhole(const std::string& name, std::size_t limit) {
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

}  // namespace pointseek::sim
