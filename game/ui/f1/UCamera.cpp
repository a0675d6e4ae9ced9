/*
 * Films the hall into a small bitmap on each tick and turns a tap into a photo. createPhoto starts
 * the flash clip, the clip's frame script calls capture, and capture copies the bitmap into a
 * Photo that slides into view through the holder's scroll rectangle. The bitmap, its screen, the
 * tick and the tap handling exist only after the camera first reaches the stage.
 */
#include "game/ui/f1/UCamera.h"

#include "game/LogApp.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "runtime/Library.h"
#include "runtime/Tween.h"

namespace ui::f1 {

RT_REGISTER_CLASS("ui.f1.UCamera", UCamera);

namespace {
constexpr rt::Accessor<UCamera> WINDOW_X = rt::accessor<&UCamera::windowX, &UCamera::setWindowX>();
}  // namespace

UCamera::UCamera() : holder_(rt::makeObject<rt::Sprite>()) {
  holder_->setX(HOLDER_POS.x);
  holder_->setY(HOLDER_POS.y);
}

void UCamera::onCreated() {
  light_ = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("light"));
  clickArea_ = getChildByName("clickArea");
  if (light_) {
    light_->setVisible(false);
    light_->stop();
    std::weak_ptr<UCamera> weak = self();
    // The clip belongs to the camera, so its script holds only a weak pointer; a strong one would
    // keep both alive in a cycle.
    light_->addFrameScript(CAPTURE_FRAME, [weak] {
      if (auto me = weak.lock()) me->capture();
    });
  }
  // The slot lies under the camera's body, the flash over everything.
  addChildAt(holder_, 0);
  addEventListener<UCamera>(rt::events::ADDED_TO_STAGE, self(), [](UCamera& c, rt::Event& e) {
    // The target check ignores the event when it concerns another object, and shown_ keeps a
    // return to the stage from setting everything up twice.
    if (e.targetObject().get() == &c && !c.shown_) c.onFirstShown();
  });
}

void UCamera::onFirstShown() {
  shown_ = true;
  preview_ = std::make_shared<rt::BitmapData>(PREVIEW_W, PREVIEW_H);
  screen_ = std::make_shared<rt::Bitmap>(preview_, true);
  screen_->setX(PREVIEW_CORNER.x);
  screen_->setY(PREVIEW_CORNER.y);
  screen_->setMouseEnabled(false);
  // Taking the flash's own index puts the screen directly beneath it; without a flash the screen
  // goes on top.
  addChildAt(screen_, light_ ? getChildIndex(light_.get()) : numChildren());
  previewTicks_ = core::Ticker::getInstance()->subscribe(&UCamera::refreshPreview, self());
  if (clickArea_) {
    clickArea_->setMouseEnabled(false);
    setHitArea(clickArea_);
  }
  tap_.watch(*this, [this] { createPhoto(); });
}

void UCamera::refreshPreview(core::Record&) {
  if (!stage()) return;
  auto items = parent();
  auto hall = items ? items->parent() : nullptr;
  if (hall) {
    // The scale is 74 / 496, about 0.149, so 806 px of hall fill about 120 px of screen. The
    // matrix then shifts hall x 1876 to 0.
    const double s = double(PREVIEW_H) / FILMED.height;
    preview_->fillRect(preview_->rect(), 0x00000000);
    // The camera's own screen stays out of its picture.
    screen_->setVisible(false);
    preview_->draw(*hall, rt::Matrix(s, 0, 0, s, -FILMED.x * s, -FILMED.y * s), preview_->rect(), true);
    screen_->setVisible(true);
  }
  // A tap is therefore blocked only until the next tick on the stage, not for the length of the
  // flash.
  isCapturing_ = false;
}

std::shared_ptr<Photo> UCamera::heldPhoto() const {
  const int n = holder_->numChildren();
  // The last child is the newest photo, since capture adds on top.
  return n ? std::dynamic_pointer_cast<Photo>(holder_->getChildAt(n - 1)) : nullptr;
}

void UCamera::createPhoto() {
  if (isCapturing_ || !light_) return;
  isCapturing_ = true;
  light_->setVisible(true);
  // pushed_ remembers the photo already on its way out, so another tap does not push it a second
  // time.
  if (auto old = heldPhoto(); old && old != pushed_.lock()) {
    pushed_ = old;
    old->moveByAndRelease({PUSH_OUT, 0}, std::dynamic_pointer_cast<base::IDropHandler>(shared()));
  }
  light_->gotoAndPlay(1);
  controller::sound::SoundCtrller::getInstance()->showFx("FX_CAMERA");
}

void UCamera::capture() {
  LogApp::getInstance()->logEvent(EVENT_PHOTO);
  light_->stop();
  light_->setVisible(false);
  if (!preview_) return;
  // The clone keeps the picture still while later ticks redraw preview_.
  auto photo = Photo::create(preview_->clone());
  photo->setX(PHOTO_POS.x);
  photo->setY(PHOTO_POS.y);
  holder_->addChild(photo);
  // The photo cannot be pressed until the slide has ended.
  holder_->setMouseChildren(false);
  // With the window at -136 the photo's x of 68 appears at 204, outside the 136 px slot; at 0 it
  // appears at 68, the middle.
  setWindowX(-SLOT_W);
  std::weak_ptr<UCamera> weak = self();
  rt::TweenEngine::getInstance().to(self(), SLIDE_SECONDS, {{WINDOW_X, 0}}, {.onComplete = [weak] {
                                      auto me = weak.lock();
                                      if (!me) return;
                                      me->holder_->setMouseChildren(true);
                                      ++me->photoCount_;
                                    }});
}

void UCamera::setWindowX(double x) {
  windowX_ = x;
  holder_->setScrollRect(rt::Rectangle(x, 0, SLOT_W, SLOT_H));
}

}  // namespace ui::f1
