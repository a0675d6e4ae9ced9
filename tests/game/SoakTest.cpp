// A random-input soak of the whole game: past the network gate and the title into the game screen, then bursts of
// random presses, moves and releases of up to three fingers, in each of the seven halls (entered through the
// selection page's buttons), on the selection page and on the medal page. After each burst, with every finger up
// and a few frames stepped, every character and every draggable object is in exactly one place: each object of
// the display tree is in the child list of its own parent and of no other container, each character is on the
// stage, in a hall or in the tray (or culled off the display and kept by one hall's records), and nothing is left
// in the drag layer.
//
// SOAK_EVENTS=N plays N pointer events (a few thousand by default), SOAK_SEED=S picks the run's input; the game's
// own random source gets the same seed. Only the start-up waits on real time (the stand-in service's replies), so
// a failing seed replays the same input from a start that may differ by a few frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameApp.h"
#include "game/MainApplication.h"
#include "game/QuizLoader.h"
#include "game/ShellSupport.h"
#include "game/core/Random.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/SelectPage.h"
#include "game/ui/StartScene.h"
#include "game/ui/XunZhangPage.h"
#include "game/ui/base/IHall.h"
#include "game/ui/base/Person.h"
#include "game/ui/base/Store.h"
#include "runtime/Library.h"

namespace {

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const unsigned long long n = std::strtoull(text, &end, 10);
  return *end ? fallback : n;
}

constexpr double WIDTH = 1920;
constexpr double HEIGHT = 1080;

class Soak {
 public:
  explicit Soak(std::uint64_t seed) : g({}, "soak"), rng_(seed) {
    standin_.pointSettingsHere(*core::env().settings);
    core::env().settings->set("random.seed", std::to_string(seed));
    // An empty sound library module of the run's own, found at once.
    auto root = g.dataDir / "content";
    std::filesystem::create_directories(root / "sound");
    std::ofstream(root / "sound" / "module.json") << R"({"sounds": {}})";
    g.frames().modules.reset();
    modules_ = std::make_shared<platform::ModuleLoader>(root);
    core::env().modules = modules_;
    g.frames().modules = g.host.stage().addFrameScheduler(*modules_);
  }
  ~Soak() {
    g.host.stage().removeChildren();
    g.frames().modules.reset();
  }

  // Past the network gate and the title, with the game screen on show.
  bool start() {
    app_ = rt::Library::instance().createAs<MainApplication>("MainApplication");
    if (!app_) return false;
    g.host.stage().addChild(app_);
    return toGame();
  }

  // The places the soak visits in turn: the seven halls (1..7), the selection page (0) and the medal page (8).
  bool goTo(int place) {
    if (!toSelection()) return false;
    if (place >= 1 && place <= 7) {
      const std::string key = GameApp::bookKeys()[static_cast<std::size_t>(place - 1)];
      return tapUntil(page()->getChildByName("b" + std::to_string(place)),
                      [&] { return !game()->inTransition() && game()->storeName() == key && game()->curStore(); });
    }
    if (place == 8)
      return tapUntil(page()->getChildByName("badgesBtn"), [&] {
        auto medals = page()->medalPage();
        return medals && medals->stage() && medals->isInteractive();
      });
    return true;
  }

