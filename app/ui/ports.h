// The program's ways to the rest of the system besides its own windows. Each has a Win32
// adapter (app/win32) and a simulator adapter (sim/).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/ui/clipboard_formats.h"
#include "app/ui/geometry.h"
#include "hooklib/system_numbers.h"

namespace pointseek::ui {

// Registry keys and 32-bit or string values; results are the platform's error codes.
enum class RegistryRoot { CurrentUser, LocalMachine };
using RegistryKey = std::intptr_t;  // 0: not open
inline constexpr long RegOk = sys::error::Success;
inline constexpr long RegFileNotFound = sys::error::FileNotFound;
inline constexpr long RegAccessDenied = sys::error::AccessDenied;
inline constexpr long RegMoreData = sys::error::MoreData;
inline constexpr long RegUnsupportedType = 1630;

// Value types, numbered as the platform numbers them.
inline constexpr uint32_t RegTypeString = 1;
inline constexpr uint32_t RegTypeBinary = 3;
inline constexpr uint32_t RegTypeDword = 4;

// What a read of a value into a 4-byte buffer found, as the platform reports it.
struct RegistryRead {
  uint32_t type = 0;  // the stored value's type
  uint32_t size = 0;  // its size in bytes
  int32_t data = 0;   // with RegOk, its bytes over the low end (size of them); else as it was
};

class Registry {
 public:
  virtual ~Registry() = default;
  virtual long createKey(RegistryRoot root, const std::string& path, RegistryKey& out) = 0;
  virtual long openKey(RegistryRoot root, const std::string& path, RegistryKey& out) = 0;
  // Whatever the value's type: RegOk when its bytes fit in 4, RegMoreData when not (type and
  // size are reported either way), RegFileNotFound when it is missing.
  virtual long queryValue(RegistryKey key, const std::string& name, RegistryRead& read) = 0;
  virtual long setDword(RegistryKey key, const std::string& name, int32_t value) = 0;
  // The bytes as stored, terminating zero included when the writer included it.
  virtual long setString(RegistryKey key, const std::string& name, const std::string& bytesWithNul) = 0;
  // A string value (REG_SZ) as GBK bytes without its terminating zero, read up to the first
  // zero; RegMoreData when that is longer than `maxBytes`, RegUnsupportedType for a
  // value of another type. `out` changes only with RegOk.
  virtual long queryString(RegistryKey key, const std::string& name, size_t maxBytes, std::string& out) = 0;
};

// The clipboard in text format, with the platform's failure modes; its whole content
// through the operations of ClipboardFormats.
class Clipboard : public ClipboardFormats {
 public:
  virtual ~Clipboard() = default;
  virtual bool hasText() = 0;
  virtual bool open(WindowId owner) = 0;
  virtual bool empty() = 0;
  // The Unicode text up to its terminating zero, at most maxUnits UTF-16 units of it: the
  // rest is neither scanned nor copied. nullopt when none.
  virtual std::optional<std::u16string> unicodeText(std::size_t maxUnits) = 0;
  virtual void close() = 0;
};

// Desktop-wide system cursors.
using CursorHandle = std::intptr_t;
class Cursors {
 public:
  virtual ~Cursors() = default;
  virtual CursorHandle loadStandard(int id) = 0;     // one of the system's standard cursors
  virtual CursorHandle loadResource(int id) = 0;     // a cursor of the program's resources
  virtual CursorHandle copy(CursorHandle c) = 0;
  virtual bool setSystemCursor(CursorHandle c, int id) = 0;  // takes ownership of c
  // Puts back the user's own cursor scheme for every system shape.
  virtual void reloadScheme() = 0;
};

// The hook library's control entry.
class HookLibrary {
 public:
  virtual ~HookLibrary() = default;
  virtual int installHook(WindowId window, int type, int a, int b) = 0;
};

// The flag that only one running copy of the program may hold.
class InstanceFlag {
 public:
  virtual ~InstanceFlag() = default;
  // Atomically: true and the flag set when it was clear; false when another copy holds it.
  virtual bool testAndSet() = 0;
};

// Facts about the program's own process.
// The local time of day, as the system's clock and time zone give it.
struct LocalTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class ProcessInfo {
 public:
  virtual ~ProcessInfo() = default;
  virtual std::string modulePath() = 0;  // full path of the program file, ANSI bytes
  // The user's folder for local application data (%LOCALAPPDATA%), ANSI bytes, without a
  // last separator; empty when the system names none.
  virtual std::string localAppDataFolder() = 0;
  virtual LocalTime localTime() = 0;
};

// Other programs' windows, read and driven from outside.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual WindowId findWindow(const char* className, const char* title) = 0;  // null = any
  virtual std::optional<Rect> windowRect(WindowId w) = 0;
  virtual WindowId foreground() = 0;
  virtual bool setForeground(WindowId w) = 0;
  virtual std::string className(WindowId w) = 0;  // empty for a null or vanished window
  virtual Size screenSize() = 0;
  // Dots per inch of the primary display, which the program's windows are sized for. The
  // system's figure is fixed for the session; a desktop that does not say has the base 96.
  virtual int32_t displayDpi() { return 96; }
  // The window's title, at most `capacity` - 1 bytes (GetWindowText).
  virtual std::string title(WindowId w, int capacity) = 0;
  // The window's text as it answers WM_GETTEXT, at most `capacity` - 1 bytes.
  virtual std::string text(WindowId w, int capacity) = 0;
  virtual WindowId parent(WindowId w) = 0;  // 0 for a top-level window
  // FindWindowEx: the first child of `parent` (0: the top-level windows) of that class that
  // lies below `after` in the z-order (0: from the top).
  virtual WindowId findChild(WindowId parent, WindowId after, const char* className) = 0;
};

// Synthesised input and key state.
class Input {
 public:
  virtual ~Input() = default;
  virtual void key(uint8_t vk, bool up) = 0;
  virtual void mouseButton(uint32_t flags) = 0;  // mouse_event flags, at the pointer
  virtual void setCursorPos(Point p) = 0;
  virtual Point cursorPos() = 0;
  virtual bool keyDownNow(int vk) = 0;  // the asynchronous key state
  // GetLastInputInfo: the tick (GetTickCount) of the last input the system took, whether
  // the hooks saw it or not; nullopt when the system does not say.
  virtual std::optional<uint32_t> lastInputTime() = 0;

  // The pauses are added up: while the thread pauses it cannot answer its hooks, so the
  // hook watchdog looks after every handling that paused.
  void sleep(int ms) {
    if (ms > 0) paused_ += ms;
    pause(ms);
  }
  int takePausedMs() { return std::exchange(paused_, 0); }

 protected:
  virtual void pause(int ms) = 0;

 private:
  int paused_ = 0;
};

}  // namespace pointseek::ui
