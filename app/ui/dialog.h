// Dialogs built from the program's dialog descriptions: modeless popups and modal boxes,
// with data exchange between members and controls.
#pragma once

#include <string>
#include <string_view>

#include "app/ui/window.h"

namespace pointseek::ui {

class Dialog;

// Moves values between members and controls: `saving` reads the controls into members.
class DataExchange {
 public:
  DataExchange(Dialog& d, bool saving) : dialog_(d), saving_(saving) {}
  bool saving() const { return saving_; }
  void comboIndex(int controlId, int& value);           // a drop-down list, by item index
  void comboText(int controlId, std::string& value);    // an editable combo box, by its text
  void check(int controlId, int& value);                // a check box: 1 ticked, 0 clear

 private:
  Dialog& dialog_;
  bool saving_;
};

class Dialog : public Window {
 public:
  Dialog(WindowSystem& ws, int templateId, std::string_view role)
      : Window(ws), templateId_(templateId), role_(role) {}

  int templateId() const { return templateId_; }
  const std::string& role() const { return role_; }

  bool create(WindowId owner);  // modeless
  int doModal(WindowId owner);  // returns the end code (cmd::Ok, cmd::Cancel)
  void endDialog(int result) { windowSystem().endDialog(handle(), result); }
  // Runs doDataExchange; false would mean a validation failure, which no dialog here has.
  bool updateData(bool saveAndValidate);
  WindowId control(int id) const { return windowSystem().control(handle(), id); }

  bool preTranslateMessage(const Message& m) override;

 protected:
  virtual bool onInitDialog();  // true: the system sets the focus
  virtual void doDataExchange(DataExchange&) {}
  virtual void onOK();
  virtual void onCancel();
  bool onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t lParam,
                 std::intptr_t& result) override;

 private:
  int templateId_;
  std::string role_;
  bool modal_ = false;
};

}  // namespace pointseek::ui
