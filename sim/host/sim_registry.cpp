/*
 * Answers registry calls from a map of keys and traces each value set through a handle. A key is
 * stored under a canonical name, made of the root's short name and the case-folded path, while its
 * first spelling is kept for display. A handle stands for that canonical name only, so each query
 * or write through it looks the key up again. Denial is tested when a key is created or opened,
 * not when a handle already given out is used.
 */
#include "sim/host/sim_registry.h"

#include <cstring>

#include "sim/desktop/trace_text.h"

namespace pointseek::sim {
namespace {

// ASCII letters folded to lower case; the second byte of a GBK character is left alone,
// since it may fall in the ASCII range.
std::string foldCase(const std::string& gbk) {
  std::string out = gbk;
  for (size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    // A byte from 0x81 to 0xFE starts a two-byte character, so the next byte is skipped. In the
    // pair C4 41 the 41 is not a letter A; folding it would change the character.
    if (b >= 0x81 && b <= 0xFE) {
      ++i;
    } else if (b >= 'A' && b <= 'Z') {
      out[i] = static_cast<char>(b - 'A' + 'a');
    }
  }
  return out;
}

// Tells whether a name can stand in a trace line without quotes: it must not be empty and may hold
// only printable ASCII other than space, quote, hash and backslash.
bool plainWord(const std::string& s) {
  if (s.empty()) return false;
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b >= 0x7F || c == '"' || c == '#' || c == '\\') return false;
  }
  return true;
}

const char* rootName(ui::RegistryRoot root) {
  return root == ui::RegistryRoot::CurrentUser ? "HKCU" : "HKLM";
}

}  // namespace

std::string SimRegistry::canonical(ui::RegistryRoot root, const std::string& path) {
  return std::string(rootName(root)) + "\\" + foldCase(path);
}

SimRegistry::Key& SimRegistry::ensure(ui::RegistryRoot root, const std::string& path) {
  // The lookup creates a missing key. An empty shownPath marks a new one, so a later call with
  // other casing keeps the first spelling.
  Key& k = keys_[canonical(root, path)];
  if (k.shownPath.empty()) k.shownPath = std::string(rootName(root)) + "\\" + path;
  return k;
}

const SimRegistry::Key* SimRegistry::findKey(ui::RegistryRoot root, const std::string& path) const {
  const auto it = keys_.find(canonical(root, path));
  return it == keys_.end() ? nullptr : &it->second;
}

SimRegistry::Key* SimRegistry::keyOf(ui::RegistryKey handle) {
  const auto h = handles_.find(handle);
  if (h == handles_.end()) return nullptr;
  const auto k = keys_.find(h->second);
  return k == keys_.end() ? nullptr : &k->second;
}

RegistryValue* SimRegistry::findValue(Key& key, const std::string& name) {
  // Both sides are folded for the comparison, while the stored name keeps the case it was first
  // written in. The pointer returned holds only until a value is added to the key, since the
  // vector may then move its elements.
  const std::string folded = foldCase(name);
  for (auto& [n, v] : key.values)
    if (foldCase(n) == folded) return &v;
  return nullptr;
}

ui::RegistryKey SimRegistry::newHandle(const std::string& canonicalName) {
  // Each call gives a new number, even for a key that is already open: 0x1000, then 0x1004 and so
  // on.
  const ui::RegistryKey h = nextHandle_;
  nextHandle_ += 4;
  handles_[h] = canonicalName;
  return h;
}

void SimRegistry::preset(ui::RegistryRoot root, const std::string& path, const std::string& name,
                         RegistryValue value) {
  Key& k = ensure(root, path);
  // An existing value is replaced in place, which keeps the order that valueNames reports.
  if (RegistryValue* v = findValue(k, name)) *v = std::move(value);
  else k.values.emplace_back(name, std::move(value));
}

bool SimRegistry::keyExists(ui::RegistryRoot root, const std::string& path) const {
  return findKey(root, path) != nullptr;
}

std::optional<RegistryValue> SimRegistry::value(ui::RegistryRoot root, const std::string& path,
                                                const std::string& name) const {
  const Key* k = findKey(root, path);
  if (k == nullptr) return std::nullopt;
  const std::string folded = foldCase(name);
  for (const auto& [n, v] : k->values)
    if (foldCase(n) == folded) return v;
  return std::nullopt;
}

