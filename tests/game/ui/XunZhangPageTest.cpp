#include <gtest/gtest.h>

#include "game/ui/SelectFixture.h"
#include "game/vo/RewardData.h"
#include "runtime/Tween.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 24;

class XunZhangPageTest : public ::testing::Test {
 protected:
  XunZhangPageTest() { h.layer->removeChild(h.page); }
  std::shared_ptr<ui::XunZhangPage> make() {
    auto made = rt::Library::instance().createAs<ui::XunZhangPage>("ui.XunZhangPage");
    EXPECT_NE(made, nullptr);
    return made;
  }
  // Opens the page on the stage and waits until it takes touches.
  std::shared_ptr<ui::XunZhangPage> open() {
    auto page = make();
    h.layer->addChild(page);
    page->show();
    for (int i = 0; i < 60 && !page->isInteractive(); ++i) h.s.g.host.step();
    EXPECT_TRUE(page->isInteractive());
    return page;
  }
  rt::Point itemsPoint(const ui::XunZhangPage& page, double x, double y) {
    auto items = page.view()->getChildByName("items");
    return items->localToGlobal({x, y});
  }
  // A drag of touch `id` in the list area from y0 to y1 (list area units), in small steps.
  void drag(const ui::XunZhangPage& page, int id, double y0, double y1, bool release = true) {
    auto a = itemsPoint(page, 450, y0);
    h.s.g.host.touchDown(id, a.x, a.y);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) {
      auto p = itemsPoint(page, 450, y0 + (y1 - y0) * i / steps);
      h.s.g.host.touchMove(id, p.x, p.y);
    }
    if (release) {
      auto b = itemsPoint(page, 450, y1);
      h.s.g.host.touchUp(id, b.x, b.y);
    }
  }

  selecttest::SelectHost h;
};

TEST_F(XunZhangPageTest, ItemsFollowTheRecordFromTheMomentThePageIsMade) {
  auto record = vo::RewardData::getInstance();
  record->onGot(2);
  auto page = make();
  for (int n = 1; n <= 27; ++n) EXPECT_EQ(page->item(n)->currentFrame(), n == 2 ? 1 : 2) << n;
  record->onGot(27);  // not shown: updated at once all the same
  EXPECT_EQ(page->item(27)->currentFrame(), 1);
  record->onGot(28);  // no such medal: nothing changes, nothing breaks
  EXPECT_EQ(page->item(26)->currentFrame(), 2);
}

TEST_F(XunZhangPageTest, OpensOnFrameThirtyFourAndClosingTakesItOffItsParent) {
  auto page = make();
  EXPECT_EQ(page->view()->currentFrame(), 1);
  for (int visit = 0; visit < 2; ++visit) {
    h.layer->addChild(page);
    page->show();
    h.s.g.host.step(40);
    EXPECT_EQ(page->view()->currentFrame(), ui::XunZhangPage::OPEN_FRAME) << visit;
    EXPECT_TRUE(page->isInteractive());
    auto close = page->view()->getChildByName("btnClose")->localToGlobal({0, 0});
    h.s.g.host.tap(3, close.x, close.y);
    EXPECT_FALSE(page->isInteractive());
    h.s.g.host.step(page->view()->totalFrames());
    EXPECT_EQ(page->parent(), nullptr) << visit;
    EXPECT_EQ(page->view()->currentFrame(), 1) << visit;
  }
}

struct DragCase {
  const char* what;
  double startListY;
  double fingerDy;
  double listYAtRelease;
  double restY;
};

class XunZhangDragTest : public XunZhangPageTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(XunZhangDragTest, ListFollowsTheFingerAtHalfSpeedPastItsEndsAndGlidesBack) {
  const auto c = GetParam();
  auto page = open();
  auto list = page->listView();
  list->setY(c.startListY);
  drag(*page, 1, 300, 300 + c.fingerDy, false);
  EXPECT_NEAR(list->y(), c.listYAtRelease, 1e-6) << c.what;
  auto end = itemsPoint(*page, 450, 300 + c.fingerDy);
  h.s.g.host.touchUp(1, end.x, end.y);
  EXPECT_FALSE(page->isDragging());
  h.s.g.host.stepFor(300 + 2 * FRAME_MS);
  EXPECT_NEAR(list->y(), c.restY, 1e-6) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Drags, XunZhangDragTest,
    ::testing::Values(DragCase{"inside the limits", 0, -200, -200, -200},
                      // ten steps of 20 px: the first starts on 26 (full speed), the other nine above it (half)
                      DragCase{"down past the top", 26, 200, 136, 26},
                      // ten steps of 10 px: six start at or above -850 (full speed), four below it (half)
                      DragCase{"up past the bottom", -800, -100, -880, -850}));

TEST_F(XunZhangPageTest, ASecondFingerDuringADragChangesNothing) {
  auto page = open();
  auto list = page->listView();
  drag(*page, 1, 400, 300, false);
  const double y = list->y();
  drag(*page, 2, 100, 500);  // the second finger presses, moves and lets go
  EXPECT_NEAR(list->y(), y, 1e-6);
  EXPECT_TRUE(page->isDragging());
  auto p = itemsPoint(*page, 450, 250);
  h.s.g.host.touchMove(1, p.x, p.y);
  EXPECT_NEAR(list->y(), y - 50, 1e-6);  // the first finger still drives it
}

TEST_F(XunZhangPageTest, ReachingTheOpenFrameAgainAddsNoSecondSetOfHandlers) {
  auto page = open();
  page->show();  // the opening plays again while the page is open
  h.s.g.host.step(40);
  ASSERT_TRUE(page->isInteractive());
  auto close = page->view()->getChildByName("btnClose")->localToGlobal({0, 0});
  h.s.g.host.tap(3, close.x, close.y);
  h.s.g.host.step(page->view()->totalFrames());
  ASSERT_EQ(page->parent(), nullptr);
  // The next visit, still opening: the list takes no finger before the page is open.
  h.layer->addChild(page);
  page->show();
  h.s.g.host.step(10);
  ASSERT_FALSE(page->isInteractive());
  auto list = page->listView();
  const double y = list->y();
  drag(*page, 1, 300, 100);
  EXPECT_FALSE(page->isDragging());
  EXPECT_NEAR(list->y(), y, 1e-6);
}

TEST_F(XunZhangPageTest, ClosingThePageEndsADragInProgress) {
  auto page = open();
  auto list = page->listView();
  drag(*page, 1, 400, 300, false);
  ASSERT_TRUE(page->isDragging());
  auto close = page->view()->getChildByName("btnClose")->localToGlobal({0, 0});
  h.s.g.host.tap(3, close.x, close.y);
  EXPECT_FALSE(page->isDragging());
  h.s.g.host.step(page->view()->totalFrames());
  ASSERT_EQ(page->parent(), nullptr);
  const double y = list->y();
  auto p = itemsPoint(*page, 450, 0);
  h.s.g.host.touchMove(1, p.x, p.y);  // the finger that was dragging moves on: the closed page ignores it
  EXPECT_NEAR(list->y(), y, 1e-6);

  // A drag cut by the page leaving the display ends too, and the list is back inside its limits.
  h.layer->addChild(page);
  page->show();
  h.s.g.host.step(40);
  drag(*page, 4, 300, 500, false);
  ASSERT_TRUE(page->isDragging());
  h.layer->removeChild(page);
  EXPECT_FALSE(page->isDragging());
  EXPECT_NEAR(list->y(), ui::XunZhangPage::LIST_TOP, 1e-6);
}

}  // namespace
