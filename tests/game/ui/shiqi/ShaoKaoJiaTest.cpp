// The stone-age grill: which drops it takes, what happens to what lay on it before, and its fire with the fire's
// ambient loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ui/base/FoodItem.h"
#include "game/ui/shiqi/ExhibitHall.h"
#include "game/ui/shiqi/ShaoJi.h"
#include "game/ui/shiqi/ShaoKaoJia.h"
#include "game/ui/shiqi/ShouZhang.h"
#include "runtime/Library.h"

namespace {

using ui::shiqi::ShaoJi;
using ui::shiqi::ShaoKaoJia;

// What the hall hands a drop target: the object alone.
vo::TouchedPointItem dropOf(const std::shared_ptr<rt::DisplayObject>& view) {
  vo::TouchedPointItem item;
  item.view = view;
  return item;
}

template <class T>
std::shared_ptr<T> make(const char* name) {
  return rt::Library::instance().createAs<T>(name);
}

// A food of the grill's kind without the cooking role.
struct PlainFood : ui::base::FoodItem {
  PlainFood() {
    type = vo::ItemType::SHAO_JI;
    areaRect = rt::Rectangle(-40, -60, 80, 60);
  }
};

struct GrillHall : exhibittest::HallHost {
  explicit GrillHall(const char* name) : HallHost(2, name), grill(find<ShaoKaoJia>()) {
    if (grill) bringIntoView(grill);
  }
  // Puts `obj` on the hall's floor in front of everything, registered like anything put down there.
  void putDown(const std::shared_ptr<ui::base::InteractiveObj>& obj, const rt::Point& at) {
    auto layer = app->curStore()->itemsLayer();
    obj->setX(at.x);
    obj->setY(at.y);
    layer->addChild(obj);
    app->curStore()->putItem(obj, at);
  }
  // A finger picks `obj` up, carries it until its origin is over the grill's point `target`, and lets go.
  void dragOntoGrill(const std::shared_ptr<ui::base::InteractiveObj>& obj, const rt::Point& target, int id = 1) {
    rt::Point finger = obj->localToGlobal({0, -40});
    g.host.touchDown(id, finger.x, finger.y);
    finger.x += 30;
    g.host.touchMove(id, finger.x, finger.y);
    g.host.step();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(obj)) heldFrame = clip->currentFrame();
    const rt::Point want = grill->localToGlobal(target);
    for (int i = 0; i < 2; ++i) {
      const rt::Point got = obj->localToGlobal({0, 0});
      finger.x += want.x - got.x;
      finger.y += want.y - got.y;
      g.host.touchMove(id, finger.x, finger.y);
      g.host.step();
    }
    g.host.touchUp(id, finger.x, finger.y);
    g.host.step();
  }
  std::shared_ptr<ShaoKaoJia> grill;
  int heldFrame = 0;  // the frame the carried object showed while held
};

