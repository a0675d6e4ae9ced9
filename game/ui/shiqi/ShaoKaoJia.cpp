/*
 * Runs the grill as two separate parts that share no state: the fire and the place for food. A tap
 * on the fire flips its frame, and the heat shimmer and the ambient crackle follow. A drop is
 * checked by position in canAcceptItem(); handleDrop() then clears the holder, moves the food in
 * and cooks it.
 */
#include "game/ui/shiqi/ShaoKaoJia.h"

#include "game/controller/sound/SoundCtrller.h"
#include "game/controller/sound/ViewAndSound.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/shiqi/ICookable.h"
#include "runtime/Library.h"

namespace ui::shiqi {

RT_REGISTER_CLASS("ui.shiqi.ShaoKaoJia", ShaoKaoJia);

namespace {
constexpr int BURNING = 1;
constexpr int OUT = 2;
}  // namespace

ShaoKaoJia::ShaoKaoJia() {
  acceptableList = {vo::ItemType::SHAO_JI};
}

void ShaoKaoJia::onCreated() {
  container_ = getChildByNameAs<rt::DisplayObjectContainer>("container");
  air_ = getChildByName("airMc");
  auto fire = getChildByNameAs<rt::MovieClip>("fireMc");
  fire_ = fire;
  // The tap is listened for on the fire alone, so touching the rest of the grill doesn't switch
  // it.
  if (fire) click_ = MouseClick::create(fire, &ShaoKaoJia::onFireTap, std::static_pointer_cast<ShaoKaoJia>(shared()));
  showFire(BURNING);
  controller::sound::ViewAndSound::getInstance()->addItem(shared(), "FX_FIRE", FIRE_KEY);
}

bool ShaoKaoJia::burning() const {
  auto fire = fire_.lock();
  return fire && fire->currentFrame() == BURNING;
}

void ShaoKaoJia::showFire(int frame) {
  if (auto fire = fire_.lock()) fire->gotoAndStop(frame);
  if (auto air = air_.lock()) air->setVisible(frame == BURNING);
}

void ShaoKaoJia::onFireTap(const rt::Point&) {
  auto fire = fire_.lock();
  if (!fire) return;
  // Subtracting from 3 swaps the two frames: 1 gives 2 and 2 gives 1.
  const int next = 3 - fire->currentFrame();
  showFire(next);
  auto ambient = controller::sound::ViewAndSound::getInstance();
  if (next == OUT) {
    // The crackle is removed by the same key it was added under.
    ambient->removeItemById(FIRE_KEY);
    controller::sound::SoundCtrller::getInstance()->showFx("FX_FIRE_OFF");
  } else {
    ambient->addItem(shared(), "FX_FIRE", FIRE_KEY);
  }
}

bool ShaoKaoJia::canAcceptItem(const vo::TouchedPointItem& item) {
  auto view = std::dynamic_pointer_cast<base::InteractiveObj>(item.view);
  if (!view) return false;
  const rt::Rectangle r = view->getValidRect(*this);
  // An object from -60 to 60 across and from -130 to -50 in height fits, since it spans -90. One
  // whose edge just touches a limit is refused.
  return r.left() > -HALF_WIDTH && r.right() < HALF_WIDTH && r.bottom() > BAR_Y && r.top() < BAR_Y;
}

void ShaoKaoJia::handleDrop(const vo::TouchedPointItem& item) {
  auto holder = container_.lock();
  auto view = std::dynamic_pointer_cast<base::InteractiveObj>(item.view);
  if (!holder || !view) return;
  auto me = std::dynamic_pointer_cast<base::IDropHandler>(shared());
  // The earlier food is released before the new one is added, while child 0 can only be the old
  // one.
  if (holder->numChildren() > 0)
    if (auto earlier = std::dynamic_pointer_cast<base::InteractiveObj>(holder->getChildAt(0))) earlier->releaseSelf(me);

  // Into the holder at the same place on the screen, then straight up or down onto the bar.
  const rt::Point at = view->parent() ? holder->globalToLocal(view->parent()->localToGlobal({view->x(), view->y()}))
                                      : rt::Point{view->x(), view->y()};
  view->setX(at.x);
  view->setY(at.y);
  holder->addChild(view);
  // Only the height changes, so the food keeps the sideways place it was dropped at: from y -100
  // it moves 56 down to -44.
  view->moveBy(0, REST_Y - at.y);
  if (auto food = std::dynamic_pointer_cast<ICookable>(view)) food->doCook();
}

}  // namespace ui::shiqi
