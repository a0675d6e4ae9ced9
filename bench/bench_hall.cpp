// The hall view's two per-event costs: placing a dropped object on the floor of a hall with 60 records and 10 no-go
// shapes, and one culling-and-depth pass after a scroll step that brings objects back.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/Store.h"
#include "game/vo/DisableArea.h"
#include "runtime/Library.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/render/Shapes.h"

namespace {

// An 80 x 80 square whose bottom edge runs through the origin, so the object's y is the line it
// stands on.
class Box : public ui::base::InteractiveObj {
 public:
  Box() {
    setArt(std::make_shared<const std::vector<rt::ArtPrimitive>>(
        std::vector<rt::ArtPrimitive>{rt::filledShape(rt::ArtPrimitive::Kind::Rect, {-40, -80, 80, 80}, 0xFFC08040)}));
  }
};

class BenchHall : public ui::base::Store {
 protected:
  void initData() override {
    Store::initData();
    viewWidth = 6000;
    for (int i = 0; i < 60; ++i) {
      vo::ItemRecord r;
      r.c = "bench.Box";
      r.x = 100.0 * i;
      // The step of 37 scatters the heights over 700 to 999 out of list order, which gives the
      // depth sort work to do: record 8 stands at 996, record 9 at 733.
      r.y = 700 + (i * 37) % 300;
      r.isStatic = i % 7 == 0;
      r.isTop = i % 11 == 0;
      itemsData.push_back(r);
    }
  }
};

struct Scene {
  Scene() : host(1920, 1080) {
    core::Singletons::resetAll();
    core::Env e;
    e.stage = host.stagePtr();
    e.clock = host.sharedClock();
    core::setEnv(e);
    // Registered before the hall is made, because both createAs and the class name in each record
    // refer to these classes by name.
    rt::Library::instance().registerClass("bench.Box", [] { return std::make_shared<Box>(); });
    rt::Library::instance().registerClass("bench.Hall", [] { return std::make_shared<BenchHall>(); });
    hall = rt::Library::instance().createAs<BenchHall>("bench.Hall");
    // Ten no-go shapes: eight rectangles and two segments along the floor's back edge.
    auto areas = rt::makeObject<rt::MovieClip>();
    areas->setName("areaViews");
    const char* kinds[] = {"ui.disableShapes.Disable2Bottom", "ui.disableShapes.Disable2Right",
                           "ui.disableShapes.Disable2Left", "ui.disableShapes.Disable2Up"};
    for (int i = 0; i < 8; ++i) {
      auto m = rt::Library::instance().create(kinds[i % 4]);
      // Doubles the width and sets the place: i = 5 gives a Disable2Right at x 1250, y 640.
      m->setMatrix(rt::Matrix(2, 0, 0, 1, 500.0 + 150 * i, 600.0 + 20 * (i % 3)));
      areas->addChild(m);
    }
    for (int i = 0; i < 2; ++i) {
      auto line = rt::Library::instance().createAs<rt::DisplayObjectContainer>("ui.disableShapes.DisableLine");
      line->setMatrix(rt::Matrix(2, 0, 0, 1, 400.0 + 1000 * i, 760));
      areas->addChild(line);
    }
    hall->addChild(areas);
    hall->setX(-400);
    host.stage().addChild(hall);
  }
  // Runs before the members are destroyed, so the hall is released and the environment gives up
  // the stage and clock while the host still exists.
  ~Scene() {
    hall.reset();
    core::Singletons::resetAll();
    core::setEnv({});
  }
  rt::HeadlessHost host;
  std::shared_ptr<BenchHall> hall;
};

void BM_PlaceDroppedObject(benchmark::State& state) {
  rt::Library::instance().reset();
  rt::Library::instance().setContentRoot(MUSEUM_CONTENT_DIR);
  rt::Library::instance().loadSymbolFolder("symbols");
  Scene s;
  auto box = rt::Library::instance().createAs<Box>("bench.Box");
  vo::TouchedPointItem item;
  item.view = box;
  double x = 0;
  for (auto _ : state) {
    // Takes the box out again so that every pass drops it afresh and the record count does not
    // grow; on the first pass the hall has not received it yet. This removal is timed with the
    // drop.
    s.hall->removeItem(box);
    s.host.stage().addChild(box);
    box->setX(700 + x);
    box->setY(650);
    // The offset runs 0, 37 and so on up to 1221, then starts again, so drops land at varied
    // places.
    x = x > 1200 ? 0 : x + 37;
    s.hall->handleDrop(item);
    // Ends any move the drop began, so that it does not carry over into the next pass.
    box->stopMove();
  }
  state.counters["records"] = static_cast<double>(s.hall->sceneItems().size());
  state.counters["shapes"] = static_cast<double>(s.hall->disableAreas().size() + s.hall->disableTrapezoids().size());
}
BENCHMARK(BM_PlaceDroppedObject);

void BM_CullAndSortPass(benchmark::State& state) {
  rt::Library::instance().reset();
  rt::Library::instance().setContentRoot(MUSEUM_CONTENT_DIR);
  rt::Library::instance().loadSymbolFolder("symbols");
  Scene s;
  bool far = false;
  for (auto _ : state) {
    // Each pass scrolls one screen, so about a screen's worth of objects leave and as many come back in depth order.
    far = !far;
    // On the 1920 px wide stage, -400 shows hall x 400 to 2320 and -2320 shows 2320 to 4240, so
    // the two views meet without overlapping. Calling update directly keeps the rest of a host
    // step out of the timing.
    s.hall->setX(far ? -2320 : -400);
    s.hall->update();
  }
  state.counters["records"] = static_cast<double>(s.hall->sceneItems().size());
}
BENCHMARK(BM_CullAndSortPass);

}  // namespace
