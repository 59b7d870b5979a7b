// Keeps a copy of the user's clipboard before a capture takes the clipboard over, and puts
// it back afterwards, unless the user has copied something new meanwhile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/ui/ports.h"

namespace pointseek {

// The setting that turns keeping on (1) or off (0).
inline constexpr const char* KeepClipboardSetting = "Option_KeepClipboard";
inline constexpr int32_t KeepClipboardDefault = 1;

struct KeptFormat {
  ui::ClipboardFormat format = 0;
  std::string bytes;
};

// The clipboard as it was: the formats worth putting back, in the clipboard's order.
struct KeptClipboard {
  std::vector<KeptFormat> formats;
  uint32_t sequence = 0;  // the clipboard's sequence number when it was kept
  std::size_t bytes = 0;  // all formats' data together
};

// Whether a format is worth keeping among the formats the clipboard holds: not one the
// system derives from another that is kept, not one whose data is no plain bytes (owner
// display, private and drawing-object formats), and not one of the marks a restore adds.
bool IsWorthKeeping(ui::ClipboardFormat format, std::span<const ui::ClipboardFormat> present,
                    std::span<const ui::ClipboardFormat> marks);

class ClipboardKeeper {
 public:
  // More than this is not kept: a copy that large costs more than the user's clipboard is
  // worth to a search.
  static constexpr std::size_t MaxKeptBytes = std::size_t{64} << 20;
  // Pauses between tries to open a clipboard another program holds; 500 ms in all.
  static constexpr std::array<int, 5> OpenRetryPauses = {20, 40, 80, 160, 200};
  // Registered formats a restore adds, each with a 4-byte 0: clipboard monitors and the
  // clipboard history take the restore for no new copy of the user's.
  static constexpr const char* ExcludeFromMonitorsFormat = "ExcludeClipboardContentFromMonitorProcessing";
  static constexpr const char* HistoryFormat = "CanIncludeInClipboardHistory";

  enum class Restore {
    Done,
    Moved,  // the clipboard changed since the given sequence number: left as it is
    Busy,   // another program held the clipboard open through every try: left as it is
    Failed  // it could not be emptied: left as it is
  };

  // `pauses` is the thread's sleep, so that the waits between tries pass on the clock the
  // rest of the program runs on.
  ClipboardKeeper(ui::Clipboard& clipboard, ui::Input& pauses, ui::WindowId owner)
      : clipboard_(clipboard), pauses_(pauses), owner_(owner) {}

  uint32_t sequenceNumber() { return clipboard_.sequenceNumber(); }

  // A copy of what the clipboard holds now; nullopt when it could not be opened or holds
  // more than MaxKeptBytes worth keeping (then nothing is put back either).
  std::optional<KeptClipboard> keep();

  // Puts `kept` back, every format in one open, when the sequence number is still
  // `unlessMovedFrom`: the clipboard as the program's own copy left it.
  Restore restore(const KeptClipboard& kept, uint32_t unlessMovedFrom);

 private:
  bool openWithRetries();
  std::array<ui::ClipboardFormat, 2> marks();

  ui::Clipboard& clipboard_;
  ui::Input& pauses_;
  ui::WindowId owner_;
};

}  // namespace pointseek
