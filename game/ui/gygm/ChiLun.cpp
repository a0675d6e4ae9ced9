/*
 * Runs a gear train from its lever. Setting up finds the gears and the lever, makes the lever halt
 * at its two rest frames and listens for taps on it. Each tap then reads the lever's current frame
 * to decide whether the gears and their sound start or stop, so that frame is the only record of
 * on or off.
 */
#include "game/ui/gygm/ChiLun.h"

#include <string>

#include "game/controller/sound/ViewAndSound.h"
#include "game/ui/base/Caption.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace ui::gygm {

RT_REGISTER_CLASS("ui.gygm.ChiLun", ChiLun);

void ChiLun::onCreated() {
  stop();
  base::keepCaptionUpright(*this);
  if (auto view = getChildByNameAs<rt::DisplayObjectContainer>("view"))
    for (int n = 1; n <= 4; ++n)
      if (auto g = view->getChildByNameAs<rt::MovieClip>("c" + std::to_string(n))) {
        // A gear missing from the art is skipped, and the others still turn.
        g->stop();
        gears_.push_back(g);
      }
  auto l = getChildByNameAs<rt::MovieClip>("switcher");
  if (!l) {
    rt::trace("ui.gygm.ChiLun", "the gear train's art has no lever \"switcher\"");
    return;
  }
  lever_ = l;
  // The lever itself keeps the frame script, so a strong pointer in it would keep the lever alive
  // for good.
  std::weak_ptr<rt::MovieClip> weak = l;
  auto rest = [weak] {
    if (auto lever = weak.lock()) lever->stop();
  };
  l->addFrameScript(OFF, rest);
  l->addFrameScript(ON, rest);
  l->gotoAndStop(OFF);
  tap_ = MouseClick::create(l, &ChiLun::onLeverTap, std::static_pointer_cast<ChiLun>(shared()));
}

std::vector<std::shared_ptr<rt::MovieClip>> ChiLun::gears() const {
  std::vector<std::shared_ptr<rt::MovieClip>> all;
  for (const auto& g : gears_)
    if (auto clip = g.lock()) all.push_back(clip);
  return all;
}

void ChiLun::onLeverTap(const rt::Point&) {
  auto l = lever();
  if (!l || l->isPlaying()) return;
  auto ambient = controller::sound::ViewAndSound::getInstance();
  if (l->currentFrame() == OFF) {
    l->play();
    for (const auto& g : gears()) g->play();
    ambient->addItem(shared(), TURNING_FX);
  } else if (l->currentFrame() == ON) {
    // On past the lever's last frame and back to off.
    l->play();
    ambient->removeItem(TURNING_FX);
    for (const auto& g : gears()) g->stop();
  }
}

}  // namespace ui::gygm