  // Up to three fingers, each pressed on a draggable object or anywhere, moved about and released.
  int burst() {
    struct Finger {
      int id;
      double x, y;
    };
    std::vector<Finger> fingers;
    const auto targets = draggables();
    const int count = 1 + static_cast<int>(rng_() % 3);
    int events = 0;
    for (int i = 0; i < count; ++i) {
      Finger f{nextId_++, uniform(0, WIDTH), uniform(0, HEIGHT)};
      if (!targets.empty() && rng_() % 3 != 0) {
        const rt::Point p = targets[rng_() % targets.size()];
        f.x = p.x + uniform(-20, 20);
        f.y = p.y + uniform(-20, 20);
      }
      g.host.touchDown(f.id, f.x, f.y);
      fingers.push_back(f);
      ++events;
    }
    const int moves = static_cast<int>(rng_() % 24);
    for (int m = 0; m < moves; ++m) {
      Finger& f = fingers[rng_() % fingers.size()];
      switch (rng_() % 6) {
        case 0:  // to an edge of the screen, where the hall scrolls by itself
          f.x = rng_() % 2 ? uniform(0, 40) : uniform(WIDTH - 40, WIDTH);
          break;
        case 1:  // down to the tray
          f.y = uniform(HEIGHT - 200, HEIGHT);
          break;
        default:
          f.x = std::clamp(f.x + uniform(-300, 300), -50.0, WIDTH + 50);
          f.y = std::clamp(f.y + uniform(-300, 300), -50.0, HEIGHT + 50);
      }
      g.host.touchMove(f.id, f.x, f.y);
      ++events;
      if (rng_() % 3 == 0) g.host.step(1 + static_cast<int>(rng_() % 4));
    }
    std::shuffle(fingers.begin(), fingers.end(), rng_);
    for (const Finger& f : fingers) {
      g.host.touchUp(f.id, f.x, f.y);
      ++events;
      if (rng_() % 2) g.host.step();
    }
    return events;
  }

  // What is out of place, one line each; empty when everything is where it belongs. Glides and falls that end a
  // drop are given up to two seconds to bring their object out of the drag layer.
  std::vector<std::string> faults() {
    for (int i = 0; i < 48 && !settled(); ++i) g.host.step();
    std::vector<std::string> out;
    if (!settled())
      out.push_back(std::to_string(game()->dragLayer()->numChildren()) + " objects stuck in the drag layer, " +
                    std::to_string(game()->dragList().size()) + " drags still held");
    // Every tree that holds characters or draggables: the stage, the halls off the display, the tray.
    std::vector<std::shared_ptr<rt::DisplayObject>> roots{g.host.stagePtr()};
    auto addRoot = [&](std::shared_ptr<rt::DisplayObject> o) {
      if (!o) return;
      o = o->root();
      if (std::find(roots.begin(), roots.end(), o) == roots.end()) roots.push_back(o);
    };
    std::set<const rt::DisplayObject*> halls{ui::PersonPanel::getInstance().get()};
    for (const auto& key : GameApp::bookKeys())
      if (auto* row = game()->storeInfo(key); row && row->view) {
        halls.insert(row->view.get());
        addRoot(row->view);
        // An exhibit the hall has culled off the display keeps what sits on it (the throne's characters).
        for (const auto& info : row->view->sceneItems())
          if (info->view && !info->view->parent()) {
            halls.insert(info->view.get());
            addRoot(info->view);
          }
      }
    addRoot(ui::PersonPanel::getInstance());
    std::map<const rt::DisplayObject*, int> seen;
    for (const auto& root : roots) walk(*root, seen, out);
    for (int n = 1; n <= ui::PersonPanel::PERSON_COUNT; ++n) {
      auto person = ui::PersonPanel::getInstance()->getPerson(n);
      if (!person) continue;
      // A hall keeps the characters that it has culled off the display in its records. Each hall remembers where
      // the child left a character there, so several halls may record one character, each once.
      int records = 0;
      bool twice = false;
      for (const auto& key : GameApp::bookKeys())
        if (auto* row = game()->storeInfo(key); row && row->view) {
          int here = 0;
          for (const auto& info : row->view->sceneItems()) here += info->view == person;
          records += here;
          twice = twice || here > 1;
        }
      bool inPlace = false;
      for (std::shared_ptr<rt::DisplayObject> o = person; o; o = o->parent())
        inPlace = inPlace || halls.count(o.get()) || o.get() == g.host.stagePtr().get();
      const std::string who = "character " + std::to_string(n) + " ";
      if (twice) out.push_back(who + "is recorded twice by one hall");
      if (!person->parent()) {
        if (records == 0) out.push_back(who + "is nowhere: off the display and in no hall's records");
      } else if (!inPlace) {
        out.push_back(who + "is neither on the stage nor in a hall or the tray (" + chainOf(*person) + ")");
      } else if (seen[person.get()] != 1) {
        out.push_back(who + "is listed " + std::to_string(seen[person.get()]) + " times");
      }
    }
    return out;
  }

