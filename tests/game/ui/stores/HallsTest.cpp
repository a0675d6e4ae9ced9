// The seven halls built from their tables on the content pack's stand-in art: width and introduction, every
// record in table order, nothing off the hall, the residents of the first visit, the floor's back edge, and the
// stand-ins giving way to real exhibit classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/controller/ScreenSolution.h"
#include "game/ui/base/ISceneItem.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/NormalSceneItem.h"
#include "game/ui/stores/HallTable.h"
#include "game/ui/stores/Halls.h"
#include "game/vo/Constant.h"
#include "game/vo/HallItems.h"
#include "game/vo/TouchedPointItem.h"
#include "runtime/Library.h"
#include "runtime/render/BitmapData.h"
#include "runtime/render/Renderer.h"

namespace {

using ui::stores::MuseumHall;

// One row of the game screen's hall table with what the hall class names.
struct HallCase {
  const char* key;
  const char* className;
  std::span<const vo::ItemRecord> items;
  double screenTableWidth;  // the width the game screen's hall table gives the hall
  double entryX;            // the hall table's entry, from which the game screen opens the hall
  const char* intro;
  std::set<int> residents;
};

const std::vector<HallCase>& halls() {
  static const std::vector<HallCase> h = {
      {"ShiQian", "ui.stores.ShiQianShengWu", vo::ShiQianItems::ITEMS, 4880, 3140, "FX_INTRO_SHI_QIAN_", {8, 10}},
      {"ShiQi", "ui.stores.ShiQiStore", vo::ShiQiItems::ITEMS, 3894, 1400, "FX_INTRO_SHI_QI_", {11, 16}},
      {"GuWenMing", "ui.stores.GuWenMingStore", vo::GuWenMingItems::ITEMS, 4860, 2800, "FX_INTRO_GWM_", {7, 18, 5}},
      {"DiGuo", "ui.stores.DiGuoStore", vo::DiGuoItems::ITEMS, 4340, 2200, "FX_INTRO_DI_GUO_", {4, 13}},
      {"WYFX", "ui.stores.WenYiFuXingStore", vo::WYFXItem::ITEMS, 6880, 2700, "FX_INTRO_WYFX_", {2, 6, 9}},
      {"HHSD", "ui.stores.HangHaiShiDaiStore", vo::HHSDItems::ITEMS, 5890, 2300, "FX_INTRO_HHSD_", {14, 12}},
      {"GYGM", "ui.stores.GygmStore", vo::GYGMItems::ITEMS, 6880, 3300, "FX_INTRO_GYGM_", {1, 3, 19}},
  };
  return h;
}

class Resident : public ui::base::InteractiveObj {
 public:
  Resident() { type = vo::ItemType::PERSON; }
};

// The game host with twenty stand-in characters for the tray's registry.
struct HallsHost {
  explicit HallsHost(const std::string& name, const std::string& language = "en-US")
      : g(gametest::GameOptions{.language = language}, name) {
    auto& lib = rt::Library::instance();
    lib.loadSymbols(MUSEUM_SOURCE_DIR "/tests/game/ui/stores/resident.json");
    lib.registerClass("test.halls.Resident", [] { return std::make_shared<Resident>(); });
    controller::ScreenSolution::getInstance()->update(1920, 1080);
    for (int n = 1; n <= 20; ++n) {
      auto p = lib.createAs<Resident>("test.halls.Resident");
      p->setName("person" + std::to_string(n));
      people[n] = p;
    }
    vo::SceneItemInfo::personLookup() = [this](int n) -> std::shared_ptr<ui::base::InteractiveObj> {
      auto it = people.find(n);
      return it == people.end() ? nullptr : it->second;
    };
  }
  ~HallsHost() { vo::SceneItemInfo::personLookup() = nullptr; }

  std::shared_ptr<MuseumHall> make(const HallCase& c) {
    return rt::Library::instance().createAs<MuseumHall>(c.className);
  }
  std::shared_ptr<MuseumHall> show(const HallCase& c, double x) {
    auto hall = make(c);
    hall->setX(x);
    g.host.stage().addChildAt(hall, 0);
    return hall;
  }

