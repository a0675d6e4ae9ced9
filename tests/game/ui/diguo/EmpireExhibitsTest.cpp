// The empire hall's own exhibits on the game screen: the throne and its three seats, the dispenser, the window and
// the skylight, and the flag cabinet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/base/DayNightListener.h"
#include "game/ui/base/ExhibitScreen.h"
#include "game/ui/diguo/FeiChong.h"
#include "game/ui/diguo/FlagContainer.h"
#include "game/ui/diguo/WangZuo.h"
#include "game/ui/hhsd/Rou.h"

namespace {

using exhibittest::ExhibitScreen;
using ui::diguo::FeiChong;
using ui::diguo::FlagContainer;
using ui::diguo::WangZuo;

constexpr int EMPIRE = 4;

struct Empire : ExhibitScreen {
  Empire() : ExhibitScreen("empire") {
    enter(EMPIRE);
    throne = exhibitAs<WangZuo>("ui.diguo.WangZuo");
  }
  std::shared_ptr<WangZuo> throne;
};

TEST(WangZuoTest, CharacterTwentySitsOnTheMiddleSeatFromTheStart) {
  Empire s;
  ASSERT_TRUE(s.throne);
  auto twenty = ui::PersonPanel::getInstance()->getPerson(20);
  EXPECT_EQ(s.throne->occupant(1), twenty);
  EXPECT_FALSE(s.throne->occupant(0));
  EXPECT_FALSE(s.throne->occupant(2));
  EXPECT_DOUBLE_EQ(twenty->x(), 0.9);
  EXPECT_DOUBLE_EQ(twenty->y(), 138);
  EXPECT_FALSE(s.h.placedInHall(twenty)) << "the throne holds it, not the floor";
  const auto row = ui::PersonPanel::getInstance()->held();
  EXPECT_EQ(std::count(row.begin(), row.end(), twenty), 0) << "not in the tray";

  // taken off, it leaves the middle seat free
  s.dropAt(twenty, *s.h.app->curStore()->itemsLayer(), s.h.app->curStore()->itemsLayer()->globalToLocal({1500, 1000}));
  EXPECT_FALSE(s.throne->occupant(1));
}

// A character goes to the seat whose x is nearest, the lower seat on a tie, and sits at 150 there; the throne's
// bounds are strict.
TEST(WangZuoTest, ACharacterTakesTheNearestSeatWithinTheThronesBounds) {
  struct Case {
    double x, y;  // where its feet are let go, in throne space
    int seat;     // -1: refused
  };
  const Case cases[] = {
      {-112, 100, 0},                 // halfway between seats 0 and 1
      {-111, 100, 1}, {112, 100, 1},  // halfway between seats 1 and 2
      {113, 100, 2},  {-304, 100, 0}, {-305, 100, -1}, {305, 100, -1}, {0, 219, 1}, {0, 220, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    Empire s;
    s.centre(s.throne);
    // the middle seat freed first, so that every seat is empty
    auto twenty = s.throne->occupant(1);
    s.throne->seat(1)->removeChild(twenty);
    auto someone = s.character(7);
    s.dropAt(someone, *s.throne, {c.x, c.y});
    if (c.seat < 0) {
      EXPECT_TRUE(s.h.placedInHall(someone));
      continue;
    }
    ASSERT_EQ(s.throne->occupant(c.seat), someone);
    const rt::Point at = ExhibitScreen::pointIn(*someone, *s.throne);
    EXPECT_NEAR(at.x, WangZuo::SEATS[static_cast<std::size_t>(c.seat)].x, 1e-6);
    EXPECT_NEAR(at.y, WangZuo::SIT_Y, 1e-6);
  }
}

// Anything else slides to the seat's x and falls onto its cushion, or keeps its height below the cushion.
TEST(WangZuoTest, AnObjectSlidesToTheSeatAndFallsOntoItsCushion) {
  struct Case {
    rt::Point p;  // the crate's bottom middle, in throne space
    int seat;
    rt::Point rest;
  };
  const Case cases[] = {
      {{10, 50}, 1, {0, 100}},                            // above the middle cushion
      {{-200, 150}, 0, {-224, 150}},                      // between the side cushion and 171: keeps its height
      {{200, 60}, 2, {224, 136}},    {{0, 171}, -1, {}},  // bottom on 171
      {{-265, 100}, -1, {}},                              // left edge on -305
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.p.x) + ", " + std::to_string(c.p.y));
    Empire s;
    s.clearCharacters();  // the seated character would take what is let go over it
    s.centre(s.throne);
    auto crate = s.crate();
    s.dropAt(crate, *s.throne, c.p);
    if (c.seat < 0) {
      EXPECT_TRUE(s.h.placedInHall(crate));
      continue;
    }
    ASSERT_EQ(crate->parent(), s.throne->seat(c.seat));
    const rt::Point at = ExhibitScreen::pointIn(*crate, *s.throne);
    EXPECT_NEAR(at.x, c.rest.x, 1e-6);
    EXPECT_NEAR(at.y, c.rest.y, 1e-6);
  }
}

