// The age-of-sail hall's chests on the game screen: the two chests opened with a tap and what they take, the stores
// chest's refills and its suit, the padlocked chest with its key and the inner chest it opens.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/ExhibitSupport.h"
#include "game/ui/base/ExhibitScreen.h"
#include "game/ui/clothesstore/Cloth.h"
#include "game/ui/clothesstore/Suit.h"
#include "game/ui/hhsd/ChestFood.h"
#include "game/ui/hhsd/Rou.h"
#include "game/ui/hhsd/TreasureBox.h"
#include "game/ui/hhsd/TreasureBoxWithLocker.h"
#include "game/vo/SceneItemInfo.h"

namespace {

using exhibittest::ExhibitScreen;
using ui::hhsd::TBox;
using ui::hhsd::TreasureBox;
using ui::hhsd::TreasureBox2;
using ui::hhsd::TreasureBoxWithLocker;

constexpr int AGE_OF_SAIL = 6;

struct Sail : ExhibitScreen {
  explicit Sail(const std::string& name) : ExhibitScreen(name) {
    exhibittest::loadShippedSounds();
    enter(AGE_OF_SAIL);
    clearCharacters();
  }
  void frames(int n) { h.g.host.step(n); }
  void tapOn(const rt::DisplayObject& obj, const rt::Point& local) {
    h.tap(obj.localToGlobal(local), 40 + taps_++);
    frames(1);
  }
  // The chest opened by a tap on its front, its lid come to rest.
  void open(TreasureBox& chest) {
    tapOn(chest, {0, 20});
    frames(16);
  }
  bool inRecords(const std::shared_ptr<rt::DisplayObject>& view) {
    for (const auto& info : h.app->curStore()->sceneItems())
      if (info->view == view) return true;
    return false;
  }
  // Where a finger touches `obj` as it shows over the chest's rim: just under its own top, on its middle line.
  static rt::Point topOf(const rt::DisplayObject& obj) { return obj.localToGlobal({0, obj.getBounds(&obj).y + 4}); }
  // A finger presses `obj` there, carries it to the open floor and lets it go; `pressed` runs in the frame of the
  // press, `after` frames pass once it is let go.
  void takeAway(const std::shared_ptr<rt::DisplayObject>& obj, const std::function<void()>& pressed = {},
                int after = 2) {
    const rt::Point at = topOf(*obj);
    const int id = 60 + taps_++;
    h.g.host.touchDown(id, at.x, at.y);
    frames(1);
    if (pressed) pressed();
    // a first short move makes the press a drag (an object that waits to see one), the second carries it off
    h.g.host.touchMove(id, at.x - 30, at.y);
    frames(1);
    h.g.host.touchMove(id, 700, 900);
    frames(1);
    h.g.host.touchUp(id, 700, 900);
    frames(after);
  }

 private:
  int taps_ = 0;
};

// ---- the two chests opened with a tap ---------------------------------------------------------------------------

// Only open at rest, and only what straddles the rim line at -60 between -102 and 102; it then rests with its top
// edge between -90 and -64, whichever holder the chest has.
TEST(TreasureBoxTest, AnOpenChestTakesWhatStraddlesItsRimAndKeepsItsTopInTheBand) {
  struct Case {
    const char* what;
    rt::Point p;     // the crate's bottom middle (80 wide, 80 high), in chest space
    double restTop;  // NAN: refused
  };
  const double REFUSED = std::nan("");
  const Case cases[] = {
      {"in the band already", {0, 0}, -80},
      {"above the band: sinks to -90", {0, -30}, -90},
      {"bottom just under the rim", {0, -59.5}, -90},
      {"bottom on the rim", {0, -60}, REFUSED},
      {"top just over the rim: lifted to -64", {0, 19.5}, -64},
      {"top on the rim", {0, 20}, REFUSED},
      {"left edge just inside", {-61.5, 0}, -80},
      {"left edge on -102", {-62, 0}, REFUSED},
      {"right edge just inside", {61.5, 0}, -80},
      {"right edge on 102", {62, 0}, REFUSED},
  };
  for (const char* cls : {"ui.hhsd.TreasureBox1", "ui.hhsd.TreasureBox2"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(cls) + ": " + c.what);
      Sail s(std::string("chest-bounds-") + cls);
      auto chest = s.exhibitAs<TreasureBox>(cls);
      ASSERT_TRUE(chest);
      s.centre(chest);
      s.open(*chest);
      ASSERT_TRUE(chest->isOpen());
      auto crate = s.crate();
      s.dropAt(crate, *chest, c.p);
      if (std::isnan(c.restTop)) {
        EXPECT_TRUE(s.h.placedInHall(crate));
        continue;
      }
      ASSERT_EQ(crate->parent(), chest->holder());
      EXPECT_NEAR(crate->getValidRect(*chest).top(), c.restTop, 1e-6);
      EXPECT_NEAR(ExhibitScreen::pointIn(*crate, *chest).x, c.p.x, 1e-6) << "straight down or up";
    }
  }
}

