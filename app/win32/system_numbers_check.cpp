// The system's numbers of hooklib/system_numbers.h that the tray program speaks, as this
// system's headers have them; the hook library's adapter checks the messages, keys and
// input flags of the hook core (hooklib/win32/win32_host.cpp).
#include <windows.h>
#include <oleacc.h>

#include "hooklib/system_numbers.h"

namespace pointseek::sys {
namespace {

static_assert(wm::Null == WM_NULL && wm::Create == WM_CREATE && wm::Destroy == WM_DESTROY);
static_assert(wm::Size == WM_SIZE && wm::Paint == WM_PAINT && wm::Close == WM_CLOSE);
static_assert(wm::EndSession == WM_ENDSESSION && wm::ShowWindow == WM_SHOWWINDOW);
static_assert(wm::InitDialog == WM_INITDIALOG && wm::Command == WM_COMMAND);
static_assert(wm::Timer == WM_TIMER && wm::User == WM_USER);

static_assert(ws::Popup == WS_POPUP && ws::Child == WS_CHILD && ws::Visible == WS_VISIBLE);
static_assert(ws::Caption == WS_CAPTION && ws::Border == WS_BORDER);
static_assert(ws::ThickFrame == WS_THICKFRAME && ws::OverlappedWindow == WS_OVERLAPPEDWINDOW);

static_assert(wsex::Topmost == WS_EX_TOPMOST && wsex::ToolWindow == WS_EX_TOOLWINDOW);
static_assert(wsex::ClientEdge == WS_EX_CLIENTEDGE && wsex::AppWindow == WS_EX_APPWINDOW);

static_assert(swp::NoSize == SWP_NOSIZE && swp::NoMove == SWP_NOMOVE);
static_assert(swp::NoZOrder == SWP_NOZORDER && swp::NoActivate == SWP_NOACTIVATE);
static_assert(swp::FrameChanged == SWP_FRAMECHANGED && swp::ShowWindow == SWP_SHOWWINDOW);
static_assert(swp::HideWindow == SWP_HIDEWINDOW);

static_assert(sw::Hide == SW_HIDE && sw::ShowNormal == SW_SHOWNORMAL);
static_assert(sw::ShowNoActivate == SW_SHOWNOACTIVATE && sw::Show == SW_SHOW);

static_assert(tpm::RightButton == TPM_RIGHTBUTTON && tpm::BottomAlign == TPM_BOTTOMALIGN);

static_assert(cf::Text == CF_TEXT && cf::Bitmap == CF_BITMAP && cf::MetafilePict == CF_METAFILEPICT);
static_assert(cf::OemText == CF_OEMTEXT && cf::Dib == CF_DIB && cf::Palette == CF_PALETTE);
static_assert(cf::UnicodeText == CF_UNICODETEXT && cf::EnhMetafile == CF_ENHMETAFILE);
static_assert(cf::Hdrop == CF_HDROP && cf::Locale == CF_LOCALE && cf::DibV5 == CF_DIBV5);
static_assert(cf::OwnerDisplay == CF_OWNERDISPLAY && cf::DspBitmap == CF_DSPBITMAP);
static_assert(cf::DspMetafilePict == CF_DSPMETAFILEPICT && cf::DspEnhMetafile == CF_DSPENHMETAFILE);
static_assert(cf::PrivateFirst == CF_PRIVATEFIRST && cf::PrivateLast == CF_PRIVATELAST);
static_assert(cf::GdiObjectFirst == CF_GDIOBJFIRST && cf::GdiObjectLast == CF_GDIOBJLAST);

static_assert(mb::Ok == MB_OK && mb::TypeMask == MB_TYPEMASK);
static_assert(id::Ok == IDOK && id::Cancel == IDCANCEL);

static_assert(bn::Clicked == BN_CLICKED);
static_assert(cbn::SelChange == CBN_SELCHANGE && cbn::EditChange == CBN_EDITCHANGE);

static_assert(error::Success == ERROR_SUCCESS && error::FileNotFound == ERROR_FILE_NOT_FOUND);
static_assert(error::AccessDenied == ERROR_ACCESS_DENIED);
static_assert(error::InvalidHandle == ERROR_INVALID_HANDLE && error::MoreData == ERROR_MORE_DATA);

static_assert(accrole::Window == ROLE_SYSTEM_WINDOW && accrole::Client == ROLE_SYSTEM_CLIENT);
static_assert(accrole::Document == ROLE_SYSTEM_DOCUMENT && accrole::Pane == ROLE_SYSTEM_PANE);
static_assert(accrole::Grouping == ROLE_SYSTEM_GROUPING && accrole::Toolbar == ROLE_SYSTEM_TOOLBAR);
static_assert(accrole::PageTab == ROLE_SYSTEM_PAGETAB && accrole::StaticText == ROLE_SYSTEM_STATICTEXT);
static_assert(accrole::Text == ROLE_SYSTEM_TEXT && accrole::PushButton == ROLE_SYSTEM_PUSHBUTTON);
static_assert(accrole::ComboBox == ROLE_SYSTEM_COMBOBOX && accrole::PageTabList == ROLE_SYSTEM_PAGETABLIST);
static_assert(accstate::Unavailable == STATE_SYSTEM_UNAVAILABLE && accstate::Focused == STATE_SYSTEM_FOCUSED);
static_assert(accstate::ReadOnly == STATE_SYSTEM_READONLY && accstate::Invisible == STATE_SYSTEM_INVISIBLE);
static_assert(accstate::Focusable == STATE_SYSTEM_FOCUSABLE && accstate::Protected == STATE_SYSTEM_PROTECTED);

}  // namespace
}  // namespace pointseek::sys
