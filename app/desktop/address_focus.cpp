#include "app/desktop/address_focus.h"

namespace pointseek::desktop {
namespace {

bool inDocument(ui::AccessibleRef object) {
  for (int i = 0; object && i < AddressFocusWatcher::MaxParents; ++i) {
    if (object->role() == ui::acc::RoleDocument) return true;
    object = object->parent();
  }
  return false;
}

}  // namespace

bool AddressFocusWatcher::start(Watched watched, Handler handler) {
  watched_ = std::move(watched);
  handler_ = std::move(handler);
  started_ = acc_.watchFocus([this](const ui::FocusEvent& e) { onFocus(e); });
  return started_;
}

void AddressFocusWatcher::stop() {
  if (started_) acc_.stopWatchingFocus();
  started_ = false;
}

std::optional<FocusPlace> AddressFocusWatcher::place(const ui::FocusEvent& e) {
  const ui::AccessibleRef object = acc_.objectOf(e);
  if (!object) return std::nullopt;
  const int role = object->role();
  if (role == ui::acc::RoleClient || role == ui::acc::RoleWindow || role == 0) return std::nullopt;
  if (role == ui::acc::RoleText && reader_.isAddressBox(e.topLevel, *object)) return FocusPlace::AddressBox;
  return inDocument(object) ? FocusPlace::Page : FocusPlace::Elsewhere;
}

void AddressFocusWatcher::onFocus(const ui::FocusEvent& e) {
  if (!handler_ || e.topLevel == 0 || (watched_ && !watched_(e.topLevel))) return;
  if (const auto p = place(e)) handler_(e.topLevel, *p);
}

}  // namespace pointseek::desktop