// A drop on an occupied seat pushes the occupant off: the hall places it elsewhere and never offers it to the
// throne again, though it is let go over the seat. Only what can be dragged counts as an occupant.
// Whoever sits on the throne is asked first: an object let go over the seated character goes into its hand.
TEST(WangZuoTest, AnObjectLetGoOverTheSeatedCharacterGoesToItsHand) {
  Empire s;
  s.centre(s.throne);
  auto twenty = ui::PersonPanel::getInstance()->getPerson(20);
  ASSERT_EQ(twenty->parent(), s.throne->seat(1));
  auto crate = s.crate();
  s.dropAt(crate, *s.throne, {0.9, 150});  // over its body, below its mouth
  EXPECT_TRUE(crate->parent() == twenty->getLeftHand() || crate->parent() == twenty->getRightHand());
  EXPECT_EQ(twenty->parent(), s.throne->seat(1));
}

TEST(WangZuoTest, TheOccupantIsPushedOffAndNotTakenBackByTheThrone) {
  Empire s;
  s.centre(s.throne);
  auto twenty = s.throne->occupant(1);
  ASSERT_TRUE(twenty);
  auto someone = s.character(8);
  s.dropAt(someone, *s.throne, {10, 120});
  EXPECT_EQ(s.throne->occupant(1), someone);
  EXPECT_NE(twenty->parent(), s.throne->seat(1));
  for (int i = 0; i < 3; ++i) EXPECT_NE(s.throne->occupant(i), twenty) << "not seated again";
  EXPECT_TRUE(s.h.placedInHall(twenty)) << "on the floor";

  // a stand-in in a seat (a snapshot's placeholder) stays where it is
  auto placeholder = rt::makeObject<rt::Sprite>();
  s.throne->seat(2)->addChild(placeholder);
  auto crate = s.crate();
  s.dropAt(crate, *s.throne, {224, 60});
  EXPECT_EQ(placeholder->parent(), s.throne->seat(2));
  EXPECT_EQ(s.throne->occupant(2), crate);
}

struct Dispenser : Empire {
  Dispenser() {
    feiChong = exhibitAs<FeiChong>("ui.diguo.FeiChong");
    layer = h.app->curStore()->itemsLayer();
  }
  // One press on the dispenser's body; what it made, if anything, once it has dropped out of the way.
  std::vector<std::shared_ptr<ui::base::InteractiveObj>> press() {
    std::vector<std::shared_ptr<rt::DisplayObject>> had(layer->children().begin(), layer->children().end());
    auto sound = controller::sound::SoundCtrller::getInstance();
    sound->stopAllFxs();
    const rt::Point at = feiChong->localToGlobal({0, -250});
    h.g.host.touchDown(30, at.x, at.y);
    clicked = false;
    for (int i = 1; i <= 4; ++i) clicked = clicked || sound->hasFx("FX_CLICK" + std::to_string(i));
    h.g.host.touchUp(30, at.x, at.y);
    h.g.host.step(24);
    std::vector<std::shared_ptr<ui::base::InteractiveObj>> made;
    for (const auto& child : layer->children())
      if (std::find(had.begin(), had.end(), child) == had.end())
        if (auto obj = std::dynamic_pointer_cast<ui::base::InteractiveObj>(child)) made.push_back(obj);
    return made;
  }
  bool clicked = false;
  std::shared_ptr<FeiChong> feiChong;
  std::shared_ptr<rt::DisplayObjectContainer> layer;
};

