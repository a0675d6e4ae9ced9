/*
 * Counts hammer blows on a stone: the first four only sound, and the fifth turns it into a statue.
 */
#include "game/ui/guWenMing/Stone.h"

#include <random>

#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Random.h"
#include "runtime/Library.h"

namespace ui::guWenMing {

RT_REGISTER_CLASS("ui.guWenMing.Stone", Stone);
RT_REGISTER_CLASS("ui.guWenMing.Stone3", Stone3);
RT_REGISTER_CLASS("ui.guWenMing.Stone4", Stone);

Stone::Stone() {
  type = vo::ItemType::STONE;
  bottomOffset = -35;
  stop();
}

void Stone::doHit() {
  ++hitCount_;
  auto sound = controller::sound::SoundCtrller::getInstance();
  if (hitCount_ < HITS_TO_CARVE) {
    sound->showFx("FX_HAMMER");
    return;
  }
  // Later hits are still counted but end here, so a sixth neither moves the frame again nor picks
  // another statue.
  if (hitCount_ != HITS_TO_CARVE) return;
  nextFrame();
  sound->showFx("FX_GWM_CHU_DIAO_XIANG");
  if (auto* statue = getChildByName("view") ? getChildByName("view")->asMovieClip() : nullptr)
    statue->gotoAndStop(std::uniform_int_distribution<int>(1, 3)(core::random()));
}

}  // namespace ui::guWenMing
