#include "app/desktop/stand_aside.h"

#include <algorithm>

namespace pointseek::desktop {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::string_view trimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

constexpr size_t ElevatedNotedCapacity = 32;

}  // namespace

std::vector<std::string> programNames(std::string_view list) {
  std::vector<std::string> out;
  while (true) {
    const size_t semi = list.find(';');
    const std::string_view name = trimSpaces(list.substr(0, semi));
    if (!name.empty()) out.emplace_back(name);
    if (semi == std::string_view::npos) return out;
    list.remove_prefix(semi + 1);
  }
}

bool listNames(std::string_view list, std::string_view program) {
  if (program.empty()) return false;
  for (const std::string& name : programNames(list))
    if (sameName(name, program)) return true;
  return false;
}

bool fullScreenState(int state) {
  return state == ui::quns::Busy || state == ui::quns::RunningD3dFullScreen || state == ui::quns::PresentationMode;
}

void StandAside::onForeground(WindowId w) {
  window_ = w;
  const ProgramCache::Program p = programs_.lookUp(w);
  Reason r = Reason::None;
  if (listNames(excluded_, p.program)) r = Reason::Excluded;
  else if (p.runsAbove) r = Reason::Elevated;
  else if (fullScreenState(shell_.userNotificationState())) r = Reason::FullScreen;
  apply(r, p);
}

void StandAside::recheckFullScreen() {
  if (reason_ == Reason::Excluded || reason_ == Reason::Elevated) return;
  const bool full = fullScreenState(shell_.userNotificationState());
  if (full == (reason_ == Reason::FullScreen)) return;
  apply(full ? Reason::FullScreen : Reason::None, programs_.lookUp(window_));
}

void StandAside::apply(Reason r, const ProgramCache::Program& p) {
  const bool changed = r != reason_;
  reason_ = r;
  if (changed || r == Reason::Elevated) noteOnce(r, p);
  const bool aside = r != Reason::None;
  if (aside == aside_) return;
  aside_ = aside;
  push_(aside ? 1 : 0);
}

void StandAside::noteOnce(Reason r, const ProgramCache::Program& p) {
  if (r == Reason::None) return;
  if (r == Reason::Elevated) {
    if (std::find(elevatedNoted_.begin(), elevatedNoted_.end(), window_) != elevatedNoted_.end()) return;
    if (elevatedNoted_.size() >= ElevatedNotedCapacity) elevatedNoted_.erase(elevatedNoted_.begin());
    elevatedNoted_.push_back(window_);
  }
  if (!log_.keeping()) return;
  const char* why = r == Reason::Excluded ? "excluded program" : r == Reason::Elevated ? "elevated window" : "full screen";
  log_.note(std::string("passed over: ") + why + " class " + desktop_.className(window_) + " program " +
            (p.program.empty() ? "?" : p.program));
}

}  // namespace pointseek::desktop
