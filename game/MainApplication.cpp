/*
 * Carries the app from creation to the title through steps that flags allow only once, then moves
 * it between two screens. init() starts two independent chains: the sound library, and the network
 * gate, which leads through onNetworkOK() and initLater() to the loading screen. The chains meet
 * in checkLoaded(), which opens the way to the title once both are done. After that, events drive
 * goGame() and back2Main(), which share fadeBetween() and the fields curActivity_, leaving_ and
 * coming_. Lambdas that capture the root do so weakly, so a late callback does nothing once the
 * root has gone.
 */
#include "game/MainApplication.h"

#include <cstdint>
#include <exception>
#include <string>

#include "game/GameApp.h"
#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/apps/VersionChecker.h"
#include "game/controller/ATT.h"
#include "game/controller/AdmobController.h"
#include "game/controller/CPManager.h"
#include "game/controller/GPStatus.h"
#include "game/controller/RateController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/controller/sound/SoundHintController.h"
#include "game/core/Env.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/Loading.h"
#include "game/ui/NetworkDetector.h"
#include "game/ui/StartScene.h"
#include "game/vo/GameData.h"
#include "platform/Sound.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"

RT_REGISTER_CLASS("MainApplication", MainApplication);

namespace {

constexpr const char* TAG = "MainApplication";

// Analytics and ad caching must never stop the start-up.
template <class F>
void guarded(std::string_view what, F&& f) {
  // The second handler takes whatever is thrown that is not a std::exception, so nothing thrown by
  // `f` reaches the caller, which simply goes on with its next step.
  try {
    f();
  } catch (const std::exception& e) {
    rt::trace(TAG, std::string(what) + " failed: " + e.what());
  } catch (...) {
    rt::trace(TAG, std::string(what) + " failed");
  }
}

std::shared_ptr<IScreenActivity> newTitle() {
  auto title = rt::Library::instance().createAs<ui::StartScene>("ui.StartScene");
  if (!title) rt::trace(TAG, "the title screen could not be made");
  return title;
}

}  // namespace

MainApplication::MainApplication() {
  stop();
}

// init() needs the stage, so without one it waits for ADDED_TO_STAGE. That listener stays
// registered; if the root is added again, initDone_ turns the repeated call away.
void MainApplication::onCreated() {
  if (stage()) {
    init();
    return;
  }
  std::weak_ptr<MainApplication> weak = self();
  addEventListener(rt::events::ADDED_TO_STAGE, [weak](rt::Event&) {
    if (auto app = weak.lock()) app->init();
  });
}

void MainApplication::init() {
  // The latch is set only after the stage check, so a call that comes too early does not use up
  // the one start.
  if (initDone_ || !stage()) return;
  initDone_ = true;
  // This must come before anything registers for input: until it has run, MouseTouch is not in
  // touch mode and would register a listener under the mouse name alone.
  MouseTouch::init();
  loadSoundLibrary();
  // The stage is never scaled by the runtime: every screen lays itself out through the screen model.
  auto gate = ui::NetworkDetector::getInstance();
  addChild(gate);
  std::weak_ptr<MainApplication> weak = self();
  gate->addListener(
      [weak] {
        if (auto app = weak.lock()) app->onNetworkOK();
      },
      self());
}

void MainApplication::loadSoundLibrary() {
  auto& modules = core::env().modules;
  std::weak_ptr<MainApplication> weak = self();
  auto done = [weak](const platform::ModuleResult& result) {
    auto app = weak.lock();
    if (!app) return;
    if (result.ok()) {
      if (auto& sound = core::env().sound) sound->addLibrary(platform::SoundLibrary::fromModule(*result.module));
    } else {
      // Without its library the game still starts; only the effects stay silent.
      rt::trace(TAG, "the sound library did not load, going on without its sounds: " + result.error);
    }
    // Set after a failure too. checkLoaded() waits for this flag, so leaving it false would keep
    // the title from ever appearing.
    app->isSdLoaded_ = true;
    app->checkLoaded();
  };
  if (modules) {
    modules->loadContent("sound", done);
  } else {
    // Here `done` runs at once, still inside init(). That is harmless, because isLoadingComplete_
    // is still false and checkLoaded() returns.
    done(platform::ModuleResult{nullptr, "no module loader"});
  }
}

