/*
 * Sorts drops by kind: an outfit has to match a hanger, while other accepted objects have to
 * straddle the shelf line. canAcceptItem and handleDrop work out the hanger with the same test, so
 * an accepted outfit is put on the hanger it was accepted for. Loose things end up in holder_,
 * which onCreated adds above the stand's existing children.
 */
#include "game/ui/wyfx/YiJia.h"

#include <cmath>
#include <string>

#include "runtime/Library.h"

namespace ui::wyfx {

RT_REGISTER_CLASS("ui.wyfx.YiJia", YiJia);

using base::InteractiveObj;

YiJia::YiJia() {
  disacceptableList.push_back(vo::ItemType::PERSON);
}

void YiJia::onCreated() {
  stop();
  const int starting[] = {37, 36, 35};
  for (int n = 1; n <= 3; ++n) {
    hangers_[n - 1] = view("c" + std::to_string(n));
    if (!hangers_[n - 1]) continue;
    hangers_[n - 1]->gotoAndStop(starting[n - 1]);
    listenForTakeOff(hangers_[n - 1], Kind::OUTFIT);
  }
  holder_ = rt::makeObject<rt::Sprite>();
  addChild(holder_);
  // The hats on the shelf are loose from the start.
  for (const char* name : {"h1", "h2", "h3"}) {
    auto hat = getChildByName(name);
    if (!hat) continue;
    // The holder stays at the stand's origin, so a hat keeps its place without a change of
    // coordinates.
    removeChild(hat);
    holder_->addChild(hat);
  }
}

std::shared_ptr<rt::MovieClip> YiJia::hangerFor(InteractiveObj& outfit, const rt::Point& p) const {
  if (std::abs(p.y) > HANG_HEIGHT) return nullptr;
  // The first hanger within reach decides alone: if it cannot show the outfit, the result is null
  // even when a later one is also in reach.
  for (const auto& h : hangers_)
    if (h && std::abs(p.x - h->x()) < HANG_REACH) return shows(*h, wearableId(outfit, Kind::OUTFIT)) ? h : nullptr;
  return nullptr;
}

bool YiJia::onShelf(InteractiveObj& obj) {
  const rt::Rectangle r = obj.getValidRect(*this);
  // With the line at -125, an object from -160 to -110 is on the shelf; one from -120 to -90 lies
  // wholly below it and is refused.
  return r.left() > SHELF_LEFT && r.right() < SHELF_RIGHT && r.bottom() > SHELF_LINE && r.top() < SHELF_LINE;
}

bool YiJia::canAcceptItem(const vo::TouchedPointItem& item) {
  auto obj = item.viewAs<InteractiveObj>();
  if (!obj) return false;
  if (obj->type == vo::ItemType::CLOTHE) return hangerFor(*obj, getLocalPt(*obj)) != nullptr;
  return onShelf(*obj);
}

void YiJia::handleDrop(const vo::TouchedPointItem& item) {
  auto obj = item.viewAs<InteractiveObj>();
  if (!obj) return;
  const rt::Point p = getLocalPt(*obj);
  if (obj->type == vo::ItemType::CLOTHE) {
    if (auto h = hangerFor(*obj, p)) putOn(*h, Kind::OUTFIT, *obj);
    return;
  }
  // On the shelf: it stays where it was let go, with no fall and no depth sort.
  obj->setX(p.x);
  obj->setY(p.y);
  holder_->addChild(obj);
}

}  // namespace ui::wyfx
