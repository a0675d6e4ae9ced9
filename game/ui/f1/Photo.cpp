/*
 * Wraps a bitmap as a draggable object: the constructor scales and places the picture, and create
 * adds the visible parts.
 */
#include "game/ui/f1/Photo.h"

#include "runtime/render/Shapes.h"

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
  // The white border of a printed photo.
  auto paper = rt::filledShape(rt::ArtPrimitive::Kind::RoundRect, {-62, -40, 124, 81}, 0xFFFFFFFF);
  paper.radius = 3;
  paper.stroke = rt::Stroke{0xFF8A8070, 2};
  // The paper goes in first, so the picture lies on it. An image 120 wide shrinks to 112, leaving
  // 6 px of border on either side.
  photo->addChild(rt::makeShape({paper}));
  photo->addChild(photo->picture_);
  return photo;
}

}  // namespace ui::f1
