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

FocusPlace AddressFocusWatcher::place(const ui::FocusEvent& e) {
  const ui::AccessibleRef object = acc_.objectOf(e);
  if (!object) return FocusPlace::Elsewhere;
  if (object->role() == ui::acc::RoleText && reader_.isAddressBox(e.topLevel, *object))
    return FocusPlace::AddressBox;
  return inDocument(object) ? FocusPlace::Page : FocusPlace::Elsewhere;
}

void AddressFocusWatcher::onFocus(const ui::FocusEvent& e) {
  if (!handler_ || e.topLevel == 0 || (watched_ && !watched_(e.topLevel))) return;
  handler_(e.topLevel, place(e));
}

}  // namespace pointseek::desktop