void MainApplication::onNetworkOK() {
  if (networkFound_) return;
  networkFound_ = true;
  vo::GameData::init();
  // MouseClick reads this stage as the root on which it listens for releases, and falls back to
  // its view's own root while this is null.
  vo::GameData::stage() = core::env().stage;
  std::weak_ptr<MainApplication> weak = self();
  controller::ATT::getInstance()->onReady([weak] {
    if (auto app = weak.lock()) app->initLater();
  });
}

void MainApplication::initLater() {
  if (servicesStarted_) return;
  servicesStarted_ = true;
  // Comes first because the rest builds on it: applyStageSize() updates the screen model that
  // startServices() gives its design size, and showStart() later adds a listener to the ticker
  // initialised there.
  startServices();

  guarded("ad caching", [] { controller::AdmobController::getInstance()->initAds(); });

  auto app = self();
  rt::Stage* s = stage();
  s->addEventListener<MainApplication>(rt::events::ACTIVATE, app,
                                       [](MainApplication& a, rt::Event&) { a.onActive(true); });
  s->addEventListener<MainApplication>(rt::events::DEACTIVATE, app,
                                       [](MainApplication& a, rt::Event&) { a.onActive(false); });

  container_ = rt::makeObject<rt::Sprite>();
  container_->setName("container");
  addChild(container_);
  hintLayer_ = rt::makeObject<rt::Sprite>();
  hintLayer_->setName("hintLayer");
  hintLayer_->setMouseEnabled(false);
  hintLayer_->setMouseChildren(false);
  addChild(hintLayer_);

  controller::sound::SoundHintController::getInstance()->init(*s);

  // Registered before the loading screen is created at the end of this method, so its completion
  // event is heard however early it comes.
  addEventListener<MainApplication>(events::msg::LOAD_COMPLETED, app, [](MainApplication& a, rt::Event&) {
    a.isLoadingComplete_ = true;
    a.checkLoaded();
  });

  addChild(ui::CrossPromo::getInstance());

  // Called once by hand, since RESIZE only reports later changes. The loading screen is added
  // afterwards and finds the screen model already holding the current stage size.
  applyStageSize();
  s->addEventListener<MainApplication>(rt::events::RESIZE, app,
                                       [](MainApplication& a, rt::Event&) { a.applyStageSize(); });

  container_->addChild(rt::Library::instance().create("ui.Loading"));
  // "RequestAds" from the quiz module and "MapQuit" have no receiver here: they rise and are left alone.
}

void MainApplication::startServices() {
  auto& settings = core::env().settings;
  const std::string storeId = settings ? settings->getString("app.storeId") : std::string();
  const std::string appId = settings ? settings->getString("app.id") : std::string();

  guarded("analytics", [] { LogApp::getInstance()->init(); });
  controller::CPManager::getInstance()->start();
  // The store id is a setting a user file can change; a malformed one turns the version check off, not the game.
  guarded("version check", [&] { apps::VersionChecker::getInstance()->start(storeId); });
  // std::stoll throws when the text does not start with a number or the number is out of range. In
  // both cases storeNumber stays 0 and the start-up goes on.
  std::int64_t storeNumber = 0;
  try {
    storeNumber = std::stoll(storeId);
  } catch (...) {
    rt::trace(TAG, "the store id is not a number: " + storeId);
  }
  controller::RateController::getInstance()->init(storeNumber, appId);
  core::Ticker::getInstance()->init(shared());
  controller::ScreenSolution::getInstance()->init(DESIGN_WIDTH, DESIGN_HEIGHT);
  controller::GPStatus::getInstance()->check();
  auto ads = controller::AdmobController::getInstance();
  // An ad on screen silences the game under its own reason, apart from the window's.
  ads->setMuteHook([](bool muted) { controller::sound::SoundCtrller::getInstance()->adMute(muted); });
  ads->init();
  ads->initSplash();
}