TEST(TreasureBoxTest, AShutChestRefusesEverythingAndHidesWhatItHoldsUntilItOpens) {
  Sail s("chest-shut");
  auto chest = s.exhibitAs<TreasureBox>("ui.hhsd.TreasureBox1");
  ASSERT_TRUE(chest);
  s.centre(chest);
  ASSERT_EQ(chest->cover()->currentFrame(), TreasureBox::SHUT);
  auto crate = s.crate();
  s.dropAt(crate, *chest, {0, 0});
  EXPECT_TRUE(s.h.placedInHall(crate)) << "shut";

  s.open(*chest);
  crate = s.crate();
  s.dropAt(crate, *chest, {0, 0});
  ASSERT_EQ(crate->parent(), chest->holder());
  EXPECT_TRUE(chest->holder()->visible());

  // A character is never taken, open or not.
  auto someone = s.character(5);
  s.dropAt(someone, *chest, {0, 0});
  EXPECT_NE(someone->parent(), chest->holder());

  // Shut: a second tap while the lid still moves changes nothing; at the lid's end the contents hide.
  s.tapOn(*chest, {0, 20});
  s.frames(3);
  s.tapOn(*chest, {0, 20});
  s.frames(20);
  EXPECT_EQ(chest->cover()->currentFrame(), TreasureBox::SHUT);
  EXPECT_FALSE(chest->cover()->isPlaying());
  EXPECT_FALSE(chest->holder()->visible());
  EXPECT_EQ(crate->parent(), chest->holder()) << "still inside";
  auto other = s.crate();
  s.dropAt(other, *chest, {0, 0});
  EXPECT_NE(other->parent(), chest->holder());

  s.open(*chest);
  EXPECT_TRUE(chest->isOpen());
  EXPECT_TRUE(chest->holder()->visible());
  EXPECT_EQ(crate->parent(), chest->holder());
}

// ---- the stores chest -------------------------------------------------------------------------------------------

struct Stores : Sail {
  explicit Stores(const std::string& name) : Sail(name), chest(exhibitAs<TreasureBox2>("ui.hhsd.TreasureBox2")) {
    if (!chest) return;
    centre(chest);
    open(*chest);
  }
  std::vector<std::shared_ptr<rt::DisplayObject>> inside() const {
    auto holder = chest->holder();
    return {holder->children().begin(), holder->children().end()};
  }
  std::shared_ptr<TreasureBox2> chest;
};

std::string kindOf(const std::shared_ptr<rt::DisplayObject>& view) {
  if (std::dynamic_pointer_cast<ui::hhsd::DaMianBao>(view)) return "ui.hhsd.DaMianBao";
  if (std::dynamic_pointer_cast<ui::hhsd::Fish>(view)) return "ui.hhsd.Fish";
  if (std::dynamic_pointer_cast<ui::hhsd::Apple>(view)) return "ui.hhsd.Apple";
  if (std::dynamic_pointer_cast<ui::hhsd::XiHongShi>(view)) return "ui.hhsd.XiHongShi";
  if (std::dynamic_pointer_cast<ui::hhsd::Grape>(view)) return "ui.hhsd.Grape";
  if (std::dynamic_pointer_cast<ui::clothesstore::Suit1>(view)) return "ui.clothesstore.Suit1";
  if (std::dynamic_pointer_cast<ui::hhsd::Rou1>(view)) return "ui.hhsd.Rou1";
  return "?";
}

