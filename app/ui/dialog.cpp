#include "app/ui/dialog.h"

namespace pointseek::ui {

void DataExchange::comboIndex(int controlId, int& value) {
  WindowSystem& ws = dialog_.windowSystem();
  const WindowId c = dialog_.control(controlId);
  if (saving_) value = ws.comboIndex(c);
  else ws.setComboIndex(c, value);
}

void DataExchange::comboText(int controlId, std::string& value) {
  WindowSystem& ws = dialog_.windowSystem();
  const WindowId c = dialog_.control(controlId);
  if (saving_) value = ws.controlText(c);
  else ws.setControlText(c, value);
}

void DataExchange::check(int controlId, int& value) {
  WindowSystem& ws = dialog_.windowSystem();
  const WindowId c = dialog_.control(controlId);
  if (saving_) value = ws.isChecked(c) ? 1 : 0;
  else ws.setChecked(c, value != 0);
}

bool Dialog::create(WindowId owner) {
  modal_ = false;
  return windowSystem().createDialog(*this, templateId_, owner, role_) != 0;
}

int Dialog::doModal(WindowId owner) {
  // Set before the call, which returns only when the dialog has ended: onOK() and onCancel() run
  // inside it and choose by this flag.
  modal_ = true;
  return windowSystem().runModalDialog(*this, templateId_, owner, role_);
}

bool Dialog::updateData(bool saveAndValidate) {
  DataExchange dx(*this, saveAndValidate);
  doDataExchange(dx);
  return true;
}

bool Dialog::preTranslateMessage(const Message& m) {
  return windowSystem().dialogKeyHandling(handle(), m);
}

bool Dialog::onInitDialog() {
  updateData(false);
  return true;
}

void Dialog::onOK() {
  // The controls are read while they still exist, before the dialog ends. Cancel skips this step,
  // so the members keep their former values.
  updateData(true);
  if (modal_) endDialog(cmd::Ok);
  else showWindow(Show::Hide);
}

void Dialog::onCancel() {
  if (modal_) endDialog(cmd::Cancel);
  else showWindow(Show::Hide);
}

bool Dialog::onMessage(uint32_t message, std::intptr_t wParam, std::intptr_t, std::intptr_t& result) {
  if (message == wm::InitDialog) {
    result = onInitDialog() ? 1 : 0;
    return true;
  }
  if (message == wm::Command) {
    const int id = commandId(wParam);
    if (id == cmd::Ok) { onOK(); result = 0; return true; }
    if (id == cmd::Cancel) { onCancel(); result = 0; return true; }
  }
  // Other commands and messages are left to the caller.
  return false;
}

}  // namespace pointseek::ui