  // One finger from the middle of `object` to (x, y) in a few moves, then up, and a few frames.
  void drag(const std::shared_ptr<rt::DisplayObject>& object, double x, double y) {
    const rt::Rectangle b = object->getBounds(&g.host.stage());
    const int id = nextId_++;
    double fx = b.x + b.width / 2, fy = b.y + b.height / 2;
    g.host.touchDown(id, fx, fy);
    for (int i = 1; i <= 8; ++i) {
      g.host.touchMove(id, fx + (x - fx) * i / 8, fy + (y - fy) * i / 8);
      g.host.step();
    }
    g.host.touchUp(id, x, y);
    g.host.step(5);
  }
  bool tap(const std::shared_ptr<rt::DisplayObject>& button, const std::function<bool()>& done) {
    return tapUntil(button, done);
  }

  // The faults and the last trace lines of the run.
  std::string report(const std::vector<std::string>& faults) const {
    std::ostringstream out;
    for (const auto& f : faults) out << "\n  " << f;
    out << "\nlast trace lines:";
    const auto& lines = trace.lines;
    for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) out << "\n  " << lines[i];
    return out.str();
  }

  std::shared_ptr<GameApp> game() const { return app_->game(); }
  std::shared_ptr<ui::SelectPage> page() const { return game()->selectPage(); }
  std::string where() const {
    if (!game() || app_->curActivity() != game()) return "the title";
    if (game()->inTransition()) return "a transition to " + game()->nextStore();
    if (game()->curStore()) return "hall " + game()->storeName();
    auto medals = page()->medalPage();
    return medals && medals->stage() ? "the medal page" : "the selection page";
  }

  gametest::GameHost g;
  gametest::TraceCapture trace;

 private:
  bool toGame() {
    if (app_->curActivity() == game() && game() && !app_->isFading()) return true;
    // The title's play button, once its entrance is over.
    const bool titled = shelltest::stepUntil(
        g,
        [&] {
          auto title = std::dynamic_pointer_cast<ui::StartScene>(app_->curActivity());
          return title && title->isArmed() && !app_->isFading();
        },
        15000);
    if (!titled) return false;
    auto title = std::dynamic_pointer_cast<ui::StartScene>(app_->curActivity());
    return tapUntil(title->getChildByName("btnPlay"),
                    [&] { return game() && app_->curActivity() == game() && !app_->isFading(); });
  }

  // The selection page on show with no medal page over it, whatever the last burst did.
  bool toSelection() {
    if (!toGame()) return false;
    for (int i = 0; i < 400 && (game()->inTransition() || app_->isFading()); ++i) g.host.step();
    // An info board's tap opens the quiz page over everything: its close button ends it.
    if (auto* quiz = game()->quiz(); quiz && quiz->root() && quiz->root()->parent()) {
      const auto& quizPage = quiz->root();
      auto close = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(quizPage);
      if (!tapUntil(close ? findNamed(*close, "btnClose") : nullptr, [&] { return !quizPage->parent(); })) return false;
    }
    if (auto medals = page()->medalPage(); medals && medals->stage()) {
      auto view = medals->view();
      if (!tapUntil(view ? view->getChildByName("btnClose") : nullptr, [&] { return !medals->stage(); })) return false;
    }
    if (game()->curStore()) {
      auto back = ui::CrossPromo::getInstance()->getChildByName("btnBack");
      if (!tapUntil(back, [&] { return !game()->inTransition() && !game()->curStore(); })) return false;
    }
    return app_->curActivity() == game();
  }

  // The first descendant named `name`, or null.
  static std::shared_ptr<rt::DisplayObject> findNamed(rt::DisplayObjectContainer& c, const std::string& name) {
    for (const auto& child : c.children()) {
      if (child->name() == name) return child;
      if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
        if (auto found = findNamed(*inner, name)) return found;
    }
    return nullptr;
  }

  // Taps the middle of `button` every half second until done(), for at most 20 s of game time.
  bool tapUntil(const std::shared_ptr<rt::DisplayObject>& button, const std::function<bool()>& done) {
    for (int tries = 0; tries < 40 && !done(); ++tries) {
      if (button && button->stage()) {
        const rt::Rectangle b = button->getBounds(&g.host.stage());
        g.host.tap(nextId_++, b.x + b.width / 2, b.y + b.height / 2);
      }
      for (int i = 0; i < 12 && !done(); ++i) g.host.step();
    }
    return done();
  }

  bool settled() const { return game()->dragLayer()->numChildren() == 0 && game()->dragList().empty(); }

  // Where a finger would pick something up: the middle of every draggable object on the screen.
  std::vector<rt::Point> draggables() {
    std::vector<rt::Point> out;
    collect(g.host.stage(), out);
    return out;
  }
  void collect(rt::DisplayObject& o, std::vector<rt::Point>& out) {
    if (!o.visible()) return;
    if (dynamic_cast<ui::base::InteractiveObj*>(&o)) {
      const rt::Rectangle b = o.getBounds(&g.host.stage());
      const double x = b.x + b.width / 2, y = b.y + b.height / 2;
      if (x >= 0 && x <= WIDTH && y >= 0 && y <= HEIGHT) out.push_back({x, y});
    }
    if (auto* c = o.asContainer())
      for (const auto& child : c->children()) collect(*child, out);
  }

  // Each object is listed by its own parent and by no other container.
  void walk(rt::DisplayObject& o, std::map<const rt::DisplayObject*, int>& seen, std::vector<std::string>& out) {
    if (++seen[&o] > 1) {
      out.push_back("object " + describe(o) + " is listed twice");
      return;
    }
    auto* c = o.asContainer();
    if (!c) return;
    for (const auto& child : c->children()) {
      if (child->parent().get() != c)
        out.push_back("object " + describe(*child) + " is listed by a container not its parent");
      walk(*child, seen, out);
    }
  }
  // The parent chain, innermost first.
  static std::string chainOf(rt::DisplayObject& o) {
    std::string out;
    for (auto p = o.parent(); p; p = p->parent()) out += (out.empty() ? "in " : " in ") + describe(*p);
    return out.empty() ? "no parent" : out;
  }
  static std::string describe(const rt::DisplayObject& o) {
    return (o.name().empty() ? std::string("(unnamed)") : o.name()) +
           (o.symbol() ? " of " + o.symbol()->name : std::string());
  }

  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

  shelltest::Standin standin_;
  std::shared_ptr<platform::ModuleLoader> modules_;
  std::shared_ptr<MainApplication> app_;
  core::Random::Engine rng_;  // the game's own kind of engine, seeded by the soak
  int nextId_ = 1;
};