// Each set rises 50 px into its places in 0.3 s as soon as the chest is empty; after the third it stays empty.
TEST(TreasureBox2Test, EmptiedItBringsInTheNextSetRisingIntoPlaceThreeTimesThenStaysEmpty) {
  struct Piece {
    const char* kind;
    double x, y, rotation;
  };
  const std::vector<std::vector<Piece>> sets = {
      {{"ui.hhsd.DaMianBao", -1.85, -11.2, 19},
       {"ui.hhsd.DaMianBao", 0.9, -5.2, -20.3},
       {"ui.clothesstore.Suit1", 8.7, -6.56, 34}},
      {{"ui.hhsd.Rou1", -20.35, -12.25, 0}, {"ui.hhsd.Fish", 40.25, 0.6, 0}},
      {{"ui.hhsd.Apple", -52.6, 0, 0}, {"ui.hhsd.XiHongShi", 42.2, -14.15, -62}, {"ui.hhsd.Grape", -8, -11.35, 0}},
  };
  Stores s("stores-refills");
  ASSERT_TRUE(s.chest);
  // Where the pieces stood in the frame of the take that emptied the chest.
  std::vector<double> arrivedAt;
  for (std::size_t n = 0; n < sets.size(); ++n) {
    SCOPED_TRACE("set " + std::to_string(n + 1));
    s.h.g.host.stepFor(300);
    auto pieces = s.inside();
    ASSERT_EQ(pieces.size(), sets[n].size());
    for (std::size_t i = 0; i < arrivedAt.size() && i < pieces.size(); ++i)
      EXPECT_NEAR(arrivedAt[i], sets[n][i].y + 50 - 50 / 7.2, 0.5) << "one frame (1/24 s) into a 50 px, 0.3 s rise";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(kindOf(pieces[i]), sets[n][i].kind);
      EXPECT_NEAR(pieces[i]->x(), sets[n][i].x, 1e-6);
      EXPECT_NEAR(pieces[i]->y(), sets[n][i].y, 1e-6);
      EXPECT_NEAR(pieces[i]->rotation(), sets[n][i].rotation, 1e-6);
    }
    // taken from the top down; the chest refills only once the last one is out
    for (std::size_t i = pieces.size(); i-- > 0;) {
      EXPECT_EQ(s.chest->setsLeft(), static_cast<int>(sets.size() - n - 1));
      s.takeAway(s.inside().back(), [&] {
        arrivedAt.clear();
        for (const auto& piece : s.inside()) arrivedAt.push_back(piece->y());
      });
    }
  }
  s.frames(10);
  EXPECT_TRUE(s.inside().empty());
  EXPECT_EQ(s.chest->setsLeft(), 0);
}

TEST(TreasureBox2Test, SomethingTheChildLeftInsideKeepsTheNextSetOutUntilItIsTakenToo) {
  Stores s("stores-left-inside");
  ASSERT_TRUE(s.chest);
  auto crate = s.crate();
  s.dropAt(crate, *s.chest, {-50, 0});
  ASSERT_EQ(crate->parent(), s.chest->holder());
  for (int guard = 0; guard < 5 && s.inside().size() > 1; ++guard) {
    auto top = s.inside().back();
    if (top == crate) top = s.inside().front();
    s.takeAway(top);
  }
  ASSERT_EQ(s.inside().front(), crate);
  EXPECT_EQ(s.chest->setsLeft(), 2) << "the crate counts as contents";
  s.takeAway(crate);
  EXPECT_NE(crate->parent(), s.chest->holder());
  EXPECT_EQ(s.chest->setsLeft(), 1);
  ASSERT_EQ(s.inside().size(), 2u);
  EXPECT_EQ(kindOf(s.inside().front()), "ui.hhsd.Rou1");
}

