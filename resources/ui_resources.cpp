// The program's dialogs, menus and strings, described once for both window systems.
#include <array>

#include "app/ui/messages.h"
#include "app/ui/resource_tables.h"
#include "resources/resource_ids.h"

namespace pointseek::ui {
namespace {

// Values of the Win32 dialog and window style bits, spelled out because these tables do not
// include the Windows headers.
constexpr uint32_t DsSetFont = 0x40;
constexpr uint32_t DsModalFrame = 0x80;
constexpr uint32_t WsSysMenu = 0x00080000u;
// DsSetFont says that the template names its own font, which each row of Dialogs supplies along
// with the point size.
constexpr uint32_t ModalBox = ws::Popup | ws::Caption | WsSysMenu | DsModalFrame | DsSetFont;
constexpr uint32_t Strip = ws::Popup | DsSetFont;  // no caption, no border, not visible

// Each row gives kind, id, text, then x, y, width and height in dialog units. The icon row adds
// its resource id at the end; list rows put 0 in that place, followed by their items. Labels and
// the icon share the id -1, so they cannot be told apart by id.
constexpr ControlDesc AboutControls[] = {
    {ControlKind::Icon, -1, "", 11, 17, 20, 20, res::AppIcon},
    {ControlKind::Text, -1, "PointSeek  Ver 3.20 Beta For Maxthon", 43, 25, 180, 8},
    {ControlKind::DefaultButton, cmd::Ok, "确定", 236, 24, 50, 14},
    {ControlKind::Text, -1, "1，搜索导航浏览器的键盘搜索", 39, 55, 200, 8},
    {ControlKind::Text, -1, "2，搜索导航浏览器的网址导航", 39, 67, 200, 8},
    {ControlKind::Text, -1, "3，智能浏览操作", 39, 79, 200, 8},
    {ControlKind::Text, -1, "4，基于搜索导航栏的键盘搜索", 39, 92, 200, 8},
    {ControlKind::Text, -1, "5，基于搜索导航栏的PointSeek", 39, 105, 200, 8},
    {ControlKind::Text, -1, "本软件基于多个中国发明专利", 38, 145, 200, 8},
};

// The OK and Cancel buttons of the two popups lie outside their visible area.
constexpr ControlDesc TipControls[] = {
    {ControlKind::DefaultButton, cmd::Ok, "OK", 200, 100, 50, 14},
    {ControlKind::Button, cmd::Cancel, "Cancel", 260, 100, 50, 14},
};

// The height of 100 in the first row includes the opened list; closed, the box takes up just one
// line.
constexpr ControlDesc BarControls[] = {
    {ControlKind::DropDownEdit, res::SearchBox, "", 3, 2, 193, 100},
    {ControlKind::DefaultButton, cmd::Ok, "OK", 270, 80, 50, 14},
    {ControlKind::Button, cmd::Cancel, "Cancel", 330, 80, 50, 14},
};

// The settings dialogs: a label and a drop-down list per setting, OK and Cancel. The lists
// come first in the tab order, in the order of their rows.
constexpr int Row = 20;  // dialog units from one list to the next
// For a drop-down list the template height covers the open list, not just the closed field. That
// is why lists 20 units apart can each be 100 high without overlapping.
constexpr int ListHeight = 100;  // a list's height when it drops down

// In an unsorted list the position here is the selection index, so inserting or reordering items
// changes what an index refers to.
constexpr const char* RButtonClickItems[] = {"不进行键盘搜索", "进行键盘搜索", "单击后进行光标提示"};
constexpr const char* RButtonDblClickItems[] = {"不进行选词搜索", "进行选词搜索", "选词搜索后光标提示",
                                                "进行取词搜索", "优先取词搜索，否则选词搜索"};
constexpr const char* RButtonDragItems[] = {"不进行选词搜索", "进行选词搜索"};
constexpr const char* RButtonPressItems[] = {"不进行网址导航", "进行网址导航"};
// The order is the reverse of the other lists in this dialog: index 0 turns the feature on here,
// while index 0 turns it off in the four above.
constexpr const char* AutoRunItems[] = {"系统启动时自动运行", "系统启动时不自动运行"};

constexpr ControlDesc RButtonControls[] = {
    {ControlKind::Text, -1, "右键单击", 12, 14, 44, 10},
    {ControlKind::DropDownList, 1000, "", 60, 12, 133, ListHeight, 0, RButtonClickItems},
    {ControlKind::Text, -1, "右键双击", 12, 14 + Row, 44, 10},
    {ControlKind::DropDownList, 1001, "", 60, 12 + Row, 133, ListHeight, 0, RButtonDblClickItems},
    {ControlKind::Text, -1, "右键拖放", 12, 14 + 2 * Row, 44, 10},
    {ControlKind::DropDownList, 1006, "", 60, 12 + 2 * Row, 133, ListHeight, 0, RButtonDragItems},
    {ControlKind::Text, -1, "右键长按", 12, 14 + 3 * Row, 44, 10},
    {ControlKind::DropDownList, 1007, "", 60, 12 + 3 * Row, 133, ListHeight, 0, RButtonPressItems},
    {ControlKind::Text, -1, "自动运行", 12, 14 + 4 * Row, 44, 10},
    {ControlKind::DropDownList, 1003, "", 60, 12 + 4 * Row, 133, ListHeight, 0, AutoRunItems},
    {ControlKind::CheckBox, res::KeepClipboardBox, "搜索后恢复原来的剪贴板内容", 12, 12 + 5 * Row, 181, 10},
    {ControlKind::CheckBox, res::DiagnosticLogBox, "记录诊断日志", 12, 12 + 5 * Row + 14, 181, 10},
    {ControlKind::DefaultButton, cmd::Ok, "OK", 47, 116 + Row + 14, 50, 14},
    {ControlKind::Button, cmd::Cancel, "Cancel", 108, 116 + Row + 14, 50, 14},
};

constexpr const char* TipContentItems[] = {"提示“搜索导航”四个汉字", "提示公司名称或图标"};
// The delays are not evenly spaced. Indexes 1 to 3 are 0.1 to 0.3 seconds but index 4 is 0.5, so a
// delay cannot be worked out as index times 0.1.
constexpr const char* CornerDelayItems[] = {"直接显示搜索导航窗口", "延时0.1秒显示搜索导航窗口",
                                            "延时0.2秒显示搜索导航窗口", "延时0.3秒显示搜索导航窗口",
                                            "延时0.5秒显示搜索导航窗口"};

// The buttons stand in a column to the right, level with the two lists, so a third row would need
// a taller dialog but no move of the buttons.
constexpr ControlDesc NavBrowserControls[] = {
    {ControlKind::Text, -1, "搜索按钮提示", 12, 16, 60, 10},
    {ControlKind::DropDownList, 1004, "", 76, 14, 150, ListHeight, 0, TipContentItems},
    {ControlKind::Text, -1, "移到屏幕角落", 12, 16 + Row, 60, 10},
    {ControlKind::DropDownList, 1003, "", 76, 14 + Row, 150, ListHeight, 0, CornerDelayItems},
    {ControlKind::DefaultButton, cmd::Ok, "OK", 244, 14, 50, 14},
    {ControlKind::Button, cmd::Cancel, "Cancel", 244, 14 + Row, 50, 14},
};

constexpr const char* SmartScopeItems[] = {"适用于任意程序窗口", "只适用于浏览器窗口"};
// Used by two lists, 1005 and 1007, so a change of wording or order reaches both settings.
constexpr const char* SmartExitItems[] = {"任意移动鼠标指针退出", "向左或向右移动鼠标指针退出"};
// The third item lacks its last character, and the list has an empty fourth item.
constexpr const char* ShortMoveItems[] = {"移动5个像素，退出智能浏览状态", "移动10个像素，退出智能浏览状态",
                                          "移动20个像素，退出智能浏览状", ""};
// The pixel counts are display text only. Smart browsing compares moves with the number in
// optLong, so editing a label does not change a distance.
constexpr const char* LongMoveItems[] = {"移动50个像素，退出智能浏览状态", "移动100个像素，退出智能浏览状态",
                                         "移动150个像素，退出智能浏览状态", "移动200个像素，退出智能浏览状态"};

// The ids do not follow the rows: from top to bottom they run 1006, 1005, 1007, 1008, 1010. Code
// that needs a particular list must go by its id, not by its position.
constexpr ControlDesc SmartBrowserControls[] = {
    {ControlKind::Text, -1, "只适用于浏览器窗口", 10, 14, 80, 10},
    {ControlKind::DropDownList, 1006, "", 94, 12, 166, ListHeight, 0, SmartScopeItems},
    {ControlKind::Text, -1, "退出智能浏览状态", 10, 14 + Row, 80, 10},
    {ControlKind::DropDownList, 1005, "", 94, 12 + Row, 166, ListHeight, 0, SmartExitItems},
    {ControlKind::Text, -1, "单击链接后退出方式", 10, 14 + 2 * Row, 80, 10},
    {ControlKind::DropDownList, 1007, "", 94, 12 + 2 * Row, 166, ListHeight, 0, SmartExitItems},
    {ControlKind::Text, -1, "向左或向右移动退出", 10, 14 + 3 * Row, 80, 10},
    {ControlKind::DropDownList, 1008, "", 94, 12 + 3 * Row, 166, ListHeight, 0, ShortMoveItems},
    {ControlKind::Text, -1, "向上或向下移动退出", 10, 14 + 4 * Row, 80, 10},
    {ControlKind::DropDownList, 1010, "", 94, 12 + 4 * Row, 166, ListHeight, 0, LongMoveItems},
    {ControlKind::DefaultButton, cmd::Ok, "OK", 77, 128, 50, 14},
    {ControlKind::Button, cmd::Cancel, "Cancel", 142, 128, 50, 14},
};

// Shared by three lists of the search bar dialog: 1009, 1012 and 1014.
constexpr const char* ShowBarItems[] = {"不激活显示搜索导航栏", "激活显示搜索导航栏"};
constexpr const char* MiddleClickItems[] = {"单击中键不进行搜索操作", "单击中键进行搜索操作", ""};
constexpr const char* RightSelectItems[] = {"右键选词后不自动进行搜索操作", "右键选词后自动进行搜索操作"};
constexpr const char* EnterItems[] = {"通过浏览器默认搜索引擎进行搜索", "通过搜索导航栏默认搜索引擎进行搜索操作"};
// A sorted list: the two items sort into this order.
constexpr const char* BrowserItems[] = {"不支持搜索导航栏", "可以支持搜索导航栏"};

constexpr int BarRow = 18;
constexpr ControlDesc SearchBarControls[] = {
    {ControlKind::GroupBox, -1, "搜索导航栏", 7, 6, 272, 132},
    {ControlKind::Text, -1, "左键单击地址搜索框", 14, 22, 84, 10},
    {ControlKind::DropDownList, 1009, "", 100, 20, 172, ListHeight, 0, ShowBarItems},
    {ControlKind::Text, -1, "左键选词搜索", 14, 22 + BarRow, 84, 10},
    {ControlKind::DropDownList, 1012, "", 100, 20 + BarRow, 172, ListHeight, 0, ShowBarItems},
    {ControlKind::Text, -1, "左键选词中键单击搜索", 14, 22 + 2 * BarRow, 84, 10},
    {ControlKind::DropDownList, 1013, "", 100, 20 + 2 * BarRow, 172, ListHeight, 0, MiddleClickItems},
    {ControlKind::Text, -1, "右键单击", 14, 22 + 3 * BarRow, 84, 10},
    {ControlKind::DropDownList, 1014, "", 100, 20 + 3 * BarRow, 172, ListHeight, 0, ShowBarItems},
    {ControlKind::Text, -1, "右键选词搜索", 14, 22 + 4 * BarRow, 84, 10},
    {ControlKind::DropDownList, 1011, "", 100, 20 + 4 * BarRow, 172, ListHeight, 0, RightSelectItems},
    {ControlKind::Text, -1, "单击回车键", 14, 22 + 5 * BarRow, 84, 10},
    {ControlKind::DropDownList, 1015, "", 100, 20 + 5 * BarRow, 172, ListHeight, 0, EnterItems},
    {ControlKind::GroupBox, -1, "浏览器支持", 286, 6, 159, 132 + BarRow},
    {ControlKind::Text, -1, "IE", 293, 22, 34, 10},
    {ControlKind::DropDownList, 1017, "", 329, 20, 109, ListHeight, 0, BrowserItems, true},
    {ControlKind::Text, -1, "Chrome", 293, 22 + BarRow, 34, 10},
    {ControlKind::DropDownList, 1021, "", 329, 20 + BarRow, 109, ListHeight, 0, BrowserItems, true},
    {ControlKind::Text, -1, "360", 293, 22 + 2 * BarRow, 34, 10},
    {ControlKind::DropDownList, 1022, "", 329, 20 + 2 * BarRow, 109, ListHeight, 0, BrowserItems, true},
    {ControlKind::Text, -1, "Sogou", 293, 22 + 3 * BarRow, 34, 10},
    {ControlKind::DropDownList, 1024, "", 329, 20 + 3 * BarRow, 109, ListHeight, 0, BrowserItems, true},
    {ControlKind::Text, -1, "Maxthon", 293, 22 + 4 * BarRow, 34, 10},
    {ControlKind::DropDownList, 1025, "", 329, 20 + 4 * BarRow, 109, ListHeight, 0, BrowserItems, true},
    {ControlKind::Text, -1, "liebao", 293, 22 + 5 * BarRow, 34, 10},
    {ControlKind::DropDownList, 1026, "", 329, 20 + 5 * BarRow, 109, ListHeight, 0, BrowserItems, true},
    {ControlKind::Text, -1, "Firefox", 293, 22 + 6 * BarRow, 34, 10},
    {ControlKind::DropDownList, 1027, "", 329, 20 + 6 * BarRow, 109, ListHeight, 0, BrowserItems, true},
    {ControlKind::DefaultButton, cmd::Ok, "OK", 325, 145 + BarRow, 50, 14},
    {ControlKind::Button, cmd::Cancel, "Cancel", 388, 145 + BarRow, 50, 14},
};

// The programs left alone: the list, a box for a new name with 添加 beside it, 删除 under it.
constexpr ControlDesc ExcludedProgramsControls[] = {
    {ControlKind::Text, -1, "PointSeek 不在这些程序的窗口中起作用：", 7, 7, 200, 10},
    {ControlKind::ListBox, res::ExcludedList, "", 7, 20, 150, 100},
    {ControlKind::Edit, res::ExcludedName, "", 7, 125, 150, 13},
    {ControlKind::Button, res::ExcludedAdd, "添加", 165, 124, 50, 14},
    {ControlKind::Button, res::ExcludedDelete, "删除", 165, 20, 50, 14},
    {ControlKind::DefaultButton, cmd::Ok, "OK", 110, 147, 50, 14},
    {ControlKind::Button, cmd::Cancel, "Cancel", 165, 147, 50, 14},
};

constexpr DialogDesc Dialogs[] = {
    {res::AboutDialog, "关于 PointSeek", 324, 169, "宋体", 9, ModalBox, AboutControls},
    {res::TipDialog, "", 320, 120, "System", 10, Strip, TipControls},
    {res::BarDialog, "", 387, 107, "宋体", 12, Strip, BarControls},
    {res::RButtonSettingsDialog, "右键搜索导航设置", 205, 139 + Row + 14, "宋体", 10, ModalBox, RButtonControls},
    {res::NavBrowserSettingsDialog, "搜索导航浏览器设置", 306, 75, "宋体", 9, ModalBox, NavBrowserControls},
    {res::SmartBrowserSettingsDialog, "智能浏览操作设置", 270, 153, "宋体", 9, ModalBox, SmartBrowserControls},
    {res::SearchBarSettingsDialog, "搜索导航栏设置", 452, 165 + BarRow, "宋体", 9, ModalBox, SearchBarControls},
    {res::ExcludedProgramsDialog, "排除的程序", 222, 168, "宋体", 9, ModalBox, ExcludedProgramsControls},
};

constexpr MenuItemDesc TrayItems[] = {
    {32780, "右键搜索导航设置"},  // without it the right-button settings, start with Windows among them, are out of reach
    {32791, "搜索导航浏览器设置"},
    {32794, "搜索导航栏设置"},
    {32793, "智能浏览操作设置"},
    {32801, "排除的程序…"},
    {32802, "诊断日志…"},
    {0, nullptr},
    {32786, "Baidu搜索导航"},
    {32787, "QQ搜索导航"},
    {32788, "360搜索导航"},
    {32789, "sogou搜索导航"},
    {32790, "金山搜索导航"},
    {32792, "Maxthon搜索导航"},
    {0, nullptr},
    {32781, "访问Larkspur公司网站首页"},
    {32782, "简介"},
    {cmd::AppAbout, "关于"},
    {0, nullptr},
    {32800, "暂停 PointSeek"},  // reads "继续 PointSeek" while paused: the only item that changes
    {0, nullptr},
    {cmd::AppExit, "退出"},
};

constexpr MenuDesc Menus[] = {
    {res::TrayMenu, TrayItems},
};

// The text points to a string literal, so it lasts as long as the program and is never freed.
struct StringDesc {
  int id;
  const char* text;
};
// The template string is read by position between newlines. Its six newlines make seven fields, of
// which the second, fourth and fifth are empty; removing a newline would shift the fields after
// it.
constexpr StringDesc Strings[] = {
    {res::AppNameString, "WebPane"},
    {res::MainTemplate, "WebPane\n\nWebPn\n\n\nWebPane.Document\nWebPn Document"},
};

}  // namespace

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown id.
// The loop variable must stay a reference: with a copy, the returned address would dangle.
const DialogDesc* findDialog(int id) {
  for (const DialogDesc& d : Dialogs)
    if (d.id == id) return &d;
  return nullptr;
}

// Menus are searched apart from dialogs because ids are unique only within one resource type: 151
// is both the tray menu and a cursor.
const MenuDesc* findMenu(int id) {
  for (const MenuDesc& m : Menus)
    if (m.id == id) return &m;
  return nullptr;
}

// Returns the text itself rather than its row. Null means the id is unknown, which callers can
// tell from an empty string.
const char* findString(int id) {
  for (const StringDesc& s : Strings)
    if (s.id == id) return s.text;
  return nullptr;
}

}  // namespace pointseek::ui
