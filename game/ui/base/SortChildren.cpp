/*
 * Puts a holder's children into drawing order by measuring their bottom edges, sorting the list
 * and adding the children back in that order. bottomOf() gives the key, outOfOrder() the rule for
 * a pair, and later entries end up in front.
 */
#include "game/ui/base/SortChildren.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/base/ISceneItem.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/Trace.h"

namespace ui::base {

namespace {

struct Entry {
  std::shared_ptr<rt::DisplayObject> child;
  double bottom;
  bool marked;
};

// The marks are tested before the bottoms: a marked entry with bottom 300 still goes before an
// unmarked one with bottom 100.
bool outOfOrder(const Entry& i, const Entry& j) {
  if (i.marked && j.marked) return i.bottom > j.bottom;
  if (i.marked) return false;
  if (j.marked) return true;
  return i.bottom > j.bottom;
}

}  // namespace

double SortChildren::bottomOf(rt::DisplayObject& child, rt::DisplayObjectContainer& c,
                              const std::optional<rt::Point>& moveBy) {
  rt::Rectangle r;
  if (auto* obj = dynamic_cast<InteractiveObj*>(&child))
    r = obj->getValidRect(c);
  else
    r = child.getBounds(&c);
  double bottom = r.bottom() + (moveBy ? moveBy->y : 0);
  // Halves round up: 99.5 gives 100 and -2.5 gives -2.
  return std::floor(bottom + 0.5);
}

void SortChildren::sort(const std::shared_ptr<rt::DisplayObjectContainer>& c,
                        const std::shared_ptr<rt::DisplayObject>& newChild, const std::optional<rt::Point>& moveBy,
                        bool debug) {
  if (!c || c->numChildren() == 1) return;
  std::vector<Entry> entries;
  for (const auto& child : c->children()) {
    // The new child is left out here and appended last, because it alone is measured with moveBy.
    if (child == newChild) continue;
    entries.push_back({child, bottomOf(*child, *c), dynamic_cast<StaticMark*>(child.get()) != nullptr});
  }
  if (entries.empty()) return;
  if (newChild && newChild->parent() == c)
    entries.push_back({newChild, bottomOf(*newChild, *c, moveBy), dynamic_cast<StaticMark*>(newChild.get()) != nullptr});

  for (std::size_t i = 0; i < entries.size(); ++i)
    for (std::size_t j = i + 1; j < entries.size(); ++j)
      if (outOfOrder(entries[i], entries[j])) std::swap(entries[i], entries[j]);

  // The entries hold shared pointers, so the children survive the emptying of the container.
  c->removeChildren();
  for (const auto& e : entries) {
    c->addChild(e.child);
    if (debug) rt::trace("ui.base.SortChildren", qualifiedName(*e.child) + " " + e.child->name() + " bottom " +
                                                     std::to_string(static_cast<long long>(e.bottom)));
  }
}

}  // namespace ui::base