// The folded suit is no object of its own: touched, it gives the finger a loose outfit 38, which a character wears.
TEST(TreasureBox2Test, TheSuitComesOutAsOutfit38ThatACharacterWears) {
  Stores s("stores-suit");
  ASSERT_TRUE(s.chest);
  auto suit = s.inside().back();
  ASSERT_EQ(kindOf(suit), "ui.clothesstore.Suit1");
  // a character put down on the floor, where the hall offers it what is let go over it
  auto someone = s.character(3, {600, 1000});
  s.h.app->curStore()->putItem(someone, {someone->x(), someone->y()});
  s.frames(24);

  const rt::Point press = Sail::topOf(*suit);
  s.h.g.host.touchDown(70, press.x, press.y);
  s.frames(1);
  EXPECT_FALSE(suit->parent()) << "the suit itself is gone";
  auto cloth = std::dynamic_pointer_cast<ui::clothesstore::Cloth>(
      s.h.app->dragLayer()->children().empty() ? nullptr : s.h.app->dragLayer()->children().back());
  ASSERT_TRUE(cloth) << "an outfit under the finger";
  EXPECT_EQ(cloth->clothId(), 38);

  // carried onto the character's body and let go
  const rt::Point want = someone->localToGlobal({0, -100});
  const rt::Point now = cloth->parent()->localToGlobal({cloth->x(), cloth->y()});
  const rt::Point to{press.x + want.x - now.x, press.y + want.y - now.y};
  s.h.g.host.touchMove(70, to.x, to.y);
  s.frames(1);
  s.h.g.host.touchUp(70, to.x, to.y);
  s.frames(24);
  EXPECT_EQ(someone->cloth(), 38);
}

// Taken while it still rises, an object goes with the finger: the rise does not pull it on.
TEST(TreasureBox2Test, AnObjectTakenWhileItRisesStaysUnderTheFinger) {
  Stores s("stores-mid-rise");
  ASSERT_TRUE(s.chest);
  for (int guard = 0; guard < 8 && s.chest->setsLeft() > 0; ++guard)
    s.takeAway(s.inside().back(), {}, s.inside().size() == 1 ? 0 : 2);
  // The last set came in three frames ago: part of the way up, the grapes' top above the rim.
  auto grape = s.inside().back();
  ASSERT_EQ(kindOf(grape), "ui.hhsd.Grape");
  ASSERT_GT(grape->y(), TreasureBox2::SETS[2][2].y + 20);

  const rt::Point press = Sail::topOf(*grape);
  s.h.g.host.touchDown(80, press.x, press.y);
  s.frames(1);
  const rt::Point held = grape->localToGlobal({0, 0});
  s.frames(10);  // longer than the rise would have lasted
  const rt::Point later = grape->localToGlobal({0, 0});
  EXPECT_NEAR(later.y, held.y, 1e-6);
  EXPECT_NE(grape->parent(), s.chest->holder());
  s.h.g.host.touchMove(80, 700, 900);
  s.frames(1);
  s.h.g.host.touchUp(80, 700, 900);
  s.frames(48);
  EXPECT_TRUE(s.h.placedInHall(grape));
}

// ---- the padlocked chest and the inner chest --------------------------------------------------------------------

struct Locked : Sail {
  explicit Locked(const std::string& name) : Sail(name), chest(exhibitAs<TreasureBoxWithLocker>(LOCKED)) {
    if (!chest) return;
    centre(chest);
    for (const auto& child : chest->children())
      if (auto k = std::dynamic_pointer_cast<ui::hhsd::Key2>(child)) key = k;
  }
  static constexpr const char* LOCKED = "ui.hhsd.TreasureBoxWithLocker";
  std::shared_ptr<TreasureBoxWithLocker> chest;
  std::shared_ptr<ui::hhsd::Key2> key;
};