  gametest::GameHost g;
  std::map<int, std::shared_ptr<Resident>> people;
};

TEST(HallsTest, EachHallKnowsItsWidthAndIntroductionBeforeItIsShown) {
  for (const std::string language : {"en-US", "zh-CN"}) {
    HallsHost h("halls-data", language);
    for (const auto& c : halls()) {
      SCOPED_TRACE(c.key + (" " + language));
      auto hall = h.make(c);
      ASSERT_TRUE(hall);
      EXPECT_FALSE(hall->isBuilt());
      EXPECT_EQ(hall->getViewWidth(), c.screenTableWidth);
      EXPECT_EQ(hall->getIntroSd(), c.intro + std::string(language == "zh-CN" ? "ZH" : "EN"));
      EXPECT_EQ(hall->scrollRect(), rt::Rectangle(0, 0, c.screenTableWidth, ui::base::Store::WINDOW_HEIGHT));
    }
  }
}

// The background art of each hall covers its width and the 400 px margin on either side, no more and no less.
TEST(HallsTest, EachHallsBackgroundArtSpansItsTableWidth) {
  HallsHost h("halls-art");
  auto& lib = rt::Library::instance();
  for (const auto& row : ui::stores::hallTable()) {
    SCOPED_TRACE(row.key);
    auto hall = lib.symbol(row.hallClass);
    ASSERT_TRUE(hall);
    auto bg = std::find_if(hall->children.begin(), hall->children.end(), [](const auto& c) { return c.name == "bg"; });
    ASSERT_NE(bg, hall->children.end());
    auto art = lib.create(bg->symbol);
    ASSERT_TRUE(art);
    const rt::Rectangle box = art->getBounds(art.get());
    EXPECT_DOUBLE_EQ(box.x, -400);
    EXPECT_DOUBLE_EQ(box.width, row.width + 800);
  }
}

TEST(HallsTest, FirstVisitBuildsEveryRecordInTableOrderInsideTheHall) {
  HallsHost h("halls-build");
  for (const auto& c : halls()) {
    SCOPED_TRACE(c.key);
    auto hall = h.show(c, -400);
    ASSERT_TRUE(hall->isBuilt());
    const double w = c.screenTableWidth;
    EXPECT_EQ(hall->scrollRect(), rt::Rectangle(0, 0, w + 800, ui::base::Store::WINDOW_HEIGHT));
    const auto& records = hall->sceneItems();
    ASSERT_EQ(records.size(), c.items.size());
    std::set<int> residents;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto& info = records[i];
      const auto& item = c.items[i];
      SCOPED_TRACE(item.c + " #" + std::to_string(i));
      EXPECT_EQ(info->className(), item.c);
      EXPECT_EQ(info->isStatic, item.isStatic);
      EXPECT_EQ(info->isTop, item.isTop);
      EXPECT_EQ(info->view->name(), item.n);
      if (item.c == "ui.base.Person") residents.insert(std::stoi(item.n.substr(6)));
      // the object's drawn box, flipped and turned as it stands, lies within the hall's art (culled objects
      // included, so the box is taken through the object's own transform)
      const rt::Rectangle r = info->view->matrix().transformRect(info->view->getBounds(info->view.get()));
      EXPECT_GE(r.left(), ui::base::BaseFloor::SHIFT_X - 0.5);
      EXPECT_LE(r.right(), w + ui::base::BaseFloor::SHIFT_X + 0.5);
      EXPECT_GE(r.top(), -0.5);
      EXPECT_LE(r.bottom(), ui::base::BaseFloor::HALL_HEIGHT + 0.5);
    }
    EXPECT_EQ(residents, c.residents);
    // a class listed several times gives one object per record
    std::set<const rt::DisplayObject*> views;
    for (const auto& info : records) views.insert(info->view.get());
    EXPECT_EQ(views.size(), records.size());
    // a resident that another hall places is not in this one
    for (const auto& [n, p] : h.people) {
      if (!c.residents.count(n)) {
        EXPECT_NE(p->parent(), hall->itemsLayer()) << n;
      }
    }
    h.g.host.stage().removeChild(hall);
  }
}

TEST(HallsTest, EveryTableClassHasArtWithDeclaredBounds) {
  auto& lib = rt::Library::instance();
  HallsHost h("halls-art");
  for (const auto& c : halls()) {
    for (const auto& item : c.items) {
      if (item.c == "ui.base.Person") continue;
      auto symbol = lib.symbol(item.c);
      ASSERT_TRUE(symbol) << item.c;
      ASSERT_TRUE(symbol->bounds) << item.c;
      EXPECT_GT(symbol->bounds->width, 0) << item.c;
      EXPECT_GT(symbol->bounds->height, 0) << item.c;
    }
    auto art = lib.symbol(c.className);
    ASSERT_TRUE(art) << c.className;
    std::set<std::string> parts;
    for (const auto& child : art->children)
      if (!child.name.empty()) parts.insert(child.name);  // what the art places unnamed is no part of the hall
    EXPECT_EQ(parts, (std::set<std::string>{"bg", "areaViews"})) << c.className;
  }
}

