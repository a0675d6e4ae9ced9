// The 27 info boards of the halls: each opens the quiz of its own exhibit, and their rule for a tap (the tap
// recogniser's: release anywhere, under 200 ms and 30 design units) differs from the tap props'.
#include <map>
#include <set>

#include "game/ui/base/SceneFixture.h"
#include "game/ui/base/ZiLiaoView.h"
#include "runtime/Library.h"

namespace {

using scenetest::SceneHost;

class InfoBoardsTest : public ::testing::Test {
 protected:
  std::shared_ptr<ui::base::ZiLiaoView> place(const std::string& name, double x = 900, double y = 700) {
    auto board = rt::Library::instance().createAs<ui::base::ZiLiaoView>(name);
    if (!board) return nullptr;
    board->setX(x);
    board->setY(y);
    h.hall->layer->addChild(board);
    return board;
  }
  // The stage point of the board's own point `local`.
  rt::Point at(const std::shared_ptr<ui::base::ZiLiaoView>& board, rt::Point local) {
    return board->localToGlobal(local);
  }
  std::vector<int> sent() const {
    std::vector<int> idx;
    for (const auto& heard : h.heard)
      if (heard.type == events::msg::QA) idx.push_back(static_cast<int>(heard.data.number("idx")));
    return idx;
  }
  SceneHost h;
};

// Every board of every hall, with the quiz it opens: one index each, 1 to 27, none twice.
TEST_F(InfoBoardsTest, EachOfThe27IndexesComesFromExactlyOneBoardOnePerTap) {
  const std::map<std::string, int> boards = {
      {"ui.shiqian.MengMaXiangZiLiao", 1},
      {"ui.shiqian.BaWangLongZiLiao", 2},
      {"ui.shiqian.SanJiaoLongZiLiao", 3},
      {"ui.shiqi.YuanRenZiLiao", 4},
      {"ui.shiqi.ShiQiZiLiao", 5},
      {"ui.shiqi.BiHuaZiLiao", 6},
      {"ui.shiqi.TaoGuanZiLiao", 7},
      {"ui.guWenMing.XieXingWenZiZiLiao", 8},
      {"ui.guWenMing.FaDianZiLiao", 9},
      {"ui.guWenMing.GuAiJiZiLiao", 10},
      {"ui.guWenMing.SiDaFaMingZiLiao", 11},
      {"ui.diguo.QiShiZiLiao", 12},
      {"ui.diguo.ZhanXiangZiLiao", 13},
      {"ui.diguo.SwordZiLiao", 14},
      {"ui.wyfx.Pic1", 15},
      {"ui.wyfx.Pic3", 16},
      {"ui.wyfx.Pic2", 17},
      {"ui.wyfx.WeiNaSi", 18},
      {"ui.wyfx.David", 19},
      {"ui.wyfx.MengLaLiShaDeWeiXiao", 20},
      {"ui.hhsd.BoatZiLiao", 21},
      {"ui.hhsd.VJZL", 22},
      {"ui.gygm.FangZhiJiZiLiao", 23},
      {"ui.gygm.ZhengQiJiZiLiao", 24},
      {"ui.gygm.CarZiLiao", 25},
      {"ui.wyfx.ShenQuZiLiao", 26},
      {"ui.gygm.LightZiLiao", 27},
  };
  std::multiset<int> indexes;
  for (const auto& [name, idx] : boards) {
    SCOPED_TRACE(name);
    h.heard.clear();
    auto board = place(name);
    ASSERT_TRUE(board);
    const rt::Rectangle art = board->getBounds(&h.stage);
    const rt::Point mid{art.x + art.width / 2, art.y + art.height * 0.3};  // on the panel, the picture or the figure
    h.g.host.touchDown(1, mid.x, mid.y);
    h.step(5);
    h.g.host.touchUp(1, mid.x, mid.y);
    h.step(5);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0], idx);
    indexes.insert(sent()[0]);
    h.hall->layer->removeChild(board);
  }
  EXPECT_EQ(indexes.size(), 27u);
  EXPECT_EQ(std::set<int>(indexes.begin(), indexes.end()).size(), 27u);
  EXPECT_EQ(*indexes.begin(), 1);
  EXPECT_EQ(*indexes.rbegin(), 27);
}

