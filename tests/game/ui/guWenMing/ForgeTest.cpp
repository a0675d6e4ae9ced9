/*
 * Puts stones on the forge's anvil and drags tools near it, checking when a tool swings, which
 * swings count as hits and when a stone turns into a statue. stoneOnAnvil() calls the forge's
 * handleDrop directly, without asking findHandler, so only the last test covers the anvil's reach.
 * Tools are moved by setting their position and then sending DragMove, which is when they start or
 * stop swinging. Swings then run on h.step(), and each end of one reaches the stage as a message
 * that the fixture counts in flashes.
 */
#include <cmath>

#include "game/ui/ExhibitSupport.h"
#include "game/ui/base/SceneFixture.h"
#include "game/ui/guWenMing/DuanZaoTai.h"
#include "game/ui/guWenMing/DuanZaoTool.h"
#include "game/ui/guWenMing/Stone.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"

namespace {

using scenetest::SceneHost;
using ui::base::Action;
using namespace ui::guWenMing;

class ForgeTest : public ::testing::Test {
 protected:
  ForgeTest() {
    exhibittest::loadShippedSounds();
    auto& lib = rt::Library::instance();
    forge = lib.createAs<DuanZaoTai>("ui.guWenMing.DuanZaoTai");
    forge->setX(800);
    forge->setY(600);
    h.hall->layer->addChild(forge);
    h.stage.addEventListener(events::msg::SHOW_DUAN_ZAO_ANI, [this](rt::Event&) { ++flashes; });
  }
  // The item is placed in the hall first and then handed over, wherever it lies. A stone already
  // on the anvil is pushed out by this call.
  template <class T = Stone>
  std::shared_ptr<T> stoneOnAnvil(const char* name = "ui.guWenMing.Stone3") {
    auto s = rt::Library::instance().createAs<T>(name);
    vo::TouchedPointItem drop;
    drop.view = s;
    h.hall->layer->addChild(s);
    forge->handleDrop(drop);
    return s;
  }
  std::shared_ptr<DuanZaoTool> tool(const char* name) {
    auto t = rt::Library::instance().createAs<DuanZaoTool>(name);
    h.hall->layer->addChild(t);
    return t;
  }
  // The tool dragged to `d` px right of the forge's point, its striking point then over the stone or not.
  void dragTo(DuanZaoTool& t, double d) {
    t.setX(forge->x() + DuanZaoTai::FORGE_POINT.x + d);
    t.setY(forge->y() + DuanZaoTai::FORGE_POINT.y);
    t.doAction(Action::DragMove);
  }
  // Places the tool so that its striking point lies on the stone's middle.
  void aimAtStone(DuanZaoTool& t) {
    const rt::Point mid = forge->localToGlobal({DuanZaoTai::STONE_POINT.x, DuanZaoTai::STONE_POINT.y - 40});
    const rt::Point at = h.hall->layer->globalToLocal(mid);
    // hitPoint() is an offset from the tool's own point, so it is subtracted: with a hit point 30
    // px to the left (x of -30), the tool would stand 30 px right of the target.
    t.setX(at.x - t.hitPoint().x);
    t.setY(at.y - t.hitPoint().y);
    t.doAction(Action::DragMove);
  }
  SceneHost h;
  std::shared_ptr<DuanZaoTai> forge;
  int flashes = 0;
};

TEST_F(ForgeTest, AToolSwingsWithin200PxOfTheAnvilOnlyWhileARoughStoneLiesThere) {
  auto hammer = tool("ui.guWenMing.Hammer");
  // 100 px is well within reach, so only the missing stone can keep the hammer still.
  dragTo(*hammer, 100);
  EXPECT_FALSE(hammer->isStarted()) << "an empty anvil";
  auto stone = stoneOnAnvil();
  struct Case {
    double d;
    bool swings;
  };
  // The cases build on each other, as the same hammer goes through them in order: 201 must stop
  // the swing that 199 began, 0 starts a new one, -199.5 keeps it going and 250 ends it.
  const Case cases[] = {{199, true}, {201, false}, {0, true}, {-199.5, true}, {250, false}};
  for (const Case& c : cases) {
    dragTo(*hammer, c.d);
    EXPECT_EQ(hammer->isStarted(), c.swings) << c.d;
  }
  hammer->doAction(Action::DragStop);
  EXPECT_FALSE(hammer->isStarted()) << "a drop stops it";
  EXPECT_EQ(hammer->view()->rotation(), 0);
  dragTo(*hammer, 0);
  hammer->doAction(Action::RELEASED);
  EXPECT_FALSE(hammer->isStarted()) << "so does a tap";
}

TEST_F(ForgeTest, EveryEndOfASwingFlashesAndOnlySwingsOverTheStoneCount) {
  auto stone = stoneOnAnvil();
  auto chisel = tool("ui.guWenMing.ZaoZi");
  dragTo(*chisel, 150);  // swinging, striking point off the stone
  EXPECT_NEAR(chisel->view()->rotation(), -67, 1e-6);
  // A swing lasts 20 steps. Checking after 19, 21 and 41 steps finds 0, 1 and 2 ends, one step
  // clear of each end at 20 and 40.
  h.step(19);
  EXPECT_EQ(flashes, 0) << "the first end comes after 0.2 s";
  h.step(2);
  EXPECT_EQ(flashes, 1);
  EXPECT_EQ(stone->hitCount(), 0) << "a swing that misses the stone";
  h.step(20);
  EXPECT_EQ(flashes, 2) << "every 0.2 s";

  aimAtStone(*chisel);
  ASSERT_TRUE(chisel->isStarted());
  // Starts as null so that the first hit must have played something; after that each hit must
  // bring a different sound object from the one before.
  const void* hammerSound = nullptr;
  for (int hit = 1; hit <= 4; ++hit) {
    h.step(20);
    EXPECT_EQ(stone->hitCount(), hit);
    EXPECT_NE(h.fx("FX_HAMMER"), hammerSound);
    hammerSound = h.fx("FX_HAMMER");
    EXPECT_EQ(stone->currentFrame(), 1);
  }
  h.step(20);
  EXPECT_EQ(stone->hitCount(), 5);
  EXPECT_EQ(stone->currentFrame(), 2) << "the fifth hit carves a statue";
  // The fifth hit plays the carving sound in place of another hammer blow, so the object from the
  // fourth hit is still there.
  EXPECT_EQ(h.fx("FX_HAMMER"), hammerSound);
  EXPECT_TRUE(h.fx("FX_GWM_CHU_DIAO_XIANG"));
  auto statue = stone->getChildByNameAs<rt::MovieClip>("view");
  ASSERT_TRUE(statue);
  // Which of the three statues appears is not fixed, so only the range is checked.
  EXPECT_GE(statue->currentFrame(), 1);
  EXPECT_LE(statue->currentFrame(), 3);
  EXPECT_FALSE(chisel->isStarted()) << "and stops the tool";
  dragTo(*chisel, 0);
  EXPECT_FALSE(chisel->isStarted()) << "a statue starts no swing";
  // The hint's last frame is its idle one.
  EXPECT_EQ(forge->hint()->currentFrame(), forge->hint()->totalFrames());
}

TEST_F(ForgeTest, TwoToolsBothCountAndASecondStonePushesTheFirstOut) {
  auto stone = stoneOnAnvil();
  EXPECT_TRUE(forge->hint()->isPlaying()) << "a rough stone on the anvil starts the hint";
  auto spade = tool("ui.guWenMing.ChanZi");
  auto pick = tool("ui.guWenMing.DuanZaoTool2");
  aimAtStone(*spade);
  aimAtStone(*pick);
  // Both tools started without a step between them, so 21 steps take each past one swing end: two
  // hits in all.
  h.step(21);
  EXPECT_EQ(stone->hitCount(), 2);
  EXPECT_EQ(forge->hint()->currentFrame(), forge->hint()->totalFrames()) << "a hit idles the hint";

  auto second = stoneOnAnvil("ui.guWenMing.Stone4");
  EXPECT_EQ(forge->stone(), second);
  ASSERT_EQ(h.count(events::msg::DRAG_DROP), 1u);
  EXPECT_EQ(h.heard.back().item->view, stone);
  EXPECT_EQ(h.heard.back().lastHandler, forge);
}

TEST_F(ForgeTest, TheAnvilTakesStonesNear80PxOfItsPointOnly) {
  auto stone = rt::Library::instance().createAs<Stone>("ui.guWenMing.Stone3");
  auto gem = rt::Library::instance().createAs<ui::base::InteractiveObj>("ui.guWenMing.Diamond1");
  h.hall->layer->addChild(stone);
  h.hall->layer->addChild(gem);
  struct Case {
    std::shared_ptr<ui::base::InteractiveObj> item;
    double d;
    bool taken;
  };
  // The same stone serves twice because findHandler only asks and nothing is handed over, so the
  // anvil stays empty. The gem lies exactly on the point, which leaves its kind as the reason for
  // the refusal.
  const Case cases[] = {{stone, 79, true}, {stone, 81, false}, {gem, 0, false}};
  for (const Case& c : cases) {
    const rt::Point at = forge->localToGlobal({DuanZaoTai::STONE_POINT.x + c.d, DuanZaoTai::STONE_POINT.y});
    const rt::Point local = h.hall->layer->globalToLocal(at);
    c.item->setX(local.x);
    c.item->setY(local.y);
    vo::TouchedPointItem drop;
    drop.view = c.item;
    EXPECT_EQ(forge->findHandler(drop, nullptr) != nullptr, c.taken) << c.d;
  }
}

}  // namespace
