#include "app/desktop/clipboard_keeper.h"

#include <algorithm>

namespace pointseek {
namespace {

namespace cf = ui::clipformat;

bool holds(std::span<const ui::ClipboardFormat> formats, ui::ClipboardFormat f) {
  return std::find(formats.begin(), formats.end(), f) != formats.end();
}

bool inRange(ui::ClipboardFormat f, ui::ClipboardFormat first, ui::ClipboardFormat last) {
  return f >= first && f <= last;
}

// Put back beside its source, the system derives the format again.
bool isDerived(ui::ClipboardFormat f, std::span<const ui::ClipboardFormat> present) {
  switch (f) {
    case cf::Text:
    case cf::OemText:
    case cf::Locale: return holds(present, cf::UnicodeText);
    case cf::Bitmap:
    case cf::Palette: return holds(present, cf::Dib) || holds(present, cf::DibV5);
    case cf::MetafilePict: return holds(present, cf::EnhMetafile);
    default: return false;
  }
}

}  // namespace

bool IsWorthKeeping(ui::ClipboardFormat format, std::span<const ui::ClipboardFormat> present,
                    std::span<const ui::ClipboardFormat> marks) {
  if (format == 0 || holds(marks, format)) return false;
  // The owner draws these itself, or their handles mean something only to their owner.
  if (format == cf::OwnerDisplay || inRange(format, cf::PrivateFirst, cf::PrivateLast) ||
      inRange(format, cf::GdiObjectFirst, cf::GdiObjectLast))
    return false;
  return !isDerived(format, present);
}

std::optional<KeptClipboard> ClipboardKeeper::keep() {
  const std::array<ui::ClipboardFormat, 2> ours = marks();
  if (!openWithRetries()) return std::nullopt;
  KeptClipboard kept;
  kept.sequence = clipboard_.sequenceNumber();
  const std::vector<ui::ClipboardFormat> present = clipboard_.formats();

  // Sizes first, so that a clipboard over the bound costs no copy at all.
  std::vector<ui::ClipboardFormat> wanted;
  std::size_t total = 0;
  for (const ui::ClipboardFormat f : present) {
    if (!IsWorthKeeping(f, present, ours)) continue;
    const std::optional<std::size_t> size = clipboard_.dataSize(f);
    if (!size) continue;
    if (*size > MaxKeptBytes - total) {
      clipboard_.close();
      return std::nullopt;
    }
    total += *size;
    wanted.push_back(f);
  }
  for (const ui::ClipboardFormat f : wanted) {
    std::optional<std::string> bytes = clipboard_.data(f);
    if (!bytes) continue;
    kept.bytes += bytes->size();
    kept.formats.push_back({f, std::move(*bytes)});
  }
  clipboard_.close();
  if (kept.bytes > MaxKeptBytes) return std::nullopt;
  return kept;
}

ClipboardKeeper::Restore ClipboardKeeper::restore(const KeptClipboard& kept, uint32_t unlessMovedFrom) {
  const std::array<ui::ClipboardFormat, 2> ours = marks();
  if (!openWithRetries()) return Restore::Busy;
  // Tested while the clipboard is open, so that no copy can come between test and restore.
  if (clipboard_.sequenceNumber() != unlessMovedFrom) {
    clipboard_.close();
    return Restore::Moved;
  }
  if (!clipboard_.empty()) {
    clipboard_.close();
    return Restore::Failed;
  }
  for (const KeptFormat& k : kept.formats) clipboard_.setData(k.format, k.bytes);
  static constexpr char zero[4] = {};
  for (const ui::ClipboardFormat mark : ours)
    if (mark != 0) clipboard_.setData(mark, std::string_view(zero, sizeof zero));
  clipboard_.close();
  return Restore::Done;
}

bool ClipboardKeeper::openWithRetries() {
  if (clipboard_.open(owner_)) return true;
  for (const int ms : OpenRetryPauses) {
    pauses_.sleep(ms);
    if (clipboard_.open(owner_)) return true;
  }
  return false;
}

std::array<ui::ClipboardFormat, 2> ClipboardKeeper::marks() {
  return {clipboard_.registerFormat(ExcludeFromMonitorsFormat), clipboard_.registerFormat(HistoryFormat)};
}

}  // namespace pointseek
