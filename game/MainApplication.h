// The application root: runs the start-up (network gate, tracking gate, services, loading screen, splash ad,
// title), owns the screen container, switches between the title and the game screen through a black fade,
// passes every frame tick to the current screen, and pauses and resumes the app with its window.
//
// Display order of its children, bottom to top: the network gate (hidden once a network is found), the screen
// container, the hint layer (takes no touches), the button bar.
#pragma once

#include <memory>
#include <string>

#include "game/IScreenActivity.h"
#include "game/controller/MaskDark.h"
#include "runtime/MovieClip.h"

class GameApp;

class MainApplication : public rt::MovieClip {
 public:
  static constexpr double DESIGN_WIDTH = 1920;
  static constexpr double DESIGN_HEIGHT = 1080;
  // Screen switches and effects that rise to the root.

  MainApplication();
  void onCreated() override;

  // The current screen, one title or the game screen, and during a fade both plus the black cover on top.
  const std::shared_ptr<rt::Sprite>& container() const { return container_; }
  const std::shared_ptr<rt::Sprite>& hintLayer() const { return hintLayer_; }
  // The screen that gets ticks, pauses and resumes; null before the title.
  const std::shared_ptr<IScreenActivity>& curActivity() const { return curActivity_; }
  // Set the first time the game screen is shown.
  const std::shared_ptr<GameApp>& game() const { return game_; }
  bool isLoadingComplete() const { return isLoadingComplete_; }
  bool isSdLoaded() const { return isSdLoaded_; }
  // A switch between the title and the game screen is under way.
  bool isFading() const { return fade_ != nullptr; }

 private:
  std::shared_ptr<MainApplication> self() { return std::static_pointer_cast<MainApplication>(shared()); }
  void init();
  void loadSoundLibrary();
  void onNetworkOK();
  void initLater();
  void startServices();
  void checkLoaded();
  void showStart();
  void goGame();
  void back2Main();
  void fadeBetween(const std::shared_ptr<IScreenActivity>& from, const std::shared_ptr<IScreenActivity>& to,
                   void (MainApplication::*done)());
  void onGameShown();
  void onTitleShown();
  void onActive(bool active);
  void onTick(core::Record& info);
  void applyStageSize();
  void showClickEffect(const rt::Point& pt);

  std::shared_ptr<rt::Sprite> container_;
  std::shared_ptr<rt::Sprite> hintLayer_;
  std::shared_ptr<IScreenActivity> curActivity_;
  std::shared_ptr<GameApp> game_;
  // The screens of the running switch, the one going and the one coming, kept by identity.
  std::shared_ptr<IScreenActivity> leaving_;
  std::shared_ptr<IScreenActivity> coming_;
  std::shared_ptr<controller::MaskDark> fade_;
  bool initDone_ = false;
  bool networkFound_ = false;
  bool servicesStarted_ = false;
  bool startShown_ = false;
  bool isLoadingComplete_ = false;
  bool isSdLoaded_ = false;
};
