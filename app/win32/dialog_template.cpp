#include "app/win32/dialog_template.h"

#include "app/win32/dialog_font.h"
#include "app/win32/wide_text.h"

namespace pointseek::win32 {
namespace {

// Predefined control classes, written as ordinals in a template.
constexpr WORD ButtonClass = 0x0080;
constexpr WORD StaticClass = 0x0082;
constexpr WORD ComboBoxClass = 0x0085;
constexpr WORD EditClass = 0x0081;
constexpr WORD ListBoxClass = 0x0083;

WORD classOf(ui::ControlKind kind) {
  switch (kind) {
    case ui::ControlKind::Text:
    case ui::ControlKind::Icon:
      return StaticClass;
    case ui::ControlKind::DropDownList:
    case ui::ControlKind::DropDownEdit:
      return ComboBoxClass;
    case ui::ControlKind::Edit:
      return EditClass;
    case ui::ControlKind::ListBox:
      return ListBoxClass;
    default:
      return ButtonClass;
  }
}

bool isCombo(ui::ControlKind kind) {
  return kind == ui::ControlKind::DropDownList || kind == ui::ControlKind::DropDownEdit;
}

}  // namespace

uint32_t controlStyle(const ui::ControlDesc& c) {
  uint32_t style = WS_CHILD | WS_VISIBLE;
  switch (c.kind) {
    case ui::ControlKind::Button:
      style |= WS_TABSTOP | BS_PUSHBUTTON;
      break;
    case ui::ControlKind::DefaultButton:
      style |= WS_TABSTOP | BS_DEFPUSHBUTTON;
      break;
    case ui::ControlKind::Text:
      style |= WS_GROUP | SS_LEFT;
      break;
    case ui::ControlKind::Icon:
      style |= SS_ICON;
      break;
    case ui::ControlKind::DropDownList:
      style |= WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
      break;
    case ui::ControlKind::DropDownEdit:
      style |= WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
      break;
    case ui::ControlKind::GroupBox:
      style |= BS_GROUPBOX;
      break;
    case ui::ControlKind::CheckBox:
      style |= WS_TABSTOP | BS_AUTOCHECKBOX;
      break;
    case ui::ControlKind::ListBox:
      style |= WS_TABSTOP | WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
      break;
    case ui::ControlKind::Edit:
      style |= WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
      break;
  }
  if (isCombo(c.kind) && c.sorted) style |= CBS_SORT;
  return style;
}

// Low word first, as a little-endian DWORD lies in memory: 0x00010002 is stored as 2, then 1.
void DialogTemplate::dword(DWORD d) {
  word(LOWORD(d));
  word(HIWORD(d));
}

void DialogTemplate::text(const char* utf8) { wideText(utf8ToWide(utf8 ? utf8 : "")); }

void DialogTemplate::wideText(const std::wstring& wide) {
  for (wchar_t ch : wide) word(static_cast<WORD>(ch));
  word(0);
}

// Counts from the start of the template: 27 words get one zero word of padding, 28 get none.
void DialogTemplate::alignToDword() {
  if (words_.size() % 2 != 0) word(0);
}

DialogTemplate::DialogTemplate(const ui::DialogDesc& desc, uint32_t extraStyle) {
  const bool hasFont = desc.font != nullptr && desc.pointSize > 0;
  DWORD style = desc.style | extraStyle;
  // The flag must match whether the font fields follow the title; otherwise the dialog manager
  // would misread where the controls begin.
  if (hasFont)
    style |= DS_SETFONT;
  else
    style &= ~static_cast<DWORD>(DS_SETFONT);

  word(1);       // template version
  word(0xFFFF);  // extended template
  dword(0);      // help id
  dword(0);      // extended style
  dword(style);
  word(static_cast<WORD>(desc.controls.size()));
  word(0);  // x
  word(0);  // y
  word(static_cast<WORD>(desc.cx));
  word(static_cast<WORD>(desc.cy));
  word(0);  // no menu
  word(0);  // the standard dialog class
  text(desc.title);
  if (hasFont) {
    word(static_cast<WORD>(desc.pointSize));
    word(FW_NORMAL);
    word(MAKEWORD(FALSE, DEFAULT_CHARSET));  // italic, then character set
    wideText(installedDialogFace(desc.font));
  }

  for (const ui::ControlDesc& c : desc.controls) {
    // Texts of varying length can end on an odd word, while each control record must start on a
    // DWORD boundary.
    alignToDword();
    dword(0);  // help id
    dword(0);  // extended style
    dword(controlStyle(c));
    word(static_cast<WORD>(c.x));
    word(static_cast<WORD>(c.y));
    word(static_cast<WORD>(c.cx));
    word(static_cast<WORD>(c.cy));
    dword(static_cast<DWORD>(c.id));
    // 0xFFFF announces an ordinal in the next word instead of a class name.
    word(0xFFFF);
    word(classOf(c.kind));
    if (c.kind == ui::ControlKind::Icon) {
      word(0xFFFF);  // the icon resource, by ordinal
      word(static_cast<WORD>(c.iconResource));
    } else {
      text(c.text);
    }
    word(0);  // no creation data
  }
}

void fillComboItems(HWND dialog, const ui::DialogDesc& desc) {
  for (const ui::ControlDesc& c : desc.controls) {
    if (!isCombo(c.kind) || c.items.empty()) continue;
    HWND combo = GetDlgItem(dialog, c.id);
    if (combo == nullptr) continue;
    for (const char* item : c.items) {
      const std::wstring wide = utf8ToWide(item ? item : "");
      // The call returns after the control has handled the string, so the local buffer need not
      // outlive this pass.
      SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
  }
}

}  // namespace pointseek::win32
