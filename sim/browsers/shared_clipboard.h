// The desktop's clipboard as a browser reaches it. It is shared with every other program: a
// copy or paste opens it, puts its formats or reads its text and closes it, and fails while
// another program holds it open. The simulation's clipboard (sim/host) is the one behind it.
#pragma once

#include <optional>
#include <string>

namespace pointseek::sim {

class SharedClipboard {
 public:
  // A browser's copy: the selection as Unicode text (UTF-8 here) and the same as "HTML
  // Format", in place of what was there. False, and nothing changes, while the clipboard is
  // open or busy.
  virtual bool tryPutCopy(const std::string& utf8) = 0;
  // The Unicode text (UTF-8) up to its terminating zero; nullopt while open or busy, or
  // without text.
  virtual std::optional<std::string> tryReadText() const = 0;

 protected:
  ~SharedClipboard() = default;
};

}  // namespace pointseek::sim
