// The loom's two dressing parts on the game screen, with real drags: the loom model wears one outfit, the rail of
// hanging outfits keeps a stack (taken front first, a puff of smoke after each take but the last, an outfit let go
// on it going to the front). Both take outfits only, let go within 50 px sideways and 150 px up or down of their
// view; the loom itself takes nothing but asks them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/events/Messages.h"
#include "game/ui/guWenMing/WardrobeScreen.h"
#include "game/ui/gygm/FangZhiModel.h"

namespace {

using ui::guWenMing::Wardrobe;
using ui::gygm::DiaoZheCloth;
using ui::gygm::FangZhiModel;
using ui::gygm::LoomWardrobe;
using wardrobetest::Hall;
using wardrobetest::WardrobeScreen;
using Kind = Wardrobe::Kind;

template <class T>
std::shared_ptr<T> part(WardrobeScreen& s, const char* name) {
  auto loom = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(s.exhibit("ui.gygm.FangZhiJi"));
  if (loom) s.centre(loom);  // on the screen first, so that its parts' places on the screen are known
  auto found = loom ? std::dynamic_pointer_cast<T>(loom->getChildByName(name)) : nullptr;
  if (found) s.centre(found);
  return found;
}

rt::Point at(const rt::MovieClip& view, double dx, double dy) {
  return {view.x() + dx, view.y() + dy};
}

TEST(FangZhiModelTest, AnOutfitIsTakenWithin50PxSidewaysAnd150PxUpOrDownAndAHatNever) {
  struct Row {
    const char* what;
    double dx, dy;
    bool hat;
    bool taken;
  };
  const Row rows[] = {
      {"49 right", 49, 0, false, true},     {"50 right", 50, 0, false, false},
      {"49 left", -49, 0, false, true},     {"149 below", 0, 149, false, true},
      {"150 below", 0, 150, false, false},  {"149 above and 49 left", -49, -149, false, true},
      {"150 above", 0, -150, false, false}, {"a hat on the view", 0, 0, true, false},
  };
  for (const char* name : {"model", "rail"}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(name) + ": " + row.what);
      WardrobeScreen s("loom-reach", Hall::INDUSTRY);
      auto target = part<LoomWardrobe>(s, name);
      ASSERT_TRUE(target);
      auto& view = *target->outfitView();
      const int before = view.currentFrame();
      auto obj = row.hat ? s.hat(21) : std::static_pointer_cast<ui::base::InteractiveObj>(s.outfit(5));
      s.dropAt(obj, *target, at(view, row.dx, row.dy));
      EXPECT_EQ(view.currentFrame(), row.taken ? 5 : before);
      EXPECT_EQ(obj->parent() == nullptr, row.taken);
    }
  }
}

TEST(FangZhiModelTest, TheModelHandsOutItsOutfitAndSwapsWhatItWears) {
  WardrobeScreen s("loom-model", Hall::INDUSTRY);
  auto model = part<FangZhiModel>(s, "model");
  ASSERT_TRUE(model);
  auto& view = *model->outfitView();
  ASSERT_EQ(view.currentFrame(), 23);
  auto held = s.press(view);
  ASSERT_TRUE(held);
  EXPECT_EQ(Wardrobe::wearableId(*held, Kind::OUTFIT), 23);
  EXPECT_TRUE(Wardrobe::isBare(view));
  s.carryHeld(held, *model, at(view, 0, 0));
  EXPECT_EQ(view.currentFrame(), 23) << "let go on the bare model, it is worn again";

  auto other = s.outfit(8);
  s.dropAt(other, *model, at(view, 0, 0));
  s.h.g.host.step(60);
  EXPECT_EQ(view.currentFrame(), 8);
  EXPECT_EQ(s.countOf(Kind::OUTFIT, 23), 1) << "the old outfit popped out and lies elsewhere";

  auto bad = s.outfit(5);
  s.dropAt(bad, *model, at(view, 0, 0), [&] { bad->gotoAndStop(40); });
  EXPECT_EQ(view.currentFrame(), 8) << "an outfit the view cannot show is refused";
  EXPECT_TRUE(bad->parent());
}

struct Smokes {
  explicit Smokes(WardrobeScreen& s) {
    s.h.app->addEventListener(events::msg::SHOW_SMOKE, [this](rt::Event&) { ++count; });
  }
  int count = 0;
};

// Takes the rail's front outfit with a finger and lets it go on the floor; the outfit's id.
int takeFront(WardrobeScreen& s, DiaoZheCloth& rail) {
  auto held = s.press(*rail.outfitView());
  if (!held) {
    s.lift();
    return 0;
  }
  const int id = Wardrobe::wearableId(*held, Kind::OUTFIT);
  s.carryHeld(held, rail, {0, 300});
  return id;
}

TEST(FangZhiModelTest, TheRailHandsOut21To27InOrderWithASmokeAfterEachButTheLast) {
  WardrobeScreen s("loom-rail", Hall::INDUSTRY);
  auto rail = part<DiaoZheCloth>(s, "rail");
  ASSERT_TRUE(rail);
  Smokes smokes(s);
  for (int id = 21; id <= 27; ++id) {
    EXPECT_EQ(takeFront(s, *rail), id);
    EXPECT_EQ(smokes.count, id < 27 ? id - 20 : 6) << "after " << id;
  }
  EXPECT_TRUE(Wardrobe::isBare(*rail->outfitView()));
  EXPECT_EQ(takeFront(s, *rail), 0) << "an empty rail hands out nothing";
  EXPECT_EQ(smokes.count, 6);
}

TEST(FangZhiModelTest, OutfitsLetGoOnTheRailComeBackLastInFirstOutBeforeTheRest) {
  WardrobeScreen s("loom-lifo", Hall::INDUSTRY);
  auto rail = part<DiaoZheCloth>(s, "rail");
  ASSERT_TRUE(rail);
  for (int id : {5, 6, 7}) {
    auto o = s.outfit(id);
    s.dropAt(o, *rail, at(*rail->outfitView(), 0, 0));
    EXPECT_FALSE(o->parent()) << "nothing pops out: it joins the stack";
    EXPECT_EQ(rail->outfitView()->currentFrame(), id);
  }
  EXPECT_EQ(s.countOf(Kind::OUTFIT, 21), 0);
  std::vector<int> taken;
  for (int i = 0; i < 5; ++i) taken.push_back(takeFront(s, *rail));
  EXPECT_EQ(taken, (std::vector<int>{7, 6, 5, 21, 22}));
}

}  // namespace
