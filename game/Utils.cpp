/*
 * Walks the records in order and either feeds items to a child already in the holder or makes a
 * new view, places it and adds it; nested items travel on through initChildren.
 */
#include "game/Utils.h"

#include "game/ui/base/ISceneItem.h"
#include "runtime/Trace.h"

namespace {
constexpr const char* TRACE = "Utils";
}  // namespace

void Utils::autoLoad(rt::DisplayObjectContainer& c, const std::vector<vo::ItemRecord>& items) {
  for (const auto& record : items) {
    if (record.c.empty()) {
      if (record.n.empty()) continue;
      auto* named = dynamic_cast<ui::base::ISceneItem*>(c.getChildByName(record.n).get());
      // A missing child casts to null like one of another type, and the record is dropped.
      if (named) named->initChildren(record.items);
      continue;
    }
    auto view = vo::SceneItemInfo::fetchOrMake(record);
    if (!view) continue;
    view->setX(record.x);
    view->setY(record.y);
    if (record.props) vo::applyProps(*view, *record.props, TRACE);
    c.addChild(view);
    if (record.items.empty()) continue;
    // By now the view already sits in its holder.
    if (auto* item = dynamic_cast<ui::base::ISceneItem*>(view.get())) item->initChildren(record.items);
  }
}
