// A picture of the floating items' hall in play, to look at: soap-bubble sparkles over the clown, a bubble pulled
// out by a finger, the balloon stand, and character 3 half way up the escalator. It is written to the path in
// FLOAT_SCENE_PNG, else to float-scene.png in the tests' temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/effect/ParticleSystem.h"
#include "game/ui/base/FloatScene.h"
#include "runtime/Art.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"

namespace {

// Builds the look of one particle, a new sprite at each call, so it can serve the particle system
// as a factory. The ellipse starts at -7 and is 14 wide and high, which centres it on the sprite's
// origin.
std::shared_ptr<rt::DisplayObject> sparkle() {
  auto s = std::make_shared<rt::Sprite>();
  rt::ArtPrimitive r;
  r.kind = rt::ArtPrimitive::Kind::Ellipse;
  r.x = -7;
  r.y = -7;
  r.width = 14;
  r.height = 14;
  r.fill = 0x88BFEFFF;
  r.stroke = rt::Stroke{0xFF7FD4FF, 2};
  s->setArt(std::make_shared<std::vector<rt::ArtPrimitive>>(std::vector<rt::ArtPrimitive>{r}));
  return s;
}

TEST(FloatScenePicture, TheHallInPlayIsDrawn) {
  floattest::FloatScreen s("float-picture");
  auto esc = s.escalator();
  ASSERT_TRUE(esc && s.person);
  auto sparkles = effect::ParticleSystem::make(sparkle, {{"emitterVariance", {{"x", 160}, {"y", 20}}},
                                                         {"emitAngleVariance", 60},
                                                         {"speed", 70},
                                                         {"gravity", {{"y", -15}}},
                                                         {"lifespan", 2500},
                                                         {"startAlpha", 1},
                                                         {"endAlpha", 0.2},
                                                         {"startScale", 0.5},
                                                         {"endScale", 1.4},
                                                         {"maxParticles", 30},
                                                         {"startParticles", 12}});
  auto clown = s.stand("bubbles");
  // The emitter joins the layer that holds the stand, so the stand's own x and y serve without
  // conversion.
  sparkles->setX(clown->x() + 60);
  sparkles->setY(clown->y() - 120);
  s.items()->addChild(sparkles);
  sparkles->start();

  s.dropAt(s.person, *esc, {120, -20});
  // No frame has run since the finger lifted, so the change of parent must come from the drop
  // itself.
  ASSERT_EQ(s.person->parent(), esc->down()->container());
  s.h.g.host.stepFor(500);
  // handOut leaves the finger down and does not advance s.finger, so the move and the final lift
  // share one id and count from this point.
  const rt::Point finger = s.slotPoint("bubbles", "b2");
  auto bubble = s.handOut("bubbles", "b2");
  ASSERT_TRUE(bubble);
  s.h.g.host.touchMove(s.finger, finger.x + 420, finger.y + 230);
  s.h.g.host.step(6);

  // Half way up the steps, on screen.
  const rt::Point feet = s.person->localToGlobal({0, 0});
  // The second and third points of the lane's path are the two ends of the steps. Screen y grows
  // downwards, so standing higher means a smaller y.
  const rt::Point low = esc->down()->localToGlobal({240, -20}), high = esc->down()->localToGlobal({600, -340});
  EXPECT_GT(feet.x, low.x);
  EXPECT_LT(feet.x, high.x);
  EXPECT_LT(feet.y, low.y);
  EXPECT_GT(feet.y, high.y);
  EXPECT_GT(sparkles->liveCount(), 10u);

  const char* path = std::getenv("FLOAT_SCENE_PNG");
  const char* tmp = std::getenv("MUSEUM_TEST_TMP");
  // The temporary path behind c_str() lives until the end of this whole statement, long enough to
  // build the file path from it.
  std::filesystem::path out =
      path ? std::filesystem::path(path)
           : std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().c_str()) / "float-scene.png";
  // A bare file name such as hall.png has an empty parent path and needs no directory.
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
  rt::BitmapData frame(1920, 1080);
  rt::Renderer::shared().renderFrame(s.h.g.host.stage(), frame, 0xFF000000);
  EXPECT_TRUE(frame.writePng(out.string())) << out;
  // The lift waits until the picture is drawn, so that the bubble is still held by the finger in
  // it.
  s.h.g.host.touchUp(s.finger, finger.x + 420, finger.y + 230);
}

}  // namespace
