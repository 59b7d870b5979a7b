#include "sim/host/recording_shell.h"

#include <cctype>

namespace pointseek::sim {
namespace {

std::string lowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A scheme of two or more characters before the first colon makes an address, not a file
// (a drive letter is one character).
bool hasScheme(const std::string& s) {
  const size_t colon = s.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  for (size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// ".txt" of "C:\a\readme.TXT"; empty without an extension.
std::string typeOf(const std::string& file) {
  const size_t name = file.find_last_of("\\/");
  const size_t dot = file.rfind('.');
  if (dot == std::string::npos || (name != std::string::npos && dot < name)) return {};
  return lowerAscii(file.substr(dot));
}

}  // namespace

void RecordingShell::unassociate(const std::string& type) { unassociated_.insert(lowerAscii(type)); }

long RecordingShell::open(WindowId owner, const std::string& file, const std::string& parameters) {
  Launch l{owner, file, parameters};
  if (!hasScheme(file) && unassociated_.contains(typeOf(file))) l.result = ui::ShellNoAssociation;
  launches_.push_back(std::move(l));
  if (listener_) listener_(launches_.back());
  return launches_.back().result;
}

}  // namespace pointseek::sim
