#include "game/GameApp.h"

#include "game/LibraryInstance.h"
#include "game/ui/ScreenFollow.h"
#include "runtime/Library.h"

RT_REGISTER_CLASS("GameApp", GameApp);

std::shared_ptr<GameApp> GameApp::getInstance() {
  return libraryInstance<GameApp>("GameApp");
}

GameApp::GameApp() : IScreenActivity("GameApp") {}

void GameApp::onCreated() {
  IScreenActivity::onCreated();
  stop();
  selectLayer_ = rt::makeObject<rt::Sprite>();
  selectLayer_->setName("selectLayer");
  addChild(selectLayer_);
  if (auto page = rt::Library::instance().create("ui.SelectPage")) selectLayer_->addChild(page);
  ui::followScreenWhileShown(shared(), [this] { layout(); });
}

void GameApp::layout() {
  ui::letterbox(*selectLayer_);
}

void GameApp::onStart(const core::Record& bundle) {
  IScreenActivity::onStart(bundle);
  isStarted_ = true;
}
