// The application object: refuses a second copy, then brings up the main frame with its
// browser view.
#pragma once

#include <memory>

#include "app/shell/main_frame.h"
#include "app/shell/process_state.h"
#include "app/ui/application.h"
#include "app/ui/dialog.h"
#include "app/ui/platform.h"

namespace pointseek {

inline constexpr const char* AlreadyRunningText = "PointSeek已经运行";
inline constexpr const char* AlreadyRunningTitle = "注意";
inline constexpr const char* ProfileCompany = "Local AppWizard-Generated Applications";

// The document the single-document template needs; it holds nothing.
class CWebPaneDoc {
 public:
  bool OnNewDocument() { return true; }
};

class CAboutDlg : public ui::Dialog {
 public:
  explicit CAboutDlg(ui::WindowSystem& ws);
};

class CWebPaneApp : public ui::Application {
 public:
  explicit CWebPaneApp(ui::Platform& platform)
      : Application(platform.windows), platform_(platform) {}
  ~CWebPaneApp() override;

  bool initInstance() override;
  bool onCommand(int id) override;
  void onMainWindowDestroyed() override;

  ProcessState& state() { return state_; }
  CMainFrame* mainFrame() { return frame_.get(); }

 private:
  ui::Platform& platform_;
  ProcessState state_;
  std::unique_ptr<CWebPaneDoc> document_;
  std::unique_ptr<CMainFrame> frame_;
};

// Runs the tray program on `platform` until it ends; returns the exit code.
int RunPointSeek(ui::Platform& platform);

}  // namespace pointseek
