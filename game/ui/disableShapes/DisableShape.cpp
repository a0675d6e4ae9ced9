/*
 * Registers every marker class name with the library at start-up and later turns a marker back
 * into data. One table serves both registration and policiesOf, so a rectangle marker added there
 * gets its factory and its policies together. Line markers carry a direction instead and yield
 * their corner points.
 */
#include "game/ui/disableShapes/DisableShape.h"

#include <utility>

#include "runtime/Library.h"

namespace ui::disableShapes {

namespace {

struct RectMarker {
  const char* className;
  std::vector<vo::AdjustMethod> policies;
};

// The table is built on first use, so it is ready even when called during static initialization,
// as the registration below does.
const std::vector<RectMarker>& rectMarkers() {
  static const std::vector<RectMarker> table = {
      {"ui.disableShapes.Disable2Bottom", {{vo::AdjustMethod::Y, 10}}},
      {"ui.disableShapes.Disable2Up", {{vo::AdjustMethod::Y, -10}}},
      {"ui.disableShapes.Disable2Left", {{vo::AdjustMethod::X, -10}}},
      {"ui.disableShapes.Disable2Right", {{vo::AdjustMethod::X, 10}}},
      {"ui.disableShapes.Disable2BottomLeft", {{vo::AdjustMethod::Y, 10}, {vo::AdjustMethod::X, -10}}},
      {"ui.disableShapes.Disable2BottomRight", {{vo::AdjustMethod::Y, 10}, {vo::AdjustMethod::X, 10}}},
  };
  return table;
}

// The halls' own line markers: each only places its corner points in the hall's art.
struct LineMarker {
  const char* className;
  int moveDir;
};
constexpr LineMarker LINE_MARKERS[] = {
    {"ui.disableShapes.DisableLine", 1}, {"ui.diguo.DisableLine1", 1},   {"ui.diguo.DisableLine2", 1},
    {"ui.gygm.DisableLine1", 1},         {"ui.gygm.DisableLine2", 1},    {"ui.gygm.DisableLine3", 1},
    {"ui.gygm.DisableLine4", 1},         {"ui.hhsd.DisableLine1", 1},    {"ui.hhsd.DisableLine2", 1},
    {"ui.hhsd.DisableLine3", 1},         {"ui.shiqi.DisableLine1", 1},   {"ui.shiqian.DisableLine1", 1},
    {"ui.shiqian.DisableLine3", 2},      {"ui.wyfx.DisableLine1", 1},    {"ui.wyfx.DisableLine2", 1},
};

// Initializing this constant runs the registration once, before any marker can be created by name.
[[maybe_unused]] const bool registered = [] {
  auto& lib = rt::Library::instance();
  lib.registerStaticClass("ui.disableShapes.DisableShape", [] { return std::make_shared<DisableShape>(); });
  for (const auto& m : rectMarkers()) {
    std::string name = m.className;
    // The name is captured by value because the factory runs long after the loop has ended.
    lib.registerStaticClass(name, [name] { return std::make_shared<DisableShape>(name); });
  }
  for (const auto& m : LINE_MARKERS) {
    std::string name = m.className;
    int dir = m.moveDir;
    lib.registerStaticClass(name, [name, dir] { return std::make_shared<DisableLine>(name, dir); });
  }
  return true;
}();

}  // namespace

// The policies keep their table order: Disable2BottomLeft gives Y 10, then X -10. The plain
// DisableShape is not in the table and gets an empty list.
std::vector<vo::AdjustMethod> DisableShape::policiesOf(const std::string& className) {
  for (const auto& m : rectMarkers())
    if (className == m.className) return m.policies;
  return {};
}

// Counting stops at the first missing name, so p1, p2 and p4 give two points. Each is converted
// from the marker's own space.
std::vector<rt::Point> DisableLine::cornerPoints(const rt::DisplayObject& space) const {
  std::vector<rt::Point> pts;
  for (int i = 1;; ++i) {
    auto p = getChildByName("p" + std::to_string(i));
    if (!p) break;
    pts.push_back(localTo(space, {p->x(), p->y()}));
  }
  return pts;
}

}  // namespace ui::disableShapes
