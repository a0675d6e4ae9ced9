#include "game/ui/CrossPromo.h"

#include "game/LibraryInstance.h"
#include "game/LogApp.h"
#include "game/controller/AutoResize.h"
#include "game/controller/CPManager.h"
#include "game/controller/GPStatus.h"
#include "game/controller/RateController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Env.h"
#include "game/events/Messages.h"
#include "game/ui/ScreenFollow.h"
#include "game/vo/GameData.h"
#include "game/vo/RewardData.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

RT_REGISTER_CLASS("ui.CrossPromo", ui::CrossPromo);
RT_REGISTER_CLASS("ui.PrivacyButton", ui::PrivacyButton);

namespace ui {

namespace {

std::string setting(const char* key) {
  const auto& settings = core::env().settings;
  return settings ? settings->getString(key) : std::string();
}

void openOutside(const std::string& address) {
  if (auto opener = core::env().urlOpener) opener->open(address);
}

}  // namespace

// --- PrivacyButton ---------------------------------------------------------------------------------------------

void PrivacyButton::onCreated() {
  stop();
  setButtonMode(true);
  gotoAndStop(vo::GameData::lang());
  click_ = MouseTouch::addEventListener<PrivacyButton>(*this, rt::events::CLICK,
                                                       std::static_pointer_cast<PrivacyButton>(shared()),
                                                       [](PrivacyButton& self, rt::Event&) { self.open(); });
}

std::string PrivacyButton::pageAddress(int lang) {
  return setting("endpoints.makerSite") +
         setting(lang == vo::GameData::LANG_EN ? "paths.privacyEn" : "paths.privacyZh");
}

void PrivacyButton::open() {
  rt::trace("ui.PrivacyButton", "privacy page in language " + std::to_string(vo::GameData::lang()));
  openOutside(pageAddress(vo::GameData::lang()));
}

// --- CrossPromo ------------------------------------------------------------------------------------------------

std::shared_ptr<CrossPromo> CrossPromo::getInstance() {
  return libraryInstance<CrossPromo>("ui.CrossPromo");
}

void CrossPromo::onCreated() {
  using controller::AutoResize;
  constexpr double H = controller::ScreenSolution::DESIGN_H;
  stop();
  setVisible(false);

  anchor("btnBack", AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 0);
  anchor("btnMap", AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 0);
  anchor("btnCollection", AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, 0);
  anchor("btnRate", AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, H);
  anchor("btnPrivacy", AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, H);
  anchor("btnMore", AutoResize::TYPE_RELATIVE, 0, AutoResize::TYPE_RELATIVE, H);
  anchor("btnHome", AutoResize::TYPE_AUTO, 0, AutoResize::TYPE_RELATIVE, 0);

  if (auto collection = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("btnCollection")))
    collection->gotoAndStop(1);
  for (const char* hidden : {"btnCollection", "btnMap", "btnBack", "btnMore", "btnHome"}) show(hidden, false);

  auto self = std::static_pointer_cast<CrossPromo>(shared());
  for (const char* name : {"btnBack", "btnMap", "btnRate", "btnMore", "btnHome", "btnCollection"}) {
    auto button = getChildByName(name);
    if (!button) continue;
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(button)) sprite->setButtonMode(true);
    taps_.push_back(MouseTouch::addEventListener<CrossPromo>(
        *button, rt::events::CLICK, self,
        [child = std::string(name)](CrossPromo& bar, rt::Event&) { bar.onTap(child); }));
  }

  iconLayer_ = rt::makeObject<rt::Sprite>();
  iconLayer_->setName("iconLayer");
  iconLayer_->setVisible(storeAllows());  // the bar starts in the title layout
  addChild(iconLayer_);

  followScreenWhileShown(shared(), [this] { layout(); });
}

void CrossPromo::anchor(const char* child, int xType, double rX, int yType, double rY) {
  auto button = getChildByName(child);
  if (!button) return;
  auto a = controller::AutoResize::create(button);
  a->setXPolicy(xType, rX);
  a->setYPolicy(yType, rY);
  anchors_.push_back(std::move(a));
}

void CrossPromo::layout() {
  // The buttons follow the screen through their anchors; the icon layer sits below the top band.
  const auto& screen = *controller::ScreenSolution::getInstance();
  if (iconLayer_) iconLayer_->setY(screen.yPlaceHolder);
  // The promotion strip's place at the right edge, at the uniform scale.
  if (auto strip = getChildByName("cp")) {
    strip->setScaleX(screen.scale);
    strip->setScaleY(screen.scale);
    strip->setX(screen.curW - STRIP_RIGHT * screen.scale);
    strip->setY(STRIP_TOP * screen.scaleY);
  }
}

bool CrossPromo::storeAllows() {
  return controller::GPStatus::getInstance()->isAvaliable();
}

void CrossPromo::show(const char* child, bool visible) {
  if (auto c = getChildByName(child)) c->setVisible(visible);
}

void CrossPromo::setAsGame(bool b) {
  isGame_ = b;
  for (const char* hidden : {"btnHome", "btnMap", "btnBack"}) show(hidden, false);
  for (const char* titleOnly : {"btnPrivacy", "btnRate", "cp"}) show(titleOnly, !b);
  if (iconLayer_) iconLayer_->setVisible(!b && storeAllows());
  setVisible(true);
}

void CrossPromo::showBack(bool b) {
  show("btnMap", b && storeAllows());
  show("btnBack", !b);
}

void CrossPromo::hideBack(bool b) {
  show("btnBack", !b);
}

void CrossPromo::hideMapAndBack() {
  show("btnMap", false);
  show("btnBack", false);
}

std::string CrossPromo::moreAppsAddress() {
  return setting("endpoints.makerSite") + setting("paths.moreApps") +
         "#id=" + controller::CPManager::getInstance()->appId;
}

void CrossPromo::onTap(const std::string& child) {
  rt::trace("ui.CrossPromo", "tap " + child);
  if (child == "btnBack") {
    controller::sound::SoundCtrller::getInstance()->showClickFx();
    rt::Event e(events::msg::BACK_TO_HALL);
    dispatchEvent(e);
  } else if (child == "btnRate") {
    LogApp::getInstance()->logEvent(LOG_RATE);
    controller::RateController::getInstance()->goRate();
  } else if (child == "btnMap") {
    // The map has no page of its own: the tap only clicks.
    controller::sound::SoundCtrller::getInstance()->showClickFx();
  } else if (child == "btnMore") {
    // No in-game web view on this platform: the page opens outside the game.
    LogApp::getInstance()->logEvent(LOG_MORE_APPS);
    openOutside(moreAppsAddress());
  } else if (child == "btnHome") {
    rt::Event e(events::msg::BACK_2_MAIN, true);
    dispatchEvent(e);
  } else if (child == "btnCollection") {
    if (auto collection = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("btnCollection")))
      collection->gotoAndStop(1);
    vo::RewardsCollection::getInstance()->show(0);
  }
}

}  // namespace ui
