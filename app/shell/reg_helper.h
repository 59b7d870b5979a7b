// Thin wrapper over the four registry operations the settings store uses.
#pragma once

#include <cstdint>
#include <string>

#include "app/ui/ports.h"

namespace pointseek {

class CRegHelper {
 public:
  explicit CRegHelper(ui::Registry& registry) : registry_(registry) {}

  long CreateKey(ui::RegistryRoot root, const std::string& path, ui::RegistryKey& key);
  // Opens the key, creating it when it does not exist.
  long OpenKey(ui::RegistryRoot root, const std::string& path, ui::RegistryKey& key);
  // Only a 4-byte number value is read; a missing value, or one of another type or size,
  // leaves `value` as it was.
  long QueryValue(ui::RegistryKey key, const std::string& name, int32_t& value);
  // A string value, up to `maxBytes`; anything else leaves `value` as it was.
  long QueryValue(ui::RegistryKey key, const std::string& name, size_t maxBytes, std::string& value);
  long SetValue(ui::RegistryKey key, const std::string& name, int32_t value);
  long SetValue(ui::RegistryKey key, const std::string& name, const std::string& bytesWithNul);

 private:
  ui::Registry& registry_;
};

}  // namespace pointseek
