#include "sim/browsers/browser_kinds.h"

namespace pointseek::sim {
namespace {

using R = BrowserRole;
using A = BrowserArea;

// The address box's chain of IE's toolbar and the page's chain of its tab, as Spy++ shows them.
// The tab's window and what lies in it belong to a tab process of their own, under the
// frame process's "Frame Tab" (Internet Explorer 8 and later).
constexpr BrowserWindow IeTree[] = {
    {"", "IEFrame", -1, R::Main, A::Whole},
    {".worker", "WorkerW", 0, R::Between, A::AddressBox},
    {".rebar", "ReBarWindow32", 1, R::Between, A::AddressBox},
    {".band", "Address Band Root", 2, R::Between, A::AddressBox},
    {".address", "Edit", 3, R::Address, A::AddressBox},
    {".tab", "Frame Tab", 0, R::Between, A::Page},
    {".tabwindow", "TabWindowClass", 5, R::Between, A::Page, true},
    {".docview", "Shell DocObject View", 6, R::Between, A::Page},
    {".page", "Internet Explorer_Server", 7, R::Page, A::Page},
};

// Frame and page have the same classes as Liebao's; the two trees differ in where the omnibox
// hangs.
constexpr BrowserWindow ChromeTree[] = {
    {"", "Chrome_WidgetWin_1", -1, R::Main, A::Whole},
    {".address", "Chrome_OmniboxView", 0, R::Address, A::AddressBox},
    {".page", "Chrome_RenderWidgetHostHWND", 0, R::Page, A::Page},
};

// Liebao keeps its omnibox in a top-level window of its own laid over the toolbar.
constexpr BrowserWindow LiebaoTree[] = {
    {"", "Chrome_WidgetWin_1", -1, R::Main, A::Whole},
    {".page", "Chrome_RenderWidgetHostHWND", 0, R::Page, A::Page},
    {".bar", "Chrome_WidgetWin_0", -1, R::Between, A::AddressBox},
    {".address", "Chrome_OmniboxView", 2, R::Address, A::AddressBox},
};

constexpr BrowserWindow Se360Tree[] = {
    {"", "360se5_Frame", -1, R::Main, A::Whole},
    {".address", "SmartUI.Win32.Edit", 0, R::Address, A::AddressBox},
    {".page", "Internet Explorer_Server", 0, R::Page, A::Page},
};

// Sogou hosts the page in a top-level window of its own laid over the page area.
constexpr BrowserWindow SogouTree[] = {
    {"", "SE_SogouExplorerFrame", -1, R::Main, A::Whole},
    {".address", "SE_TuotuoAddressBarEditCtrl", 0, R::Address, A::AddressBox},
    {".ax", "SE_AxControl", -1, R::Between, A::Page},
    {".page", "Internet Explorer_Server", 2, R::Page, A::Page},
};

// Maxthon's address box is drawn by its frame: no window holds the address.
constexpr BrowserWindow MaxthonTree[] = {
    {"", "Maxthon3Cls_MainFrm", -1, R::Main, A::Whole},
    {".page", "Maxthon3Cls_WebViewHost", 0, R::Page, A::Page},
};

// Today's Chromium browsers draw the address box in the main window; the page keeps its
// window.
constexpr BrowserWindow ChromiumTree[] = {
    {"", "Chrome_WidgetWin_1", -1, R::Main, A::Whole},
    {".page", "Chrome_RenderWidgetHostHWND", 0, R::Page, A::Page},
};

// Firefox draws everything, page included, in its one window.
constexpr BrowserWindow FirefoxTree[] = {
    {"", "MozillaWindowClass", -1, R::Main, A::Whole},
};

struct KindInfo {
  BrowserKind kind;
  std::string_view word;
  std::string_view product;
  std::span<const BrowserWindow> tree;
  std::string_view program;
  std::string_view separator = " - ";
  bool drawsAddressBox = false;
};

constexpr KindInfo Kinds[] = {
    {BrowserKind::Ie, "ie", "Internet Explorer", IeTree, "iexplore.exe"},
    {BrowserKind::Chrome, "chrome", "Chrome", ChromeTree, "chrome.exe"},
    {BrowserKind::Liebao, "liebao", "猎豹浏览器", LiebaoTree, "liebao.exe"},
    {BrowserKind::Se360, "360", "360安全浏览器", Se360Tree, "360se.exe"},
    {BrowserKind::Sogou, "sogou", "搜狗高速浏览器", SogouTree, "SogouExplorer.exe"},
    {BrowserKind::Maxthon, "maxthon", "Maxthon", MaxthonTree, "Maxthon.exe"},
    {BrowserKind::Chromium, "chromium", "Google Chrome", ChromiumTree, "chrome.exe", " - ", true},
    {BrowserKind::Firefox, "firefox", "Mozilla Firefox", FirefoxTree, "firefox.exe", " — ", true},
};

bool isEdge(std::string_view program) {
  constexpr std::string_view Edge = "msedge.exe";
  if (program.size() != Edge.size()) return false;
  for (size_t i = 0; i < Edge.size(); ++i) {
    const char c = program[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != Edge[i]) return false;
  }
  return true;
}

// A kind without a row gets the first one, Internet Explorer's.
const KindInfo& info(BrowserKind kind) {
  for (const KindInfo& k : Kinds)
    if (k.kind == kind) return k;
  return Kinds[0];
}

}  // namespace

// The match is exact and case-sensitive: "360" gives Se360, "IE" gives nullopt.
std::optional<BrowserKind> browserKindNamed(std::string_view word) {
  for (const KindInfo& k : Kinds)
    if (k.word == word) return k.kind;
  return std::nullopt;
}

std::string_view browserKindWord(BrowserKind kind) { return info(kind).word; }

std::string_view browserProductName(BrowserKind kind) { return info(kind).product; }

std::string browserTitleSuffix(BrowserKind kind, std::string_view program) {
  const KindInfo& k = info(kind);
  const std::string_view product = kind == BrowserKind::Chromium && isEdge(program) ? "Microsoft Edge" : k.product;
  return std::string(k.separator) + std::string(product);
}

std::string_view browserDefaultProgram(BrowserKind kind) { return info(kind).program; }

bool browserDrawsAddressBox(BrowserKind kind) { return info(kind).drawsAddressBox; }

std::vector<BrowserKind> allBrowserKinds() {
  std::vector<BrowserKind> out;
  for (const KindInfo& k : Kinds) out.push_back(k.kind);
  return out;
}

std::span<const BrowserWindow> browserWindowTree(BrowserKind kind) { return info(kind).tree; }

// Labels come in tree order, so entry i names row i. The main window's suffix is empty: for
// Maxthon, "b" gives "b" and "b.page".
std::vector<std::string> browserLabels(BrowserKind kind, std::string_view label) {
  std::vector<std::string> out;
  for (const BrowserWindow& w : browserWindowTree(kind)) out.push_back(std::string(label) + std::string(w.suffix));
  return out;
}

}  // namespace pointseek::sim
