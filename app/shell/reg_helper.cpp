#include "app/shell/reg_helper.h"

namespace pointseek {

long CRegHelper::CreateKey(ui::RegistryRoot root, const std::string& path, ui::RegistryKey& key) {
  return registry_.createKey(root, path, key);
}

long CRegHelper::OpenKey(ui::RegistryRoot root, const std::string& path, ui::RegistryKey& key) {
  const long r = registry_.openKey(root, path, key);
  if (r == ui::RegFileNotFound) return CreateKey(root, path, key);
  return r;
}

long CRegHelper::QueryValue(ui::RegistryKey key, const std::string& name, int32_t& value) {
  ui::RegistryRead read;
  const long r = registry_.queryValue(key, name, read);
  if (r != ui::RegOk) return r;
  // A string "1" or a few bytes of binary data fit the buffer too, and would be pushed and
  // saved back as a number nobody stored.
  if (read.type != ui::RegTypeDword || read.size != sizeof value) return ui::RegUnsupportedType;
  value = read.data;
  return ui::RegOk;
}

long CRegHelper::QueryValue(ui::RegistryKey key, const std::string& name, size_t maxBytes, std::string& value) {
  return registry_.queryString(key, name, maxBytes, value);
}

long CRegHelper::SetValue(ui::RegistryKey key, const std::string& name, int32_t value) {
  return registry_.setDword(key, name, value);
}

long CRegHelper::SetValue(ui::RegistryKey key, const std::string& name,
                          const std::string& bytesWithNul) {
  return registry_.setString(key, name, bytesWithNul);
}

}  // namespace pointseek
