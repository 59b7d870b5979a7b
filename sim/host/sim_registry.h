// The simulated registry: keys under two roots holding typed values, with access failures
// a scenario can inject. Every successful write is traced.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/ports.h"

namespace pointseek::sim {

struct RegistryValue {
  enum class Type { Number, String, Binary };
  Type type = Type::Number;
  int32_t number = 0;
  std::string bytes;  // a string's bytes as stored (terminating zero included), or binary data
  friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
  static RegistryValue ofNumber(int32_t n) { return {Type::Number, n, {}}; }
  static RegistryValue ofBytes(std::string b) { return {Type::String, 0, std::move(b)}; }
  static RegistryValue ofBinary(std::string b) { return {Type::Binary, 0, std::move(b)}; }
};

class SimRegistry final : public ui::Registry {
 public:
  static constexpr long InvalidHandle = sys::error::InvalidHandle;

  using Trace = std::function<void(std::string)>;
  explicit SimRegistry(Trace trace) : trace_(std::move(trace)) {}

  // ---- set-up and inspection (not traced, never denied)
  void preset(ui::RegistryRoot root, const std::string& path, const std::string& name,
              RegistryValue value);
  // From now on the root cannot be opened (for writing, the only way the program opens it).
  void deny(ui::RegistryRoot root) { denied_[index(root)] = true; }
  bool keyExists(ui::RegistryRoot root, const std::string& path) const;
  std::optional<RegistryValue> value(ui::RegistryRoot root, const std::string& path,
                                     const std::string& name) const;
  // The value names of a key in the order they were first written.
  std::vector<std::string> valueNames(ui::RegistryRoot root, const std::string& path) const;

  // ---- the port; key and value names compare without regard to ASCII case
  long createKey(ui::RegistryRoot root, const std::string& path, ui::RegistryKey& out) override;
  long openKey(ui::RegistryRoot root, const std::string& path, ui::RegistryKey& out) override;
  long queryValue(ui::RegistryKey key, const std::string& name, ui::RegistryRead& read) override;
  long setDword(ui::RegistryKey key, const std::string& name, int32_t value) override;
  long setString(ui::RegistryKey key, const std::string& name, const std::string& bytesWithNul) override;
  long queryString(ui::RegistryKey key, const std::string& name, size_t maxBytes, std::string& out) override;

 private:
  struct Key {
    std::string shownPath;  // "HKCU\\..." as first created
    std::vector<std::pair<std::string, RegistryValue>> values;
  };
  static int index(ui::RegistryRoot root) { return root == ui::RegistryRoot::CurrentUser ? 0 : 1; }
  static std::string canonical(ui::RegistryRoot root, const std::string& path);
  Key& ensure(ui::RegistryRoot root, const std::string& path);
  const Key* findKey(ui::RegistryRoot root, const std::string& path) const;
  Key* keyOf(ui::RegistryKey handle);
  RegistryValue* findValue(Key& key, const std::string& name);
  long set(ui::RegistryKey handle, const std::string& name, RegistryValue v);
  ui::RegistryKey newHandle(const std::string& canonicalName);

  Trace trace_;
  std::map<std::string, Key> keys_;
  std::map<ui::RegistryKey, std::string> handles_;
  ui::RegistryKey nextHandle_ = 0x1000;
  bool denied_[2] = {false, false};
};

}  // namespace pointseek::sim