// Whatever the child drops on the wall slides down to the floor's back edge, anywhere along the hall.
TEST(HallsTest, TheFloorsBackEdgeRunsTheWholeHall) {
  HallsHost h("halls-edge");
  for (const auto& c : halls()) {
    auto hall = h.show(c, -400);
    EXPECT_FALSE(hall->getChildByName("areaViews")) << c.key;
    const double w = c.screenTableWidth;
    for (double x = ui::base::BaseFloor::SHIFT_X + 10; x < w + ui::base::BaseFloor::SHIFT_X; x += 150) {
      const rt::Rectangle onTheWall(x - 20, 300, 40, 80);
      std::optional<rt::Point> move;
      for (const auto& t : hall->disableTrapezoids())
        if ((move = t.handleView(onTheWall, 0))) break;
      ASSERT_TRUE(move) << c.key << " x " << x;
      EXPECT_GT(onTheWall.bottom() + move->y, 720) << c.key << " x " << x;
      EXPECT_LT(onTheWall.bottom() + move->y, 800) << c.key << " x " << x;
    }
    h.g.host.stage().removeChild(hall);
  }
}

// A character let go in the empire hall: on the wall it slides down to the floor's back edge; over the throne's
// base it is set down in front of the base.
TEST(HallsTest, DropsInTheEmpireHallLandOnItsFloor) {
  double throneX = 0;
  for (const auto& r : vo::DiGuoItems::ITEMS)
    if (r.c == "ui.diguo.WangZuo") throneX = r.x;
  struct Case {
    const char* what;
    double x, bottom;  // where it is let go, in the hall's art space
    double settledBottom;
  };
  const std::vector<Case> cases = {
      {"on the wall", 3000, 400, 760},
      {"over the throne's base", throneX, 780, 815},
      {"on the open floor", 3000, 900, 900},
  };
  for (const auto& c : cases) {
    HallsHost h("halls-drop");
    auto hall = h.show(halls()[3], -400);
    // The throne itself seats whoever is let go over it; hidden, it takes nothing and the floor's shapes under
    // it decide.
    for (const auto& info : hall->sceneItems())
      if (info->className() == "ui.diguo.WangZuo") info->view->setVisible(false);
    auto someone = h.people[17];
    h.g.host.stage().addChild(someone);
    someone->setX(c.x + ui::base::BaseFloor::SHIFT_X + hall->x());
    someone->setY(c.bottom);
    vo::TouchedPointItem item;
    item.view = someone;
    hall->handleDrop(item);
    h.g.host.stepFor(1500);
    EXPECT_EQ(someone->parent(), hall->itemsLayer()) << c.what;
    EXPECT_NEAR(someone->x(), c.x + ui::base::BaseFloor::SHIFT_X, 1e-9) << c.what;
    EXPECT_NEAR(someone->y(), c.settledBottom, 1e-9) << c.what;
  }
}

TEST(HallsTest, AMirroredRecordShowsFlippedAndKeepsItsOwnPlaceBox) {
  HallsHost h("halls-mirror");
  auto hall = h.show(halls()[3], -400);  // the empire hall: its second railing is mirrored
  std::vector<std::shared_ptr<vo::SceneItemInfo>> railings;
  for (const auto& info : hall->sceneItems())
    if (info->className() == "ui.diguo.LanGan") railings.push_back(info);
  ASSERT_EQ(railings.size(), 2u);
  const rt::Rectangle own = railings[0]->view->getBounds(railings[0]->view.get());
  for (const auto& info : railings) EXPECT_EQ(info->boundBox, own);
  EXPECT_EQ(railings[1]->view->matrix().a, -1);
  EXPECT_EQ(railings[1]->view->x(), 2745.15 + 400);
  const rt::Rectangle shown = railings[1]->view->matrix().transformRect(own);
  EXPECT_DOUBLE_EQ(shown.left(), 2745.15 + 400 - own.right());
  // Scrolled to, it shows with its caption still reading the right way round.
  hall->setX(960 - 2745.15);
  hall->update();
  ASSERT_TRUE(railings[1]->view->stage());
  auto caption = railings[1]->view->asContainer()->getChildByName("caption");
  ASSERT_TRUE(caption);
  EXPECT_GT(caption->concatenatedMatrix().a, 0);
}

