// In-memory dialog templates built from the program's dialog descriptions, so both window
// systems build their dialogs from the one description in resources/ui_resources.cpp.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/ui/resource_tables.h"

namespace pointseek::win32 {

// An extended dialog template (DLGTEMPLATEEX followed by its DLGITEMTEMPLATEEX items),
// texts converted from UTF-8, the font's face one the system has (see dialog_font.h). The
// storage keeps the DWORD alignment the dialog manager needs.
class DialogTemplate {
 public:
  DialogTemplate(const ui::DialogDesc& desc, uint32_t extraStyle);
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }
  std::size_t sizeInBytes() const { return words_.size() * sizeof(WORD); }

 private:
  void word(WORD w) { words_.push_back(w); }
  void dword(DWORD d);
  void text(const char* utf8);  // a zero-terminated UTF-16 string
  void wideText(const std::wstring& wide);
  void alignToDword();

  std::vector<WORD> words_;
};

// The window style a control of `kind` gets in a template.
uint32_t controlStyle(const ui::ControlDesc& c);

// Combo box items cannot live in a template: they go in once the controls exist, before the
// dialog object sees its initialisation.
void fillComboItems(HWND dialog, const ui::DialogDesc& desc);

}  // namespace pointseek::win32
