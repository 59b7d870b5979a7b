// The prompt cursors: while a gesture is under way the program shows what it will do by
// replacing the desktop's standard pointer shapes with one of its own cursors, and puts the
// standard shapes back when the gesture is over. Owned by the main frame, which loads the
// cursors when it is created and restores the standard shapes when it goes.
#pragma once

#include <array>

#include "app/shell/process_state.h"
#include "app/ui/ports.h"
#include "resources/resource_ids.h"

namespace pointseek {

// The six system shapes a prompt replaces, always all together and in this order: arrow,
// I-beam, busy, hand, north-south and west-east sizing.
inline constexpr std::array<int, 6> PromptedShapes = {32512, 32513, 32514, 32649, 32645, 32644};
// The code that puts the standard shapes back.
inline constexpr int RestoreCursorCode = 100;
// The prompt of the search-provider switch: "please wait".
inline constexpr int WaitPromptCode = 71;

// The prompt cursor resource of an event code, by the smart-browsing flag; 0 for a code
// without a prompt (including RestoreCursorCode).
int PromptCursorOf(int code, bool plainSmartCursors);

class CursorPrompt {
 public:
  // The smart-browsing column of the table is chosen by state.g_bPlainSmartCursors as it
  // is at each call.
  CursorPrompt(ui::Cursors& cursors, const ProcessState& state) : cursors_(cursors), state_(state) {}

  // Once, before anything is replaced: copies of the six standard shapes as installed now,
  // then the prompt cursors of the program's resources. Later calls change nothing.
  void LoadCursorSets();
  // The prompt of the code; the saved standard shapes for RestoreCursorCode; nothing else.
  void ShowPromptCursor(int code);
  // `cursor` for all six shapes, a fresh copy each, since the system owns what it is given.
  void SetAllSystemCursors(ui::CursorHandle cursor);

 private:
  ui::Cursors& cursors_;
  const ProcessState& state_;
  std::array<ui::CursorHandle, PromptedShapes.size()> saved_{};  // by PromptedShapes order
  std::array<ui::CursorHandle, res::LastPromptCursor - res::FirstPromptCursor + 1> prompts_{};
  bool loaded_ = false;
};

}  // namespace pointseek
