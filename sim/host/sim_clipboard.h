// The desktop's clipboard: empty, text or an image, and possibly held open by another
// program, in which case nobody else can open it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/ui/ports.h"
#include "sim/browsers/shared_clipboard.h"

namespace pointseek::sim {

class SimClipboard final : public ui::Clipboard, public SharedClipboard {
 public:
  enum class Content { Empty, Text, Image };
  using Trace = std::function<void(std::string)>;
  explicit SimClipboard(Trace trace) : trace_(std::move(trace)) {}

  // ---- what other programs do (not traced)
  void putText(std::string gbk);  // as a copy command does: the clipboard holds text
  void putImage();
  void setBusy(bool busy) { busy_ = busy; }  // another program holds it open
  Content content() const { return content_; }
  const std::string& textBytes() const { return text_; }
  bool isOpen() const { return openBy_.has_value(); }
  // Another program opens the clipboard, puts text there or reads its text, and closes
  // it; false (nullopt) and nothing changes while the clipboard is open or busy.
  bool tryPutText(std::string gbk) override;
  std::optional<std::string> tryReadText() const override;  // up to its terminating zero; nullopt without text

  // ---- the port; opening fails while another program holds the clipboard
  bool hasText() override { return content_ == Content::Text; }
  bool open(WindowId owner) override;
  bool empty() override;  // only while open; traced as `clipboard empty`
  // Only while open; the text up to its terminating zero, at most maxBytes of it, traced as
  // `clipboard read "TEXT"` (what was read).
  std::optional<std::string> text(std::size_t maxBytes) override;
  void close() override { openBy_.reset(); }

 private:
  Trace trace_;
  Content content_ = Content::Empty;
  std::string text_;
  bool busy_ = false;
  std::optional<WindowId> openBy_;
};

}  // namespace pointseek::sim