// Release anywhere, under 200 ms and under 30 design units from the press; the screen here shows a design unit
// as half a pixel.
TEST_F(InfoBoardsTest, APressHeld200MsOrReleased30DesignUnitsAwaySendsNothing) {
  controller::ScreenSolution::getInstance()->scale = 0.5;
  struct Case {
    const char* what;
    int heldMs;
    double awayPx;  // on the stage, off the board when far enough
    bool sent;
  };
  const Case cases[] = {
      {"a quick tap", 50, 0, true},
      {"held 190 ms", 190, 0, true},
      {"held 200 ms", 200, 0, false},
      {"let go 29 design units away", 50, 14.5, true},
      {"let go 30 design units away", 50, 15, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    h.heard.clear();
    auto board = place("ui.diguo.QiShiZiLiao", 900, 700);
    const rt::Point p = at(board, {0, -200});
    h.g.host.touchDown(1, p.x, p.y);
    h.step(c.heldMs / 10);
    h.g.host.touchUp(1, p.x + c.awayPx, p.y);
    EXPECT_EQ(sent().size(), c.sent ? 1u : 0u);
    h.hall->layer->removeChild(board);
  }
}

TEST_F(InfoBoardsTest, AReleaseOffTheBoardStillTapsButOneWithNoPressDoesNot) {
  auto board = place("ui.shiqi.TaoGuanZiLiao", 900, 700);
  const rt::Rectangle art = board->getBounds(&h.stage);
  // Pressed on the board's right edge, lifted just past it on the bare hall.
  h.g.host.touchDown(1, art.x + art.width - 2, art.y + 100);
  h.g.host.touchUp(1, art.x + art.width + 8, art.y + 100);
  EXPECT_EQ(sent(), std::vector<int>{7});
  h.heard.clear();
  h.g.host.touchUp(1, art.x + 50, art.y + 100);
  EXPECT_TRUE(sent().empty());
}

// The steam-engine board's place box only decides culling and depth: its art reaches above the box and takes taps
// there too.
TEST_F(InfoBoardsTest, TheSteamEngineBoardTakesATapOnArtOutsideItsPlaceBox) {
  auto board = place("ui.gygm.ZhengQiJiZiLiao", 900, 900);
  const rt::Rectangle box = board->getPlaceArea();
  const rt::Point local{0, box.y - 4};  // on the panel's top edge, above the box
  ASSERT_TRUE(h.stage.objectUnderPoint(at(board, local).x, at(board, local).y)) << "the art stands above the box";
  const rt::Point p = at(board, local);
  h.g.host.touchDown(1, p.x, p.y);
  h.g.host.touchUp(1, p.x, p.y);
  EXPECT_EQ(sent(), std::vector<int>{24});
}

TEST_F(InfoBoardsTest, TheBoardsWithFixedPlaceBoxesKeepThemWhateverTheirArt) {
  const std::map<std::string, rt::Rectangle> boxes = {
      {"ui.shiqian.SanJiaoLongZiLiao", {-340, -130, 694, 307}},
      {"ui.guWenMing.GuAiJiZiLiao", {-305, -384, 610, 687}},
      {"ui.gygm.ZhengQiJiZiLiao", {-617, -412, 1250, 587}},
  };
  for (const auto& [name, box] : boxes) {
    auto board = place(name);
    ASSERT_TRUE(board) << name;
    EXPECT_EQ(board->getPlaceArea(), box) << name;
  }
  auto plain = place("ui.shiqian.MengMaXiangZiLiao");
  EXPECT_EQ(plain->getPlaceArea(), plain->getBounds(plain.get())) << "a board without a box uses its own bounds";
}

}  // namespace
