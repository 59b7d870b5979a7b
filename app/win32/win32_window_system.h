// Our windows as real Win32 windows: classes registered by name, one window procedure that
// hands every message to its ui::Window object, dialogs built from the descriptions, GDI
// painting, popup menus, the tray icon and the message loop.
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <unordered_map>

#include "app/ui/window.h"
#include "app/ui/window_system.h"
#include "app/win32/win32_tray.h"

namespace pointseek::win32 {

class Win32WindowSystem final : public ui::WindowSystem {
 public:
  explicit Win32WindowSystem(HINSTANCE instance);
  ~Win32WindowSystem() override;

  ui::WindowId createWindow(ui::Window& w, const ui::WindowSpec& spec) override;
  ui::WindowId createDialog(ui::Window& w, int templateId, ui::WindowId owner,
                            std::string_view role) override;
  int runModalDialog(ui::Window& w, int templateId, ui::WindowId owner,
                     std::string_view role) override;
  void endDialog(ui::WindowId dialog, int result) override;
  void destroyWindow(ui::WindowId w) override;
  std::intptr_t defaultProc(ui::WindowId w, uint32_t message, std::intptr_t wParam,
                            std::intptr_t lParam) override;
  bool dialogKeyHandling(ui::WindowId dialog, const ui::Message& m) override;

  void setWindowPos(ui::WindowId w, ui::ZOrder z, ui::Rect r, uint32_t swpFlags) override;
  void showWindow(ui::WindowId w, ui::Show how) override;
  bool isVisible(ui::WindowId w) override;
  void setFocus(ui::WindowId w) override;
  void setForeground(ui::WindowId w) override;
  void invalidate(ui::WindowId w, const ui::Rect* area, bool erase) override;
  void modifyStyle(ui::WindowId w, uint32_t remove, uint32_t add, uint32_t swpFlags) override;
  void modifyStyleEx(ui::WindowId w, uint32_t remove, uint32_t add, uint32_t swpFlags) override;
  void removeMenu(ui::WindowId w) override;
  ui::Rect windowRect(ui::WindowId w) override;
  void setTimer(ui::WindowId w, int id, int ms) override;
  void killTimer(ui::WindowId w, int id) override;
  void postMessage(ui::WindowId w, uint32_t message, std::intptr_t wParam,
                   std::intptr_t lParam) override;

  ui::WindowId control(ui::WindowId dialog, int id) override;
  std::string controlText(ui::WindowId control) override;
  void setControlText(ui::WindowId control, const std::string& gbk) override;
  std::string controlTextUtf8(ui::WindowId control) override;
  void setControlTextUtf8(ui::WindowId control, const std::string& utf8) override;
  int comboIndex(ui::WindowId combo) override;
  void setComboIndex(ui::WindowId combo, int index) override;
  void selectComboText(ui::WindowId combo) override;
  void setListItems(ui::WindowId listBox, const std::vector<std::string>& gbk) override;
  std::vector<std::string> listItems(ui::WindowId listBox) override;
  int listSelection(ui::WindowId listBox) override;
  bool isChecked(ui::WindowId checkBox) override;
  void setChecked(ui::WindowId checkBox, bool checked) override;

  std::unique_ptr<ui::Canvas> beginPaint(ui::WindowId w) override;

  int messageBox(ui::WindowId owner, std::string_view text, std::string_view title,
                 uint32_t style) override;
  using ui::WindowSystem::trackPopupMenu;
  void trackPopupMenu(int menuId, ui::Point at, uint32_t flags, ui::WindowId owner,
                      std::span<const ui::MenuItemDesc> relabel) override;
  bool notifyIcon(ui::TrayAction action, ui::WindowId owner, int id, uint32_t callbackMessage,
                  int iconResource, const char* tip) override;

  ui::Window* objectOf(ui::WindowId w) override;
  ui::WindowId parentOrOwner(ui::WindowId w) override;

  ui::Size screenSize() override;
  ui::Point cursorPos() override;

  int runMessageLoop(ui::MessageFilter& filter) override;
  void quit(int code) override;

 private:
  static LRESULT CALLBACK windowProcedure(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
  static INT_PTR CALLBACK dialogProcedure(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT onWindowMessage(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR onDialogMessage(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
  // The object is told it is done; its owner may delete it from here on.
  void finish(HWND h, ui::Window& w);
  bool registerClass(const std::string& name);

  HINSTANCE instance_;
  std::set<std::string> classes_;
  std::unordered_map<HWND, ui::Window*> objects_;
  std::set<HWND> dialogs_;
  // Set by defaultProc while a dialog message is being handled: the dialog manager then
  // does its own default processing.
  bool* dialogDefault_ = nullptr;
  Win32Tray tray_;
};

}  // namespace pointseek::win32
