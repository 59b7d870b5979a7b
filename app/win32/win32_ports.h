// The Win32 adapters of the program's smaller ports: registry, clipboard, cursors, the hook
// library, the single-instance flag, the process, other windows and synthesised input.
#pragma once

#include <windows.h>

#include "app/ui/ports.h"

namespace pointseek::win32 {

class Win32Registry final : public ui::Registry {
 public:
  long createKey(ui::RegistryRoot root, const std::string& path, ui::RegistryKey& out) override;
  long openKey(ui::RegistryRoot root, const std::string& path, ui::RegistryKey& out) override;
  long queryValue(ui::RegistryKey key, const std::string& name, ui::RegistryRead& read) override;
  long setDword(ui::RegistryKey key, const std::string& name, int32_t value) override;
  long setString(ui::RegistryKey key, const std::string& name,
                 const std::string& bytesWithNul) override;
  long queryString(ui::RegistryKey key, const std::string& name, size_t maxBytes, std::string& out) override;
};

class Win32Clipboard final : public ui::Clipboard {
 public:
  // The whole content (win32_clipboard_formats.cpp).
  uint32_t sequenceNumber() override;
  ui::ClipboardFormat registerFormat(std::string_view name) override;
  std::vector<ui::ClipboardFormat> formats() override;
  std::optional<std::size_t> dataSize(ui::ClipboardFormat format) override;
  std::optional<std::string> data(ui::ClipboardFormat format) override;
  bool setData(ui::ClipboardFormat format, std::string_view bytes) override;

  bool hasText() override;
  bool open(ui::WindowId owner) override;
  bool empty() override;
  std::optional<std::u16string> unicodeText(std::size_t maxUnits) override;
  void close() override;
};

class Win32Cursors final : public ui::Cursors {
 public:
  explicit Win32Cursors(HINSTANCE instance) : instance_(instance) {}
  // Loads the standard shapes the prompts replace and the prompt cursors, for a thread of
  // the start to call while the main thread creates the frame. A cursor so loaded is
  // shared: the frame's own loads then get the same handles at once. Nothing is copied or
  // replaced, so what the frame saves is still what is installed when it saves it.
  static void preload(HINSTANCE instance);
  ui::CursorHandle loadStandard(int id) override;
  ui::CursorHandle loadResource(int id) override;
  ui::CursorHandle copy(ui::CursorHandle c) override;
  bool setSystemCursor(ui::CursorHandle c, int id) override;
  void reloadScheme() override;

 private:
  HINSTANCE instance_;
};

// InstallHook of PointSeekHook.dll, imported by name.
class Win32HookLibrary final : public ui::HookLibrary {
 public:
  int installHook(ui::WindowId window, int type, int a, int b) override;
};

// A word in the program's "Shared" section: one copy for every running copy of the program.
class Win32InstanceFlag final : public ui::InstanceFlag {
 public:
  bool testAndSet() override;
};

class Win32ProcessInfo final : public ui::ProcessInfo {
 public:
  std::string modulePath() override;
  std::string localAppDataFolder() override;
  ui::LocalTime localTime() override;
};

class Win32Desktop final : public ui::Desktop {
 public:
  ui::WindowId findWindow(const char* className, const char* title) override;
  std::optional<ui::Rect> windowRect(ui::WindowId w) override;
  ui::WindowId foreground() override;
  bool setForeground(ui::WindowId w) override;
  std::string className(ui::WindowId w) override;
  ui::Size screenSize() override;
  int32_t displayDpi() override;
  std::string title(ui::WindowId w, int capacity) override;
  std::string text(ui::WindowId w, int capacity) override;
  ui::WindowId parent(ui::WindowId w) override;
  ui::WindowId findChild(ui::WindowId parent, ui::WindowId after, const char* className) override;
};

class Win32Input final : public ui::Input {
 public:
  void key(uint8_t vk, bool up) override;
  void mouseButton(uint32_t flags) override;
  void setCursorPos(ui::Point p) override;
  ui::Point cursorPos() override;
  bool keyDownNow(int vk) override;
  std::optional<uint32_t> lastInputTime() override;

 protected:
  void pause(int ms) override;
};

}  // namespace pointseek::win32
