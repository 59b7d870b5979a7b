// The program's dialogs, menus and strings, described once for both window systems.
#include <array>

#include "app/ui/messages.h"
#include "app/ui/resource_tables.h"
#include "resources/resource_ids.h"

namespace pointseek::ui {
namespace {

constexpr uint32_t DsSetFont = 0x40;
constexpr uint32_t DsModalFrame = 0x80;
constexpr uint32_t WsSysMenu = 0x00080000u;
constexpr uint32_t ModalBox = ws::Popup | ws::Caption | WsSysMenu | DsModalFrame | DsSetFont;
constexpr uint32_t Strip = ws::Popup | DsSetFont;  // no caption, no border, not visible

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

constexpr ControlDesc BarControls[] = {
    {ControlKind::DropDownEdit, res::SearchBox, "", 3, 2, 193, 100},
    {ControlKind::DefaultButton, cmd::Ok, "OK", 270, 80, 50, 14},
    {ControlKind::Button, cmd::Cancel, "Cancel", 330, 80, 50, 14},
};

constexpr DialogDesc Dialogs[] = {
    {res::AboutDialog, "关于 PointSeek", 324, 169, "宋体", 9, ModalBox, AboutControls},
    {res::TipDialog, "", 320, 120, "System", 10, Strip, TipControls},
    {res::BarDialog, "", 387, 107, "宋体", 12, Strip, BarControls},
};

constexpr MenuItemDesc TrayItems[] = {
    {32791, "搜索导航浏览器设置"},
    {32794, "搜索导航栏设置"},
    {32793, "智能浏览操作设置"},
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
    {cmd::AppExit, "退出"},
};

constexpr MenuDesc Menus[] = {
    {res::TrayMenu, TrayItems},
};

struct StringDesc {
  int id;
  const char* text;
};
constexpr StringDesc Strings[] = {
    {res::AppNameString, "WebPane"},
    {res::MainTemplate, "WebPane\n\nWebPn\n\n\nWebPane.Document\nWebPn Document"},
};

}  // namespace

const DialogDesc* findDialog(int id) {
  for (const DialogDesc& d : Dialogs)
    if (d.id == id) return &d;
  return nullptr;
}

const MenuDesc* findMenu(int id) {
  for (const MenuDesc& m : Menus)
    if (m.id == id) return &m;
  return nullptr;
}

const char* findString(int id) {
  for (const StringDesc& s : Strings)
    if (s.id == id) return s.text;
  return nullptr;
}

}  // namespace pointseek::ui
