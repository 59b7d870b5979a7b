// The clipboard's whole content, format by format: what the program needs to keep a copy of
// the user's clipboard and put it back after a capture has used the clipboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pointseek::ui {

using ClipboardFormat = uint32_t;

// The platform's numbers of the standard formats the program reasons about.
namespace clipformat {
inline constexpr ClipboardFormat Text = 1;
inline constexpr ClipboardFormat Bitmap = 2;
inline constexpr ClipboardFormat MetafilePict = 3;
inline constexpr ClipboardFormat OemText = 7;
inline constexpr ClipboardFormat Dib = 8;
inline constexpr ClipboardFormat Palette = 9;
inline constexpr ClipboardFormat UnicodeText = 13;
inline constexpr ClipboardFormat EnhMetafile = 14;
inline constexpr ClipboardFormat Hdrop = 15;
inline constexpr ClipboardFormat Locale = 16;
inline constexpr ClipboardFormat DibV5 = 17;
inline constexpr ClipboardFormat OwnerDisplay = 0x80;
inline constexpr ClipboardFormat DspBitmap = 0x82;
inline constexpr ClipboardFormat DspMetafilePict = 0x83;
inline constexpr ClipboardFormat DspEnhMetafile = 0x8E;
inline constexpr ClipboardFormat PrivateFirst = 0x200;
inline constexpr ClipboardFormat PrivateLast = 0x2FF;
inline constexpr ClipboardFormat GdiObjectFirst = 0x300;
inline constexpr ClipboardFormat GdiObjectLast = 0x3FF;
inline constexpr ClipboardFormat RegisteredFirst = 0xC000;
}  // namespace clipformat

// Everything but sequenceNumber and registerFormat needs the clipboard open (Clipboard::open)
// and fails quietly when it is not.
class ClipboardFormats {
 public:
  virtual ~ClipboardFormats() = default;
  // Moves on with every change of the clipboard, whoever makes it (GetClipboardSequenceNumber).
  virtual uint32_t sequenceNumber() = 0;
  // The number of a named format, the same for every program; 0 when the system refuses.
  virtual ClipboardFormat registerFormat(std::string_view name) = 0;
  // The formats the clipboard holds, in the system's order, the ones it derives from others
  // included.
  virtual std::vector<ClipboardFormat> formats() = 0;
  // How many bytes the format's data holds; nullopt when the format is absent or its data
  // is not plain bytes (a drawing object, a handle of the owner's, data never rendered).
  virtual std::optional<std::size_t> dataSize(ClipboardFormat format) = 0;
  // The data's bytes; nullopt in the same cases.
  virtual std::optional<std::string> data(ClipboardFormat format) = 0;
  // Puts the bytes there as the format's data; only after `empty` by the same opener.
  virtual bool setData(ClipboardFormat format, std::string_view bytes) = 0;
};

}  // namespace pointseek::ui