TEST(HallsTest, StandInsAreOnlyForNamesThatHaveArtAndNoClass) {
  HallsHost h("halls-standins");
  auto& lib = rt::Library::instance();
  struct Built : ui::base::NormalSceneItem {};
  lib.registerClass("ui.diguo.WangZuo", [] { return std::make_shared<Built>(); });
  struct Case {
    const char* c;
    bool hasClassAfter;
  };
  const std::vector<Case> cases = {
      {"ui.diguo.Flag1", true},           // art only: gets the stand-in
      {"ui.diguo.WangZuo", true},         // an exhibit with its own class keeps it
      {"ui.diguo.NoSuchExhibit", false},  // neither: stays unknown, so the hall skips it with a trace
      {"ui.base.Person", true},           // the tray's own character class, never a stand-in
  };
  std::vector<vo::ItemRecord> records;
  for (const auto& c : cases) records.push_back({.c = c.c});
  MuseumHall::registerStandIns(records);
  for (const auto& c : cases) EXPECT_EQ(lib.hasClass(c.c), c.hasClassAfter) << c.c;

  auto hall = h.show(halls()[3], -400);
  std::map<std::string, std::shared_ptr<rt::DisplayObject>> views;
  for (const auto& info : hall->sceneItems()) views[info->className()] = info->view;
  EXPECT_TRUE(std::dynamic_pointer_cast<Built>(views["ui.diguo.WangZuo"]));
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::base::NormalSceneItem>(views["ui.diguo.Flag1"]));
  EXPECT_FALSE(std::dynamic_pointer_cast<Built>(views["ui.diguo.Flag1"]));
}

// Every hall at the game screen's entry position and across its whole width: its art covers the whole screen, and
// every object that stands on the screen is drawn there. The pictures are written out to look at.
TEST(HallsTest, PicturesOfEveryHallCoverTheScreenAndShowItsObjects) {
  const char* tmp = std::getenv("MUSEUM_TEST_TMP");
  const std::filesystem::path out =
      std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().c_str()) / "hall-shots" / "halls";
  std::filesystem::create_directories(out);
  HallsHost h("halls-shots");
  constexpr int W = 1920, H = 1080;
  const rt::Rectangle screen(0, 0, W, H);
  for (const auto& c : halls()) {
    auto hall = h.show(c, 0);
    // The game screen opens a hall with its view at the screen width minus the hall's entry, never right of -400.
    std::vector<std::pair<std::string, double>> shots = {{"entry", std::min(W - c.entryX, -400.0)}};
    for (int k = 0; k * double(W) < c.screenTableWidth + 800; ++k)
      shots.push_back({"screen" + std::to_string(k + 1), -std::min(k * double(W), c.screenTableWidth + 800 - W)});
    for (const auto& [name, x] : shots) {
      SCOPED_TRACE(std::string(c.key) + " " + name);
      hall->setX(x);
      hall->update();
      rt::BitmapData frame(W, H);
      rt::Renderer::shared().renderFrame(h.g.host.stage(), frame, 0x00000000);
      EXPECT_TRUE(frame.writePng((out / (std::string(c.key) + "_" + name + ".png")).string()));
      EXPECT_EQ(frame.countAlphaAbove(254), std::size_t(W) * H) << "the stage shows through the hall";

      // Each object on the screen changes the picture within its own box.
      hall->itemsLayer()->setVisible(false);
      rt::BitmapData bare(W, H);
      rt::Renderer::shared().renderFrame(h.g.host.stage(), bare, 0x00000000);
      hall->itemsLayer()->setVisible(true);
      int shown = 0;
      for (const auto& info : hall->sceneItems()) {
        const auto& view = info->view;
        if (!view->stage() || !view->visible()) continue;
        const rt::Rectangle box = view->getBounds(&h.g.host.stage()).intersection(screen);
        if (box.width < 4 || box.height < 4) continue;
        ++shown;
        std::size_t changed = 0;
        for (int py = int(box.top()); py < int(box.bottom()); ++py)
          for (int px = int(box.left()); px < int(box.right()); ++px)
            changed += frame.getPixel32(px, py) != bare.getPixel32(px, py);
        EXPECT_GT(changed, 0u) << info->className() << " is not drawn where it stands";
      }
      EXPECT_GT(shown, 0) << "every screen of a hall shows some of its objects";
    }
    h.g.host.stage().removeChild(hall);
  }
}

}  // namespace
