// The mannequins, on the game screen with real drags: the ancient hall's four standing beside the costume rack
// (which asks them first, as its own parts) and the stone-age hall's two. A touch on a worn view hands the
// wearable to the finger; a wearable let go within 80 px of its view is put on, and what was worn before pops out
// to the hall, never straight back onto the same mannequin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/guWenMing/Model.h"
#include "game/ui/guWenMing/WardrobeScreen.h"
#include "runtime/Library.h"

namespace {

using ui::guWenMing::Model;
using ui::guWenMing::Wardrobe;
using wardrobetest::Hall;
using wardrobetest::WardrobeScreen;
using Kind = Wardrobe::Kind;

struct Where {
  Hall hall;
  const char* name;  // the ancient ones are parts of the rack, the stone-age ones table records
  int cloth;
  int hat;
};

const Where ANCIENT1{Hall::ANCIENT, "model1", 31, 23};
const Where ANCIENT4{Hall::ANCIENT, "model4", 34, 26};
const Where STONE1{Hall::STONE_AGE, "ui.shiqi.Model1", 28, 18};
const Where STONE2{Hall::STONE_AGE, "ui.shiqi.Model2", 29, 19};
const std::vector<Where> ALL = {
    ANCIENT1, {Hall::ANCIENT, "model2", 32, 24}, {Hall::ANCIENT, "model3", 33, 25}, ANCIENT4, STONE1, STONE2};

std::shared_ptr<Model> mannequin(WardrobeScreen& s, const Where& w) {
  std::shared_ptr<Model> m;
  if (w.hall == Hall::ANCIENT) {
    auto rack = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(s.exhibit("ui.guWenMing.FuShiJia"));
    if (!rack) return nullptr;
    s.centre(rack);  // on the screen first, so that its parts' places on the screen are known
    m = std::dynamic_pointer_cast<Model>(rack->getChildByName(w.name));
  } else {
    m = s.exhibitAs<Model>(w.name);
  }
  if (m) s.centre(m);
  return m;
}

rt::Point at(const rt::MovieClip& view, double dx, double dy) {
  return {view.x() + dx, view.y() + dy};
}

TEST(ModelTest, EachStartsDressedAndATouchHandsTheWornWearableToTheFinger) {
  for (const auto& w : ALL) {
    for (Kind kind : {Kind::OUTFIT, Kind::HAT}) {
      SCOPED_TRACE(std::string(w.name) + (kind == Kind::HAT ? " hat" : " outfit"));
      WardrobeScreen s("model-take", w.hall);
      auto m = mannequin(s, w);
      ASSERT_TRUE(m);
      auto& view = kind == Kind::HAT ? *m->hatView() : *m->clothView();
      const int id = kind == Kind::HAT ? w.hat : w.cloth;
      ASSERT_EQ(view.currentFrame(), id);
      auto held = s.press(view);
      ASSERT_TRUE(held) << "the finger holds what the mannequin wore";
      EXPECT_EQ(Wardrobe::wearableId(*held, kind), id);
      EXPECT_TRUE(Wardrobe::isBare(view));
      s.carryHeld(held, *m, at(view, 0, 300));
      EXPECT_TRUE(s.h.placedInHall(held)) << "let go on the floor, it lies in the hall";

      // a bare view hands out nothing
      EXPECT_FALSE(s.press(view));
      s.lift();
      EXPECT_TRUE(Wardrobe::isBare(view));
    }
  }
}

// P is the wearable's point; its distance to the view's point must stay under 80.
TEST(ModelTest, AWearableIsPutOnOnlyWithin80PxOfItsView) {
  struct Row {
    const char* what;
    Where where;
    Kind kind;
    double dx, dy;  // from the view the wearable is meant for
    bool taken;
  };
  const Row rows[] = {
      {"outfit 79 left", ANCIENT1, Kind::OUTFIT, -79, 0, true},
      {"outfit 80 left", ANCIENT1, Kind::OUTFIT, -80, 0, false},
      {"outfit 79 below", ANCIENT1, Kind::OUTFIT, 0, 79, true},
      {"outfit 80 below", ANCIENT1, Kind::OUTFIT, 0, 80, false},
      {"outfit 79.2 on the slant", ANCIENT4, Kind::OUTFIT, 56, 56, true},
      {"outfit 80.6 on the slant", ANCIENT4, Kind::OUTFIT, 57, 57, false},
      {"hat 79 above", ANCIENT4, Kind::HAT, 0, -79, true},
      {"hat 80 above", ANCIENT4, Kind::HAT, 0, -80, false},
      {"stone age: outfit 79 right", STONE1, Kind::OUTFIT, 79, 0, true},
      {"stone age: outfit 80 right", STONE1, Kind::OUTFIT, 80, 0, false},
      {"stone age: hat 79 left", STONE2, Kind::HAT, -79, 0, true},
      {"stone age: hat 80 left", STONE2, Kind::HAT, -80, 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    WardrobeScreen s("model-reach", row.where.hall);
    auto m = mannequin(s, row.where);
    ASSERT_TRUE(m);
    auto& view = row.kind == Kind::HAT ? *m->hatView() : *m->clothView();
    const int before = view.currentFrame();
    const int id = row.kind == Kind::HAT ? 21 : 5;
    auto obj = row.kind == Kind::HAT ? s.hat(id) : std::static_pointer_cast<ui::base::InteractiveObj>(s.outfit(id));
    s.dropAt(obj, *m, at(view, row.dx, row.dy));
    if (row.taken) {
      EXPECT_EQ(view.currentFrame(), id);
      EXPECT_FALSE(obj->parent()) << "the worn wearable left the display";
    } else {
      EXPECT_EQ(view.currentFrame(), before);
      EXPECT_TRUE(obj->parent());
    }
  }
}

// An outfit let go on the hat and a hat let go on the outfit are refused (each only fits its own view).
TEST(ModelTest, EachViewTakesOnlyItsOwnKind) {
  WardrobeScreen s("model-kind", Hall::STONE_AGE);
  auto m = mannequin(s, STONE1);
  ASSERT_TRUE(m);
  auto outfit = s.outfit(5);
  s.dropAt(outfit, *m, at(*m->hatView(), 0, 0));
  auto hat = s.hat(21);
  s.dropAt(hat, *m, at(*m->clothView(), 0, 0));
  EXPECT_EQ(m->clothView()->currentFrame(), STONE1.cloth);
  EXPECT_EQ(m->hatView()->currentFrame(), STONE1.hat);
  EXPECT_TRUE(outfit->parent());
  EXPECT_TRUE(hat->parent());
}

// The wearable worn before pops out, released with the mannequin as its last handler: it is let go right on the
// view it came from, and still the hall places it elsewhere.
TEST(ModelTest, ASwapPopsTheOldWearableOutAndTheHallNeverGivesItBack) {
  for (const auto& w : {ANCIENT1, STONE2}) {
    for (Kind kind : {Kind::OUTFIT, Kind::HAT}) {
      SCOPED_TRACE(std::string(w.name) + (kind == Kind::HAT ? " hat" : " outfit"));
      WardrobeScreen s("model-swap", w.hall);
      auto m = mannequin(s, w);
      ASSERT_TRUE(m);
      auto& view = kind == Kind::HAT ? *m->hatView() : *m->clothView();
      const int old = kind == Kind::HAT ? w.hat : w.cloth;
      const int id = kind == Kind::HAT ? 30 : 7;
      auto obj = kind == Kind::HAT ? s.hat(id) : std::static_pointer_cast<ui::base::InteractiveObj>(s.outfit(id));
      ASSERT_EQ(s.countOf(kind, old), 0) << "worn, it is no object";
      s.dropAt(obj, *m, at(view, 0, 0));
      s.h.g.host.step(60);
      EXPECT_EQ(view.currentFrame(), id) << "the new one stays on";
      EXPECT_EQ(s.countOf(kind, old), 1) << "the old one lies elsewhere, as a loose wearable";
    }
  }
}

// Dressing also works with a wearable taken off another mannequin, and a bare mannequin takes a hat.
TEST(ModelTest, AWearableTakenOffOneMannequinDressesAnother) {
  WardrobeScreen s("model-pass", Hall::ANCIENT);
  auto from = mannequin(s, ANCIENT1);
  auto to = mannequin(s, ANCIENT4);
  ASSERT_TRUE(from && to);
  s.centre(s.exhibit("ui.guWenMing.FuShiJia"));  // both on screen, away from the edges
  auto outfit = s.press(*from->clothView());
  ASSERT_TRUE(outfit);
  s.carryHeld(outfit, *to, at(*to->clothView(), 0, 0));
  EXPECT_EQ(to->clothView()->currentFrame(), ANCIENT1.cloth);
  EXPECT_TRUE(Wardrobe::isBare(*from->clothView()));

  auto hat = s.press(*from->hatView());
  ASSERT_TRUE(hat);
  s.carryHeld(hat, *from, at(*from->hatView(), 300, 0));
  ASSERT_TRUE(Wardrobe::isBare(*from->hatView()));
  auto other = s.hat(22);
  s.dropAt(other, *from, at(*from->hatView(), 0, 30));
  EXPECT_EQ(from->hatView()->currentFrame(), 22) << "a bare mannequin wears the hat";
}

// A wearable whose id has no dressed frame (the view's bare frame or past it) is refused and left as it was; a hat
// view on a frame that no hat class shows (there is no hat 20) hands nothing out.
TEST(ModelTest, WearablesTheViewsCannotShowAreRefusedAndAFrameWithoutAHatHandsOutNothing) {
  struct Row {
    const char* what;
    Kind kind;
    int id;
  };
  const Row rows[] = {{"outfit on the bare frame", Kind::OUTFIT, 40},
                      {"hat on the bare frame", Kind::HAT, 32},
                      {"hat past the bare frame", Kind::HAT, 33}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    WardrobeScreen s("model-mend", Hall::STONE_AGE);
    auto m = mannequin(s, STONE1);
    ASSERT_TRUE(m);
    auto& view = row.kind == Kind::HAT ? *m->hatView() : *m->clothView();
    const int before = view.currentFrame();
    std::shared_ptr<ui::base::InteractiveObj> obj;
    if (row.kind == Kind::HAT) {
      obj = s.hat(row.id);
      s.dropAt(obj, *m, at(view, 0, 0));
    } else {
      auto cloth = s.outfit(5);
      obj = cloth;
      s.dropAt(obj, *m, at(view, 0, 0), [&] { cloth->gotoAndStop(row.id); });
    }
    EXPECT_EQ(view.currentFrame(), before);
    EXPECT_TRUE(obj->parent()) << "refused, it still lies in the hall";
    EXPECT_EQ(Wardrobe::wearableId(*obj, row.kind), row.id);
  }

  WardrobeScreen s("model-hat20", Hall::STONE_AGE);
  auto m = mannequin(s, STONE1);
  ASSERT_TRUE(m);
  auto& hat = *m->hatView();
  hat.gotoAndStop(20);
  // something to touch on that frame: a hat's picture drawn into the view
  auto mark = rt::Library::instance().create("ui.hats.HatView.Hat21");
  ASSERT_TRUE(mark);
  hat.addChild(mark);
  EXPECT_FALSE(s.press(hat));
  s.lift();
  EXPECT_EQ(hat.currentFrame(), 20);
}

}  // namespace