TEST(FeiChongTest, EveryPressClicksAndDropsOneObjectThatThenRestsWithNoFrameCost) {
  Dispenser s;
  ASSERT_TRUE(s.feiChong && s.feiChong->stage());
  std::vector<std::shared_ptr<ui::base::InteractiveObj>> all;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const double hallBefore = s.h.hallX();
    auto made = s.press();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(s.clicked);
    EXPECT_EQ(s.h.hallX(), hallBefore) << "the press stays with the dispenser";
    EXPECT_FALSE(made[0]->canReborn);
    all.push_back(made[0]);
  }
  s.h.g.host.stepFor(3000);
  for (const auto& obj : all) {
    EXPECT_TRUE(s.h.placedInHall(obj)) << "fallen to the floor";
    EXPECT_FALSE(obj->motion().isStepping()) << "no step while it rests";
  }
  EXPECT_EQ(s.feiChong->aliveCount(), all.size());
}

// A piece of meat from the dispenser that a character eats is gone for good: it never comes back to a birth place.
TEST(FeiChongTest, WhatItMadeIsGoneForGoodOnceEaten) {
  Dispenser s;
  std::shared_ptr<ui::hhsd::Rou1> meat;
  for (int i = 0; i < 40 && !meat; ++i)
    for (const auto& obj : s.press()) meat = std::dynamic_pointer_cast<ui::hhsd::Rou1>(obj);
  ASSERT_TRUE(meat) << "meat among the first presses";
  s.h.g.host.stepFor(2000);
  // carried once across the floor, as a child does before feeding it
  s.dropAt(meat, *s.layer, s.layer->globalToLocal({900, 1000}));
  const std::size_t alive = s.feiChong->aliveCount();
  std::weak_ptr<ui::hhsd::Rou1> gone = meat;
  meat->doEat();
  meat->doEatAndReborn();  // what the drag does once a character has eaten it
  meat.reset();
  s.h.g.host.stepFor(3000);
  EXPECT_TRUE(gone.expired()) << "nothing keeps it";
  EXPECT_EQ(s.feiChong->aliveCount(), alive - 1);
}

TEST(FeiChongTest, AtFortyAlivePressesGiveNothingUntilOneIsGone) {
  Dispenser s;
  std::vector<std::shared_ptr<ui::base::InteractiveObj>> all;
  for (std::size_t i = 0; i < FeiChong::MAX_ALIVE; ++i) {
    auto made = s.press();
    ASSERT_EQ(made.size(), 1u) << i;
    all.push_back(made[0]);
  }
  s.h.g.host.stepFor(2000);
  for (int i = 0; i < 3; ++i) {
    const double hallBefore = s.h.hallX();
    EXPECT_TRUE(s.press().empty()) << "no 41st object";
    EXPECT_FALSE(s.clicked) << "and no click";
    EXPECT_EQ(s.h.hallX(), hallBefore) << "the press is still taken";
  }
  // one taken away for good: the next press gives one again
  auto one = all.back();
  all.pop_back();
  one->canReborn = false;
  one->reborn();
  one.reset();
  EXPECT_EQ(s.press().size(), 1u);
}

