// Every port the tray program uses, handed to it in one piece at start.
#pragma once

#include "app/ui/accessibility.h"
#include "app/ui/code_page.h"
#include "app/ui/files.h"
#include "app/ui/html_view.h"
#include "app/ui/ports.h"
#include "app/ui/processes.h"
#include "app/ui/shell.h"
#include "app/ui/window_system.h"

namespace pointseek::ui {

struct Platform {
  WindowSystem& windows;
  HtmlHost& html;
  Registry& registry;
  Clipboard& clipboard;
  Cursors& cursors;
  HookLibrary& hooks;
  InstanceFlag& instance;
  ProcessInfo& process;
  Desktop& desktop;
  Input& input;
  Shell& shell;
  CodePage& codePage;
  Files& files;
  Processes& processes;
  Accessibility& accessibility;
};

}  // namespace pointseek::ui
