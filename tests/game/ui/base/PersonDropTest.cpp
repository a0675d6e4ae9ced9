// A character of the fixture hall as a drop target, played through the game screen: items are picked from the
// hall's floor and let go over character 3 (skin 3: outfit 5, hat 4, no glasses), which stands in the hall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "game/GameScreenFixture.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/base/BookInHand.h"
#include "game/ui/base/IBook.h"
#include "game/ui/base/Person.h"
#include "game/ui/clothesstore/Cloth.h"
#include "game/ui/glasses/Glass.h"
#include "game/ui/hats/Hat.h"
#include "runtime/Art.h"

namespace {

using ui::base::InteractiveObj;
using ui::base::Person;
using Anchor = std::function<rt::Point(InteractiveObj&, Person&)>;

// A box of 40 x 40 standing on its origin, of any type; a hand-held one has its grip 30 px above its origin.
class Thing : public InteractiveObj {
 public:
  Thing(vo::ItemType t, bool grip) : grip_(grip) {
    type = t;
    auto art = std::make_shared<std::vector<rt::ArtPrimitive>>(1);
    art->front().x = -20;
    art->front().y = -40;
    art->front().width = 40;
    art->front().height = 40;
    art->front().fill = 0xFF3366AA;
    setArt(std::move(art));
  }
  void onCreated() override {
    InteractiveObj::onCreated();
    if (!grip_) return;
    auto holder = rt::makeObject<rt::Sprite>();
    holder->setName("holder");
    holder->setY(-30);
    addChild(holder);
  }

