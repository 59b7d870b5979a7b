// The clipboard's whole content, format by format: what the program needs to keep a copy of
// the user's clipboard and put it back after a capture has used the clipboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hooklib/system_numbers.h"

namespace pointseek::ui {

using ClipboardFormat = uint32_t;

// The platform's numbers of the standard formats the program reasons about.
namespace clipformat = sys::cf;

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
