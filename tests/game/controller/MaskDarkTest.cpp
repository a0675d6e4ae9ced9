#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/controller/MaskDark.h"
#include "game/events/Messages.h"
#include "runtime/render/Shapes.h"

namespace {

using controller::MaskDark;

// A screen container with the outgoing view on top and the incoming one beneath, as the shell lays them out.
struct FadeFixture {
  gametest::GameHost g{{}, "fade"};
  std::shared_ptr<rt::Sprite> container = rt::makeObject<rt::Sprite>();
  std::shared_ptr<rt::Sprite> title =
      rt::makeShape({rt::filledShape(rt::ArtPrimitive::Kind::Rect, {0, 0, 10, 10}, 0xFFFF0000)});
  std::shared_ptr<rt::Sprite> game =
      rt::makeShape({rt::filledShape(rt::ArtPrimitive::Kind::Rect, {0, 0, 10, 10}, 0xFF00FF00)});
  std::shared_ptr<MaskDark> fade;
  int completions = 0;

  FadeFixture() {
    g.host.stage().addChild(container);
    container->addChild(title);
    container->addChildAt(game, 0);
    fade = std::make_shared<MaskDark>(title, game);
    fade->addEventListener(events::msg::MASK_COMPLETE, [this](rt::Event&) { ++completions; });
  }
};

TEST(MaskDark, DarkensOverOneSecondSwapsAtFullBlackAndClearsOverTheNext) {
  FadeFixture f;
  f.fade->start();
  auto cover = f.fade->maskContainer();
  ASSERT_TRUE(cover);
  EXPECT_EQ(f.container->getChildIndex(cover.get()), 2) << "the cover lies on top of both screens";
  EXPECT_EQ(cover->alpha(), 0);

  struct Moment {
    int frames;  // frames of 1/24 s since the start
    bool titleVisible, gameVisible, coverThere;
    double minAlpha, maxAlpha;
    int completions;
  };
  // Eased (quadratic out): half-way through the first second the cover is already three-quarters dark; the
  // second half starts on the frame the first one ends, so its middle may lie up to a frame later.
  const Moment moments[] = {
      {12, true, false, true, 0.74, 0.76, 0}, {23, true, false, true, 0.99, 1.0, 0},
      {25, false, true, true, 0.99, 1.0, 0},  {36, false, true, true, 0.2, 0.35, 0},
      {47, false, true, true, 0.0, 0.01, 0},  {49, false, true, false, 0, 0, 1},
      {96, false, true, false, 0, 0, 1},
  };
  int at = 0;
  for (const Moment& m : moments) {
    f.g.host.step(m.frames - at);
    at = m.frames;
    SCOPED_TRACE("after frame " + std::to_string(m.frames));
    EXPECT_EQ(f.title->visible(), m.titleVisible);
    EXPECT_EQ(f.game->visible(), m.gameVisible);
    EXPECT_EQ(f.container->contains(cover.get()), m.coverThere);
    if (m.coverThere) {
      EXPECT_GE(cover->alpha(), m.minAlpha);
      EXPECT_LE(cover->alpha(), m.maxAlpha);
    }
    EXPECT_EQ(f.completions, m.completions);
  }
  EXPECT_FALSE(f.fade->maskContainer());
  EXPECT_EQ(f.container->numChildren(), 2) << "the shell, not the fade, removes the old screen";
}

TEST(MaskDark, CoverKeepsTheStageSizeMeasuredAtTheStart) {
  FadeFixture f;
  f.container->setX(100);
  f.container->setScaleX(2);
  MaskDark fade(f.title, f.game);
  // Measured in the cover's own space: the whole stage, whatever the container's transform.
  EXPECT_DOUBLE_EQ(fade.viewRect().x, -50);
  EXPECT_DOUBLE_EQ(fade.viewRect().width, 960);
  EXPECT_DOUBLE_EQ(fade.viewRect().height, 1080);

  f.fade->start();
  f.g.host.stage().setSize(800, 600);
  f.g.host.step(12);
  auto art = f.fade->maskContainer()->art();
  ASSERT_TRUE(art && art->size() == 1);
  EXPECT_DOUBLE_EQ(art->front().width, 1920);
  EXPECT_DOUBLE_EQ(art->front().height, 1080);
}

}  // namespace
