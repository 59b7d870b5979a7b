// What the desktop's clipboard holds, format by format: the formats programs put there, in
// the order they put them, then those the system derives from them (the ANSI and OEM texts
// and the locale beside Unicode text, and the other way round; a bitmap beside a
// device-independent one), and the sequence number every change moves on.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ui/clipboard_formats.h"
#include "sim/desktop/gbk.h"
#include "sim/host/iconv_code_page.h"

namespace pointseek::sim {

// The UTF-16 code units of little-endian bytes before the first zero one, maxUnits at most.
std::u16string unitsOf(std::string_view bytes, std::size_t maxUnits = std::u16string::npos);

class ClipboardStore {
 public:
  static constexpr const char* HtmlFormatName = "HTML Format";
  static constexpr uint32_t ChineseLocale = 0x0804;  // the locale derived beside a text

  void clear();  // EmptyClipboard
  // SetClipboardData: replaces the format's data. Without bytes the data is no plain bytes:
  // a drawing object's handle, or a promise its owner never keeps.
  void set(ui::ClipboardFormat format, std::optional<std::string> bytes);
  // Text as a program sets it: the Unicode text, the ANSI text derived from it as the
  // platform does ("?" for what GBK lacks).
  void setText(const std::string& utf8);

  std::vector<ui::ClipboardFormat> formats() const;
  bool holds(ui::ClipboardFormat format) const;
  // nullopt: absent, or no plain bytes.
  std::optional<std::string> data(ui::ClipboardFormat format) const;
  std::optional<std::size_t> dataSize(ui::ClipboardFormat format) const;  // without a copy
  // The ANSI text, as set or derived; nullopt without text.
  const std::optional<std::string>& ansiText() const { return ansi_; }
  bool isEmpty() const { return set_.empty(); }
  // The system's ANSI code page, in which it derives the ANSI text from the Unicode one and
  // back (936 unless a scenario says otherwise).
  void setAnsiCodePage(uint32_t codePage);
  uint32_t sequence() const { return sequence_; }

  // The same number for a name whatever its case; 0 for an empty name.
  ui::ClipboardFormat registerFormat(std::string_view name);
  std::optional<std::string> formatName(ui::ClipboardFormat format) const;
  ui::ClipboardFormat htmlFormat() { return registerFormat(HtmlFormatName); }

 private:
  struct Entry {
    ui::ClipboardFormat format;
    std::optional<std::string> bytes;
  };
  const Entry* find(ui::ClipboardFormat format) const;
  std::optional<ui::ClipboardFormat> textSource() const;  // the text format set, if any
  void deriveAnsi();
  std::string unicodeOf(std::string_view ansi);

  std::vector<Entry> set_;
  std::optional<std::string> ansi_;     // CF_TEXT's bytes without their terminating zero
  std::optional<std::string> unicode_;  // CF_UNICODETEXT's bytes when derived
  uint32_t sequence_ = 0;
  // By lower-case name: the number, and the name as first registered.
  std::map<std::string, std::pair<ui::ClipboardFormat, std::string>> registered_;
  IconvCodePage codePage_;
  uint32_t ansiCodePage_ = GbkCodePage;
};

}  // namespace pointseek::sim
