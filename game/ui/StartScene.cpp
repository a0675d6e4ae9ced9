/*
 * Drives the title through frame scripts: frame 1 rests, the wait frame calls arm() and the last
 * frame calls onEnd(). onStart() sets the playhead moving from frame 2, and armed_ links arm() to
 * onPlay(), so that one arming allows one exit.
 */
#include "game/ui/StartScene.h"

#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/controller/RateController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/events/Messages.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/ScreenFollow.h"
#include "game/vo/GameData.h"
#include "runtime/Library.h"

RT_REGISTER_CLASS("ui.StartScene", ui::StartScene);

namespace ui {

StartScene::StartScene() : IScreenActivity("ui.StartScene") {
  stop();
}

void StartScene::onCreated() {
  IScreenActivity::onCreated();
  stop();
  // A playhead that gets back to frame 1 rests there instead of running the intro again.
  addFrameScript(1, [this] { stop(); });
  addFrameScript(WAIT_FRAME, [this] { arm(); });
  addFrameScript(totalFrames(), [this] { onEnd(); });
  followScreenWhileShown(shared(), [this] { layout(); });
}

void StartScene::layout() {
  // Scaled by the width factor, not the letterbox scale: on screens wider than 16:9 the title overflows at the
  // bottom rather than showing bars at the sides.
  auto screen = controller::ScreenSolution::getInstance();
  setScaleX(screen->scaleX);
  setScaleY(screen->scaleX);
  setX(screen->xOffset);
  setY(screen->yOffset);
}

void StartScene::onStart(const core::Record& bundle) {
  IScreenActivity::onStart(bundle);
  gotoAndPlay(2);
  controller::sound::SoundCtrller::getInstance()->showMusic(MUSIC);
}

void StartScene::onStop() {
  IScreenActivity::onStop();
  stopFollowingScreen(shared());
}

// armed_ keeps a second pass over the wait frame from adding another listener while the button is
// still live.
void StartScene::arm() {
  stop();
  if (!armed_) {
    if (auto button = getChildByName("btnPlay")) {
      armed_ = true;
      playListener_ = MouseTouch::addEventListener<StartScene>(*button, rt::events::CLICK, self(),
                                                               [](StartScene& title, rt::Event&) { title.onPlay(); });
    } else {
      log("no btnPlay in the title's content");
    }
  }
  // This is an exact match, so a play count of 1 or 3 does not bring the controller up here.
  if (vo::GameData::playCount() == 2) controller::RateController::getInstance()->show();
}

// Clears armed_ before anything else, so a second tap during the exit animation returns at once.
void StartScene::onPlay() {
  if (!armed_) return;
  armed_ = false;
  if (auto button = getChildByName("btnPlay")) MouseTouch::removeEventListener(*button, playListener_);
  controller::sound::SoundCtrller::getInstance()->showFx("FX_PLAY_BTN");
  LogApp::getInstance()->logEvent("开始");
  play();
}

void StartScene::onEnd() {
  stop();
  CrossPromo::getInstance()->setAsGame(true);
  auto keep = shared();  // the shell stops and removes the title from inside its listener
  rt::Event done(events::msg::START_COMPLETE, true);
  dispatchEvent(done);
}

}  // namespace ui
