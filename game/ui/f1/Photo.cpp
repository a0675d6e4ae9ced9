#include "game/ui/f1/Photo.h"

namespace ui::f1 {

Photo::Photo(std::shared_ptr<rt::BitmapData> image) : picture_(std::make_shared<rt::Bitmap>(std::move(image), true)) {
  type = vo::ItemType::PHOTO;
  canReborn = false;
  picture_->setScaleX(IMAGE_SCALE);
  picture_->setScaleY(IMAGE_SCALE);
  picture_->setX(IMAGE_CORNER.x);
  picture_->setY(IMAGE_CORNER.y);
}

std::shared_ptr<Photo> Photo::create(std::shared_ptr<rt::BitmapData> image) {
  auto photo = rt::makeObject<Photo>(std::move(image));
  photo->addChild(photo->picture_);
  return photo;
}

}  // namespace ui::f1
