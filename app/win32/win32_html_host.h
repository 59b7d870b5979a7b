// The system web-browser control inside a view of ours, hosted through the control
// container window that atl.dll offers, with the browser's events fed back to the view.
#pragma once

#include <windows.h>

#include <memory>

#include "app/ui/html_view.h"

namespace pointseek::win32 {

class Win32HtmlHost final : public ui::HtmlHost {
 public:
  explicit Win32HtmlHost(HINSTANCE instance) : instance_(instance) {}
  // Ends OLE on the thread that made the controls, if it was set up here.
  ~Win32HtmlHost() override;

  // Null when the control cannot be hosted: the view then stays blank.
  std::unique_ptr<ui::HtmlBrowser> createBrowser(ui::WindowId host,
                                                 ui::HtmlEvents& events) override;
  // Loads the control's libraries on a thread of their own, so that the GUI thread, which
  // the hooks run on, does not wait for them when it creates the control.
  bool prepare(ui::WindowId view, uint32_t ready) override;

 private:
  bool loadContainer();

  HINSTANCE instance_;
  // atl.dll stays loaded for the life of the process: its window class serves every view.
  HMODULE atl_ = nullptr;
  bool containerReady_ = false;
  // OleInitialize's success, on the GUI thread, before the first control.
  bool oleReady_ = false;
  using GetControlFn = HRESULT(WINAPI*)(HWND, IUnknown**);
  GetControlFn getControl_ = nullptr;
};

}  // namespace pointseek::win32
