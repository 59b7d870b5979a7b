// The Win32 clipboard's whole content. Most formats are blocks of global memory, copied byte
// for byte; an enhanced metafile travels as its bits; the other drawing objects and the
// owner's own handles are no bytes at all.
#include <cstring>
#include <string>

#include "app/win32/wide_text.h"
#include "app/win32/win32_ports.h"

namespace pointseek::win32 {
namespace {

namespace cf = ui::clipformat;

enum class DataKind { Memory, EnhancedMetafile, None };

DataKind kindOf(ui::ClipboardFormat f) {
  switch (f) {
    case cf::EnhMetafile:
    case cf::DspEnhMetafile: return DataKind::EnhancedMetafile;
    case cf::Bitmap:
    case cf::Palette:
    case cf::MetafilePict:  // a block that holds a metafile's handle
    case cf::DspBitmap:
    case cf::DspMetafilePict:
    case cf::OwnerDisplay: return DataKind::None;
    default:
      if (f >= cf::PrivateFirst && f <= cf::GdiObjectLast) return DataKind::None;
      return DataKind::Memory;
  }
}

}  // namespace

uint32_t Win32Clipboard::sequenceNumber() { return GetClipboardSequenceNumber(); }

ui::ClipboardFormat Win32Clipboard::registerFormat(std::string_view name) {
  return RegisterClipboardFormatW(gbkToWide(name).c_str());
}

std::vector<ui::ClipboardFormat> Win32Clipboard::formats() {
  std::vector<ui::ClipboardFormat> out;
  for (UINT f = EnumClipboardFormats(0); f != 0; f = EnumClipboardFormats(f)) out.push_back(f);
  return out;
}

std::optional<std::size_t> Win32Clipboard::dataSize(ui::ClipboardFormat format) {
  const DataKind kind = kindOf(format);
  if (kind == DataKind::None) return std::nullopt;
  HANDLE h = GetClipboardData(format);
  if (h == nullptr) return std::nullopt;
  const std::size_t size = kind == DataKind::EnhancedMetafile
                               ? GetEnhMetaFileBits(static_cast<HENHMETAFILE>(h), 0, nullptr)
                               : GlobalSize(h);
  if (size == 0) return std::nullopt;
  return size;
}

std::optional<std::string> Win32Clipboard::data(ui::ClipboardFormat format) {
  const DataKind kind = kindOf(format);
  if (kind == DataKind::None) return std::nullopt;
  HANDLE h = GetClipboardData(format);
  if (h == nullptr) return std::nullopt;
  if (kind == DataKind::EnhancedMetafile) {
    auto* metafile = static_cast<HENHMETAFILE>(h);
    const UINT size = GetEnhMetaFileBits(metafile, 0, nullptr);
    if (size == 0) return std::nullopt;
    std::string bytes(size, '\0');
    if (GetEnhMetaFileBits(metafile, size, reinterpret_cast<BYTE*>(bytes.data())) != size) return std::nullopt;
    return bytes;
  }
  const SIZE_T size = GlobalSize(h);
  const void* p = size != 0 ? GlobalLock(h) : nullptr;
  if (p == nullptr) return std::nullopt;
  std::string bytes(static_cast<const char*>(p), size);
  GlobalUnlock(h);
  return bytes;
}

bool Win32Clipboard::setData(ui::ClipboardFormat format, std::string_view bytes) {
  const DataKind kind = kindOf(format);
  if (kind == DataKind::None || bytes.empty()) return false;
  if (kind == DataKind::EnhancedMetafile) {
    HENHMETAFILE metafile =
        SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), reinterpret_cast<const BYTE*>(bytes.data()));
    if (metafile == nullptr) return false;
    if (SetClipboardData(format, metafile) != nullptr) return true;
    DeleteEnhMetaFile(metafile);
    return false;
  }
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  void* p = block != nullptr ? GlobalLock(block) : nullptr;
  if (p == nullptr) {
    if (block != nullptr) GlobalFree(block);
    return false;
  }
  std::memcpy(p, bytes.data(), bytes.size());
  GlobalUnlock(block);
  // Once set, the block is the system's; only a refused one is still ours to free.
  if (SetClipboardData(format, block) != nullptr) return true;
  GlobalFree(block);
  return false;
}

}  // namespace pointseek::win32
