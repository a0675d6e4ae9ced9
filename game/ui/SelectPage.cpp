/*
 * Runs a menu page whose buttons pop up one after another while a mascot speaks; afterwards the
 * hall buttons pulse one at a time in shuffled order. onCreated wires the children and shrinks the
 * buttons to nothing, so onStart has to follow it to make them visible. Choices leave the page as
 * events, for a listener outside to act on. The pulses are paced by state_ and times_ on the
 * ticker, while the mascot's current frame is the only record of whether it is talking.
 */
#include "game/ui/SelectPage.h"

#include <random>
#include <utility>

#include "game/LibraryInstance.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Random.h"
#include "game/core/Ticker.h"
#include "game/events/ExEvent.h"
#include "game/ui/ScreenFollow.h"
#include "game/ui/XunZhangPage.h"
#include "game/vo/LangData.h"
#include "game/vo/RewardData.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"
#include "runtime/Tween.h"

RT_REGISTER_CLASS("ui.SelectPage", ui::SelectPage);

namespace ui {

namespace {

constexpr const char* TRACE_NAME = "ui.SelectPage";
constexpr double POP_SECONDS = 0.5;    // each button's growth, and the step between two buttons
// The tick only begins the countdown of times_ then, so the first pulse comes TIMES later still.
constexpr double PULSES_AFTER = 5;     // seconds from the first start to the first pulse tick
constexpr double PULSE_SECONDS = 0.5;  // each half of a pulse
constexpr double PULSE_SCALE = 0.9;
constexpr double TALK_MUSIC = 0.1;  // the music level under the mascot's voice
constexpr double NORMAL_MUSIC = 0.8;
constexpr double CORNER_MARGIN = 90;  // the back button's distance from the screen's top-right corner

// The language is read on each call, so stopping a voice names the sound that was started only
// while the language is unchanged.
std::string voice(const char* stem) {
  return stem + vo::LangData::getInstance()->langString;
}

int gameRandomBelow(int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(core::random());
}

std::shared_ptr<rt::MovieClip> clipOf(const rt::DisplayObjectContainer& parent, const std::string& name) {
  return parent.getChildByNameAs<rt::MovieClip>(name);
}

std::string buttonName(int n) {
  return "b" + std::to_string(n);
}

}  // namespace

std::shared_ptr<SelectPage> SelectPage::getInstance() {
  return libraryInstance<SelectPage>("ui.SelectPage");
}

SelectPage::SelectPage() {
  stop();
  // Holds button numbers counted from 1, not indices; shuffling only reorders them, so they must
  // be filled in first.
  for (int i = 0; i < HALL_BUTTONS; ++i) arr_[i] = i + 1;
}

SelectPage::~SelectPage() = default;

std::shared_ptr<SelectPage> SelectPage::self() {
  return std::static_pointer_cast<SelectPage>(shared());
}

// `randomBelow(k)` must return 0 to k - 1. A pass with i = 3 draws 0 to 3, so a value may also
// stay in its place.
void SelectPage::shuffle(std::array<int, HALL_BUTTONS>& values, const std::function<int(int)>& randomBelow) {
  // Fisher-Yates: every order equally likely.
  for (int i = HALL_BUTTONS - 1; i > 0; --i) std::swap(values[i], values[randomBelow(i + 1)]);
}

void SelectPage::shuffleOrder() {
  shuffle(arr_, gameRandomBelow);
}

void SelectPage::listenTo(const std::string& child, const std::string& type, std::function<void(SelectPage&)> fn) {
  // A child absent from the artwork costs only its own handler: it is traced and the rest of the
  // page is still wired.
  auto view = getChildByName(child);
  if (!view) {
    rt::trace(TRACE_NAME, "no " + child + " in the page's content");
    return;
  }
  MouseTouch::addEventListener<SelectPage>(*view, type, self(),
                                           [fn = std::move(fn)](SelectPage& page, rt::Event&) { fn(page); });
}

void SelectPage::onCreated() {
  stop();
  // A repeated call must stop here, or it would add the listeners again and shrink buttons that
  // have already popped up.
  if (wired_) return;
  wired_ = true;
  if (auto rabbit = clipOf(*this, "rabbit")) rabbit->gotoAndStop(1);
  for (int n = 1; n <= BUTTONS; ++n) {
    if (auto button = clipOf(*this, buttonName(n))) {
      button->gotoAndStop(1);
      button->setScaleX(0);
      button->setScaleY(0);
    }
    listenTo(buttonName(n), rt::events::CLICK, [n](SelectPage& page) { page.onButton(n); });
  }
  shuffleOrder();
  index_ = 0;
  if (auto lamp = clipOf(*this, "lamp")) lamp->gotoAndStop(1);
  listenTo("lamp", rt::events::MOUSE_DOWN, [](SelectPage& page) { page.onLamp(); });
  if (auto badges = getChildByNameAs<rt::DisplayObjectContainer>("badgesBtn")) {
    if (auto lights = badges->getChildByName("lights")) lights->setVisible(false);
    if (auto ani = clipOf(*badges, "ani")) ani->stop();
  }
  listenTo("badgesBtn", rt::events::CLICK, [](SelectPage& page) { page.onMedalButton(); });
  state_ = STATE_WAIT;
  times_ = TIMES;
  // onBack leaves this listener in place, unlike the tick, so a medal won while the page is off
  // the display still turns the lights on.
  vo::RewardData::getInstance()->addListener(&SelectPage::onMedalWon, self());
  listenTo("rabbit", rt::events::CLICK, [](SelectPage& page) { page.onRabbit(); });
  listenTo("btnBack", rt::events::CLICK, [](SelectPage& page) { page.onBack(); });
  // The corner moves with the screen: the page is laid out on each arrival (the first showing and every return
  // from a hall) and on every resize while it is shown.
  followScreenWhileShown(shared(), [this] { doLayout(); });
}

void SelectPage::doLayout() {
  auto back = getChildByName("btnBack");
  // Off the display the page has no screen to measure against: it is laid out again when it comes back.
  if (!back || !stage()) return;
  // The corner is asked for in relation to this page, since the button's position is set in the
  // page's coordinates. A corner at (1920, 0) puts the button at (1830, 90).
  auto corner = controller::ScreenSolution::getInstance()->getTopRight(*this);
  back->setX(corner.x - CORNER_MARGIN);
  back->setY(corner.y + CORNER_MARGIN);
}

// The first call plays the entrance and the greeting; later ones only rejoin the ticker, which
// onBack left.
void SelectPage::onStart() {
  auto ticker = core::Ticker::getInstance();
  if (!isFirst_) {
    ticker->addListener(&SelectPage::onTick, self());
    return;
  }
  isFirst_ = false;
  auto& tweens = rt::TweenEngine::getInstance();
  std::weak_ptr<SelectPage> weak = self();
  for (int n = 1; n <= BUTTONS; ++n) {
    auto button = getChildByName(buttonName(n));
    if (!button) continue;
    std::weak_ptr<rt::DisplayObject> weakButton = button;
    // The delay equals the growth time, so each button starts as the one before it ends: button 3
    // waits 1 s and is full size at 1.5 s.
    tweens.to(button, POP_SECONDS, {{rt::prop::SCALE_X, 1}, {rt::prop::SCALE_Y, 1}},
              {.ease = rt::Ease::elasticOut(1.6), .delay = (n - 1) * POP_SECONDS, .onStart = [weak, weakButton] {
                 auto page = weak.lock();
                 auto b = weakButton.lock();
                 if (!page || !b) return;
                 core::Record data;
                 // The button's own origin, which has a definite place on the screen even while
                 // the scale is 0.
                 data.set("pt", b->localToGlobal({0, 0}));
                 events::ExEvent smoke(events::msg::SHOW_SMOKE, data, true);
                 page->dispatchEvent(smoke);
               }});
  }
  tweens.delayedCall(
      PULSES_AFTER,
      [weak] {
        if (auto page = weak.lock()) core::Ticker::getInstance()->addListener(&SelectPage::onTick, page);
      },
      self());
  talk();
}

bool SelectPage::isTalking() const {
  auto rabbit = clipOf(*this, "rabbit");
  return rabbit && rabbit->currentFrame() == 2;
}

void SelectPage::talk() {
  // Frame 2 marks the talk as running; endTalk does nothing without it.
  if (auto rabbit = clipOf(*this, "rabbit")) rabbit->gotoAndStop(2);
  auto sound = controller::sound::SoundCtrller::getInstance();
  sound->setBgVolume(TALK_MUSIC);
  std::weak_ptr<SelectPage> weak = self();
  sound->showFx(voice("FX_READ_INTRO_"), 1, [weak] {
    if (auto page = weak.lock()) page->endTalk();
  });
}

// Reached from the end of the voice as well as from a button press that cuts it short. Whichever
// comes second finds frame 1 and leaves the music alone.
void SelectPage::endTalk() {
  auto rabbit = clipOf(*this, "rabbit");
  if (!rabbit || rabbit->currentFrame() != 2) return;
  rabbit->gotoAndStop(1);
  controller::sound::SoundCtrller::getInstance()->setBgVolume(NORMAL_MUSIC);
}

void SelectPage::onRabbit() {
  if (isTalking()) return;
  talk();
}

void SelectPage::onLamp() {
  // Swaps frames 1 and 2: 3 - 1 = 2 and 3 - 2 = 1.
  if (auto lamp = clipOf(*this, "lamp")) lamp->gotoAndStop(3 - lamp->currentFrame());
}

void SelectPage::onTick(core::Record& data) {
  // The countdown stands still while the page is off the display and goes on from the same value
  // later.
  if (!stage()) return;
  if (state_ != STATE_WAIT) return;
  times_ -= data.number("dt");
  if (times_ > 0) return;
  // Set before the tween starts, so further ticks neither count down nor start a second pulse
  // until `rest` runs.
  state_ = STATE_ANI;
  auto button = getChildByName(buttonName(arr_[index_]));
  // Every hall button pulses once per round before the order is drawn anew; the last of one round
  // may also be the first of the next.
  if (++index_ == HALL_BUTTONS) {
    index_ = 0;
    shuffleOrder();
  }
  std::weak_ptr<SelectPage> weak = self();
  // Every way out of a pulse must end here, even with the button missing or gone halfway, or
  // state_ would stay at STATE_ANI and no pulse would follow.
  auto rest = [weak] {
    if (auto page = weak.lock()) {
      page->state_ = STATE_WAIT;
      page->times_ = TIMES;
    }
  };
  if (!button) {
    rest();
    return;
  }
  auto& tweens = rt::TweenEngine::getInstance();
  std::weak_ptr<rt::DisplayObject> weakButton = button;
  tweens.to(button, PULSE_SECONDS, {{rt::prop::SCALE_X, PULSE_SCALE}, {rt::prop::SCALE_Y, PULSE_SCALE}},
            {.ease = rt::Ease::linear(), .onComplete = [weakButton, rest] {
               auto b = weakButton.lock();
               if (!b) return rest();
               // The way back starts only once the shrinking is done, so a whole pulse takes 1 s
               // and TIMES is counted from its end.
               rt::TweenEngine::getInstance().to(b, PULSE_SECONDS, {{rt::prop::SCALE_X, 1}, {rt::prop::SCALE_Y, 1}},
                                                 {.ease = rt::Ease::linear(), .onComplete = rest});
             }});
}

void SelectPage::onButton(int n) {
  auto sound = controller::sound::SoundCtrller::getInstance();
  sound->stopFx(voice("FX_READ_INTRO_"));
  // Called directly so that the mascot and the music recover at once, whatever the stopped sound
  // does with its callback.
  endTalk();
  // Buttons numbered above the halls lead nowhere: they play a voice line and send no event.
  if (n > HALL_BUTTONS) {
    sound->showFx(voice("FX_CS_"));
    return;
  }
  sound->showClickFx();
  core::Record data;
  // Counted from 1, like the button names.
  data.set("idx", n);
  events::ExEvent select(events::msg::SELECT_BOOK, data, true);
  dispatchEvent(select);
}

void SelectPage::onMedalButton() {
  if (auto badges = getChildByNameAs<rt::DisplayObjectContainer>("badgesBtn"))
    if (auto lights = badges->getChildByName("lights")) lights->setVisible(false);
  // Made on the first press and kept for later ones. Without a library symbol a bare object is
  // built, and its onCreated is called by hand.
  if (!xunZhang_) {
    xunZhang_ = rt::Library::instance().createAs<XunZhangPage>("ui.XunZhangPage");
    if (!xunZhang_) {
      xunZhang_ = rt::makeObject<XunZhangPage>();
      xunZhang_->onCreated();
    }
  }
  addChild(xunZhang_);
  controller::sound::SoundCtrller::getInstance()->showFx(voice("FX_REWARD_"));
  xunZhang_->show();
}

// The lights stay on until the badge button is pressed, however many medals arrive meanwhile.
void SelectPage::onMedalWon(core::Record&) {
  if (auto badges = getChildByNameAs<rt::DisplayObjectContainer>("badgesBtn"))
    if (auto lights = badges->getChildByName("lights")) lights->setVisible(true);
}

void SelectPage::onBack() {
  auto sound = controller::sound::SoundCtrller::getInstance();
  sound->stopFx(voice("FX_READ_INTRO_"));
  endTalk();
  sound->stopFx(voice("FX_CS_"));
  // Stops the pulse countdown until onStart adds the listener again; state_, times_ and the
  // shuffled order are kept.
  core::Ticker::getInstance()->removeListener(&SelectPage::onTick, self());
  auto keep = self();  // the shell may drop the game screen from inside its listener
  rt::Event back(events::msg::BACK_2_MAIN, true);
  dispatchEvent(back);
}

}  // namespace ui
