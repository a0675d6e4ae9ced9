#include "game/ui/gygm/PackDesk.h"

#include <random>

#include "game/LogApp.h"
#include "game/core/Random.h"
#include "game/ui/base/Caption.h"
#include "game/ui/base/InteractiveObj.h"
#include "runtime/Library.h"

namespace ui::gygm {

RT_REGISTER_CLASS("ui.gygm.PackDesk", PackDesk);

namespace {

// The desk's top, seen from the front: an object stands on it with its bottom between 26 and 120, anywhere left of
// the paper roll; one dropped higher falls onto the top's back edge at 25.
const base::ShelfNumbers DESK{
    .accepts = {{.left = -391, .right = 80, .lowAbove = 26, .lowBelow = 120}},
    .surface = 25,
    .holder = base::ShelfNumbers::Holder::CREATED,
    .placeArea = rt::Rectangle(-404, 22, 810, 240),
};

constexpr int PAPERS = 3;

}  // namespace

PackDesk::PackDesk() : PlacementShelf(DESK) {}

void PackDesk::onCreated() {
  PlacementShelf::onCreated();
  base::keepCaptionUpright(*this);
  auto layer = holder();
  auto box = getChildByName("gb");
  if (layer && box) layer->addChild(box);
}

std::function<void()> PackDesk::whenSettled(const std::shared_ptr<base::InteractiveObj>& view) {
  std::weak_ptr<base::InteractiveObj> weakView = view;
  std::weak_ptr<rt::DisplayObjectContainer> weakHolder = holder();
  return [weakView, weakHolder] {
    auto obj = weakView.lock();
    auto layer = weakHolder.lock();
    // Taken away before it came to rest: it is somewhere else now and stays as it is.
    if (!obj || !layer || obj->parent() != layer) return;
    LogApp::getInstance()->logEvent(EVENT_WRAPPED);
    obj->doPack(std::uniform_int_distribution<int>(1, PAPERS)(core::random()));
  };
}

}  // namespace ui::gygm
