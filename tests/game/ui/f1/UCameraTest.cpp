#include "game/GameScreenFixture.h"
#include "game/ui/ExhibitSupport.h"
#include "game/ui/base/SceneFixture.h"
#include "game/ui/f1/UCamera.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/render/Shapes.h"

namespace {

using scenetest::SceneHost;
using ui::f1::Photo;
using ui::f1::UCamera;

constexpr rt::Argb RED = 0xFFFF0000;
constexpr rt::Argb GREEN = 0xFF00FF00;
constexpr rt::Argb BLUE = 0xFF0000FF;

class UCameraTest : public ::testing::Test {
 protected:
  UCameraTest() {
    exhibittest::loadShippedSounds();
    // The filmed stretch of the hall in red, inside a green band just outside it.
    // The filmed stretch: 806 x 496 at (1476, 171) of the hall's art, which lies 400 px right in the hall view.
    const rt::Rectangle f(1876, 171, 806, 496);
    h.hall->addChildAt(
        rt::makeShape(
            {rt::filledShape(rt::ArtPrimitive::Kind::Rect, {f.x - 20, f.y - 20, f.width + 40, f.height + 40}, GREEN),
             rt::filledShape(rt::ArtPrimitive::Kind::Rect, f, RED),
             // the stretch's last 7 px on the right, the 120th column of the preview
             rt::filledShape(rt::ArtPrimitive::Kind::Rect, {f.right() - 7, f.y, 7, f.height}, BLUE)}),
        0);
    camera = rt::Library::instance().createAs<UCamera>("ui.f1.UCamera");
    camera->setX(400);
    camera->setY(700);
    h.hall->layer->addChild(camera);
    h.step();
  }
  rt::Point onCamera() { return camera->localToGlobal({0, -30}); }
  void tap(int downId, int upId, double dx) {
    const rt::Point p = onCamera();
    h.g.host.touchDown(downId, p.x, p.y);
    h.g.host.touchUp(upId, p.x + dx, p.y);
  }
  std::size_t logged(const std::string& name) { return analytics.count(name); }

  SceneHost h;
  exhibittest::Analytics analytics;
  std::shared_ptr<UCamera> camera;
};

TEST_F(UCameraTest, ThePreviewShowsExactlyTheFilmedStretchOfTheHall) {
  auto& p = *camera->preview();
  ASSERT_EQ(p.width(), UCamera::PREVIEW_W);
  ASSERT_EQ(p.height(), UCamera::PREVIEW_H);
  std::size_t notRed = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width() - 1; ++x) notRed += p.getPixel32(x, y) != RED;
  EXPECT_EQ(notRed, 0u) << "every pixel shows the filmed stretch, none the band around it";
  // The stretch is 806 x 496 scaled by 74 / 496, 120.3 px wide: the strip at its right edge just reaches the
  // preview's last column, and no farther in.
  for (int y : {0, 37, 73}) {
    EXPECT_GT(p.getPixel32(119, y) & 0xFF, 0x80u) << "row " << y;
    EXPECT_EQ(p.getPixel32(118, y), RED) << "row " << y;
  }

  // Moving the stretch's picture shows at the next frame, with no trail of the old one.
  h.hall->getChildAt(0)->setX(40 * 496.0 / 74);
  h.step();
  EXPECT_EQ(p.getPixel32(38, 30), GREEN);
  EXPECT_EQ(p.getPixel32(60, 30), RED);
  EXPECT_EQ(p.getPixel32(20, 30), 0u) << "cleared where the hall now shows nothing";
}

TEST_F(UCameraTest, ATapOfOneFingerUnder30PixelsTakesOnePhoto) {
  struct Case {
    int downId, upId;
    double dx;
    bool photo;
  };
  const Case cases[] = {{1, 1, 29, true}, {1, 1, 30, false}, {1, 2, 0, false}};
  int taken = 0;
  for (const Case& c : cases) {
    tap(c.downId, c.upId, c.dx);
    if (c.upId != c.downId) h.g.host.touchUp(c.downId, 0, 0);
    h.step(UCamera::CAPTURE_FRAME + 1);
    taken += c.photo;
    EXPECT_EQ(logged(UCamera::EVENT_PHOTO), std::size_t(taken)) << c.dx << " px, fingers " << c.downId << c.upId;
  }
  // A release that misses the camera takes none.
  const rt::Point p = onCamera();
  h.g.host.touchDown(5, p.x, p.y);
  h.g.host.touchUp(5, p.x, p.y + 200);
  h.step(UCamera::CAPTURE_FRAME + 1);
  EXPECT_EQ(logged(UCamera::EVENT_PHOTO), 1u);
}