TEST(Soak, RandomFingersEverywhereLeaveEveryObjectInExactlyOnePlace) {
  const std::uint64_t seed = fromEnvironment("SOAK_SEED", 20261227);
  const std::uint64_t budget = fromEnvironment("SOAK_EVENTS", 5000);
  SCOPED_TRACE("SOAK_SEED=" + std::to_string(seed));
  Soak soak(seed);
  ASSERT_TRUE(soak.start()) << "the game screen never came";
  // Halls 1..7, the selection page, the medal page, and again, a few bursts in each.
  const int places[] = {1, 2, 3, 4, 5, 6, 7, 0, 8};
  std::uint64_t events = 0;
  std::set<int> visited;
  for (int round = 0; events < budget; ++round) {
    const int place = places[round % std::size(places)];
    ASSERT_TRUE(soak.goTo(place)) << "could not reach place " << place << ", stopped in " << soak.where()
                                  << soak.report({});
    visited.insert(place);
    if (const auto faults = soak.faults(); !faults.empty())
      FAIL() << "on arrival at " << soak.where() << soak.report(faults);
    for (int b = 0; b < 8 && events < budget; ++b) {
      const std::string before = soak.where();
      events += static_cast<std::uint64_t>(soak.burst());
      const auto faults = soak.faults();
      if (!faults.empty()) {
        FAIL() << "after " << events << " events, a burst in " << before << soak.report(faults);
      }
    }
  }
  EXPECT_EQ(visited.size(), std::size(places)) << "every place was played, with " << events << " events";
}

