/*
 * Moves the door and the inhabitant by frame number, looking each up by name on every call, so a
 * missing clip makes that part of the call do nothing. Creation records the cave in a per-run
 * singleton, where getInstance() finds it.
 */
#include "game/ui/shiqian/Cave.h"

#include "game/core/Singletons.h"
#include "runtime/Library.h"

namespace ui::shiqian {

RT_REGISTER_CLASS("ui.shiqian.Cave", Cave);

namespace {

// The run's cave, held weakly: the hall owns it.
struct LastCave {
  std::weak_ptr<Cave> cave;
};

}  // namespace

std::shared_ptr<Cave> Cave::getInstance() {
  return core::Singletons::get<LastCave>()->cave.lock();
}

void Cave::onCreated() {
  // A cave created later replaces the earlier one here.
  core::Singletons::get<LastCave>()->cave = std::static_pointer_cast<Cave>(shared());
  if (auto door = part("door")) door->gotoAndStop(DOOR_START);
}

std::shared_ptr<rt::MovieClip> Cave::part(const char* name) const {
  auto view = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("view"));
  return view ? std::dynamic_pointer_cast<rt::MovieClip>(view->getChildByName(name)) : nullptr;
}

void Cave::open() {
  if (auto door = part("door")) door->gotoAndStop(DOOR_OPEN);
  if (auto konglong = part("konglong")) konglong->gotoAndPlay(1);
}

void Cave::close() {
  if (auto door = part("door")) door->gotoAndStop(DOOR_CLOSED);
}

// 0 means there is no door, since frames count from 1.
int Cave::doorFrame() const {
  auto door = part("door");
  return door ? door->currentFrame() : 0;
}

}  // namespace ui::shiqian
