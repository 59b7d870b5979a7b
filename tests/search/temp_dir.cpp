/*
 * Creates a uniquely named directory under the system's temporary one, fills it with files on
 * request and deletes it on destruction.
 */
#include "tests/search/temp_dir.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace pointseek::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pointseek-XXXXXX").string();
  // mkdtemp replaces the X's in `pattern` itself, so the path is taken only afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, std::string_view bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write fixture " + name);
}

}  // namespace pointseek::testing
