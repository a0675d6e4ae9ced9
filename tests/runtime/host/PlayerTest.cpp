/*
 * Plays parsed scripts against a small stage without a window and checks the results in the files
 * written and in the objects themselves. A script goes through parsePlayerScript into steps, and
 * Player::run feeds them to the host, whose pointer events reach the scene's listeners and whose
 * frames advance its clip. Screenshot and dump steps then record the state at that point in the
 * script, so their place among the steps matters. The last test calls dumpDisplayTree directly,
 * with no script.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/host/HeadlessHost.h"
#include "runtime/MovieClip.h"
#include "runtime/PointerEvent.h"
#include "runtime/Stage.h"
#include "runtime/host/Player.h"
#include "runtime/render/Shapes.h"
#include "runtime/render/TextField.h"

using namespace rt;

namespace {

// The folder is shared by every run with the same base and is not emptied, so files from an
// earlier run may still be there and are written over.
std::string tempDir() {
  const char* dir = std::getenv("MUSEUM_TEST_TMP");
  std::filesystem::path base = std::filesystem::path(dir ? dir : "/tmp") / "player";
  std::filesystem::create_directories(base);
  return base.string();
}

// A red square that follows the finger that pressed it, and a clip that counts frames.
struct TinyScene {
  HeadlessHost host{60, 40};
  std::shared_ptr<Sprite> square = makeShape({filledShape(ArtPrimitive::Kind::Rect, {0, 0, 10, 10}, 0xFFFF0000)});
  std::shared_ptr<MovieClip> counter = makeObject<MovieClip>(10);
  // The id of the finger that holds the square, or -1 when none does.
  int dragging = -1;

  // The listeners capture this, so a scene must stay where it was built: in a copy they would
  // still move the first scene's square.
  TinyScene() {
    square->setName("square");
    counter->setName("counter");
    counter->setX(40);  // clear of the square
    auto label = makeObject<TextField>("EN", 10);
    label->setName("label");
    host.stage().addChild(square);
    host.stage().addChild(counter);
    counter->addChild(label);
    square->addEventListener(events::TOUCH_BEGIN,
                             [this](Event& e) { dragging = e.as<PointerEvent>()->touchPointID(); });
    // This listens on the stage because the first move, to (30, 20), is already outside the
    // square, which then still covers 0 to 10.
    host.stage().addEventListener(events::TOUCH_MOVE, [this](Event& e) {
      auto* pe = e.as<PointerEvent>();
      if (pe->touchPointID() != dragging) return;
      // Taking off half the square's side keeps its middle under the finger: a move to (30, 20)
      // puts its corner at (25, 15).
      square->setX(pe->stageX() - 5);
      square->setY(pe->stageY() - 5);
    });
    host.stage().addEventListener(events::TOUCH_END, [this](Event&) { dragging = -1; });
  }
};

}  // namespace

TEST(Player, ReplaysADragThenShowsItInTheScreenshotAndTheDump) {
  TinyScene scene;
  const std::string dir = tempDir();
  // At 24 frames a second 100 ms is 2.4 frames, played as three. With the two frames later on that
  // makes five, and the pointer steps add none, which is what the counter's currentFrame is
  // checked against.
  const std::string script =
      "wait 100\n"  // three frames at 24 a second
      "press 1 5 5\n"
      "move 1 30 20\n"
      "release 1 30 20\n"
      "move 1 0 0   # a lifted finger drags nothing\n"
      "frames 2\n"
      "screenshot " +
      dir +
      "/shot.png\n"
      "dump " +
      dir + "/tree.json\n";
  std::vector<PlayerStep> steps;
  std::string error;
  ASSERT_TRUE(parsePlayerScript(script, steps, error)) << error;
  Renderer renderer;
  Player player(scene.host, renderer);
  ASSERT_TRUE(player.run(steps, error)) << error;

  auto shot = BitmapData::load(dir + "/shot.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 60);
  EXPECT_EQ(shot->getPixel32(30, 20), 0xFFFF0000u);
  // White here shows two things: the square has left its first place, and the move after the
  // release did not drag it. Had it done so, the square would lie at (-5, -5) and cover this
  // pixel.
  EXPECT_EQ(shot->getPixel32(2, 2) & 0xFFFFFF, 0xFFFFFFu);

  std::ifstream in(dir + "/tree.json");
  nlohmann::json tree = nlohmann::json::parse(in);
  EXPECT_EQ(tree["class"], "rt.Stage");
  ASSERT_EQ(tree["children"].size(), 2u);
  const auto& square = tree["children"][0];
  EXPECT_EQ(square["name"], "square");
  EXPECT_EQ(square["x"], 25);
  EXPECT_EQ(square["y"], 15);
  EXPECT_EQ(square["bounds"]["width"], 10);
  EXPECT_EQ(square["visible"], true);
  const auto& counter = tree["children"][1];
  EXPECT_EQ(counter["class"], "rt.MovieClip");
  EXPECT_EQ(counter["totalFrames"], 10);
  EXPECT_EQ(counter["currentFrame"], 5);  // frame 1 shown first, then four more frames
  EXPECT_EQ(counter["children"][0]["text"], "EN");
}

TEST(Player, StopsAtAFileItCannotWriteAndNamesTheLine) {
  TinyScene scene;
  std::vector<PlayerStep> steps;
  std::string error;
  ASSERT_TRUE(parsePlayerScript("frames 1\nscreenshot /nonexistent-folder/a.png\nframes 5\n", steps, error));
  Renderer renderer;
  Player player(scene.host, renderer);
  EXPECT_FALSE(player.run(steps, error));
  EXPECT_EQ(error, "line 2: cannot write /nonexistent-folder/a.png");
  // The clip stands where the first step left it, so the five frames after the failed screenshot
  // were not played.
  EXPECT_EQ(scene.counter->currentFrame(), 1);
}

// A script checks a turn or a fade by the object's own values, not the ones its parents add.
TEST(Player, DumpsEachObjectsTurnScaleAndAlphaInItsParentsSpace) {
  HeadlessHost host{60, 40};
  auto outer = makeObject<Sprite>();
  outer->setRotation(90);
  outer->setScaleX(2);
  outer->setScaleY(2);
  outer->setAlpha(0.5);
  auto inner = makeShape({filledShape(ArtPrimitive::Kind::Rect, {0, 0, 4, 4}, 0xFF0000FF)});
  inner->setRotation(-30);
  inner->setScaleX(0.5);
  inner->setScaleY(0.25);
  inner->setAlpha(0.4);
  outer->addChild(inner);
  host.stage().addChild(outer);

  const auto tree = dumpDisplayTree(host.stage());
  // at() throws on a missing key, so a field left out of the dump fails the test instead of being
  // compared as null.
  const auto& o = tree.at("children").at(0);
  const auto& i = o.at("children").at(0);
  // Values combined with the parent's would differ in every inner row: rotation 60, scaleX 1,
  // scaleY 0.5 and alpha 0.2.
  const struct {
    const char* what;
    double dumped, expected;
  } rows[] = {
      {"outer rotation", o.at("rotation"), 90},  {"outer scaleX", o.at("scaleX"), 2},
      {"outer scaleY", o.at("scaleY"), 2},       {"outer alpha", o.at("alpha"), 0.5},
      {"inner rotation", i.at("rotation"), -30}, {"inner scaleX", i.at("scaleX"), 0.5},
      {"inner scaleY", i.at("scaleY"), 0.25},    {"inner alpha", i.at("alpha"), 0.4},
  };
  for (const auto& row : rows) EXPECT_NEAR(row.dumped, row.expected, 1e-9) << row.what;
}
