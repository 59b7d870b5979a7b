#include "app/desktop/program_cache.h"

namespace pointseek::desktop {

ProgramCache::Program ProgramCache::lookUp(WindowId w) {
  const ui::ProcessId pid = processes_.processOf(w);
  if (pid == 0) return {};
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].pid != pid) continue;
    if (!processes_.hasEnded(entries_[i].handle)) return {entries_[i].program, entries_[i].runsAbove};
    // The window belongs to a new process that has the ended one's id.
    drop(i);
    break;
  }
  const ui::ProcessHandle handle = processes_.open(pid);
  if (handle == 0) return {};
  std::string program = processes_.programFile(handle);
  const bool above = processes_.runsAbove(handle);
  if (program.empty()) {  // not known yet: asked again next time
    processes_.close(handle);
    return {{}, above};
  }
  makeRoom();
  entries_.push_back(Entry{pid, handle, program, above});
  return {program, above};
}

void ProgramCache::clear() {
  while (!entries_.empty()) drop(entries_.size() - 1);
}

void ProgramCache::drop(size_t i) {
  processes_.close(entries_[i].handle);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
}

void ProgramCache::makeRoom() {
  if (entries_.size() < Capacity) return;
  for (size_t i = entries_.size(); i-- > 0;)
    if (processes_.hasEnded(entries_[i].handle)) drop(i);
  if (entries_.size() >= Capacity) drop(0);
}

}  // namespace pointseek::desktop
