// Where the keyboard focus of a browser goes, for browsers whose address box is no window
// of its own: focus events of other programs, narrowed to the windows the caller watches
// (the foreground browser), each told as the browser's address box, its page, or
// elsewhere (a tool bar button, a tab, a dialog). The system's own event for a window that
// takes the focus names the window's client object as a whole, which tells nothing of
// where inside it the focus is: such events are not reported.
#pragma once

#include <functional>
#include <optional>

#include "app/desktop/accessible_address.h"
#include "app/ui/accessibility.h"

namespace pointseek::desktop {

enum class FocusPlace { AddressBox, Page, Elsewhere };

class AddressFocusWatcher {
 public:
  static constexpr int MaxParents = 16;  // from a focused object up to its document

  // Whether focus in this top-level window matters; asked before the event's object is
  // fetched, so other programs' focus costs nothing more.
  using Watched = std::function<bool(WindowId topLevel)>;
  using Handler = std::function<void(WindowId browser, FocusPlace place)>;

  AddressFocusWatcher(ui::Accessibility& acc, AccessibleAddressReader& reader)
      : acc_(acc), reader_(reader) {}
  ~AddressFocusWatcher() { stop(); }
  AddressFocusWatcher(const AddressFocusWatcher&) = delete;
  AddressFocusWatcher& operator=(const AddressFocusWatcher&) = delete;

  bool start(Watched watched, Handler handler);
  void stop();

  // What one event means (the watcher's own judgement, also for callers with an event);
  // nullopt for an event that names no object, or the window as a whole.
  std::optional<FocusPlace> place(const ui::FocusEvent& e);

 private:
  void onFocus(const ui::FocusEvent& e);

  ui::Accessibility& acc_;
  AccessibleAddressReader& reader_;
  Watched watched_;
  Handler handler_;
  bool started_ = false;
};

}  // namespace pointseek::desktop
