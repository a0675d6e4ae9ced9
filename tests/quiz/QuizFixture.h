// The quiz as the child meets it: the game screen on the headless stage with the built quiz module loaded, a hall
// entered, and "QA" sent from it as an info board sends it. Everything is observed on the display tree, the sound
// controller and the analytics facade's trace.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/GameScreenFixture.h"
#include "game/QuizLoader.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Random.h"
#include "runtime/MovieClip.h"
#include "runtime/render/TextField.h"

namespace quiztest {

inline controller::sound::SoundCtrller& sound() {
  return *controller::sound::SoundCtrller::getInstance();
}

inline std::string narration(char kind, int idx, const char* lang = "en") {
  return std::string("./audio/qa/") + lang + "/" + kind + std::to_string(idx) + ".mp3";
}

struct Tile {
  std::shared_ptr<rt::DisplayObject> view;
  int row = 0, column = 0;
};

class QuizHost : public screentest::ScreenHost {
 public:
  static constexpr std::uint64_t SCATTER_SEED = 20261227;
  explicit QuizHost(const gametest::GameOptions& o = {}) : ScreenHost(true, o, "quiz") {
    // The sound library, as the shell loads it at start-up, so that effects play and end on the clock.
    core::env().modules->loadContent("sound", [](const platform::ModuleResult& r) {
      if (r.ok()) core::env().sound->addLibrary(platform::SoundLibrary::fromModule(*r.module));
    });
    enter(1);
    // Where the tiles fly is chance: one seed, so that every run of a test sees the same scatter.
    core::random().seed(SCATTER_SEED);
    EXPECT_EQ(app->quiz()->state(), QuizLoader::State::Ready);
    app->addEventListener(events::msg::QA_QUIT, [this](rt::Event&) { sent.push_back("QAQuit"); });
    app->addEventListener(events::msg::REQUEST_ADS, [this](rt::Event&) { sent.push_back("RequestAds"); });
  }

  std::shared_ptr<rt::MovieClip> page() const { return std::dynamic_pointer_cast<rt::MovieClip>(app->quiz()->root()); }
  bool isOpen() const { return page()->parent() == app; }
  template <class T = rt::MovieClip>
  std::shared_ptr<T> part(const std::string& name) const {
    return page()->getChildByNameAs<T>(name);
  }
  std::shared_ptr<rt::MovieClip> pic() const { return part("pic"); }
  std::shared_ptr<rt::MovieClip> panel() const { return part("qView"); }
  std::shared_ptr<rt::MovieClip> option(int n) const {
    return panel()->getChildByNameAs<rt::MovieClip>("o" + std::to_string(n));
  }
  std::string countText() const {
    auto txt = part("timeView")->getChildByNameAs<rt::TextField>("txt");
    return txt ? txt->text() : "";
  }