TEST(ShaoKaoJiaTest, TakesARoastChickenReachingAcrossItsBarWithin140PxOfItsMiddle) {
  GrillHall h("grill-bounds");
  ASSERT_TRUE(h.grill);
  auto chicken = make<ShaoJi>("ui.shiqi.ShaoJi");
  ASSERT_TRUE(chicken);
  h.putDown(chicken, {0, 0});
  chicken->setX(0);
  chicken->setY(0);
  const rt::Rectangle at0 = chicken->getValidRect(*h.grill);
  const double w = at0.width, ht = at0.height;
  ASSERT_LT(w, 2 * ShaoKaoJia::HALF_WIDTH);
  // Moves the chicken so that its rectangle in grill space has these left and top edges.
  auto placeAt = [&](const std::shared_ptr<ui::base::InteractiveObj>& obj, double left, double top) {
    obj->setX(0);
    obj->setY(0);
    const rt::Rectangle r = obj->getValidRect(*h.grill);
    obj->setX(left - r.left());
    obj->setY(top - r.top());
  };

  struct Case {
    const char* what;
    double left, top;
    bool taken;
  };
  const double bar = ShaoKaoJia::BAR_Y, half = ShaoKaoJia::HALF_WIDTH;
  const Case cases[] = {
      {"in the middle, across the bar", -w / 2, bar - ht / 2, true},
      {"left edge 140 px left of the middle", -half, bar - ht / 2, false},
      {"left edge just inside", -half + 0.5, bar - ht / 2, true},
      {"right edge 140 px right of the middle", half - w, bar - ht / 2, false},
      {"right edge just inside", half - 0.5 - w, bar - ht / 2, true},
      {"bottom on the bar", -w / 2, bar - ht, false},
      {"bottom just below the bar", -w / 2, bar + 0.5 - ht, true},
      {"top on the bar", -w / 2, bar, false},
      {"top just above the bar", -w / 2, bar - 0.5, true},
      {"far too high", -w / 2, bar - ht - 200, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    placeAt(chicken, c.left, c.top);
    const rt::Rectangle r = chicken->getValidRect(*h.grill);
    EXPECT_NEAR(r.left(), c.left, 1e-9);
    EXPECT_EQ(h.grill->findHandler(dropOf(chicken)) != nullptr, c.taken);
  }

  // Other kinds, right in the middle, are refused.
  auto food = make<ui::base::FoodItem>("ui.base.FoodItem");
  auto stick = make<ui::shiqi::ShouZhang>("ui.shiqi.ShouZhang");
  for (const std::shared_ptr<ui::base::InteractiveObj>& other :
       std::initializer_list<std::shared_ptr<ui::base::InteractiveObj>>{food, stick}) {
    ASSERT_TRUE(other);
    h.putDown(other, {0, 0});
    const rt::Rectangle r = other->getValidRect(*h.grill);
    placeAt(other, -r.width / 2, bar - r.height / 2);
    EXPECT_FALSE(h.grill->findHandler(dropOf(other)));
  }
}

TEST(ShaoKaoJiaTest, WhatLiesOnTheGrillGoesBackToTheHallWhenTheNextIsDropped) {
  GrillHall h("grill-drop");
  ASSERT_TRUE(h.grill);
  auto holder = h.grill->holder();
  ASSERT_TRUE(holder);
  auto chicken = h.find<ShaoJi>();
  ASSERT_TRUE(chicken) << "placed by the hall's art";
  EXPECT_EQ(chicken->currentFrame(), ShaoJi::ROASTED);

  // The finger lifts the chicken (it shows raw while held) and lets it go over the grill.
  h.dragOntoGrill(chicken, {0, -70});
  EXPECT_EQ(h.heldFrame, ShaoJi::RAW);
  EXPECT_TRUE(chicken->parent() == holder);
  EXPECT_EQ(chicken->currentFrame(), ShaoJi::ROASTED) << "cooked by the grill";
  h.frames(5);
  EXPECT_DOUBLE_EQ(chicken->y(), ShaoKaoJia::REST_Y) << "settled on the bar";
  EXPECT_NEAR(chicken->x(), 0, 1);

  // A second chicken dropped there: the first goes back to the hall, which places it on its floor.
  auto second = make<ShaoJi>("ui.shiqi.ShaoJi");
  h.putDown(second, h.app->curStore()->itemsLayer()->globalToLocal(h.grill->localToGlobal({400, 0})));
  h.frames(2);
  h.dragOntoGrill(second, {20, -60});
  h.frames(30);
  EXPECT_TRUE(second->parent() == holder);
  EXPECT_EQ(holder->numChildren(), 1);
  EXPECT_TRUE(chicken->parent() == h.app->curStore()->itemsLayer());
  EXPECT_TRUE(h.placedInHall(chicken));

  // A food of the grill's kind that cannot be cooked is taken all the same, and simply lies there.
  auto plain = std::make_shared<PlainFood>();
  auto layer = h.app->curStore()->itemsLayer();
  const rt::Point over = layer->globalToLocal(h.grill->localToGlobal({0, -60}));
  plain->setX(over.x);
  plain->setY(over.y);
  layer->addChild(plain);
  h.app->curStore()->handleDrop(dropOf(plain));
  EXPECT_TRUE(plain->parent() == holder);
  EXPECT_TRUE(second->parent() == h.app->curStore()->itemsLayer()) << "the chicken before it went back to the hall";
}

TEST(ShaoKaoJiaTest, PuttingOutTheFireSilencesItsLoopAndLightingItBringsItBack) {
  GrillHall h("grill-fire");
  ASSERT_TRUE(h.grill);
  auto fire = h.grill->getChildByNameAs<rt::MovieClip>("fireMc");
  auto air = h.grill->getChildByName("airMc");
  ASSERT_TRUE(fire);
  ASSERT_TRUE(air);
  h.frames(2);
  EXPECT_EQ(fire->currentFrame(), 1);
  EXPECT_TRUE(air->visible());
  EXPECT_TRUE(h.sound()->isPlaying(ShaoKaoJia::FIRE_KEY)) << "burning from the start, on screen";

  struct Step {
    const char* what;
    int fireFrame;
    bool loop;
    bool outSound;
  };
  const Step steps[] = {
      {"put out", 2, false, true},
      {"lit again", 1, true, false},
      {"put out again", 2, false, true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    const auto outBefore = h.sound()->fx("FX_FIRE_OFF");
    h.tapOn(fire, {0, -5});
    h.frames(3);
    EXPECT_EQ(fire->currentFrame(), s.fireFrame);
    EXPECT_EQ(air->visible(), s.fireFrame == 1) << "the heat shows while it burns";
    EXPECT_EQ(h.sound()->isPlaying(ShaoKaoJia::FIRE_KEY), s.loop) << "the grill is on screen all along";
    const auto out = h.sound()->fx("FX_FIRE_OFF");
    EXPECT_EQ(out && out != outBefore && h.sound()->isPlaying("FX_FIRE_OFF"), s.outSound);
  }
}

}  // namespace
