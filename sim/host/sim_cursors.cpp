/*
 * Keeps a table of cursor handles beside a map of replaced system shapes, and traces one summary
 * line each time the full set of replaced shapes has been set. A cursor is loaded, copied to get a
 * handle that is owned, and that copy is handed to setSystemCursor, which consumes it. Shared
 * standard handles are computed from the shape and follow the live system map, while handles made
 * here keep the image they were given.
 */
#include "sim/host/sim_cursors.h"

#include <algorithm>
#include <iterator>

namespace pointseek::sim {

bool SimCursors::isStandardShape(int id) {
  return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32651);
}

SimCursors::Image SimCursors::installed(int shape) const {
  const auto it = system_.find(shape);
  return it == system_.end() ? Image{false, shape} : it->second;
}

std::optional<SimCursors::Image> SimCursors::resolve(ui::CursorHandle c) const {
  // A standard cursor loaded by id is the shared system cursor: it shows what is installed.
  if (c > SharedBase && isStandardShape(static_cast<int>(c - SharedBase)))
    return installed(static_cast<int>(c - SharedBase));
  const auto it = handles_.find(c);
  if (it == handles_.end()) return std::nullopt;
  return it->second;
}

ui::CursorHandle SimCursors::make(Image img) {
  const ui::CursorHandle h = next_;
  next_ += 2;
  handles_[h] = img;
  return h;
}

ui::CursorHandle SimCursors::loadStandard(int id) {
  return isStandardShape(id) ? SharedBase + id : 0;
}

ui::CursorHandle SimCursors::loadResource(int id) {
  return id >= FirstResource && id <= LastResource ? make(Image{true, id}) : 0;
}

ui::CursorHandle SimCursors::copy(ui::CursorHandle c) {
  const auto img = resolve(c);
  return img ? make(*img) : 0;
}

bool SimCursors::setSystemCursor(ui::CursorHandle c, int id) {
  // Looks only among owned handles, so one from loadStandard is refused here; copy() turns it into
  // an owned one with the image installed at that moment.
  const auto it = handles_.find(c);
  if (it == handles_.end() || !isStandardShape(id)) return false;
  system_[id] = it->second;
  handles_.erase(it);  // the system owns it now
  if (std::find(std::begin(ReplacedShapes), std::end(ReplacedShapes), id) == std::end(ReplacedShapes))
    return true;
  // Keyed by shape, so setting one shape twice does not bring the summary any nearer.
  touched_[id] = true;
  if (touched_.size() < std::size(ReplacedShapes)) return true;
  touched_.clear();
  const Image first = installed(ReplacedShapes[0]);
  // Without the test of first.resource, six shapes sharing one standard image would be traced as a
  // prompt.
  const bool allResource = std::all_of(std::begin(ReplacedShapes), std::end(ReplacedShapes),
                                       [&](int s) { return first.resource && installed(s) == first; });
  const bool allStandard = std::all_of(std::begin(ReplacedShapes), std::end(ReplacedShapes),
                                       [&](int s) { return installed(s) == Image{false, s}; });
  if (allResource) trace_("cursors prompt " + std::to_string(first.id));
  else if (allStandard) trace_("cursors standard");
  else trace_("# cursors mixed");
  return true;
}

void SimCursors::chooseInScheme(int shape, int image) {
  scheme_[shape] = Image{false, image};
  system_[shape] = Image{false, image};
}

void SimCursors::reloadScheme() {
  system_ = scheme_;
  // Drops a half-finished round, so the next summary needs all the shapes set afresh.
  touched_.clear();
  trace_("cursors reload");
}

}  // namespace pointseek::sim