// Found by the soak: a hall's first entry takes its resident characters wherever they are, and when the child had
// already put one into another hall, that hall kept its record and took the character back on its next entry, so
// that the character went to and fro between two halls.
TEST(Soak, ACharacterTakenByAHallLeavesTheHallThatHadIt) {
  Soak soak(1);
  ASSERT_TRUE(soak.start());
  ASSERT_TRUE(soak.goTo(1));
  auto panel = ui::PersonPanel::getInstance();
  ASSERT_TRUE(soak.tap(panel->getChildByName("btn"), [&] { return panel->isOpen(); }));
  auto three = panel->getPerson(3);  // a resident of the industrial hall, GYGM
  soak.drag(three, 960, 640);
  ASSERT_TRUE(soak.faults().empty());
  auto shiQian = soak.game()->curStore();
  ASSERT_EQ(ui::base::IHall::above(*three).get(), static_cast<ui::base::IHall*>(shiQian.get()))
      << "put into the first hall";

  ASSERT_TRUE(soak.goTo(7));
  auto faults = soak.faults();
  EXPECT_TRUE(faults.empty()) << soak.report(faults);
  for (const auto& info : shiQian->sceneItems()) EXPECT_NE(info->view.get(), three.get()) << "the first hall forgot it";
  EXPECT_NE(ui::base::IHall::above(*three).get(), static_cast<ui::base::IHall*>(shiQian.get()));

  ASSERT_TRUE(soak.goTo(1));
  faults = soak.faults();
  EXPECT_TRUE(faults.empty()) << soak.report(faults);
  EXPECT_EQ(three->stage(), nullptr) << "not shown in the first hall again";
}

// Found by the soak: two fingers on the selection page, the back button to the title let go just before a hall
// button, sent the game screen off to the title and into the hall at once; back from the title, the hall was on
// show without the button bar's back button, and the child could never leave it. (A hall button first is safe:
// the curtain covers the page before the back button's release.)
TEST(Soak, AHallButtonAndTheBackButtonTappedTogetherLeaveAWayBack) {
  struct Step {
    bool down;
    bool hall;  // the hall button's finger, else the back button's
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;  // a frame between two steps
  };
  const Case cases[] = {
      {"back tapped while the hall button is held", {{true, true}, {true, false}, {false, false}, {false, true}}},
      {"hall button, then back", {{true, true}, {false, true}, {true, false}, {false, false}}},
      {"back, then hall button", {{true, false}, {false, false}, {true, true}, {false, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Soak soak(1);
    ASSERT_TRUE(soak.start());
    ASSERT_TRUE(soak.goTo(0));
    soak.g.host.step(24 * 6);  // the page's pop-in and the mascot's words are over
    auto centre = [&](const char* name) {
      const rt::Rectangle b = soak.page()->getChildByName(name)->getBounds(&soak.g.host.stage());
      return rt::Point{b.x + b.width / 2, b.y + b.height / 2};
    };
    const rt::Point hall = centre("b4"), back = centre("btnBack");
    for (const Step& step : c.steps) {
      const rt::Point& at = step.hall ? hall : back;
      if (step.down)
        soak.g.host.touchDown(step.hall ? 101 : 102, at.x, at.y);
      else
        soak.g.host.touchUp(step.hall ? 101 : 102, at.x, at.y);
      soak.g.host.step();
    }
    soak.g.host.stepFor(5000);
    EXPECT_TRUE(soak.goTo(1)) << "stopped in " << soak.where() << soak.report({});
    const auto faults = soak.faults();
    EXPECT_TRUE(faults.empty()) << soak.report(faults);
  }
}

}  // namespace
