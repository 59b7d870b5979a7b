// Descriptions of the program's dialogs and menus, from which both window systems build them.
#pragma once

#include <cstdint>
#include <span>

namespace pointseek::ui {

enum class ControlKind {
  Button,
  DefaultButton,
  Text,
  Icon,          // `text` unused; `iconResource` shown
  DropDownList,  // a combo box choosing among items
  DropDownEdit,  // an editable combo box
  GroupBox,
  CheckBox,      // a box the user ticks and clears
  ListBox,       // a list of texts the program fills, one of which the user may select
  Edit,          // a one-line text box
};

struct ControlDesc {
  ControlKind kind;
  int id;  // -1 for static controls nobody addresses
  const char* text;  // UTF-8
  int x, y, cx, cy;  // dialog units
  int iconResource = 0;
  std::span<const char* const> items = {};  // list items, UTF-8
  bool sorted = false;
};

struct DialogDesc {
  int id;
  const char* title;  // UTF-8; empty for popups without caption
  int cx, cy;         // dialog units
  const char* font;   // UTF-8 face
  int pointSize;
  uint32_t style;
  std::span<const ControlDesc> controls;
};

struct MenuItemDesc {
  int command;        // 0: separator
  const char* label;  // UTF-8
};

struct MenuDesc {
  int id;  // the resource id; the items are its first popup's
  std::span<const MenuItemDesc> items;
};

const DialogDesc* findDialog(int id);
const MenuDesc* findMenu(int id);
// String resources (UTF-8), or nullptr.
const char* findString(int id);

}  // namespace pointseek::ui