TEST(TreasureBoxWithLockerTest, OnlyAKeyLetGoCloserThan200PxOpensThePadlock) {
  struct Case {
    rt::Point p;  // where the key's point is let go, in chest space
    bool opens;
  };
  const Case cases[] = {
      {{0, 0}, true}, {{199.5, 0}, true}, {{200, 0}, false}, {{-120, -160}, false}, {{-119, -159}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.p.x) + ", " + std::to_string(c.p.y));
    Locked s("locker-reach");
    exhibittest::Analytics analytics;
    ASSERT_TRUE(s.chest && s.key);
    ASSERT_TRUE(s.chest->isLocked());
    s.dropAt(s.key, *s.chest, c.p);
    EXPECT_EQ(!s.chest->isLocked(), c.opens);
    if (!c.opens) {
      EXPECT_TRUE(s.h.placedInHall(s.key));
      EXPECT_EQ(analytics.count(TreasureBoxWithLocker::OPENED_LOG), 0u);
      continue;
    }
    EXPECT_FALSE(s.key->parent()) << "used up";
    EXPECT_FALSE(s.inRecords(s.key));
    EXPECT_EQ(analytics.count(TreasureBoxWithLocker::OPENED_LOG), 1u);
  }
}

TEST(TreasureBoxWithLockerTest, OnlyKeysOpenItAndOnceOpenItTakesNoMoreKeys) {
  Locked s("locker-kinds");
  exhibittest::Analytics analytics;
  ASSERT_TRUE(s.chest && s.key);
  auto crate = s.crate();
  s.dropAt(crate, *s.chest, {0, 0});
  EXPECT_TRUE(s.chest->isLocked());
  EXPECT_TRUE(s.h.placedInHall(crate));

  auto sound = controller::sound::SoundCtrller::getInstance();
  s.dropAt(s.key, *s.chest, {0, 0}, 1);
  EXPECT_FALSE(s.chest->isLocked());
  EXPECT_TRUE(sound->isPlaying(TreasureBoxWithLocker::UNLOCK_FX));
  s.frames(48);

  auto spare = rt::Library::instance().createAs<ui::hhsd::Key2>("ui.hhsd.Key2");
  ASSERT_TRUE(spare);
  auto layer = s.h.app->curStore()->itemsLayer();
  const rt::Point at = layer->globalToLocal({600, 1000});
  spare->setX(at.x);
  spare->setY(at.y);
  layer->addChild(spare);
  // beside the inner chest, which would take it as any object
  s.dropAt(spare, *s.chest, {150, 0});
  EXPECT_TRUE(s.h.placedInHall(spare)) << "a second key is not used up";
  EXPECT_EQ(analytics.count(TreasureBoxWithLocker::OPENED_LOG), 1u);
}

TEST(TreasureBoxWithLockerTest, ATouchOnTheLockedChestPopsUpTheHintEachTimeButNotOnceItIsOpen) {
  Locked s("locker-hint");
  ASSERT_TRUE(s.chest && s.key);
  auto bubble = s.chest->bubble();
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->currentFrame(), bubble->totalFrames()) << "resting, unseen";
  const double hallX = s.h.hallX();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    s.tapOn(*s.chest, {0, 40});
    EXPECT_TRUE(bubble->isPlaying());
    EXPECT_LT(bubble->currentFrame(), 5);
    s.frames(bubble->totalFrames() + 2);
    EXPECT_EQ(bubble->currentFrame(), bubble->totalFrames());
    EXPECT_FALSE(bubble->isPlaying());
  }
  EXPECT_EQ(s.h.hallX(), hallX);

  s.dropAt(s.key, *s.chest, {0, 0});
  ASSERT_FALSE(s.chest->isLocked());
  s.tapOn(*s.chest, {0, 40});
  EXPECT_FALSE(bubble->isPlaying());
  EXPECT_EQ(bubble->currentFrame(), bubble->totalFrames());
}

