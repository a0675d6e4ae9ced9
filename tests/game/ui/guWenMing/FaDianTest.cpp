/*
 * Sets gems into the stele's four sockets and takes them out again, checking which gem sits where,
 * which frame is shown and how often completion is logged. item() puts a new object into the hall
 * layer; drop() asks the stele for a handler and hands the object over only if it gets one; take()
 * goes through the host's touch input instead. Frames are checked after h.step() has advanced
 * time, the log straight after a drop.
 */
#include "game/ui/ExhibitSupport.h"
#include "game/ui/base/SceneFixture.h"
#include "game/ui/guWenMing/Diamond.h"
#include "game/ui/guWenMing/FaDian.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"

namespace {

using scenetest::SceneHost;
using namespace ui::guWenMing;

class FaDianTest : public ::testing::Test {
 protected:
  FaDianTest() {
    exhibittest::loadShippedSounds();
    stele = rt::Library::instance().createAs<FaDian>("ui.guWenMing.FaDian");
    stele->setX(900);
    stele->setY(800);
    h.hall->layer->addChild(stele);
  }
  std::shared_ptr<ui::base::InteractiveObj> item(const char* name = "ui.guWenMing.Diamond1") {
    auto o = rt::Library::instance().createAs<ui::base::InteractiveObj>(name);
    h.hall->layer->addChild(o);
    return o;
  }
  rt::Point socket(int n) {
    auto s = stele->getChildByName("pos" + std::to_string(n));
    return {s->x(), s->y()};
  }
  // Offers `o` at `d` px right of socket n; true when the stele took it.
  bool drop(const std::shared_ptr<ui::base::InteractiveObj>& o, int n, double d = 0) {
    // An item's x and y count in the hall layer, so the socket's point, with d added in the
    // stele's own space, goes through screen coordinates into the layer's.
    const rt::Point at = h.hall->layer->globalToLocal(stele->localToGlobal({socket(n).x + d, socket(n).y}));
    o->setX(at.x);
    o->setY(at.y);
    vo::TouchedPointItem rec;
    rec.view = o;
    auto handler = stele->findHandler(rec, nullptr);
    if (handler) handler->handleDrop(rec);
    return handler != nullptr;
  }
  void take(int n, int id = 1) {
    const rt::Point at = stele->localToGlobal({socket(n).x, socket(n).y - 20});
    h.g.host.touchDown(id, at.x, at.y);
    h.g.host.touchUp(id, at.x, at.y);
  }
  std::size_t logged() { return analytics.count(FaDian::EVENT_COMPLETE); }
  int frame() { return stele->animation()->currentFrame(); }
  void fill() {
    for (int n = 1; n <= 4; ++n) drop(item(), n);
  }

  SceneHost h;
  exhibittest::Analytics analytics;
  std::shared_ptr<FaDian> stele;
};

TEST_F(FaDianTest, GemsSetUnder30PxOfASocketAndNothingElse) {
  struct Case {
    const char* what;
    const char* item;
    double d;
    bool taken;
  };
  const Case cases[] = {
      {"a gem on the socket", "ui.guWenMing.Diamond4", 0, true},
      {"a gem 29 px off", "ui.guWenMing.Diamond4", 29, true},
      {"a gem 30 px off", "ui.guWenMing.Diamond4", 30, false},
      {"a stone", "ui.guWenMing.Stone3", 0, false},
  };
  for (const Case& c : cases) {
    auto o = item(c.item);
    EXPECT_EQ(drop(o, 2, c.d), c.taken) << c.what;
    if (c.taken) {
      EXPECT_EQ(stele->gemAt(2), o) << c.what;
      // The gem set 29 px off also ends at 0: the offset of the drop is not kept.
      EXPECT_EQ(o->x(), 0);
      // Frees the socket for the next case; a gem left here would be pushed out by the next one.
      take(2);
    }
  }
}

TEST_F(FaDianTest, AGemOnAFilledSocketPushesTheOldOneOutToTheHall) {
  auto a = item();
  auto b = item("ui.guWenMing.Diamond4");
  drop(a, 3);
  drop(b, 3);
  EXPECT_EQ(stele->gemAt(3), b);
  // Setting the first gem sends no DRAG_DROP, so the single one belongs to the gem pushed out. The
  // assertion also guards back() against an empty list.
  ASSERT_EQ(h.count(events::msg::DRAG_DROP), 1u);
  EXPECT_EQ(h.heard.back().item->view, a);
  EXPECT_EQ(h.heard.back().lastHandler, stele) << "never straight back onto the stele";
}

TEST_F(FaDianTest, FourGemsLightTheSteleAndEachFillingDropIsCounted) {
  fill();
  EXPECT_EQ(logged(), 1u);
  h.step(30);
  EXPECT_EQ(frame(), FaDian::LIT_FRAME);
  drop(item(), 1);  // a swap that leaves all four filled
  EXPECT_EQ(logged(), 2u);
  h.step(5);
  EXPECT_EQ(frame(), FaDian::LIT_FRAME);

  take(4);
  EXPECT_EQ(h.count(events::msg::DRAG_START), 1u) << "the gem leaves with the finger";
  h.step(50);
  EXPECT_EQ(frame(), FaDian::REST_FRAME) << "ran back to rest";
  EXPECT_FALSE(stele->animation()->isPlaying());
}

TEST_F(FaDianTest, AGemTakenOnTheWayUpLeavesItLitAndOneSetOnTheWayDownLightsItAgainAtRest) {
  fill();
  h.step(5);
  take(1);
  h.step(30);
  EXPECT_EQ(frame(), FaDian::LIT_FRAME) << "on the way up it runs on to its lit frame";
  drop(item(), 1);
  EXPECT_EQ(logged(), 2u);
  h.step(5);
  EXPECT_EQ(frame(), FaDian::LIT_FRAME) << "no replay";

  take(2);
  h.step(3);
  // The way down lies on the frames after LIT_FRAME, so a higher frame proves that it has begun
  // before the fourth gem is set.
  ASSERT_GT(frame(), FaDian::LIT_FRAME);
  drop(item(), 2);  // the fourth gem while it runs back
  EXPECT_EQ(logged(), 3u);
  // Long enough for the rest of the way down and the whole way up again.
  h.step(40);
  EXPECT_EQ(frame(), FaDian::LIT_FRAME) << "back at rest it lights up again";
  EXPECT_EQ(logged(), 3u) << "without counting again";
}

}  // namespace