TEST_F(UCameraTest, TapsDuringTheFlashMakeOnePhotoThatSlidesOutBeforeItCanBeTaken) {
  tap(1, 1, 0);
  h.step(5);
  tap(1, 1, 0);  // the flash starts again, with its sound
  h.step(5);
  EXPECT_EQ(logged(UCamera::EVENT_PHOTO), 0u);
  h.step(UCamera::CAPTURE_FRAME - 5);
  EXPECT_EQ(logged(UCamera::EVENT_PHOTO), 1u);
  auto photo = camera->heldPhoto();
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->image()->getPixel32(60, 37), RED) << "the photo shows what the preview showed";
  EXPECT_EQ(photo->type, vo::ItemType::PHOTO);
  EXPECT_FALSE(camera->holder()->mouseChildren()) << "not yet touchable while it slides";
  EXPECT_LT(camera->windowX(), -120) << "the slide has just begun";
  h.step(25);
  EXPECT_GT(camera->windowX(), -UCamera::SLOT_W);
  EXPECT_LT(camera->windowX(), 0);
  h.step(30);
  EXPECT_EQ(camera->windowX(), 0);
  EXPECT_TRUE(camera->holder()->mouseChildren());
  EXPECT_EQ(camera->photoCount(), 1);
  EXPECT_EQ(logged(UCamera::EVENT_PHOTO), 1u);
}

TEST_F(UCameraTest, TheNextPhotoPushesTheOldOneOutToTheHall) {
  tap(1, 1, 0);
  h.step(UCamera::CAPTURE_FRAME + 60);
  auto first = camera->heldPhoto();
  ASSERT_TRUE(first);
  const double x = first->x();
  tap(1, 1, 0);
  h.step(30);
  EXPECT_NEAR(first->x(), x + UCamera::PUSH_OUT, 1e-6);
  ASSERT_EQ(h.count(events::msg::DRAG_DROP), 1u) << "handed back to the hall";
  EXPECT_EQ(h.heard.back().item->view, first);
  EXPECT_EQ(h.heard.back().lastHandler, camera) << "never offered straight back to the camera";
  EXPECT_NE(camera->heldPhoto(), first);

  vo::TouchedPointItem drop;
  drop.view = first;
  EXPECT_EQ(camera->findHandler(drop, nullptr), nullptr) << "the camera takes no drop";
}

TEST_F(UCameraTest, APhotoGoneForGoodLeavesItsHall) {
  auto photo = Photo::create(std::make_shared<rt::BitmapData>(120, 74));
  h.hall->layer->addChild(photo);
  photo->reborn();
  EXPECT_EQ(photo->parent(), nullptr);
  ASSERT_EQ(h.hall->removed.size(), 1u);
  EXPECT_EQ(h.hall->removed[0], photo);
}

// On the game screen, in the prehistoric hall: the hall itself takes the pushed-out photo onto its floor, and
// forgets it once it is gone for good.
TEST(UCameraInTheHall, APushedOutPhotoIsPlacedOnTheFloorAndLeavesTheHallWhenGoneForGood) {
  screentest::ScreenHost h(false);
  h.enter(1);
  std::shared_ptr<UCamera> camera;
  for (const auto& info : h.app->curStore()->sceneItems())
    if (auto c = std::dynamic_pointer_cast<UCamera>(info->view)) camera = c;
  ASSERT_TRUE(camera && camera->stage());
  const rt::Point on = camera->localToGlobal({0, -30});
  h.tap(on);
  h.g.host.step(UCamera::CAPTURE_FRAME + 14);
  auto first = camera->heldPhoto();
  ASSERT_TRUE(first);
  EXPECT_FALSE(h.placedInHall(first));
  h.tap(on);
  h.g.host.step(10);
  EXPECT_TRUE(h.placedInHall(first));
  EXPECT_NE(first->parent(), camera->holder());
  first->reborn();
  EXPECT_FALSE(h.placedInHall(first));
  EXPECT_EQ(first->parent(), nullptr);
}

}  // namespace
