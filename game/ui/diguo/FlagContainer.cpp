#include "game/ui/diguo/FlagContainer.h"

#include "game/ui/base/InteractiveObj.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace ui::diguo {

RT_REGISTER_CLASS("ui.diguo.FlagContainer", FlagContainer);

namespace {

// Behind the door: things above the upper shelf fall onto it at -31, things reaching below -11 fall onto the
// lower one at 110; the cabinet's own test (door, size, middle) decides what goes in.
const base::ShelfNumbers FLAG_CABINET{
    .surface = -31,
    .lower = base::ShelfNumbers::Lower::FALL_ONTO,
    .lowerFrom = -11,
    .lowerLine = 110,
    .holder = base::ShelfNumbers::Holder::EDITOR_CLIP,
};

}  // namespace

FlagContainer::FlagContainer() : PlacementShelf(FLAG_CABINET) {}

void FlagContainer::onCreated() {
  PlacementShelf::onCreated();
  auto door = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("door"));
  if (!door) {
    rt::trace("ui.diguo.FlagContainer", "the cabinet's art has no door, it stays shut");
    return;
  }
  door_ = door;
  door->gotoAndStop(1);
  doorTap_ = MouseClick::create(door, &FlagContainer::onDoorTap, std::static_pointer_cast<FlagContainer>(shared()));
}

bool FlagContainer::isOpen() const {
  auto d = door();
  return d && d->currentFrame() == 2;
}

void FlagContainer::onDoorTap(const rt::Point&) {
  auto d = door();
  if (!d) return;
  // shut (1), open (2), shut (3), open (2), shut (3), ...
  d->gotoAndStop(d->currentFrame() != 2 ? 2 : 3);
}

bool FlagContainer::canAcceptItem(const vo::TouchedPointItem& item) {
  auto view = item.viewAs<base::InteractiveObj>();
  if (!view || !isOpen()) return false;
  const rt::Rectangle r = view->getValidRect(*this);
  const double middle = (r.left() + r.right()) / 2;
  return r.width <= MAX_WIDTH && r.height <= MAX_HEIGHT && middle > -35 && middle < 35 && r.bottom() > -81 &&
         r.bottom() < 130;
}

}  // namespace ui::diguo
