// A Cursors port that writes every call down and hands it on, so that a test can see which
// handle went where: "standard 32512 -> H", "resource 145 -> H", "copy H -> H2",
// "set H2 32512" (handles in decimal). A resource listed in `failing` does not load.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "app/ui/ports.h"

namespace pointseek::testing {

class CursorLog final : public ui::Cursors {
 public:
  using Sink = std::function<void(std::string)>;
  CursorLog(ui::Cursors& inner, Sink sink, std::set<int> failing = {})
      : inner_(inner), sink_(std::move(sink)), failing_(std::move(failing)) {}

  ui::CursorHandle loadStandard(int id) override {
    const ui::CursorHandle h = inner_.loadStandard(id);
    sink_("standard " + std::to_string(id) + " -> " + std::to_string(h));
    return h;
  }
  ui::CursorHandle loadResource(int id) override {
    const ui::CursorHandle h = failing_.count(id) ? 0 : inner_.loadResource(id);
    sink_("resource " + std::to_string(id) + " -> " + std::to_string(h));
    return h;
  }
  ui::CursorHandle copy(ui::CursorHandle c) override {
    const ui::CursorHandle h = inner_.copy(c);
    sink_("copy " + std::to_string(c) + " -> " + std::to_string(h));
    return h;
  }
  bool setSystemCursor(ui::CursorHandle c, int id) override {
    sink_("set " + std::to_string(c) + " " + std::to_string(id));
    return inner_.setSystemCursor(c, id);
  }
  void reloadScheme() override {
    sink_("reload");
    inner_.reloadScheme();
  }

 private:
  ui::Cursors& inner_;
  Sink sink_;
  std::set<int> failing_;
};

}  // namespace pointseek::testing
