#include "app/desktop/clipboard_capture.h"

#include <algorithm>

namespace pointseek {

namespace {

template <class T, class Pred>
void eraseIf(std::vector<T>& v, Pred p) {
  v.erase(std::remove_if(v.begin(), v.end(), p), v.end());
}

}  // namespace

void ClipboardCapture::starting(int readingTimer) {
  if (std::find(pending_.begin(), pending_.end(), readingTimer) == pending_.end())
    pending_.push_back(readingTimer);
  // Once per burst: later captures of it find the program's own copy there.
  if (keepSetting_ == 0 || kept_ || pending_.size() > 1) return;
  kept_ = keeper_.keep();
  // An empty clipboard has nothing to lose: the captured text may stay, as it always did.
  if (kept_ && kept_->formats.empty()) kept_.reset();
}

void ClipboardCapture::copySending(int readingTimer) {
  eraseIf(awaited_, [&](const Awaited& a) { return a.readingTimer == readingTimer; });
  // A look already going on goes on at its pace: restarting it would put the reading off.
  if (!looking_) timers_.startTimer(lookTimer_, LookIntervalMs);
  looking_ = true;
  awaited_.push_back({readingTimer, keeper_.sequenceNumber()});
  afterReading_.reset();
}

bool ClipboardCapture::copyAwaited(int readingTimer) const {
  return std::any_of(awaited_.begin(), awaited_.end(), [&](const Awaited& a) { return a.readingTimer == readingTimer; });
}

void ClipboardCapture::joinAwaitedCopy(int readingTimer, int awaitedTimer) {
  const auto awaited = std::find_if(awaited_.begin(), awaited_.end(),
                                    [&](const Awaited& a) { return a.readingTimer == awaitedTimer; });
  if (awaited == awaited_.end()) return;
  const uint32_t before = awaited->sequenceBefore;
  if (std::find(pending_.begin(), pending_.end(), readingTimer) == pending_.end())
    pending_.push_back(readingTimer);
  eraseIf(awaited_, [&](const Awaited& a) { return a.readingTimer == readingTimer; });
  awaited_.push_back({readingTimer, before});
}

std::vector<int> ClipboardCapture::landedCopies() {
  const uint32_t now = keeper_.sequenceNumber();
  std::vector<int> landed;
  for (const Awaited& a : awaited_)
    if (a.sequenceBefore != now) landed.push_back(a.readingTimer);
  for (const int id : landed) stopAwaiting(id);
  return landed;
}

void ClipboardCapture::readingDone(int readingTimer) {
  stopAwaiting(readingTimer);
  eraseIf(pending_, [&](int id) { return id == readingTimer; });
  if (!afterReading_) afterReading_ = keeper_.sequenceNumber();
  if (!pending_.empty()) return;
  // Untouched since it was kept (nothing emptied, nothing copied): nothing to put back.
  if (kept_ && *afterReading_ != kept_->sequence) keeper_.restore(*kept_, *afterReading_);
  kept_.reset();
  afterReading_.reset();
}

void ClipboardCapture::stopAwaiting(int readingTimer) {
  eraseIf(awaited_, [&](const Awaited& a) { return a.readingTimer == readingTimer; });
  if (looking_ && awaited_.empty()) {
    timers_.stopTimer(lookTimer_);
    looking_ = false;
  }
}

}  // namespace pointseek