 private:
  bool grip_;
};

class Book : public Thing, public ui::base::IBook {
 public:
  Book() : Thing(vo::ItemType::JI_MU, false) {}
  int getBookId() override { return 4; }
};

rt::Point centreOf(const rt::Rectangle& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// The points of a dropped item that the drop rules measure, in the character's space.
const Anchor CENTRE = [](InteractiveObj& o, Person& p) { return centreOf(o.getValidRect(p)); };
const Anchor BOTTOM = [](InteractiveObj& o, Person& p) {
  const rt::Rectangle r = o.getValidRect(p);
  return rt::Point{r.x + r.width / 2, r.bottom()};
};
const Anchor GRIP = [](InteractiveObj& o, Person& p) {
  auto holder = o.getChildByName("holder");
  return o.localTo(p, {holder->x(), holder->y()});
};

// The game screen in the fixture hall, with character 3 standing in it.
struct DropScene {
  DropScene() { init(); }
  void init() {
    h.enter(7);  // the industrial hall, whose residents include the character 3 its fixture table places
    person = ui::PersonPanel::getInstance()->getPerson(3);
    ASSERT_TRUE(person);
    ASSERT_TRUE(h.placedInHall(person));
  }

  std::shared_ptr<Thing> thing(vo::ItemType t = vo::ItemType::JI_MU, bool grip = false) {
    auto obj = rt::makeObject<Thing>(t, grip);
    obj->onCreated();
    return obj;
  }
  // Puts `obj` on the hall's floor far from the character.
  template <class T>
  std::shared_ptr<T> onFloor(std::shared_ptr<T> obj, double x = 300) {
    obj->setX(x);
    obj->setY(900);
    h.app->curStore()->addItem(obj);
    h.g.host.step();
    return obj;
  }
  // Picks `obj` from the floor and lets it go where `anchor` of it lies on `want` in the character's space. The
  // point is read again after each move, as an arm reaching for the item moves its hand.
  void drop(const std::shared_ptr<InteractiveObj>& obj, const std::function<rt::Point()>& want,
            const Anchor& anchor = CENTRE) {
    const rt::Rectangle r = obj->getValidRect(*obj->parent());
    rt::Point finger = obj->parent()->localToGlobal(centreOf(r));
    h.g.host.touchDown(4, finger.x, finger.y);
    finger.x += 30;
    h.g.host.touchMove(4, finger.x, finger.y);
    ASSERT_TRUE(h.inDragLayer(obj));
    h.g.host.stepFor(300);  // the pick's scale-up has ended: the grip is where the drop will measure it
    for (int i = 0; i < 3; ++i) {
      const rt::Point to = person->localToGlobal(want()), now = person->localToGlobal(anchor(*obj, *person));
      finger = {finger.x + to.x - now.x, finger.y + to.y - now.y};
      h.g.host.touchMove(4, finger.x, finger.y);
    }
    h.g.host.touchUp(4, finger.x, finger.y);
  }
  void drop(const std::shared_ptr<InteractiveObj>& obj, const rt::Point& want, const Anchor& anchor = CENTRE) {
    drop(
        obj, [want] { return want; }, anchor);
  }
  std::shared_ptr<rt::MovieClip> part(const char* name) { return person->getChildByNameAs<rt::MovieClip>(name); }
  double partY(const char* name) { return part(name)->y(); }
  bool heldBy(const std::shared_ptr<rt::DisplayObject>& obj, const std::shared_ptr<rt::Sprite>& holder) {
    return obj->parent() == holder;
  }
  // Steps until `obj` lies on the hall's floor again (a glide of nothing ends at the next frame).
  bool backOnFloor(const std::shared_ptr<rt::DisplayObject>& obj) {
    for (int i = 0; i < 48 && !h.placedInHall(obj); ++i) h.g.host.step();
    return h.placedInHall(obj);
  }

  screentest::ScreenHost h;
  std::shared_ptr<Person> person;
};

class PersonDropTest : public ::testing::Test, public DropScene {};

enum class Goes { Worn, LeftHand, RightHand, Head, Eaten, Floor };

const char* goesName(Goes g) {
  switch (g) {
    case Goes::Worn:
      return "worn";
    case Goes::LeftHand:
      return "left hand";
    case Goes::RightHand:
      return "right hand";
    case Goes::Head:
      return "head";
    case Goes::Eaten:
      return "eaten";
    case Goes::Floor:
      return "floor";
  }
  return "";
}

TEST(PersonDropTableTest, EachDropRuleTakesItsItemsJustInsideItsThresholdAndPassesThemOnJustOutside) {
  enum class Kind { Stick, Apple, Blocks, Hat, Glasses, Cloth };
  struct Case {
    const char* name;
    Kind kind;
    // Where the measured point goes, from a reference point of the character read at run time.
    std::function<rt::Point(DropScene&)> at;
    Anchor anchor;
    Goes want;
  };
  const double e = 0.5;
  auto fixed = [](double x, double y) { return [x, y](DropScene&) { return rt::Point{x, y}; }; };
  const Case cases[] = {
      // An outfit is worn at any height over the character.
      {"outfit at the feet", Kind::Cloth, fixed(0, -20), CENTRE, Goes::Worn},
      // Glasses and hats: worn above 100 px below their part, else they go on like anything else.
      {"glasses just high enough", Kind::Glasses,
       [&](DropScene& t) {
         return rt::Point{0, t.partY("glasses") + 100 - e};
       },
       CENTRE, Goes::Worn},
      {"glasses just too low", Kind::Glasses,
       [&](DropScene& t) {
         return rt::Point{10, t.partY("glasses") + 100 + e};
       },
       CENTRE, Goes::RightHand},
      {"hat just high enough", Kind::Hat,
       [&](DropScene& t) {
         return rt::Point{0, t.partY("hat") + 100 - e};
       },
       CENTRE, Goes::Worn},
      {"hat just too low", Kind::Hat,
       [&](DropScene& t) {
         return rt::Point{10, t.partY("hat") + 100 + e};
       },
       CENTRE, Goes::RightHand},
      // A grip under 100 px from the left hand's point goes into the left hand.
      {"grip just near the left hand", Kind::Stick,
       [&](DropScene& t) {
         return t.person->leftHandPoint() + rt::Point{0, -(100 - e)};
       },
       GRIP, Goes::LeftHand},
      {"grip just past the left hand's reach", Kind::Stick,
       [&](DropScene& t) {
         return t.person->leftHandPoint() + rt::Point{0, -(100 + e)};
       },
       GRIP, Goes::Head},
      {"grip just near the right hand", Kind::Stick,
       [&](DropScene& t) {
         return t.person->rightHandPoint() + rt::Point{0, -(100 - e)};
       },
       GRIP, Goes::RightHand},
      {"grip just past the right hand's reach", Kind::Stick,
       [&](DropScene& t) {
         return t.person->rightHandPoint() + rt::Point{0, -(100 + e)};
       },
       GRIP, Goes::Head},
      // A grip is taken at all only inside |x| < 150 and -250 < y < 30.
      {"grip just inside the right edge", Kind::Stick, fixed(150 - e, -20), GRIP, Goes::RightHand},
      {"grip just outside the right edge", Kind::Stick, fixed(150 + e, -20), GRIP, Goes::Floor},
      {"grip just inside the left edge", Kind::Stick, fixed(-150 + e, -20), GRIP, Goes::LeftHand},
      {"grip just outside the left edge", Kind::Stick, fixed(-150 - e, -20), GRIP, Goes::Floor},
      {"grip just above the feet's line", Kind::Stick, fixed(0, 30 - e), GRIP, Goes::LeftHand},
      {"grip just below the feet's line", Kind::Stick, fixed(0, 30 + e), GRIP, Goes::Floor},
      {"grip just under the top", Kind::Stick, fixed(0, -250 + e), GRIP, Goes::Head},
      {"grip just over the top", Kind::Stick, fixed(0, -250 - e), GRIP, Goes::Floor},
      // Food under 50 px from the fixed mouth point is eaten.
      {"apple just at the mouth", Kind::Apple, fixed(1 + 50 - e, -98), CENTRE, Goes::Eaten},
      {"apple just off the mouth", Kind::Apple, fixed(1 + 50 + e, -98), CENTRE, Goes::Head},
      // A hat is taken when its rectangle meets the character's, its middle outside them or not.
      {"hat just touching the side", Kind::Hat,
       [&](DropScene& t) {
         return rt::Point{t.person->getBounds(t.person.get()).right() + 35 - e, t.partY("hat")};
       },
       CENTRE, Goes::Worn},
      {"hat just clear of the side", Kind::Hat,
       [&](DropScene& t) {
         return rt::Point{t.person->getBounds(t.person.get()).right() + 35 + e, t.partY("hat")};
       },
       CENTRE, Goes::Floor},
      // A bottom below y -60 goes to the nearer hand (the right one at equal distances), at or above it onto the head.
      {"bottom just below the line, in the middle", Kind::Blocks, fixed(0, -60 + e), BOTTOM, Goes::RightHand},
      {"bottom just below the line, left side", Kind::Blocks, fixed(-10, -60 + e), BOTTOM, Goes::LeftHand},
      {"bottom just below the line, right side", Kind::Blocks, fixed(10, -60 + e), BOTTOM, Goes::RightHand},
      {"bottom on the line", Kind::Blocks, fixed(10, -60), BOTTOM, Goes::Head},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DropScene t;
    Person& p = *t.person;
    std::shared_ptr<InteractiveObj> obj;
    switch (c.kind) {
      case Kind::Stick:
        obj = t.thing(vo::ItemType::OBJ_IN_HAND, true);
        break;
      case Kind::Apple:
        obj = t.thing(vo::ItemType::APPLE);
        break;
      case Kind::Blocks:
        obj = t.thing(vo::ItemType::JI_MU);
        break;
      case Kind::Hat:
        obj = ui::hats::Hat::make(7);
        break;
      case Kind::Glasses:
        obj = ui::glasses::Glass::make(2);
        break;
      case Kind::Cloth:
        obj = ui::clothesstore::Cloth::make(7);
        break;
    }
    ASSERT_TRUE(obj);
    t.onFloor(obj);
    t.drop(
        obj, [&] { return c.at(t); }, c.anchor);
    Goes got = Goes::Floor;
    if (t.heldBy(obj, p.getLeftHand()))
      got = Goes::LeftHand;
    else if (t.heldBy(obj, p.getRightHand()))
      got = Goes::RightHand;
    else if (t.heldBy(obj, p.getTopContainer()))
      got = Goes::Head;
    else if (!obj->parent() && (obj == p.lastHat || obj == p.lastGlass || obj == p.lastCloth))
      got = Goes::Worn;
    else if (p.status() == Person::EAT && obj->isReborning())
      got = Goes::Eaten;
    else
      EXPECT_TRUE(t.h.placedInHall(obj));
    EXPECT_STREQ(goesName(got), goesName(c.want));
  }
}

TEST_F(PersonDropTest, WornThingsShowOnTheCharacter) {
  auto cloth = onFloor(ui::clothesstore::Cloth::make(7));
  drop(cloth, {0, -100});
  EXPECT_EQ(person->cloth(), 7);
  auto glass = onFloor(ui::glasses::Glass::make(2));
  drop(glass, {0, partY("glasses")});
  EXPECT_EQ(person->glassesId(), 2);
  auto hat = onFloor(ui::hats::Hat::make(7));
  drop(hat, {0, partY("hat")});
  EXPECT_EQ(person->hatId(), 7);
}

TEST_F(PersonDropTest, RefusedTypesAreNeverTakenAndTheHallPlacesThemElsewhere) {
  using T = vo::ItemType;
  for (T t : {T::CART, T::LUN_YI, T::PERSON, T::NAN_GUA_CHE, T::PING_FENG, T::YI_DONG_LA_JI_TONG, T::DAN_JIA, T::BABY,
              T::PACKAGE_CAR, T::JI_MU}) {
    SCOPED_TRACE(static_cast<int>(t));
    auto obj = onFloor(thing(t));
    drop(obj, {0, -20});
    const bool taken = obj->parent() == person->getLeftHand() || obj->parent() == person->getRightHand();
    EXPECT_EQ(taken, t == T::JI_MU);  // the last row shows the spot takes what is not refused
    if (t != T::JI_MU) {
      EXPECT_TRUE(h.placedInHall(obj));
    }
  }
}

TEST_F(PersonDropTest, ACharacterDroppedOnAnotherIsNeverTakenByIt) {
  auto panel = ui::PersonPanel::getInstance();
  panel->openPanel();
  h.g.host.stepFor(500);
  auto other = panel->getPerson(5);
  ASSERT_TRUE(other);
  // Character 3 stands well above the open tray, so that the tray does not take the other one back.
  person->setY(person->y() - 300);
  // Out of the tray by a pull upwards, then over character 3.
  const rt::Point grab = other->localToGlobal({0, -40});
  h.g.host.touchDown(6, grab.x, grab.y);
  h.g.host.touchMove(6, grab.x, grab.y - 60);
  h.g.host.step();
  ASSERT_TRUE(h.inDragLayer(other));
  rt::Point finger{grab.x, grab.y - 60};
  const rt::Point to = person->localToGlobal({0, -60}), now = other->localToGlobal({0, -60});
  finger = {finger.x + to.x - now.x, finger.y + to.y - now.y};
  h.g.host.touchMove(6, finger.x, finger.y);
  h.g.host.touchUp(6, finger.x, finger.y);
  EXPECT_NE(other->parent(), person->getLeftHand());
  EXPECT_NE(other->parent(), person->getRightHand());
  EXPECT_NE(other->parent(), person->getTopContainer());
  EXPECT_TRUE(h.placedInHall(other));
}

TEST_F(PersonDropTest, NoHandlerForItselfAsLastHandlerOrWhileItOrAnAncestorIsHidden) {
  auto cup = onFloor(thing());
  const rt::Point at = person->localToGlobal({0, -20});
  struct Case {
    const char* name;
    std::function<void()> before, after;
    bool self;  // the character is the dragged item
    bool last;  // the character is the last handler
    bool found;
  };
  auto hall = h.app->curStore();
  const Case cases[] = {
      {"a plain drop", [] {}, [] {}, false, false, true},
      {"the character itself", [] {}, [] {}, true, false, false},
      {"itself as the last handler", [] {}, [] {}, false, true, false},
      {"hidden", [&] { person->setVisible(false); }, [&] { person->setVisible(true); }, false, false, false},
      {"its hall hidden", [&] { hall->setVisible(false); }, [&] { hall->setVisible(true); }, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vo::TouchedPointItem item;
    item.view = c.self ? std::static_pointer_cast<rt::DisplayObject>(person) : cup;
    const rt::Point local = cup->parent()->globalToLocal(at);
    cup->setX(local.x);
    cup->setY(local.y + 20);
    c.before();
    auto found = person->findHandler(item, c.last ? person.get() : nullptr);
    c.after();
    EXPECT_EQ(found != nullptr, c.found);
  }
}

TEST_F(PersonDropTest, AReplacedHatIsReleasedToTheHallAndNeverTakenBack) {
  auto startHat = std::dynamic_pointer_cast<InteractiveObj>(person->lastHat);
  ASSERT_TRUE(startHat);
  auto hat = onFloor(ui::hats::Hat::make(7));
  drop(hat, {0, partY("hat")});
  EXPECT_EQ(person->lastHat, hat);
  EXPECT_EQ(person->hatId(), 7);
  // The start hat lay on the character's feet: offered back, it would have gone into a hand.
  EXPECT_TRUE(h.placedInHall(startHat));
  EXPECT_FALSE(person->inLeftHand());
  EXPECT_FALSE(person->inRightHand());
}

TEST_F(PersonDropTest, DressingHandsBackAFreshStartOutfitThenExactlyTheOutfitWornBefore) {
  auto findCloth = [&]() -> std::shared_ptr<ui::clothesstore::Cloth> {
    for (const auto& c : person->children())
      if (auto cloth = std::dynamic_pointer_cast<ui::clothesstore::Cloth>(c)) return cloth;
    return nullptr;
  };
  auto first = onFloor(ui::clothesstore::Cloth::make(7));
  drop(first, {0, -100});
  EXPECT_EQ(person->cloth(), 7);
  EXPECT_EQ(person->lastCloth, first);
  EXPECT_FALSE(first->parent());
  auto start = findCloth();
  ASSERT_TRUE(start);
  EXPECT_EQ(start->clothId(), 5);
  EXPECT_TRUE(start->isExpanded());
  const double from = person->localTo(*h.app->curStore()->itemsLayer(), {part("clothes")->x(), 0}).x;
  ASSERT_TRUE(backOnFloor(start));
  EXPECT_NEAR(start->x(), from - 150, 1e-6);
  EXPECT_FALSE(start->isExpanded());

  auto second = onFloor(ui::clothesstore::Cloth::make(9));
  drop(second, {0, -100});
  EXPECT_EQ(person->cloth(), 9);
  EXPECT_EQ(findCloth(), first);
  EXPECT_TRUE(backOnFloor(first));
}

TEST_F(PersonDropTest, AHatAndAnItemOnTheHeadReplaceEachOther) {
  auto startHat = std::dynamic_pointer_cast<InteractiveObj>(person->lastHat);
  auto box = onFloor(thing());
  drop(box, {0, -100}, BOTTOM);
  EXPECT_EQ(person->onHead(), box);
  EXPECT_EQ(person->hatId(), 0);
  EXPECT_FALSE(person->lastHat);
  EXPECT_TRUE(backOnFloor(startHat));

  auto hat = onFloor(ui::hats::Hat::make(7));
  drop(hat, {0, partY("hat")});
  EXPECT_EQ(person->hatId(), 7);
  EXPECT_FALSE(person->onHead());
  EXPECT_TRUE(h.placedInHall(box));  // released at once
}

TEST_F(PersonDropTest, AHatLetGoAtTheFeetGoesIntoAHand) {
  auto hat = onFloor(ui::hats::Hat::make(7));
  drop(hat, {20, -10});
  EXPECT_EQ(person->inRightHand(), hat);
  EXPECT_EQ(person->hatId(), 4);
}

TEST_F(PersonDropTest, AGripNearTheLeftHandGoesLeftEvenWhenTheRightIsNearer) {
  const rt::Point l = person->leftHandPoint(), r = person->rightHandPoint();
  // 60 % of the way from the left hand to the right one: nearer the right, still under 100 px from the left.
  const rt::Point at{l.x + 0.6 * (r.x - l.x), l.y + 0.6 * (r.y - l.y)};
  ASSERT_LT(std::hypot(at.x - l.x, at.y - l.y), 100);
  auto first = onFloor(thing(vo::ItemType::OBJ_IN_HAND, true));
  drop(first, at, GRIP);
  ASSERT_EQ(person->inLeftHand(), first);
  const rt::Point grip = GRIP(*first, *person);
  EXPECT_NEAR(grip.x, l.x, 1e-6);
  EXPECT_NEAR(grip.y, l.y, 1e-6);

  first->setRotation(15);
  auto second = onFloor(thing(vo::ItemType::OBJ_IN_HAND, true), 600);
  drop(second, at, GRIP);
  EXPECT_EQ(person->inLeftHand(), second);
  EXPECT_TRUE(h.placedInHall(first));
  EXPECT_DOUBLE_EQ(first->rotation(), 0);
}

TEST_F(PersonDropTest, AHeldItemStaysUprightWithItsGripOnTheHandWhenTheArmTurns) {
  struct Case {
    bool left;
    double inHandRotation, arm, rotation;
  };
  const Case cases[] = {{true, 10, 30, -20}, {false, 10, 30, -40}, {true, 0, -45, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left ? "left" : "right");
    auto stick = thing(vo::ItemType::OBJ_IN_HAND, true);
    stick->inHandRotation = c.inHandRotation;
    onFloor(stick);
    drop(stick, c.left ? person->leftHandPoint() : person->rightHandPoint(), GRIP);
    auto hand = c.left ? person->getLeftHand() : person->getRightHand();
    ASSERT_EQ(stick->parent(), hand);
    c.left ? person->setLeftArmRotation(c.arm) : person->setRightArmRotation(c.arm);
    EXPECT_NEAR(stick->rotation(), c.rotation, 1e-9);
    const rt::Point grip = stick->localTo(*hand, {0, -30});
    EXPECT_NEAR(grip.x, c.left ? -24 : 24, 1e-6);
    EXPECT_NEAR(grip.y, 37, 1e-6);
    c.left ? person->setLeftArmRotation(0) : person->setRightArmRotation(0);
  }
}

TEST(PersonFoodDropTest, FoodAtTheMouthIsEatenAndRebornWhileOtherThingsThereAreHeld) {
  struct Case {
    const char* name;
    int skin;
    vo::ItemType type;
    rt::Point at;
    bool eaten;
  };
  const Case cases[] = {
      {"an apple at the mouth", 3, vo::ItemType::APPLE, {1, -98}, true},
      {"toy blocks at the mouth", 3, vo::ItemType::JI_MU, {1, -98}, false},
      {"an apple at the tall skin's mouth", 8, vo::ItemType::APPLE, {0, -251}, true},
      {"an apple where the others' mouth is, on the tall skin", 8, vo::ItemType::APPLE, {1, -98}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DropScene t;
    t.person->setSkin(c.skin);
    auto obj = t.onFloor(t.thing(c.type), 300);
    const rt::Point birth{obj->x(), obj->y()};
    t.drop(obj, c.at);
    EXPECT_EQ(t.person->status() == Person::EAT, c.eaten);
    if (c.eaten) {
      t.h.g.host.stepFor(1500);
      EXPECT_TRUE(obj->visible());
      EXPECT_TRUE(t.h.placedInHall(obj));
      EXPECT_NEAR(obj->x(), birth.x, 1e-6);
      EXPECT_NEAR(obj->y(), birth.y, 1e-6);
    } else {
      EXPECT_EQ(t.person->onHead(), obj);
    }
  }
}

TEST_F(PersonDropTest, TwoItemsNearOneHandTheFirstGoesBackToTheHall) {
  auto a = onFloor(thing(), 300);
  auto b = onFloor(thing(), 600);
  drop(a, {30, -20});
  EXPECT_EQ(person->inRightHand(), a);
  // Centred on the hand's point.
  const rt::Point c = CENTRE(*a, *person);
  const rt::Point hand = person->getRightHand()->localTo(*person, {24, 37});
  EXPECT_NEAR(c.x, hand.x, 1e-6);
  EXPECT_NEAR(c.y, hand.y, 1e-6);
  drop(b, {30, -20});
  EXPECT_EQ(person->inRightHand(), b);
  EXPECT_TRUE(backOnFloor(a));
}

// A book let go by the character's right hand; what that hand then holds.
std::shared_ptr<ui::base::BookInHand> holdBook(DropScene& t, const std::shared_ptr<Book>& book) {
  book->onCreated();
  t.onFloor(book);
  t.drop(book, {30, -20});
  return std::dynamic_pointer_cast<ui::base::BookInHand>(t.person->inRightHand());
}

TEST_F(PersonDropTest, ABookIsHeldAsAHandBookAndHandedBackAsItself) {
  auto book = rt::makeObject<Book>();
  auto held = holdBook(*this, book);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->srcBook(), book);
  EXPECT_FALSE(book->parent());
  EXPECT_EQ(held->currentFrame(), 1);  // the stand-in clip has one frame; the id shows on its cover
  auto cup = onFloor(thing(), 600);
  drop(cup, {30, -20});
  EXPECT_EQ(person->inRightHand(), cup);
  EXPECT_FALSE(held->parent());
  EXPECT_TRUE(backOnFloor(book));
}

// A finger on the book in a hand takes the book itself out of the hand and drags it; the hand's stand-in goes.
TEST_F(PersonDropTest, TouchingTheBookInAHandDragsTheBookItself) {
  auto book = rt::makeObject<Book>();
  auto held = holdBook(*this, book);
  ASSERT_TRUE(held);
  std::weak_ptr<ui::base::BookInHand> gone = held;
  const rt::Point at = held->localToGlobal({0, 0});
  h.g.host.touchDown(7, at.x, at.y);
  EXPECT_TRUE(h.inDragLayer(book));
  EXPECT_EQ(person->inRightHand(), nullptr);
  EXPECT_FALSE(held->parent());
  held.reset();
  h.g.host.touchMove(7, at.x + 300, at.y - 100);
  const rt::Point moved = book->parent()->localToGlobal({book->x(), book->y()});
  h.g.host.touchUp(7, at.x + 300, at.y - 100);
  h.g.host.step(2);
  EXPECT_TRUE(gone.expired()) << "nothing keeps the hand's stand-in";
  EXPECT_GT(moved.x, at.x + 250) << "the book follows the finger";
}

TEST(PersonPullOffTest, PullingOffTheHatLiftsNeitherTheCharacterNorItsMood) {
  struct Case {
    const char* name;
    int frame;      // shown by the hat part before the touch
    bool recorded;  // an object is recorded for it
    bool lifted;
  };
  const Case cases[] = {{"the start hat", 4, true, true},
                        {"a shown hat without its object", 9, false, true},
                        {"a shown frame that no hat class has", 20, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DropScene t;
    auto hatPart = t.part("hat");
    hatPart->gotoAndStop(c.frame);
    if (!c.recorded) t.person->lastHat = nullptr;
    if (c.frame == 20) {
      // The pack draws nothing for a hat 20; a patch of art on the part gives the finger something to touch.
      auto patch = rt::makeObject<rt::Sprite>();
      auto art = std::make_shared<std::vector<rt::ArtPrimitive>>(1);
      art->front().x = -20;
      art->front().y = -20;
      art->front().width = 40;
      art->front().height = 20;
      art->front().fill = 0xFF000000;
      patch->setArt(std::move(art));
      hatPart->addChild(patch);
    }
    auto before = t.person->lastHat;
    const rt::Rectangle b = hatPart->getBounds(&t.h.stage);
    const rt::Point at = centreOf(b);
    t.h.g.host.touchDown(3, at.x, at.y);
    EXPECT_EQ(t.person->status() == Person::HAPPY, !c.lifted);
    EXPECT_EQ(t.person->hatId(), c.lifted ? 0 : c.frame);
    std::shared_ptr<rt::DisplayObject> lifted;
    for (const auto& d : t.h.app->dragList())
      if (d->view != t.person) lifted = d->view;
    EXPECT_EQ(lifted != nullptr, c.lifted);
    if (c.lifted) {
      auto hat = std::dynamic_pointer_cast<ui::hats::Hat>(lifted);
      ASSERT_TRUE(hat);
      EXPECT_EQ(hat->hatId(), c.frame);
      if (c.recorded) {
        EXPECT_EQ(lifted, before);
      }
      EXPECT_FALSE(t.person->lastHat);
      t.h.g.host.touchMove(3, at.x + 300, at.y + 200);
      EXPECT_TRUE(t.h.placedInHall(t.person));
      t.h.g.host.touchUp(3, at.x + 300, at.y + 200);
      EXPECT_TRUE(t.h.placedInHall(lifted));
    } else {
      t.h.g.host.touchUp(3, at.x, at.y);
    }
  }
}

TEST(PersonTapTest, ATapShowsTheHappyFaceWhileTheFingerIsDownAndTheNormalOneAfter) {
  for (bool inTray : {false, true}) {
    SCOPED_TRACE(inTray ? "in the tray" : "in the hall");
    DropScene t;
    auto panel = ui::PersonPanel::getInstance();
    std::shared_ptr<Person> p = t.person;
    if (inTray) {
      panel->openPanel();
      t.h.g.host.stepFor(1000);
      p = panel->getPerson(5);
      auto held = panel->held();
      ASSERT_EQ(std::count(held.begin(), held.end(), p), 1);
    }
    const rt::Point at = p->localToGlobal({0, -60});
    t.h.g.host.touchDown(2, at.x, at.y);
    t.h.g.host.step();
    EXPECT_EQ(p->status(), Person::HAPPY);
    t.h.g.host.touchUp(2, at.x, at.y);
    EXPECT_EQ(p->status(), Person::NORMAL);
    EXPECT_FALSE(t.h.inDragLayer(p));
  }
}

TEST_F(PersonDropTest, SittingAndHangingOnTheRopeSetThePose) {
  auto stick = onFloor(thing(vo::ItemType::OBJ_IN_HAND, true));
  drop(stick, person->rightHandPoint(), GRIP);
  ASSERT_EQ(person->inRightHand(), stick);
  person->doAction(ui::base::Action::SIT);
  EXPECT_TRUE(person->isSit);
  EXPECT_DOUBLE_EQ(person->leftLegRotation(), 20);
  EXPECT_DOUBLE_EQ(person->rightLegRotation(), -20);
  ui::base::ActionObj rope(ui::base::Action::OnRope);
  rope.pt = {1200, 500};
  rope.left = true;
  person->doAction(rope);
  EXPECT_TRUE(person->isOnRope);
  EXPECT_DOUBLE_EQ(person->x(), 1200);
  EXPECT_DOUBLE_EQ(person->rotation(), -23);
  EXPECT_DOUBLE_EQ(person->leftArmRotation(), 0);
  EXPECT_DOUBLE_EQ(person->rightArmRotation(), -81);
  EXPECT_TRUE(backOnFloor(stick));
  person->doAction(ui::base::Action::SELECTED);
  EXPECT_FALSE(person->isSit);
  EXPECT_FALSE(person->isOnRope);
  EXPECT_DOUBLE_EQ(person->rotation(), 0);
  EXPECT_EQ(person->status(), Person::HAPPY);
}

TEST_F(PersonDropTest, ReleasingAllLeavesTheCharacterBareAndEverythingInTheHall) {
  auto cup = onFloor(thing());
  drop(cup, {30, -20});
  auto hat = std::dynamic_pointer_cast<InteractiveObj>(person->lastHat);
  person->releaseAllItems();
  EXPECT_EQ(person->cloth(), Person::BARE_CLOTH);
  EXPECT_EQ(person->hatId(), 0);
  EXPECT_TRUE(backOnFloor(cup));
  EXPECT_TRUE(backOnFloor(hat));
}

}  // namespace
