#include "game/ui/wyfx/WuTai.h"

#include "game/LogApp.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/Caption.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace ui::wyfx {

RT_REGISTER_CLASS("ui.wyfx.WuTai", WuTai);

const std::array<std::string, WuTai::BACKDROPS> WuTai::EVENTS = {"舞台左", "舞台中", "舞台右"};

namespace {

// Anything but the cart may stand on the stage; what is let go above the floor line at 268 falls onto it, and
// what stands on the stage takes later drops first (a hat for a character on the stage goes onto its head).
const base::ShelfNumbers STAGE{
    .refusesCharacters = false,
    .accepts = {{.left = -588, .right = 700, .lowBelow = 466}},
    .surface = 268,
    .holder = base::ShelfNumbers::Holder::EDITOR_CLIP,
    .nested = true,
    .placeArea = rt::Rectangle(-1015, -408, 2058, 874),
};

}  // namespace

WuTai::WuTai() : PlacementShelf(STAGE) {
  disacceptableList.push_back(vo::ItemType::CART);
}

void WuTai::onCreated() {
  PlacementShelf::onCreated();
  base::keepCaptionUpright(*this);
  auto me = std::static_pointer_cast<WuTai>(shared());
  if (auto view = getChildByNameAs<rt::MovieClip>("view")) {
    view_ = view;
    std::weak_ptr<WuTai> weak = me;
    view->addFrameScript(1, [weak] {
      auto self = weak.lock();
      if (!self) return;
      if (auto v = self->view()) v->stop();
      self->show("o1", self->idx_);
    });
    view->addFrameScript(INCOMING_FRAME, [weak] {
      if (auto self = weak.lock()) self->show("o2", self->idx_);
    });
    view->gotoAndStop(1);
    show("o1", idx_);
  } else {
    rt::trace("ui.wyfx.WuTai", "no backdrop clip \"view\", the buttons do nothing");
  }
  for (int n = 1; n <= BACKDROPS; ++n) {
    auto b = getChildByName("b" + std::to_string(n));
    if (!b) continue;
    buttons_[n - 1] = b;
    b->setY(n == idx_ ? SHOW_Y : NORMAL_Y);
    std::weak_ptr<WuTai> weak = me;
    taps_[n - 1] = MouseClick::create(b, [weak, n](const rt::Point&) {
      if (auto self = weak.lock()) self->choose(n);
    });
  }
}

void WuTai::show(const char* child, int n) {
  auto v = view();
  if (!v) return;
  if (auto clip = v->getChildByNameAs<rt::MovieClip>(child)) clip->gotoAndStop(n);
}

void WuTai::choose(int n) {
  auto v = view();
  // Only at rest: while the backdrop changes, taps do nothing.
  if (!v || v->currentFrame() != 1 || v->isPlaying()) return;
  if (n == idx_) return;
  LogApp::getInstance()->logEvent(EVENTS[n - 1]);
  controller::sound::SoundCtrller::getInstance()->showFx(SWITCH_SOUND);
  auto& tweens = rt::TweenEngine::getInstance();
  if (auto b = button(n)) {
    tweens.killTweensOf(b, false);
    tweens.to(b, SLIDE_SECONDS, {{rt::prop::Y, SHOW_Y}});
  }
  if (auto old = button(idx_)) tweens.to(old, SLIDE_SECONDS, {{rt::prop::Y, NORMAL_Y}});
  idx_ = n;
  v->play();
}

}  // namespace ui::wyfx
