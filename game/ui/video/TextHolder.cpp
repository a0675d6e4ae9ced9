/*
 * Keeps one named text field per holder, so repeated calls change the same text instead of
 * stacking new fields.
 */
#include "game/ui/video/TextHolder.h"

namespace ui::video {

namespace {
constexpr double BOX_W = 600;
constexpr const char* FIELD = "text";
}  // namespace

std::shared_ptr<rt::TextField> textIn(const std::shared_ptr<rt::DisplayObject>& holder, double fontSize,
                                      rt::Argb color) {
  auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(holder);
  if (!box) return nullptr;
  // A field that already exists is returned as it is; the size and colour of later calls have no
  // effect.
  if (auto field = box->getChildByNameAs<rt::TextField>(FIELD)) return field;
  auto field = rt::makeObject<rt::TextField>("", fontSize, color);
  field->setName(FIELD);
  field->setAlign(rt::TextAlign::Center);
  field->setBoxSize(BOX_W, 0);
  field->setX(-BOX_W / 2);
  // The shift grows with the font: size 30 gives y -21.
  field->setY(-fontSize * 0.7);
  field->setMouseEnabled(false);
  box->addChild(field);
  return field;
}

}  // namespace ui::video
