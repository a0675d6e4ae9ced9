// The surprise gifts in the shipped game: an empty gift box unwrapped on the floor of the industrial hall gives one
// of the three toys, which the hall then holds like anything put down there.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/GameScreenFixture.h"
#include "game/core/Random.h"
#include "game/ui/common/GiftBox.h"
#include "game/ui/gygm/GiftItem.h"
#include "game/vo/SceneItemInfo.h"

namespace {

using ui::common::GiftBox;

bool inRecords(const ui::base::BaseFloor& hall, const std::shared_ptr<rt::DisplayObject>& view) {
  for (const auto& info : hall.sceneItems())
    if (info->view == view) return true;
  return false;
}

std::string giftKind(const std::shared_ptr<rt::DisplayObject>& view) {
  if (std::dynamic_pointer_cast<ui::gygm::GiftItem1>(view)) return "ui.gygm.GiftItem1";
  if (std::dynamic_pointer_cast<ui::gygm::GiftItem2>(view)) return "ui.gygm.GiftItem2";
  if (std::dynamic_pointer_cast<ui::gygm::GiftItem3>(view)) return "ui.gygm.GiftItem3";
  return "";
}

TEST(GiftItemTest, AnEmptyBoxUnwrappedInTheIndustrialHallGivesOneOfTheThreeToys) {
  screentest::ScreenHost h(false, {}, "gifts");
  h.enter(7);
  auto hall = h.app->curStore();
  ASSERT_TRUE(hall);
  ASSERT_EQ(h.app->storeName(), "GYGM");
  auto layer = hall->itemsLayer();
  // The surprise is drawn from the run's random source, seeded from the clock: a fixed seed makes the dozen draws
  // the same on every run (with a free seed, one run in forty missed a toy).
  core::random().seed(7);

  std::set<std::string> kinds;
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    // An empty box on the open floor, as the wrapping desk's own box is before anything was wrapped.
    auto box = rt::Library::instance().createAs<GiftBox>("ui.common.GiftBox");
    ASSERT_TRUE(box);
    ASSERT_FALSE(box->gift);
    const rt::Point at = layer->globalToLocal({540.0 + 40 * k, 950});
    box->setX(at.x);
    box->setY(at.y);
    layer->addChild(box);
    hall->putItem(box, at);
    const std::size_t records = hall->sceneItems().size();

    h.tap(box->localToGlobal({0, -10}));
    h.g.host.step(60);

    EXPECT_FALSE(box->parent()) << "the box is gone";
    EXPECT_FALSE(inRecords(*hall, box));
    ASSERT_EQ(hall->sceneItems().size(), records) << "the gift's record takes the box's place";
    const auto& gift = hall->sceneItems().back()->view;
    const std::string kind = giftKind(gift);
    ASSERT_FALSE(kind.empty()) << "a surprise gift, made from the shipped content";
    EXPECT_EQ(gift->symbol() ? gift->symbol()->name : "", kind) << "with its own art";
    EXPECT_EQ(gift->parent(), layer) << "the hall holds it like a drop";
    EXPECT_NEAR(gift->x(), at.x, 1e-9);
    kinds.insert(kind);
  }
  EXPECT_EQ(kinds.size(), 3u) << "each of the three comes out";
}

}  // namespace
