/*
 * Runs a visit as a chain of phases in which the end of each step, a load, a sound, a clip's last
 * frame or a tween, calls the next. show() resets the page and loads the picture;
 * onPictureLoaded() leads to the countdown, onTimeCount() to the puzzle, onPuzzleComplete() to the
 * intro, and onOption() to the medal and closePage(). Callbacks hold the page weakly, and those of
 * a show also carry its token_, which current() compares, so a late one cannot touch the next
 * exhibit. onCreated() must run before show(), which draws into the blocker_ made there.
 */
#include "quiz/QA.h"

#include <fstream>
#include <sstream>

#include "game/LogApp.h"
#include "game/controller/RateController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Env.h"
#include "game/events/ExEvent.h"
#include "game/events/Messages.h"
#include "game/vo/LangData.h"
#include "game/vo/RewardData.h"
#include "quiz/PicturePuzzle.h"
#include "runtime/Art.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"
#include "runtime/Tween.h"
#include "runtime/content/SymbolReader.h"
#include "runtime/render/TextField.h"

namespace quiz {

namespace {

constexpr const char* TRACE_NAME = "QA";
// Lets the tween engine animate SlideWindow::x, a plain number that is no display property;
// applyWindows() then copies it into the scroll rectangles.
constexpr auto WINDOW_X = rt::field<&SlideWindow::x>();

constexpr const char* FX_TIME = "FX_Q_TIME";
constexpr const char* FX_SCATTER = "FX_Q_SAN_LUO";
constexpr const char* FX_TILE_HOME = "FX_Q_RIGHT";
constexpr const char* FX_COMPLETE = "FX_Q_COMPLETE";
constexpr const char* FX_RIGHT = "FX_CAI_DAN";
constexpr const char* FX_WRONG = "FX_Q_WRONG";

constexpr int PLAIN_FRAME = 1;
constexpr int RIGHT_FRAME = 2;

controller::sound::SoundCtrller& sound() {
  return *controller::sound::SoundCtrller::getInstance();
}

void logEvent(const std::string& name) {
  LogApp::getInstance()->logEvent(name);
}

// Gives an empty string when the file cannot be opened, so the caller sees a missing file as one
// without content. Binary mode keeps the bytes as they are on disk.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return {};
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

QA::QA() {
  stop();
}

QA::~QA() = default;

std::shared_ptr<QA> QA::self() {
  return std::static_pointer_cast<QA>(shared());
}

// Callers test the result for null, so a layout that lacks one of the named children skips that
// step instead of crashing.
std::shared_ptr<rt::MovieClip> QA::clip(const std::string& name) const {
  return getChildByNameAs<rt::MovieClip>(name);
}

std::shared_ptr<rt::MovieClip> QA::textClip() const {
  return clip(lang_ == vo::LangData::ZH ? "zhMc" : "enMc");
}

std::shared_ptr<rt::MovieClip> QA::qView() const {
  return clip("qView");
}

std::shared_ptr<rt::MovieClip> QA::option(int n) const {
  auto panel = qView();
  return panel ? panel->getChildByNameAs<rt::MovieClip>("o" + std::to_string(n)) : nullptr;
}

// For exhibit 5 in Chinese, kind 'i' gives "./audio/qa/zh/i5.mp3". The path is built from the
// current qIdx_, so a narration has to be stopped before qIdx_ moves on to another exhibit.
std::string QA::narration(char kind) const {
  return std::string("./audio/qa/") + (lang_ == vo::LangData::ZH ? "zh" : "en") + "/" + kind + std::to_string(qIdx_) +
         ".mp3";
}

void QA::onCreated() {
  stop();
  // Read once, when the page is created: a later change of LangData does not reach this page. Any
  // value other than ZH counts as EN.
  lang_ = vo::LangData::getInstance()->lang == vo::LangData::ZH ? vo::LangData::ZH : vo::LangData::EN;

  // A full-screen blocker under everything: nothing beneath the page can be touched while it is open.
  auto blocker = rt::makeObject<rt::Sprite>();
  // Still without size here; show() gives it its area once it knows the visible screen.
  blocker->setName("touchBlocker");
  addChildAt(blocker, 0);
  blocker_ = blocker;

  if (auto medal = clip("rewardAni")) {
    medal->setVisible(false);
    medal->stop();
    if (auto reward = medal->getChildByNameAs<rt::MovieClip>("reward")) reward->stop();
  }
  for (const char* name : {"enMc", "zhMc"})
    if (auto text = clip(name)) {
      text->setVisible(false);
      text->stop();
    }
  if (auto confetti = clip("caiDai")) {
    confetti->stop();
    confetti->setVisible(false);
    // It plays once from frame 2 and rests at its end.
    std::weak_ptr<rt::MovieClip> weak = confetti;
    // The script holds the clip weakly because the clip itself keeps the script; a strong pointer
    // would make the clip own itself and never be freed.
    confetti->addFrameScript(confetti->totalFrames(), [weak] {
      if (auto c = weak.lock()) c->stop();
    });
  }
  if (auto count = clip("timeView")) {
    count->stop();
    count->setVisible(false);
    std::weak_ptr<QA> weak = self();
    // One pass through the clip is one count: the script on the last frame calls onTimeCount(),
    // and the clip runs on into its next pass until that method stops it.
    count->addFrameScript(count->totalFrames(), [weak] {
      if (auto page = weak.lock()) page->onTimeCount();
    });
  }
  if (auto pic = clip("pic")) {
    pic->stop();
    std::weak_ptr<QA> weak = self();
    // The puzzle keeps page and holder as weak pointers and the hook locks the page weakly too, so
    // the page owning the puzzle makes no ownership cycle.
    puzzle_ = std::make_shared<PicturePuzzle>(std::static_pointer_cast<rt::DisplayObjectContainer>(shared()), pic,
                                              PicturePuzzle::Hooks{.onTileHome = [] { sound().showFx(FX_TILE_HOME); },
                                                                   .onComplete =
                                                                       [weak] {
                                                                         if (auto page = weak.lock())
                                                                           page->onPuzzleComplete();
                                                                       }});
  }
  // The question's texts lie over the option buttons: a tap on an option's text is the option's.
  if (auto panel = qView())
    if (auto q = panel->getChildByName("q")) {
      q->setMouseEnabled(false);
      if (auto c = q->asContainer()) c->setMouseChildren(false);
    }
  addEventListener<QA>(rt::events::ADDED_TO_STAGE, self(), [](QA& page, rt::Event&) { page.firstAttach(); });
}

// The page may be added to the stage more than once. attached_ lets the setup run the first time
// only; otherwise the handlers would be registered again and one tap on an option would count
// twice.
void QA::firstAttach() {
  if (attached_) return;
  attached_ = true;
  auto me = self();
  if (auto panel = qView()) panel->setScrollRect(rt::Rectangle{0, 0, Q_W, Q_H});
  for (int n = 1; n <= 3; ++n)
    if (auto o = option(n))
      optionTaps_.push_back(MouseClick::create(o, [weak = std::weak_ptr<QA>(me), n](const rt::Point&) {
        if (auto page = weak.lock()) page->onOption(n);
      }));
  // Gives an empty registration when the button is missing. It captures `me` by reference, which
  // is fine only because it is called within this method; the listener itself copies just `fn`.
  // These buttons act on the press, while the options and the medal use MouseClick.
  auto press = [&me](const char* name, void (QA::*fn)()) {
    auto button = me->getChildByName(name);
    if (!button) return MouseTouch::Registration{};
    return MouseTouch::addEventListener<QA>(*button, rt::events::MOUSE_DOWN, me,
                                            [fn](QA& page, rt::Event&) { (page.*fn)(); });
  };
  prevPress_ = press("btnPrev", &QA::onPrev);
  nextPress_ = press("btnNext", &QA::onNext);
  closePress_ = press("btnClose", &QA::onClose);
  if (auto medal = clip("rewardAni"))
    medalTap_ = MouseClick::create(medal, [weak = std::weak_ptr<QA>(me)](const rt::Point&) {
      if (auto page = weak.lock()) page->onMedalTap();
    });
}

void QA::setCountText(int n) {
  auto count = clip("timeView");
  if (!count) return;
  if (auto txt = count->getChildByNameAs<rt::TextField>("txt")) txt->setText(std::to_string(n));
}

// Slides by moving the clipping windows, not the clips. With textWin_->x at 0 the text shows; at
// 1700 the window covers 1700 to 3400, past the text's own 0 to 1700, and nothing is seen. The
// question panel leaves the other way: at -1642 its window covers -1642 to 0, just before the
// content.
void QA::applyWindows() {
  if (auto text = textClip()) text->setScrollRect(rt::Rectangle{textWin_->x, 0, TEXT_W, TEXT_H});
  if (auto panel = qView()) panel->setScrollRect(rt::Rectangle{qWin_->x, 0, Q_W, Q_H});
}

// ---- show ----

void QA::show(int idx) {
  // Board numbers outside 1..27 (a base board has 0) open nothing; nor does a show while the page is open.
  if (!QAData::isExhibit(idx) || phase_ != Phase::Closed) return;
  // Makes the callbacks of earlier shows stale before anything of this one starts.
  ++token_;
  // A fresh object whose only use is its identity: delayed calls are registered under it, and
  // closePage() cancels them by it.
  showOwner_ = std::make_shared<int>(0);
  qIdx_ = idx;
  if (auto medal = clip("rewardAni")) {
    if (auto reward = medal->getChildByNameAs<rt::MovieClip>("reward")) reward->gotoAndStop(idx);
    medal->setVisible(false);
  }
  if (auto confetti = clip("caiDai")) {
    confetti->gotoAndStop(1);
    confetti->setVisible(false);
  }
  // Undoes the lock that onOption() puts on the panel after a right answer.
  if (auto panel = qView()) panel->setMouseChildren(true);
  // Start position of both windows: intro text in place, question out of sight. The text clip is
  // hidden as well, until showIntro() makes it visible.
  textWin_->x = 0;
  qWin_->x = -Q_W;
  applyWindows();
  if (auto text = textClip()) text->setVisible(false);
  // At once, not when the picture arrives: a picture that never loads leaves no button of the last show live.
  for (const char* name : {"btnPrev", "btnNext", "timeView"})
    if (auto o = getChildByName(name)) o->setVisible(false);

  auto screen = controller::ScreenSolution::getInstance();
  setX(screen->xOffset);
  setY(screen->yOffset);
  setScaleX(screen->scale);
  setScaleY(screen->scale);

  // Set before the load starts, because onPictureLoaded() discards a result that does not find the
  // page in Loading.
  phase_ = Phase::Loading;
  loadPicture();

  if (auto panel = qView())
    if (auto q = panel->getChildByNameAs<rt::MovieClip>("q")) {
      // The jump comes first: the child at index 0 is the language clip of the frame the question
      // now stands on. lang_ doubles as a frame number there, so the values of LangData must match
      // the order of that clip's frames.
      q->gotoAndStop(idx);
      if (auto language = std::dynamic_pointer_cast<rt::MovieClip>(q->getChildAt(0))) language->gotoAndStop(lang_);
    }
  logName_ = QAData::logName(idx);
  logEvent(logName_ + "进入");
  ansId_ = QAData::answer(idx);
  if (auto text = textClip()) text->gotoAndStop(idx);
  for (int n = 1; n <= 3; ++n)
    if (auto o = option(n)) o->gotoAndStop(PLAIN_FRAME);

  // The visible area in the page's own coordinates, so it is measured after the position and scale
  // are set above. The medal button, the blocker and later the enlarged picture are laid out from
  // it.
  screenView_ = screen->getViewport(*this);
  if (auto button = getChildByName("rewardBtn")) {
    button->setVisible(false);
    button->setX(screenView_.left() + REWARD_BTN_DX);
    button->setY(screenView_.top() + REWARD_BTN_DY);
  }
  rt::ArtPrimitive cover;
  cover.x = screenView_.x;
  cover.y = screenView_.y;
  cover.width = screenView_.width;
  cover.height = screenView_.height;
  cover.fill = 0x01000000;  // takes every touch, shows nothing
  blocker_->setArt(std::make_shared<const std::vector<rt::ArtPrimitive>>(std::vector<rt::ArtPrimitive>{cover}));
}

// ---- the picture ----

void QA::loadPicture() {
  auto modules = core::env().modules;
  if (!modules) return;
  // Kept without the leading "./" because it is compared with the loaded module's name and used to
  // unload it.
  pictureModule_ = "pics/p" + std::to_string(data_.takePicture(qIdx_));
  const std::uint64_t token = token_;
  std::weak_ptr<QA> weak = self();
  pictureLoad_ = modules->loadContent("./" + pictureModule_, [weak, token](const platform::ModuleResult& r) {
    if (auto page = weak.lock()) page->onPictureLoaded(r, token);
  });
}

// Turns a loaded module into the picture on the page: checks that the result is still wanted,
// reads the symbol names, loads the symbols, creates the root and moves its first child into the
// holder. A failure on the way leaves the phase at Loading, so no countdown begins and the close
// button still works.
void QA::onPictureLoaded(const platform::ModuleResult& r, std::uint64_t token) {
  pictureLoad_ = 0;
  auto modules = core::env().modules;
  if (!current(token) || phase_ != Phase::Loading) {
    // Late: the page closed or another show began. Nothing of it is used.
    if (r.ok() && modules && r.module->name != pictureModule_) modules->unload(r.module->name);
    return;
  }
  if (!r.ok()) return;  // no countdown, no puzzle; the page can still be closed
  const std::string symbolFile = r.module->manifest.path("symbols").asString();
  const std::string rootName = r.module->manifest.path("root").asString();
  const std::string relative = r.module->name + "/" + symbolFile;
  rt::SymbolFile read = rt::SymbolReader::read(relative, readFile(r.module->location / symbolFile));
  auto& lib = rt::Library::instance();
  // The names are checked before the library loads anything. They are collected because
  // releasePicture() later removes the symbols by this list.
  pictureSymbols_.clear();
  for (const auto& def : read.symbols) {
    if (lib.symbol(def->name) || lib.hasClass(def->name)) {
      rt::trace(TRACE_NAME, "picture " + r.module->name + " reuses the name " + def->name + ", not shown");
      // Emptied so that releasePicture() removes nothing: the clashing name belongs to a
      // definition already in use elsewhere.
      pictureSymbols_.clear();
      return;
    }
    pictureSymbols_.push_back(def->name);
  }
  if (symbolFile.empty() || !lib.loadSymbols(relative)) {
    rt::trace(TRACE_NAME, "picture " + r.module->name + " has no readable symbols");
    releasePicture();
    return;
  }
  auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(lib.create(rootName));
  auto picture = root ? root->getChildAt(0) : nullptr;
  auto pic = clip("pic");
  if (!picture || !pic) {
    rt::trace(TRACE_NAME, "picture " + r.module->name + " has no picture in " + rootName);
    releasePicture();
    return;
  }
  // Only the picture is wanted; it leaves its root before it joins the holder, and the root is
  // dropped at the end of this method.
  root->removeChild(picture);
  picView_ = picture;
  picView_->setAlpha(1);
  pic->addChild(picView_);
  initPuzzle();
}

// Serves both a failed load and the closing of the page, so each part copes with a picture that
// was never made.
void QA::releasePicture() {
  // The puzzle goes first: clear() ends its glides and puts an enlarged picture back, so the
  // parent looked up below is the one the picture finally rests in.
  if (puzzle_) puzzle_->clear();
  if (picView_) {
    rt::TweenEngine::getInstance().killTweensOf(picView_);
    if (auto holder = picView_->parent()) holder->removeChild(picView_);
    picView_.reset();
  }
  // Only now that nothing of the picture is held: its definitions and its module go.
  rt::Library::instance().removeSymbols(pictureSymbols_);
  pictureSymbols_.clear();
  if (auto modules = core::env().modules; modules && !pictureModule_.empty()) modules->unload(pictureModule_);
}

void QA::initPuzzle() {
  for (const char* name : {"btnPrev", "btnNext"})
    if (auto o = getChildByName(name)) o->setVisible(false);
  auto pic = clip("pic");
  // Two rectangles for the same screen: in the holder's space for the loose tiles, in the page's
  // space for the enlarged picture.
  if (puzzle_ && pic) puzzle_->setScreen(controller::ScreenSolution::getInstance()->getViewport(*pic), screenView_);
  phase_ = Phase::Countdown;
  count_ = COUNT_FROM;
  setCountText(count_);
  if (auto count = clip("timeView")) {
    count->setVisible(true);
    count->gotoAndPlay(1);
  }
  sound().showFx(FX_TIME);
}

// With COUNT_FROM at 3 the clip runs three times, showing 3, 2 and 1. The first two ends set
// count_ to 2 and 1 with a sound each; the third brings it to 0, hides the clip and starts the
// puzzle.
void QA::onTimeCount() {
  if (phase_ != Phase::Countdown) return;
  --count_;
  if (count_ > 0) {
    sound().showFx(FX_TIME);
    setCountText(count_);
    return;
  }
  if (auto count = clip("timeView")) {
    count->gotoAndStop(1);
    count->setVisible(false);
  }
  phase_ = Phase::Puzzle;
  sound().showFx(FX_SCATTER);
  if (puzzle_) puzzle_->start(picView_);
}

void QA::onPuzzleComplete() {
  phase_ = Phase::Solved;
  if (auto confetti = clip("caiDai")) {
    confetti->setVisible(true);
    confetti->gotoAndPlay(2);
  }
  logEvent(logName_ + "拼图完成");
  const std::uint64_t token = token_;
  std::weak_ptr<QA> weak = self();
  // The intro waits for the end of this sound. The check for Solved beside the token keeps it from
  // opening if the page has left that phase meanwhile.
  sound().showFx(FX_COMPLETE, 1, [weak, token] {
    if (auto page = weak.lock(); page && page->current(token) && page->phase_ == Phase::Solved) page->showIntro();
  });
}

// ---- intro and question ----

void QA::stopNarrations() {
  for (char kind : {'i', 'q', 'o'}) sound().stopFx(narration(kind));
}

// Runs `then` after the sound ends, provided the same show is still open. The page is locked
// during the call, which is why callers may capture a bare `this`.
void QA::playNarration(char kind, std::function<void()> then) {
  const std::uint64_t token = token_;
  std::weak_ptr<QA> weak = self();
  sound().showFx(narration(kind), 1, [weak, token, then = std::move(then)] {
    if (auto page = weak.lock(); page && page->current(token) && then) then();
  });
}

// Moves both windows together over 0.3 s from wherever they stand, so a reversal halfway continues
// from there. Older tweens are killed first, or two would pull at the same x. `then` hangs on the
// text window's tween alone, so it runs once per slide; it must not be empty, as it is called
// unchecked.
void QA::slide(double textX, double qX, std::function<void()> then) {
  auto& tweens = rt::TweenEngine::getInstance();
  tweens.killTweensOf(textWin_);
  tweens.killTweensOf(qWin_);
  const std::uint64_t token = token_;
  std::weak_ptr<QA> weak = self();
  auto apply = [weak] {
    if (auto page = weak.lock()) page->applyWindows();
  };
  tweens.to(textWin_, SLIDE_SECONDS, {{WINDOW_X, textX}},
            {.ease = rt::Ease::linear(), .onUpdate = apply, .onComplete = [weak, token, then = std::move(then)] {
               if (auto page = weak.lock(); page && page->current(token)) then();
             }});
  tweens.to(qWin_, SLIDE_SECONDS, {{WINDOW_X, qX}}, {.ease = rt::Ease::linear(), .onUpdate = apply});
}

void QA::showIntro() {
  phase_ = Phase::Intro;
  if (auto text = textClip()) text->setVisible(true);
  sound().stopFx(narration('q'));
  sound().stopFx(narration('o'));
  slide(0, -Q_W, [this] {
    // The next button appears only when the slide is over, so the question cannot be asked for
    // while the intro is still coming in.
    if (auto next = getChildByName("btnNext")) next->setVisible(true);
    sound().stopFx(narration('q'));
    sound().stopFx(narration('o'));
    // The music drops to 0.1 under the voice and returns to 0.8 when the narration ends;
    // closePage() restores it too, for a narration cut short.
    sound().setBgVolume(NARRATION_MUSIC);
    playNarration('i', [] { sound().setBgVolume(MUSIC); });
  });
}

void QA::showQ() {
  phase_ = Phase::Question;
  if (auto prev = getChildByName("btnPrev")) prev->setVisible(true);
  if (auto next = getChildByName("btnNext")) next->setVisible(false);
  sound().stopFx(narration('i'));
  slide(TEXT_W, 0, [this] {
    sound().setBgVolume(NARRATION_MUSIC);
    sound().stopFx(narration('i'));
    // The question is read first and the options after it; the music comes back only after the
    // second.
    playNarration('q', [this] { playNarration('o', [] { sound().setBgVolume(MUSIC); }); });
  });
}

void QA::onPrev() {
  if (phase_ == Phase::Closed) return;
  sound().showClickFx();
  if (auto prev = getChildByName("btnPrev")) prev->setVisible(false);
  sound().stopFx(narration('i'));
  showIntro();
}

void QA::onNext() {
  if (phase_ == Phase::Closed) return;
  sound().showClickFx();
  showQ();
}

// ---- the answer and the medal ----

void QA::onOption(int n) {
  if (phase_ == Phase::Closed) return;
  if (n != ansId_) {
    sound().showFx(FX_WRONG);
    return;
  }
  sound().stopFx(narration('q'));
  sound().stopFx(narration('o'));
  sound().showFx(FX_RIGHT);
  if (auto o = option(n)) o->gotoAndStop(RIGHT_FRAME);
  if (auto panel = qView()) panel->setMouseChildren(false);
  if (auto confetti = clip("caiDai")) {
    confetti->setVisible(true);
    confetti->gotoAndPlay(2);
  }
  auto record = vo::RewardData::getInstance();
  if (record->hasGot(qIdx_)) {
    phase_ = Phase::Answered;
    return;
  }
  // Recorded before the animation begins, so closing the page while the medal grows or flies does
  // not lose it.
  record->onGot(qIdx_);
  phase_ = Phase::MedalGrowing;
  if (auto medal = clip("rewardAni")) {
    medal->setX(MEDAL_X);
    medal->setY(MEDAL_Y);
    // From 0 the elastic ease carries it past 1.2 and back before it settles.
    medal->setScaleX(0);
    medal->setScaleY(0);
    medal->setVisible(true);
    // Above everything, the enlarged picture's backdrop included.
    setChildIndex(medal, numChildren() - 1);
    const std::uint64_t token = token_;
    std::weak_ptr<QA> weak = self();
    rt::TweenEngine::getInstance().to(std::static_pointer_cast<rt::DisplayObject>(medal), MEDAL_GROW_SECONDS,
                                      {{rt::prop::SCALE_X, MEDAL_SCALE}, {rt::prop::SCALE_Y, MEDAL_SCALE}},
                                      {.ease = rt::Ease::elasticOut(), .onComplete = [weak, token] {
                                         if (auto page = weak.lock(); page && page->current(token))
                                           page->onMedalGrown();
                                       }});
  }
  logEvent(logName_ + "答题完成");
}

void QA::onMedalGrown() {
  // Tied to the page, not to the show: the rating prompt comes with the first medal that finishes
  // growing and not again while this page lives.
  if (isFirst_) {
    isFirst_ = false;
    controller::RateController::getInstance()->show();
  }
  phase_ = Phase::MedalWaiting;
}

void QA::onMedalTap() {
  // Taps count only once the medal has fully grown; during the flight the phase is MedalFlying, so
  // a second tap starts no second flight.
  if (phase_ != Phase::MedalWaiting) return;
  auto medal = clip("rewardAni");
  auto button = getChildByName("rewardBtn");
  if (!medal || !button) return;
  phase_ = Phase::MedalFlying;
  button->setVisible(true);
  const std::uint64_t token = token_;
  std::weak_ptr<QA> weak = self();
  // Medal and button are both children of the page, so the button's x and y serve directly as the
  // target.
  rt::TweenEngine::getInstance().to(std::static_pointer_cast<rt::DisplayObject>(medal), MEDAL_FLY_SECONDS,
                                    {{rt::prop::X, button->x()},
                                     {rt::prop::Y, button->y()},
                                     {rt::prop::SCALE_X, MEDAL_FLY_SCALE},
                                     {rt::prop::SCALE_Y, MEDAL_FLY_SCALE}},
                                    {.onComplete = [weak, token] {
                                      auto page = weak.lock();
                                      if (!page || !page->current(token)) return;
                                      if (auto m = page->clip("rewardAni")) m->setVisible(false);
                                      // Half a second lies between landing and closing. The call
                                      // is owned by showOwner_, so closing by hand in that time
                                      // cancels it, and the token is tested again when it fires.
                                      rt::TweenEngine::getInstance().delayedCall(
                                          CLOSE_DELAY,
                                          [weak, token] {
                                            if (auto p = weak.lock(); p && p->current(token)) p->closePage();
                                          },
                                          page->showOwner_);
                                    }});
}

// ---- closing ----

void QA::onClose() {
  if (phase_ == Phase::Closed) return;
  sound().showClickFx();
  logEvent(logName_ + "关闭");
  // A solved puzzle whose sound still plays must not open the intro afterwards.
  sound().stopFx(FX_COMPLETE);
  closePage();
}

// The single way out, for the close button and for the medal's end. It first stops what the show
// started, then marks the page Closed, and reports last.
void QA::closePage() {
  if (phase_ == Phase::Closed) return;
  // With ADS_EVERY at 2 the first close only counts 1; the second reaches 2, resets the counter
  // and sends the request. Closes by button and by medal count alike.
  if (++playCount_ >= ADS_EVERY) {
    playCount_ = 0;
    events::ExEvent ads(events::msg::REQUEST_ADS, {}, true);
    dispatchEvent(ads);
  }
  sound().setBgVolume(MUSIC);
  auto modules = core::env().modules;
  // A load still under way is cancelled before the picture is released, so its result does not
  // arrive for a page that has let go of it.
  if (pictureLoad_ && modules) modules->cancel(pictureLoad_);
  pictureLoad_ = 0;
  releasePicture();
  if (auto pic = clip("pic")) {
    pic->removeChildren();
    pic->gotoAndStop(pic->totalFrames());
  }
  if (auto count = clip("timeView")) count->stop();
  // Must happen while qIdx_ still names this exhibit, because the file names are built from it.
  stopNarrations();
  auto& tweens = rt::TweenEngine::getInstance();
  if (auto medal = clip("rewardAni")) tweens.killTweensOf(medal);
  tweens.killTweensOf(textWin_);
  tweens.killTweensOf(qWin_);
  if (showOwner_) tweens.killDelayedCallsTo(showOwner_);
  showOwner_.reset();
  phase_ = Phase::Closed;
  ++token_;
  // Sent when the page is already Closed and the token has moved on, so a listener may call show()
  // for the next exhibit right away.
  events::ExEvent quit(events::msg::QA_QUIT, {}, true);
  dispatchEvent(quit);
}

}  // namespace quiz