void MainApplication::applyStageSize() {
  if (const rt::Stage* s = stage())
    controller::ScreenSolution::getInstance()->update(s->stageWidth(), s->stageHeight());
}

// Both chains call this after setting their flag, in either order. If the sound library finishes
// first, its call returns because isLoadingComplete_ is false, and the call from LOAD_COMPLETED
// passes; the other way round, the sound's call passes. startShown_ keeps a repeated event from
// opening a second title.
void MainApplication::checkLoaded() {
  if (!isSdLoaded_ || !isLoadingComplete_ || startShown_) return;
  startShown_ = true;
  std::weak_ptr<MainApplication> weak = self();
  auto show = [weak] {
    if (auto app = weak.lock()) app->showStart();
  };
  // When isAvaliable() is false the title opens at once. Otherwise `show` is handed to
  // showSplash(), and the title appears only when that callback is called.
  if (!apps::VersionChecker::getInstance()->isAvaliable()) {
    show();
  } else {
    controller::AdmobController::getInstance()->showSplash(show);
  }
}

// Runs once, guarded by startShown_ in checkLoaded(), so the listeners added here are not doubled.
// Later titles come through back2Main() instead. The first one needs no fade: the container is
// emptied of the loading screen and the title is added and started directly.
void MainApplication::showStart() {
  apps::VersionChecker::getInstance()->startShowHint();
  ui::CrossPromo::getInstance()->setVisible(true);
  container_->removeChildren();
  auto title = newTitle();

  auto app = self();
  addEventListener<MainApplication>(events::msg::BACK_2_MAIN, app,
                                    [](MainApplication& a, rt::Event&) { a.back2Main(); });
  addEventListener<MainApplication>(events::msg::START_COMPLETE, app,
                                    [](MainApplication& a, rt::Event&) { a.goGame(); });
  // "GoGame" comes from nothing in this game.
  addEventListener<MainApplication>(events::msg::CLICK_EFFECT, app, [](MainApplication& a, rt::Event& e) {
    // An event of another type carries no point, so it is ignored.
    if (auto* data = e.as<events::ExEvent>()) a.showClickEffect(data->data().point("pt"));
  });

  if (title) {
    container_->addChild(title);
    title->onStart();
  }
  curActivity_ = title;
  core::Ticker::getInstance()->addListener(&MainApplication::onTick, app);
}

void MainApplication::onTick(core::Record& info) {
  if (curActivity_) curActivity_->onTick(info);
}

void MainApplication::goGame() {
  if (isFading()) {
    rt::trace(TAG, "a screen switch is running: StartComplete ignored");
    return;
  }
  auto title = curActivity_;
  if (curActivity_) curActivity_->onStop();
  game_ = GameApp::getInstance();
  // The game becomes the current screen before the fade starts, so it already receives ticks,
  // pauses and resumes while it is being uncovered, ahead of its onStart() in onGameShown().
  curActivity_ = game_;
  // Index 0 puts the game behind the title, which stays in front until onGameShown() removes it.
  container_->addChildAt(game_, 0);
  fadeBetween(title, game_, &MainApplication::onGameShown);
}

void MainApplication::onGameShown() {
  ui::CrossPromo::getInstance()->setAsGame(true);
  if (leaving_) container_->removeChild(leaving_);
  if (curActivity_) curActivity_->onStart();
}

void MainApplication::back2Main() {
  if (isFading()) {
    rt::trace(TAG, "a screen switch is running: Back2Main ignored");
    return;
  }
  // Only the running game can be left. With the title already current, or before the first game,
  // the request is dropped.
  if (!game_ || curActivity_ != game_) return;
  controller::sound::SoundCtrller::getInstance()->stopAllFxs();
  LogApp::getInstance()->logEvent("返回");
  ui::CrossPromo::getInstance()->setAsGame(false);
  // The game screen stops as the shell leaves it; it keeps its halls for the next visit.
  game_->onStop();
  auto title = newTitle();
  if (!title) return;
  container_->addChildAt(title, 0);
  fadeBetween(game_, title, &MainApplication::onTitleShown);
}

