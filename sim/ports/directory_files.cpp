#include "sim/ports/directory_files.h"

#include <algorithm>
#include <fstream>

namespace pointseek::sim {

bool DirectoryFiles::exists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(directory_ / name, ec);
}

std::string DirectoryFiles::readWhole(const std::string& name, std::size_t limit) {
  std::ifstream in(directory_ / name, std::ios::binary);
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
