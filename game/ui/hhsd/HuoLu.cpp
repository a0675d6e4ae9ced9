/*
 * Runs a fire that taps put out and light again. The fire clip's frame is the whole state:
 * burning() reads it, and show() sets it and matches the bubbles and the hot air to it. The
 * ambient fire sound is added and removed alongside, starting with the fire lit.
 */
#include "game/ui/hhsd/HuoLu.h"

#include "game/controller/sound/SoundCtrller.h"
#include "game/controller/sound/ViewAndSound.h"
#include "game/ui/base/Caption.h"
#include "runtime/Library.h"

namespace ui::hhsd {

RT_REGISTER_CLASS("ui.hhsd.HuoLu", HuoLu);

void HuoLu::onCreated() {
  stop();
  base::keepCaptionUpright(*this);
  bubbles_ = getChildByName("paopao");
  heat_ = getChildByName("airMc");
  if (auto f = getChildByNameAs<rt::MovieClip>("fire")) {
    fire_ = f;
    tap_ = MouseClick::create(f, &HuoLu::onFireTap, std::static_pointer_cast<HuoLu>(shared()));
  }
  show(BURNING);
  controller::sound::ViewAndSound::getInstance()->addItem(shared(), FIRE_FX, FIRE_KEY);
}

bool HuoLu::burning() const {
  auto f = fire();
  return f && f->currentFrame() == BURNING;
}

void HuoLu::show(int frame) {
  if (auto f = fire()) f->gotoAndStop(frame);
  for (const auto& part : {bubbles_.lock(), heat_.lock()})
    if (part) part->setVisible(frame == BURNING);
}

void HuoLu::onFireTap(const rt::Point&) {
  // Without the clip burning() answers false, so the tap would be taken for lighting and add the
  // sound.
  if (!fire()) return;
  // Read before show(), which changes the frame that burning() looks at.
  const bool light = !burning();
  show(light ? BURNING : OUT);
  auto ambient = controller::sound::ViewAndSound::getInstance();
  if (light) {
    ambient->addItem(shared(), FIRE_FX, FIRE_KEY);
  } else {
    // Removed by the same key that both addItem calls pass.
    ambient->removeItemById(FIRE_KEY);
    controller::sound::SoundCtrller::getInstance()->showFx(FIRE_OFF_FX);
  }
}

}  // namespace ui::hhsd
