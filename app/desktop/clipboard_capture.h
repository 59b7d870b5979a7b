// The clipboard around the captures, which copy another program's selection through it: the
// user's clipboard is kept before the first capture of a burst takes it over and put back
// once the last one has read it, and each capture's reading comes as soon as its copy has
// landed (the clipboard's sequence number moved), its own timer staying as the upper bound.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/desktop/clipboard_keeper.h"
#include "app/gestures/frame_services.h"
#include "app/ui/ports.h"

namespace pointseek {

class ClipboardCapture {
 public:
  // How often the sequence number is looked at while a copy is awaited.
  static constexpr int LookIntervalMs = 5;

  // `keepSetting`: Option_KeepClipboard, read at every capture's start. `lookTimer`: the
  // frame's timer whose firings come back to landedCopies().
  ClipboardCapture(ui::Clipboard& clipboard, ui::Input& pauses, ui::WindowId owner, TimerService& timers,
                   int lookTimer, const int32_t& keepSetting)
      : keeper_(clipboard, pauses, owner), timers_(timers), lookTimer_(lookTimer), keepSetting_(keepSetting) {}

  // A capture whose reading is timer `readingTimer` starts, before it changes the clipboard.
  void starting(int readingTimer);
  // Its copy keys are about to be sent: from now on a change of the clipboard is its copy.
  void copySending(int readingTimer);
  // Whether the copy of the capture read by timer `readingTimer` is on its way (sent, not
  // yet landed).
  bool copyAwaited(int readingTimer) const;
  // A capture read by timer `readingTimer` reads the copy of `awaitedTimer`'s capture,
  // which is on its way, instead of sending one of its own: it lands with that copy.
  void joinAwaitedCopy(int readingTimer, int awaitedTimer);
  // A look: the reading timers whose copy has landed since, no longer awaited. Each is to
  // fire now (the caller stops its upper bound with the firing).
  std::vector<int> landedCopies();
  // Its reading is over (text found or not): the clipboard goes back once no capture is left.
  void readingDone(int readingTimer);

  // For the tests and the benchmarks: whether a user's clipboard is held for putting back.
  bool holdsKept() const { return kept_.has_value(); }

 private:
  struct Awaited {
    int readingTimer;
    uint32_t sequenceBefore;
  };
  void stopAwaiting(int readingTimer);

  ClipboardKeeper keeper_;
  TimerService& timers_;
  int lookTimer_;
  const int32_t& keepSetting_;
  std::optional<KeptClipboard> kept_;
  std::vector<int> pending_;  // reading timers started and not yet read
  std::vector<Awaited> awaited_;
  bool looking_ = false;
  // The sequence number right after the first reading since the last copy: a change after
  // it is a copy of the user's, which a restore must not overwrite.
  std::optional<uint32_t> afterReading_;
};

}  // namespace pointseek
