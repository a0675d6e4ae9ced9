/*
 * Runs two chests whose lid timeline decides when they take things and when their contents can be
 * seen. A tap shows the holder and plays the lid from frame 1 to 13; the next tap plays it on to
 * its last frame, which hides the holder, and round to frame 1. Drops get through only while the
 * lid rests on 13; handleDrop() then moves the object into the holder and asks settle() how far to
 * shift it. The stores chest adds a path outwards: a press on the holder goes through
 * onHolderPress() to take() and then refill(), which share the prepared sets.
 */
#include "game/ui/hhsd/TreasureBox.h"

#include "game/ui/base/Caption.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/SortChildren.h"
#include "game/ui/clothesstore/Cloth.h"
#include "game/ui/clothesstore/Suit.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace ui::hhsd {

RT_REGISTER_CLASS("ui.hhsd.TreasureBox1", TreasureBox1);
RT_REGISTER_CLASS("ui.hhsd.TreasureBox2", TreasureBox2);

namespace {

using base::DropBox;
using Numbers = base::ShelfNumbers;

// Taken when the object straddles the rim line at -60 between the chest's sides; the top-edge band settles it.
Numbers chest(Numbers::Holder holder) {
  // For example, an object reaching from -80 down to -20 crosses the line and is taken; one lying
  // wholly above or below it is not.
  return {
      .accepts = {{.left = -102, .right = 102, .lowAbove = -60, .topBelow = -60}},
      .holder = holder,
      .placeArea = rt::Rectangle(-111, -90, 214, 149),
  };
}

// The two chests share these numbers and differ only in the kind of holder.
const Numbers EMPTY_CHEST = chest(Numbers::Holder::CREATED);
const Numbers STORES_CHEST = chest(Numbers::Holder::EDITOR_CLIP);

}  // namespace

void HolderChest::handleDrop(const vo::TouchedPointItem& item) {
  auto view = item.viewAs<base::InteractiveObj>();
  auto h = holder();
  if (!view || !h) return;
  // The point has to be read before addChild() below gives the object another parent.
  const rt::Point p = getLocalPt(*view);
  // With the holder at (10, -20), a point (30, -70) in the chest becomes (20, -50) in the holder.
  // Only the holder's place is subtracted, so this relies on a holder that is neither scaled nor
  // turned.
  const bool inArt = h.get() != this;
  view->setX(inArt ? p.x - h->x() : p.x);
  view->setY(inArt ? p.y - h->y() : p.y);
  h->addChild(view);
  // The rectangle is measured in the chest's space, not the holder's, so the limits in settle()
  // mean the same height wherever the holder stands.
  const rt::Point move = settle(*view, p, view->getValidRect(*this));
  view->moveBy(move.x, move.y);
  base::SortChildren::sort(h, view, move);
}

// ---- the lid ----------------------------------------------------------------------------------------------------

void TreasureBox::onCreated() {
  PlacementShelf::onCreated();
  base::keepCaptionUpright(*this);
  if (auto h = holder()) h->setVisible(false);
  auto lid = getChildByNameAs<rt::MovieClip>("cover");
  // Without a lid no tap is listened for and isOpen() stays false, so the chest takes no drops
  // either.
  if (!lid) {
    rt::trace("ui.hhsd.TreasureBox", "the chest's art has no lid \"cover\", it stays shut");
    return;
  }
  cover_ = lid;
  // The lid keeps its frame scripts, so a strong pointer to itself in one of them would keep it
  // alive for good.
  std::weak_ptr<rt::MovieClip> weakLid = lid;
  auto stopLid = [weakLid] {
    if (auto l = weakLid.lock()) l->stop();
  };
  lid->addFrameScript(SHUT, stopLid);
  lid->addFrameScript(OPEN, stopLid);
  // Shut again: the contents go out of sight, and the lid runs on to frame 1, where it stops.
  std::weak_ptr<TreasureBox> weak = std::static_pointer_cast<TreasureBox>(shared());
  lid->addFrameScript(lid->totalFrames(), [weak] {
    auto me = weak.lock();
    auto h = me ? me->holder() : nullptr;
    if (h) h->setVisible(false);
  });
  lid->gotoAndStop(SHUT);
  tap_ = MouseClick::create(shared(), &TreasureBox::onTap, std::static_pointer_cast<TreasureBox>(shared()));
}

// The frame alone is not enough: just after a closing tap the lid can still stand on 13 while it
// is already playing.
bool TreasureBox::isOpen() const {
  auto lid = cover();
  return lid && lid->currentFrame() == OPEN && !lid->isPlaying();
}

void TreasureBox::onTap(const rt::Point&) {
  auto lid = cover();
  // A tap while the lid moves is ignored, so each opening or closing runs to its end.
  if (!lid || lid->isPlaying()) return;
  if (lid->currentFrame() == SHUT) {
    // The contents are shown before the lid starts, so they are already there as it opens. When
    // closing they stay visible until the script on the last frame hides them.
    if (auto h = holder()) h->setVisible(true);
    lid->play();
  } else if (lid->currentFrame() == OPEN) {
    lid->play();
  }
}

bool TreasureBox::canAcceptItem(const vo::TouchedPointItem& item) {
  return isOpen() && PlacementShelf::canAcceptItem(item);
}

