// The base of every window of the program: a handle, its operations, and message dispatch.
#pragma once

#include <cstdint>

#include "app/ui/message_map.h"
#include "app/ui/window_system.h"

namespace pointseek::ui {

class Window {
 public:
  explicit Window(WindowSystem& ws) : ws_(ws) {}
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowId handle() const { return handle_; }
  WindowSystem& windowSystem() const { return ws_; }

  // Called by the window system for every message sent or dispatched to this window.
  std::intptr_t windowProc(uint32_t message, std::intptr_t wParam, std::intptr_t lParam);
  // Runs this window's message maps only; false when none takes the message.
  bool tryMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                  std::intptr_t& result) {
    return onMessage(message, wParam, lParam, result);
  }
  // Called by the message loop before a queued message aimed at this window (or a child)
  // is dispatched; true consumes it.
  virtual bool preTranslateMessage(const Message& m);

  // The window system attaches and detaches the handle around the window's life.
  void attach(WindowId h) { handle_ = h; }
  void detach() { handle_ = 0; }
  // Adjusts the creation request before the window is created.
  virtual void preCreateWindow(WindowSpec&) {}
  // The last call the window system makes on the object, after its window is gone; an
  // owner may delete the object here.
  virtual void onFinalDestroy() {}

  // Operations on this window. An object whose window has gone (or not come yet) does
  // nothing: a null handle would reach the thread (a posted message, a timer) instead.
  void setWindowPos(ZOrder z, Rect r, uint32_t swpFlags) {
    if (handle_) ws_.setWindowPos(handle_, z, r, swpFlags);
  }
  void showWindow(Show how) {
    if (handle_) ws_.showWindow(handle_, how);
  }
  bool isVisible() const { return handle_ && ws_.isVisible(handle_); }
  void setFocus() {
    if (handle_) ws_.setFocus(handle_);
  }
  void setForeground() {
    if (handle_) ws_.setForeground(handle_);
  }
  void invalidate(const Rect* area = nullptr, bool erase = true) {
    if (handle_) ws_.invalidate(handle_, area, erase);
  }
  void modifyStyle(uint32_t remove, uint32_t add, uint32_t swpFlags = 0) {
    if (handle_) ws_.modifyStyle(handle_, remove, add, swpFlags);
  }
  void modifyStyleEx(uint32_t remove, uint32_t add, uint32_t swpFlags = 0) {
    if (handle_) ws_.modifyStyleEx(handle_, remove, add, swpFlags);
  }
  Rect windowRect() const { return handle_ ? ws_.windowRect(handle_) : Rect{}; }
  void setTimer(int id, int ms) {
    if (handle_) ws_.setTimer(handle_, id, ms);
  }
  void killTimer(int id) {
    if (handle_) ws_.killTimer(handle_, id);
  }
  void postMessage(uint32_t m, std::intptr_t w, std::intptr_t l) {
    if (handle_) ws_.postMessage(handle_, m, w, l);
  }

 protected:
  // Each class runs its own message map here and falls back to its base class's.
  virtual bool onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                         std::intptr_t& result);
  std::intptr_t defaultProc(uint32_t message, std::intptr_t wParam, std::intptr_t lParam) {
    return ws_.defaultProc(handle_, message, wParam, lParam);
  }

 private:
  WindowSystem& ws_;
  WindowId handle_ = 0;
};

}  // namespace pointseek::ui
