#include "app/desktop/key_sequences.h"

namespace pointseek::keys {

void press(ui::Input& in, uint8_t vk) {
  in.key(vk, false);
  in.key(vk, true);
}

void ctrlChord(ui::Input& in, uint8_t letter, int pauseMs) {
  in.key(Control, false);
  in.sleep(pauseMs);
  press(in, letter);
  in.key(Control, true);
}

void Copy(ui::Input& in) { ctrlChord(in, 'C', 50); }

void SelectAll(ui::Input& in) { ctrlChord(in, 'A', 50); }

void Back(ui::Input& in) {
  in.key(Alt, false);
  press(in, Left);
  in.key(Alt, true);
}

void Forward(ui::Input& in) {
  in.key(Alt, false);
  press(in, Right);
  in.key(Alt, true);
}

void Refresh(ui::Input& in) { press(in, F5); }

void CloseTab(ui::Input& in) { ctrlChord(in, 'W', 100); }

void ReopenTab(ui::Input& in) {
  in.key(Control, false);
  in.key(Shift, false);
  in.sleep(50);
  press(in, 'T');
  in.sleep(50);
  in.key(Shift, true);
  in.key(Control, true);
}

}  // namespace pointseek::keys