// Unlike goGame(), the way back changes curActivity_ only here, so until the fade ends ticks and
// pauses still go to the game screen, although its onStop() has already run.
void MainApplication::onTitleShown() {
  if (leaving_) container_->removeChild(leaving_);
  curActivity_ = coming_;
  if (curActivity_) curActivity_->onStart();
}

// Non-null fade_ is what isFading() tests, so creating the mask also blocks further switches.
// `done` runs while leaving_ and coming_ are still set, because onGameShown() and onTitleShown()
// read them to remove the old screen and pick the new one.
void MainApplication::fadeBetween(const std::shared_ptr<IScreenActivity>& from,
                                  const std::shared_ptr<IScreenActivity>& to, void (MainApplication::*done)()) {
  leaving_ = from;
  coming_ = to;
  fade_ = std::make_shared<controller::MaskDark>(from, to);
  std::weak_ptr<MainApplication> weak = self();
  fade_->addEventListener(events::msg::MASK_COMPLETE, [weak, done](rt::Event&) {
    auto app = weak.lock();
    if (!app) return;
    // The switch is over before the screens hear of it, so a screen may ask for the next one at once.
    auto spent = std::move(app->fade_);
    app->fade_.reset();
    ((*app).*done)();
    // `spent` has kept the mask alive while its own MASK_COMPLETE event was being handled,
    // although fade_ no longer holds it.
    spent->destroy();
    app->leaving_.reset();
    app->coming_.reset();
  });
  // Started last, so the completion listener is in place before the fade can end.
  fade_->start();
}

// The two directions mirror each other. Going away, the screen is paused first, while sound and
// ticker are still running; coming back, the window's mute and the ticker's pause are lifted
// before the screen's onResume(). Before the title there is no current screen, and only sound,
// hints and ticker are handled.
void MainApplication::onActive(bool active) {
  auto sound = controller::sound::SoundCtrller::getInstance();
  auto ticker = core::Ticker::getInstance();
  if (!active) {
    if (curActivity_) curActivity_->onPause();
    sound->autoMute(true);
    ticker->setPaused(true);
  } else {
    sound->autoMute(false);
    // An ad's silence never outlives the ad: back in front with no interstitial or rewarded ad open, nothing is
    // left for it to cover (the native side may close an app-open ad without saying so).
    if (!controller::AdmobController::getInstance()->hasAd()) sound->adMute(false);
    ticker->setPaused(false);
    controller::sound::SoundHintController::getInstance()->reactive();
    if (curActivity_) curActivity_->onResume();
  }
}

// The ring starts at the screen model's scale and grows by a fifth while it fades: at scale 0.5 it
// goes from 0.5 to 0.6 as alpha falls to 0.2. It is added on top of the root's other children, so
// it must take no mouse input, or it would cover what the child touches next.
void MainApplication::showClickEffect(const rt::Point& pt) {
  auto ring = rt::Library::instance().create("TPL_CLICK_EFFECT");
  if (!ring) return;
  const double scale = controller::ScreenSolution::getInstance()->scale;
  ring->setX(pt.x);
  ring->setY(pt.y);
  ring->setScaleX(scale);
  ring->setScaleY(scale);
  ring->setMouseEnabled(false);
  if (auto* c = ring->asContainer()) c->setMouseChildren(false);
  addChild(ring);
  std::weak_ptr<rt::DisplayObject> weak = ring;
  rt::TweenEngine::getInstance().to(
      ring, 0.8, {{rt::prop::SCALE_X, scale * 1.2}, {rt::prop::SCALE_Y, scale * 1.2}, {rt::prop::ALPHA, 0.2}},
      {.onComplete = [weak] {
        // The parent is looked up when the tween ends, so a ring already taken off the display is
        // left alone.
        if (auto r = weak.lock())
          if (auto p = r->parent()) p->removeChild(r);
      }});
}