std::vector<std::string> SimRegistry::valueNames(ui::RegistryRoot root, const std::string& path) const {
  std::vector<std::string> out;
  if (const Key* k = findKey(root, path))
    for (const auto& [n, v] : k->values) out.push_back(n);
  return out;
}

long SimRegistry::createKey(ui::RegistryRoot root, const std::string& path, ui::RegistryKey& out) {
  // Tested before ensure, so a refused call creates no key and leaves the caller's handle as it
  // was.
  if (denied_[index(root)]) return ui::RegAccessDenied;
  ensure(root, path);
  out = newHandle(canonical(root, path));
  return ui::RegOk;
}

long SimRegistry::openKey(ui::RegistryRoot root, const std::string& path, ui::RegistryKey& out) {
  if (denied_[index(root)]) return ui::RegAccessDenied;
  if (findKey(root, path) == nullptr) return ui::RegFileNotFound;
  out = newHandle(canonical(root, path));
  return ui::RegOk;
}

long SimRegistry::queryValue(ui::RegistryKey key, const std::string& name, ui::RegistryRead& read) {
  Key* k = keyOf(key);
  if (k == nullptr) return InvalidHandle;
  const RegistryValue* v = findValue(*k, name);
  if (v == nullptr) return ui::RegFileNotFound;
  if (v->type == RegistryValue::Type::Number) {
    read = {ui::RegTypeDword, sizeof read.data, v->number};
    return ui::RegOk;
  }
  // A 4-byte buffer takes whatever the value holds when it fits, whatever its type.
  read.type = v->type == RegistryValue::Type::String ? ui::RegTypeString : ui::RegTypeBinary;
  read.size = static_cast<uint32_t>(v->bytes.size());
  // The size is already filled in at this point: a 6-byte value gives RegMoreData with size 6 and
  // leaves data untouched.
  if (v->bytes.size() > sizeof read.data) return ui::RegMoreData;
  // A value shorter than the buffer fills its first bytes only; the others keep what the caller
  // had there.
  std::memcpy(&read.data, v->bytes.data(), v->bytes.size());
  return ui::RegOk;
}

long SimRegistry::queryString(ui::RegistryKey key, const std::string& name, size_t maxBytes,
                              std::string& out) {
  Key* k = keyOf(key);
  if (k == nullptr) return InvalidHandle;
  const RegistryValue* v = findValue(*k, name);
  if (v == nullptr) return ui::RegFileNotFound;
  if (v->type != RegistryValue::Type::String) return ui::RegUnsupportedType;
  // Cuts at the first zero byte, or takes the whole value when there is none, since find then
  // gives npos. The limit below therefore leaves the zero out of the count: "abc" with its zero
  // fits a maxBytes of 3.
  const std::string text = v->bytes.substr(0, v->bytes.find('\0'));
  if (text.size() > maxBytes) return ui::RegMoreData;
  out = text;
  return ui::RegOk;
}

long SimRegistry::set(ui::RegistryKey handle, const std::string& name, RegistryValue v) {
  Key* k = keyOf(handle);
  if (k == nullptr) return InvalidHandle;
  // The line has to be built before v is moved into the key; it is recorded once the value is
  // stored.
  std::string line = "registry set " + quoteGbk(k->shownPath) + " " +
                     (plainWord(name) ? name : quoteGbk(name));
  line += v.type == RegistryValue::Type::Number ? " dword " + std::to_string(v.number)
                                                 : " string " + quoteGbk(v.bytes);
  if (RegistryValue* old = findValue(*k, name)) *old = std::move(v);
  else k->values.emplace_back(name, std::move(v));
  trace_(std::move(line));
  return ui::RegOk;
}

long SimRegistry::setDword(ui::RegistryKey key, const std::string& name, int32_t value) {
  return set(key, name, RegistryValue::ofNumber(value));
}

long SimRegistry::setString(ui::RegistryKey key, const std::string& name, const std::string& bytesWithNul) {
  return set(key, name, RegistryValue::ofBytes(bytesWithNul));
}

}  // namespace pointseek::sim