  // "QA" {idx} from the hall, as a tapped board sends it.
  void sendQA(int idx) {
    events::ExEvent e(events::msg::QA, core::Record().set("idx", idx), true);
    app->curStore()->dispatchEvent(e);
  }
  // Opens exhibit idx and waits for its picture.
  void open(int idx) {
    sendQA(idx);
    g.host.step();
  }
  // The picture module shown: "pics.p<n>" from the picture's symbol, or empty.
  std::string picture() const {
    auto holder = pic();
    for (int i = 0; holder && i < holder->numChildren(); ++i)
      if (auto sym = holder->getChildAt(i)->symbol()) {
        std::string name = sym->name;
        return name.substr(0, name.rfind('.'));
      }
    return "";
  }
  std::shared_ptr<rt::DisplayObject> picView() const {
    auto holder = pic();
    for (int i = 0; holder && i < holder->numChildren(); ++i)
      if (holder->getChildAt(i)->symbol()) return holder->getChildAt(i);
    auto top = page()->getChildAt(page()->numChildren() - 1);
    return top && top->symbol() && top->symbol()->name.rfind("pics.", 0) == 0 ? top : nullptr;
  }
  // Steps until the countdown has ended (the tiles are out).
  void runCountdown() {
    for (int i = 0; i < 200 && !tiles().size(); ++i) g.host.step();
  }
  // The countdown, then the tiles' glide out.
  void scatter() {
    runCountdown();
    columns = 0;
    for (const auto& t : tiles()) columns = std::max(columns, t.column + 1);
    g.host.step(14);
  }
  std::vector<Tile> tiles() const {
    std::vector<Tile> out;
    auto holder = pic();
    for (int i = 0; holder && i < holder->numChildren(); ++i) {
      auto c = holder->getChildAt(i);
      int r = 0, col = 0;
      if (std::sscanf(c->name().c_str(), "c_%d_%d", &r, &col) == 2) out.push_back({c, r, col});
    }
    return out;
  }
  // A tile's place in the holder when it is home.
  rt::Point home(const Tile& t) const {
    const rt::Rectangle r = picView()->getBounds(pic().get());
    return {r.x + t.column * r.width / columns, r.y + t.row * r.height / 3};
  }
  rt::Point stageOf(const rt::Point& inPic) const { return pic()->localToGlobal(inPic); }
  // Presses the tile at its middle with finger `id`; answers the finger's point in the holder.
  rt::Point press(const Tile& t, int id) {
    const rt::Rectangle b = t.view->getBounds(pic().get());
    rt::Point at{b.x + b.width / 2, b.y + b.height / 2};
    rt::Point s = stageOf(at);
    g.host.touchDown(id, s.x, s.y);
    return at;
  }
  // Moves finger `id`, which pressed `t` at `grip`, so that the tile would go to `to` (holder space).
  void moveTileTo(const Tile& t, int id, const rt::Point& grip, const rt::Point& tileAtPress, const rt::Point& to) {
    rt::Point finger{to.x + (grip.x - tileAtPress.x), to.y + (grip.y - tileAtPress.y) + 50};
    rt::Point s = stageOf(finger);
    g.host.touchMove(id, s.x, s.y);
  }
  // The loose tiles whose middle no tile above them covers, topmost first: a finger there takes that tile.
  std::vector<Tile> reachable() const {
    auto all = tiles();
    std::vector<Tile> out;
    auto holder = pic();
    for (int i = static_cast<int>(all.size()) - 1; i >= 0; --i) {
      const rt::Rectangle b = all[i].view->getBounds(holder.get());
      const rt::Point mid{b.x + b.width / 2, b.y + b.height / 2};
      bool covered = false;
      for (std::size_t j = i + 1; j < all.size(); ++j)
        covered = covered || all[j].view->getBounds(holder.get()).containsPoint(mid);
      const rt::Point h = home(all[i]);
      const bool isHome = all[i].view->x() == h.x && all[i].view->y() == h.y;
      if (!covered && !isHome) out.push_back(all[i]);
    }
    return out;
  }
  // Drags every tile home, up to `fingers` tiles at a time, each with a finger of its own.
  void solve(int fingers = 1) {
    for (int round = 0; round < 40 && !tiles().empty(); ++round) {
      auto ready = reachable();
      if (ready.size() > static_cast<std::size_t>(fingers)) ready.resize(fingers);
      std::vector<std::pair<rt::Point, rt::Point>> grips;
      for (std::size_t f = 0; f < ready.size(); ++f) {
        rt::Point pos{ready[f].view->x(), ready[f].view->y()};
        grips.push_back({press(ready[f], 10 + static_cast<int>(f)), pos});
      }
      for (std::size_t f = 0; f < ready.size(); ++f)
        moveTileTo(ready[f], 10 + static_cast<int>(f), grips[f].first, grips[f].second, home(ready[f]));
      g.host.step();
      for (std::size_t f = 0; f < ready.size(); ++f) g.host.touchUp(10 + static_cast<int>(f), 0, 0);
    }
  }
  // Taps the centre of `obj` on the screen.
  void tapOn(const std::shared_ptr<rt::DisplayObject>& obj, int id = 3) {
    const rt::Rectangle b = obj->getBounds(&stage);
    const rt::Point at{b.x + b.width / 2, b.y + b.height / 2};
    g.host.touchDown(id, at.x, at.y);
    g.host.step();
    g.host.touchUp(id, at.x, at.y);
  }
  // Presses a button of the page (they act on the press).
  void pressButton(const std::string& name, int id = 4) {
    const rt::Rectangle b = part<rt::DisplayObject>(name)->getBounds(&stage);
    g.host.touchDown(id, b.x + b.width / 2, b.y + b.height / 2);
    g.host.touchUp(id, b.x + b.width / 2, b.y + b.height / 2);
  }
  // Steps until `done` holds or `frames` frames have passed.
  template <class F>
  bool stepUntil(F done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      g.host.step();
    }
    return done();
  }
  // Opens exhibit idx and plays it up to its question page.
  void toQuestion(int idx) {
    open(idx);
    scatter();
    solve();
    ASSERT_TRUE(stepUntil([this] { return part<rt::DisplayObject>("btnNext")->visible(); }));
    pressButton("btnNext");
    ASSERT_TRUE(stepUntil([this, idx] { return sound().isPlaying(narration('q', idx)); }));
  }

  std::vector<std::string> sent;  // "QAQuit" and "RequestAds" as they rose to the game screen
  int columns = 0;                // of the puzzle scattered last
};

}  // namespace quiztest