// One tap on either window switches the whole museum; each shows the sky of the moment.
TEST(WindowTest, ATapOnEitherWindowSwitchesDayAndNight) {
  Empire s;
  auto window = s.exhibitAs<rt::MovieClip>("ui.diguo.Window1");
  auto skylight = s.exhibitAs<rt::MovieClip>("ui.diguo.TianChuang");
  ASSERT_TRUE(window && skylight);
  auto sky = [](const std::shared_ptr<rt::MovieClip>& w) {
    return std::dynamic_pointer_cast<rt::MovieClip>(w->getChildByName("view"))->currentFrame();
  };
  EXPECT_EQ(sky(window), 1);
  EXPECT_EQ(sky(skylight), 1);
  struct Step {
    std::shared_ptr<rt::MovieClip> tapped;
    bool day;
  };
  const Step steps[] = {{window, false}, {window, true}, {skylight, false}, {window, true}};
  for (const auto& st : steps) {
    controller::sound::SoundCtrller::getInstance()->stopAllFxs();
    s.h.tap(st.tapped->localToGlobal({0, st.tapped == window ? -60.0 : 50.0}));
    EXPECT_TRUE(controller::sound::SoundCtrller::getInstance()->hasFx("FX_SWITCH_DAY_NIGHT"));
    s.h.g.host.step();
    EXPECT_EQ(ui::base::DayNightListener::getInstance()->isDay(), st.day);
    EXPECT_EQ(sky(window), st.day ? 1 : 2);
    EXPECT_EQ(sky(skylight), st.day ? 1 : 2);
    EXPECT_EQ(s.h.app->storeNightLayer()->getChildAt(0)->visible(), !st.day) << "the hall's veil";
  }
}

// The cabinet's door opens and shuts by taps; only while it is open do small things go onto its shelves.
TEST(FlagContainerTest, TheDoorOpensAndShutsAndOnlyOpenTakesSmallThingsOntoTheShelves) {
  Empire s;
  auto cabinet = s.exhibitAs<FlagContainer>("ui.diguo.FlagContainer");
  ASSERT_TRUE(cabinet && cabinet->door());
  s.centre(cabinet);
  auto tapDoor = [&] {
    // shut, the glass fills the front; open, it stands aside on the left
    const bool open = cabinet->door()->currentFrame() == 2;
    s.h.tap(cabinet->door()->localToGlobal(open ? rt::Point{-95, 0} : rt::Point{-45, -120}));
    s.h.g.host.step();
    return cabinet->door()->currentFrame();
  };
  EXPECT_EQ(cabinet->door()->currentFrame(), 1);

  struct Case {
    const char* what;
    rt::Point p;
    double width;
    bool taken;
    double restBottom;
  };
  const Case shut[] = {{"shut: refused", {0, 50}, 80, false, 0}};
  const Case open[] = {
      {"above the upper shelf falls onto it", {0, -40}, 80, true, -31},
      {"between the shelves stays", {0, -20}, 80, true, -20},
      {"below -11 falls onto the lower shelf", {0, 50}, 80, true, 110},
      {"101 wide", {0, 50}, 101, false, 0},
      {"100 wide", {0, 50}, 100, true, 110},
      {"middle on 35", {35, 50}, 40, false, 0},
      {"middle on 34", {34, 50}, 40, true, 110},
      {"bottom on -81", {0, -81}, 40, false, 0},
      {"bottom on 130", {0, 130}, 40, false, 0},
  };
  auto drop = [&](const Case& c) {
    SCOPED_TRACE(c.what);
    auto crate = s.crate(c.width);
    s.dropAt(crate, *cabinet, c.p);
    if (!c.taken) {
      EXPECT_TRUE(s.h.placedInHall(crate));
      return crate;
    }
    EXPECT_EQ(crate->parent(), cabinet->holder());
    EXPECT_NEAR(ExhibitScreen::bottomIn(*crate, *cabinet), c.restBottom, 1e-6);
    return crate;
  };
  for (const auto& c : shut) drop(c);
  EXPECT_EQ(tapDoor(), 2);
  std::shared_ptr<halltest::Crate> inside;
  for (const auto& c : open) {
    auto crate = drop(c);
    if (c.taken) inside = crate;
  }
  EXPECT_EQ(tapDoor(), 3) << "shut again";
  drop(shut[0]);
  EXPECT_EQ(inside->parent(), cabinet->holder()) << "what is inside stays";
  EXPECT_EQ(tapDoor(), 2);
  EXPECT_EQ(tapDoor(), 3);

  // never a character, even open
  EXPECT_EQ(tapDoor(), 2);
  auto someone = s.character(9);
  s.dropAt(someone, *cabinet, {0, 50});
  EXPECT_NE(someone->parent(), cabinet->holder());
}

}  // namespace