// Unlocked, the inner chest opens to show its treasures and rests open, where it takes drops and a tap shuts it;
// another tap opens it again.
TEST(TBoxTest, UnlockedItOpensRestsOpenAndShutsAndOpensWithATap) {
  Locked s("inner-chest");
  ASSERT_TRUE(s.chest && s.key);
  auto box = s.chest->box();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->currentFrame(), TBox::SHUT);
  EXPECT_FALSE(box->holder()->visible());
  s.tapOn(*box, {0, 30});
  EXPECT_EQ(box->currentFrame(), TBox::SHUT) << "locked: the inner chest takes no touch";

  s.dropAt(s.key, *s.chest, {0, 0}, 30);
  EXPECT_TRUE(box->isOpen());
  EXPECT_TRUE(box->holder()->visible());
  EXPECT_EQ(box->holder()->numChildren(), 2) << "its own treasures";
  ASSERT_TRUE(box->lights());
  EXPECT_TRUE(box->lights()->visible());

  s.tapOn(*box, {0, 30});
  s.frames(20);
  EXPECT_EQ(box->currentFrame(), TBox::SHUT);
  EXPECT_FALSE(box->isPlaying());
  EXPECT_FALSE(box->holder()->visible());

  s.tapOn(*box, {0, 30});
  s.frames(20);
  EXPECT_TRUE(box->isOpen());
  EXPECT_TRUE(box->holder()->visible());

  // Emptied, it opens with no glitter.
  for (int guard = 0; guard < 4 && box->holder()->numChildren() > 0; ++guard)
    s.takeAway(box->holder()->getChildAt(box->holder()->numChildren() - 1));
  ASSERT_EQ(box->holder()->numChildren(), 0);
  s.tapOn(*box, {0, 30});
  s.frames(20);
  s.tapOn(*box, {0, 30});
  s.frames(20);
  EXPECT_TRUE(box->isOpen());
  ASSERT_TRUE(box->lights());
  EXPECT_FALSE(box->lights()->visible());
}

TEST(TBoxTest, OpenItTakesWhatFitsItsBoundsOntoItsFloor) {
  struct Case {
    const char* what;
    rt::Point p;        // the crate's bottom middle (80 wide, 80 high), in the inner chest's space
    double restBottom;  // NAN: refused
  };
  const double REFUSED = std::nan("");
  const Case cases[] = {
      {"above the floor: falls onto -11", {0, -30}, -11},
      {"bottom just below -84", {0, -83.5}, -11},
      {"bottom on -84", {0, -84}, REFUSED},
      {"below the floor, top high enough: stays", {0, 40}, 40},
      {"top below -21: lifted to it", {0, 62}, 59},
      {"top just above -16", {0, 63.5}, 59},
      {"top on -16", {0, 64}, REFUSED},
      {"left edge just inside -91", {-50.5, -30}, -11},
      {"left edge on -91", {-51, -30}, REFUSED},
      {"right edge just inside 97", {56.5, -30}, -11},
      {"right edge on 97", {57, -30}, REFUSED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Locked s("inner-chest-bounds");
    ASSERT_TRUE(s.chest && s.key);
    auto box = s.chest->box();
    s.dropAt(s.key, *s.chest, {0, 0}, 30);
    ASSERT_TRUE(box->isOpen());
    auto crate = s.crate();
    s.dropAt(crate, *box, c.p);
    if (std::isnan(c.restBottom)) {
      EXPECT_NE(crate->parent(), box->holder());
      continue;
    }
    ASSERT_EQ(crate->parent(), box->holder());
    EXPECT_NEAR(crate->getValidRect(*box).bottom(), c.restBottom, 1e-6);
  }
}

TEST(TBoxTest, ShutItRefusesEverything) {
  Locked s("inner-chest-shut");
  ASSERT_TRUE(s.chest && s.key);
  auto box = s.chest->box();
  s.dropAt(s.key, *s.chest, {0, 0}, 30);
  s.tapOn(*box, {0, 30});
  s.frames(20);
  ASSERT_EQ(box->currentFrame(), TBox::SHUT);
  auto crate = s.crate();
  s.dropAt(crate, *box, {0, -30});
  EXPECT_TRUE(s.h.placedInHall(crate));
}

}  // namespace
