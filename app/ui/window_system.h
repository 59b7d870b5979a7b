// The window system port: our own windows, their messages, timers, menus, tray and boxes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/canvas.h"
#include "app/ui/geometry.h"
#include "app/ui/messages.h"
#include "app/ui/resource_tables.h"

namespace pointseek::ui {

class Window;

// A queued message as the message loop retrieved it.
struct Message {
  WindowId window = 0;
  uint32_t message = 0;
  std::intptr_t wParam = 0;
  std::intptr_t lParam = 0;
  Point pt;  // pointer position in screen coordinates when the message was queued
};

// What the message loop asks before it dispatches a queued message.
class MessageFilter {
 public:
  virtual ~MessageFilter() = default;
  virtual bool preTranslate(const Message& m) = 0;  // true: consumed, not dispatched
};

struct WindowSpec {
  std::string className;  // registered class, fixed so tests can find the window
  std::string role;       // how the simulator names the window in its trace
  std::string title;      // UTF-8
  uint32_t style = 0;
  uint32_t exStyle = 0;
  Rect rect;
  WindowId parent = 0;
};

enum class TrayAction { Add, Modify, Delete };

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Creation delivers wm::Create (or wm::InitDialog) to `w` before returning; 0 on failure.
  virtual WindowId createWindow(Window& w, const WindowSpec& spec) = 0;
  virtual WindowId createDialog(Window& w, int templateId, WindowId owner, std::string_view role) = 0;
  // Runs a modal dialog until endDialog; returns its result.
  virtual int runModalDialog(Window& w, int templateId, WindowId owner, std::string_view role) = 0;
  virtual void endDialog(WindowId dialog, int result) = 0;
  virtual void destroyWindow(WindowId w) = 0;
  virtual std::intptr_t defaultProc(WindowId w, uint32_t message, std::intptr_t wParam,
                                    std::intptr_t lParam) = 0;
  // The dialog manager's own keyboard handling (Enter, Esc, Tab); true when it took the message.
  virtual bool dialogKeyHandling(WindowId dialog, const Message& m) = 0;

  virtual void setWindowPos(WindowId w, ZOrder z, Rect r, uint32_t swpFlags) = 0;
  virtual void showWindow(WindowId w, Show how) = 0;
  virtual bool isVisible(WindowId w) = 0;
  virtual void setFocus(WindowId w) = 0;
  virtual void setForeground(WindowId w) = 0;
  virtual void invalidate(WindowId w, const Rect* area, bool erase) = 0;
  virtual void modifyStyle(WindowId w, uint32_t remove, uint32_t add, uint32_t swpFlags) = 0;
  virtual void modifyStyleEx(WindowId w, uint32_t remove, uint32_t add, uint32_t swpFlags) = 0;
  virtual void removeMenu(WindowId w) = 0;
  virtual Rect windowRect(WindowId w) = 0;
  virtual void setTimer(WindowId w, int id, int ms) = 0;
  virtual void killTimer(WindowId w, int id) = 0;
  virtual void postMessage(WindowId w, uint32_t message, std::intptr_t wParam,
                           std::intptr_t lParam) = 0;

  // Controls of our dialogs.
  virtual WindowId control(WindowId dialog, int id) = 0;
  virtual std::string controlText(WindowId control) = 0;  // GBK bytes
  virtual void setControlText(WindowId control, const std::string& gbk) = 0;
  // The same text as the (Unicode) control holds it, every character kept.
  virtual std::string controlTextUtf8(WindowId control) = 0;
  virtual void setControlTextUtf8(WindowId control, const std::string& utf8) = 0;
  virtual int comboIndex(WindowId combo) = 0;  // -1: nothing chosen
  virtual void setComboIndex(WindowId combo, int index) = 0;
  // The whole text of an editable combo box selected, so that typing replaces it.
  virtual void selectComboText(WindowId combo) = 0;
  // A list box's texts (GBK bytes), put in place of what it held, and the one selected (-1: none).
  virtual void setListItems(WindowId listBox, const std::vector<std::string>& gbk) = 0;
  virtual std::vector<std::string> listItems(WindowId listBox) = 0;
  virtual int listSelection(WindowId listBox) = 0;
  virtual bool isChecked(WindowId checkBox) = 0;
  virtual void setChecked(WindowId checkBox, bool checked) = 0;

  virtual std::unique_ptr<Canvas> beginPaint(WindowId w) = 0;

  // Text and title in UTF-8 (the program's own captions). Returns the button pressed.
  virtual int messageBox(WindowId owner, std::string_view text, std::string_view title,
                         uint32_t style) = 0;
  // The chosen command is posted to `owner` as wm::Command. Items of `relabel` show their
  // label in place of the description's (the one item whose text follows the program's state).
  virtual void trackPopupMenu(int menuId, Point at, uint32_t flags, WindowId owner,
                              std::span<const MenuItemDesc> relabel) = 0;
  void trackPopupMenu(int menuId, Point at, uint32_t flags, WindowId owner) {
    trackPopupMenu(menuId, at, flags, owner, {});
  }
  virtual bool notifyIcon(TrayAction action, WindowId owner, int id, uint32_t callbackMessage,
                          int iconResource, const char* tip) = 0;

  // Our window object behind a handle (null for other programs' windows), and the window's
  // parent or, for a popup, its owner.
  virtual Window* objectOf(WindowId w) = 0;
  virtual WindowId parentOrOwner(WindowId w) = 0;

  virtual Size screenSize() = 0;
  virtual Point cursorPos() = 0;

  // Runs until quit(); every queued message passes `filter` before it is dispatched.
  virtual int runMessageLoop(MessageFilter& filter) = 0;
  virtual void quit(int code) = 0;
};

}  // namespace pointseek::ui
