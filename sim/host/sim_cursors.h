// The desktop's system cursors. A handle stands for one cursor image: a standard shape or
// one of the program's cursor resources. The trace summarises what the pointer looks like
// once all six shapes the program replaces have been set: `cursors prompt N` when they all
// show resource N, `cursors standard` when each shows its own standard shape.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/ui/ports.h"

namespace pointseek::sim {

class SimCursors final : public ui::Cursors {
 public:
  // The six shapes: arrow, I-beam, busy, hand, north-south and west-east sizing.
  static constexpr int ReplacedShapes[] = {32512, 32513, 32514, 32649, 32645, 32644};
  // The program's cursor resources.
  static constexpr int FirstResource = 145;
  static constexpr int LastResource = 153;

  struct Image {
    bool resource = false;  // else a standard shape
    int id = 0;
    friend bool operator==(Image, Image) = default;
  };

  using Trace = std::function<void(std::string)>;
  explicit SimCursors(Trace trace) : trace_(std::move(trace)) {}

  // What the desktop shows for a system shape now.
  Image installed(int shape) const;
  bool isValid(ui::CursorHandle c) const { return resolve(c).has_value(); }

  ui::CursorHandle loadStandard(int id) override;
  ui::CursorHandle loadResource(int id) override;
  ui::CursorHandle copy(ui::CursorHandle c) override;
  bool setSystemCursor(ui::CursorHandle c, int id) override;
  // Every shape shows what the user's scheme says again; traced as `cursors reload`.
  void reloadScheme() override;
  // The user's scheme shows the standard image `image` for `shape`, now and after a reload.
  void chooseInScheme(int shape, int image);

 private:
  static bool isStandardShape(int id);
  std::optional<Image> resolve(ui::CursorHandle c) const;
  ui::CursorHandle make(Image img);

  static constexpr ui::CursorHandle SharedBase = 0x10000;  // + shape: the shared system cursor
  Trace trace_;
  std::map<int, Image> system_;                // shapes that were replaced
  std::map<int, Image> scheme_;                // the user's own choices
  std::map<ui::CursorHandle, Image> handles_;  // cursors the program owns
  ui::CursorHandle next_ = 0x20000;
  std::map<int, bool> touched_;  // replaced shapes set since the last summary line
};

}  // namespace pointseek::sim
