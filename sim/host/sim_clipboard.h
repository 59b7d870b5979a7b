// The desktop's clipboard: the formats it holds (text, HTML, an image, files, ...), and
// possibly held open by another program, in which case nobody else can open it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/ports.h"
#include "sim/browsers/shared_clipboard.h"
#include "sim/host/clipboard_piece.h"
#include "sim/host/clipboard_store.h"

namespace pointseek::sim {

class SimClipboard final : public ui::Clipboard, public SharedClipboard {
 public:
  enum class Content { Empty, Text, Image, Other };  // Text whenever text is among the formats
  using Trace = std::function<void(std::string)>;
  explicit SimClipboard(Trace trace) : trace_(std::move(trace)) {}

  // ---- what other programs do (not traced)
  void putText(std::string utf8);  // as a copy command does: the clipboard holds Unicode text
  void putImage();
  // What a scenario's `clipboard formats` puts there, in the order given.
  using Piece = ClipboardPiece;
  void putFormats(const std::vector<Piece>& pieces);
  // `clipboard holds ...`: the text, HTML, image and files it holds now, traced.
  void peek();
  // Another program adds one format to what it put there; without bytes, its data is no
  // plain bytes (a drawing object) or a promise it never keeps.
  void putData(ui::ClipboardFormat format, std::optional<std::string> bytes);
  const ClipboardStore& store() const { return store_; }
  void setBusy(bool busy) { busy_ = busy; }  // another program holds it open
  void setAnsiCodePage(uint32_t codePage) {
    store_.setAnsiCodePage(codePage);
    refresh();
  }
  Content content() const { return content_; }
  const std::string& textBytes() const { return text_; }
  bool isOpen() const { return openBy_.has_value(); }
  // Another program opens the clipboard, puts text there or reads its text, and closes
  // it; false (nullopt) and nothing changes while the clipboard is open or busy.
  // A browser's copy puts the text and the same text as HTML.
  bool tryPutCopy(const std::string& utf8) override;
  std::optional<std::string> tryReadText() const override;  // up to its terminating zero; nullopt without text

  // ---- the port; opening fails while another program holds the clipboard
  bool hasText() override { return content_ == Content::Text; }
  bool open(WindowId owner) override;
  bool empty() override;  // only while open; traced as `clipboard empty`
  // Only while open; the Unicode text up to its terminating zero, at most maxUnits of it,
  // traced as `clipboard read "TEXT"` (what was read).
  std::optional<std::u16string> unicodeText(std::size_t maxUnits) override;
  void close() override { openBy_.reset(); }

  // The whole content (sim_clipboard_formats.cpp); setData is traced as `clipboard set
  // FORMAT`, a standard format by its number, a registered one by its quoted name.
  uint32_t sequenceNumber() override { return store_.sequence(); }
  ui::ClipboardFormat registerFormat(std::string_view name) override { return store_.registerFormat(name); }
  std::vector<ui::ClipboardFormat> formats() override;
  std::optional<std::size_t> dataSize(ui::ClipboardFormat format) override;
  std::optional<std::string> data(ui::ClipboardFormat format) override;
  bool setData(ui::ClipboardFormat format, std::string_view bytes) override;

 private:
  void refresh();  // content_ and text_ from the store

  Trace trace_;
  ClipboardStore store_;
  Content content_ = Content::Empty;
  std::string text_;
  bool busy_ = false;
  std::optional<WindowId> openBy_;
  mutable IconvCodePage codePage_;  // converting changes nothing of what it holds
};

}  // namespace pointseek::sim