// A top edge at -120 gives a move of 30 down to -90, and one at -50 a move of 14 up to -64.
// Anything between the two limits stays where it was dropped.
rt::Point TreasureBox::settle(const base::InteractiveObj&, const rt::Point&, const rt::Rectangle& r) const {
  if (r.top() < TOP_HIGHEST) return {0, TOP_HIGHEST - r.top()};
  if (r.top() > TOP_LOWEST) return {0, TOP_LOWEST - r.top()};
  return {0, 0};
}

// ---- the empty chest --------------------------------------------------------------------------------------------

TreasureBox1::TreasureBox1() : TreasureBox(EMPTY_CHEST) {}

void TreasureBox1::onCreated() {
  TreasureBox::onCreated();
  // Under the chest's two topmost parts (its front and caption), which are drawn over what lies inside.
  auto h = holder();
  // With five children the holder goes to index 2, leaving 3 and 4 above it. With fewer than three
  // the index would be negative, hence the test.
  if (h && numChildren() >= 3) setChildIndex(h, numChildren() - 3);
}

// ---- the stores chest -------------------------------------------------------------------------------------------

const std::vector<std::vector<TreasureBox2::Refill>> TreasureBox2::SETS = {
    {{"ui.hhsd.DaMianBao", -1.85, -11.2, 19},
     {"ui.hhsd.DaMianBao", 0.9, -5.2, -20.3},
     {"ui.clothesstore.Suit1", 8.7, -6.56, 34}},
    {{"ui.hhsd.Rou1", -20.35, -12.25, 0}, {"ui.hhsd.Fish", 40.25, 0.6, 0}},
    {{"ui.hhsd.Apple", -52.6, 0, 0}, {"ui.hhsd.XiHongShi", 42.2, -14.15, -62}, {"ui.hhsd.Grape", -8, -11.35, 0}},
};

TreasureBox2::TreasureBox2() : TreasureBox(STORES_CHEST) {}

void TreasureBox2::onCreated() {
  TreasureBox::onCreated();
  auto h = std::dynamic_pointer_cast<rt::MovieClip>(holder());
  // If the chest is its own holder, removeChildren() below would strip the chest's own art.
  if (!h || h.get() == this) return;
  h->stop();
  // The holder must start empty, because refill() brings a set in only when it has no children.
  h->removeChildren();
  // The holder answers touches as a whole; it picks what lies under the finger itself.
  h->setMouseChildren(false);
  press_ = MouseTouch::addEventListener<TreasureBox2>(*h, rt::events::MOUSE_DOWN,
                                                      std::static_pointer_cast<TreasureBox2>(shared()),
                                                      [](TreasureBox2& c, rt::Event& e) { c.onHolderPress(e); });
  auto& lib = rt::Library::instance();
  // All the sets are built now and kept in sets_. A class that can't be created is traced and left
  // out, and the rest of its set still comes.
  for (const auto& set : SETS) {
    auto& made = sets_.emplace_back();
    for (const auto& place : set) {
      auto view = lib.create(place.className);
      if (!view) {
        rt::trace("ui.hhsd.TreasureBox2", "no " + place.className + " for the chest");
        continue;
      }
      made.push_back({view, place, {}});
    }
  }
  refill();
}

void TreasureBox2::refill() {
  auto h = holder();
  // Objects the child has put in count as well, so the next set waits until they are out too.
  if (!h || h->numChildren() > 0 || next_ >= sets_.size()) return;
  auto& tweens = rt::TweenEngine::getInstance();
  for (auto& m : sets_[next_]) {
    m.view->setX(m.place.x);
    // Each object starts 50 below its resting place: the fish, for one, rises from 50.6 to 0.6.
    m.view->setY(m.place.y + RISE);
    m.view->setRotation(m.place.rotation);
    h->addChild(m.view);
    m.rise = tweens.to(m.view, RISE_SECONDS, {{rt::prop::Y, m.place.y}}, {.ease = rt::Ease::linear()});
  }
  ++next_;
}

void TreasureBox2::onHolderPress(rt::Event& e) {
  e.stopPropagation();
  auto h = holder();
  if (!h) return;
  const rt::Point at = MouseTouch::getLocalPt(e, *h);
  // Later children are drawn on top, so going backwards finds the uppermost object first. The test
  // uses bounding boxes, so a press beside an object's outline but inside its box still takes it.
  for (int i = h->numChildren() - 1; i >= 0; --i) {
    auto child = h->getChildAt(i);
    if (!child->getBounds(h.get()).containsPoint(at)) continue;
    take(child, e);
    refill();
    // The loop must end here, since take() and refill() may have changed the list of children it
    // walks.
    return;
  }
}

void TreasureBox2::take(const std::shared_ptr<rt::DisplayObject>& child, rt::Event& e) {
  // Caught while it still rises: it stays where the finger took it.
  for (auto& set : sets_)
    for (auto& m : set)
      if (m.view == child) m.rise.kill();
  if (auto obj = std::dynamic_pointer_cast<base::InteractiveObj>(child)) {
    obj->prepare4Drag(e);
    return;
  }
  auto suit = std::dynamic_pointer_cast<clothesstore::BaseSuit>(child);
  auto h = holder();
  if (!suit || !h) return;
  // The outfit takes over the suit's clothId and position but not its rotation, and it stands in
  // the holder before the drag starts.
  auto cloth = clothesstore::Cloth::make(suit->clothId);
  cloth->setX(suit->x());
  cloth->setY(suit->y());
  h->removeChild(suit);
  h->addChild(cloth);
  cloth->prepare4Drag(e);
}

}  // namespace ui::hhsd
