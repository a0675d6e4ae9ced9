/*
 * Builds the game screen's layers and controllers once, then runs it from events. onCreated makes
 * the tree; init adds the page, the tray and the message listeners, and layout fits everything to
 * the screen. A hall choice and a back press both end in enterStore, which records the target in
 * nextStore_ and starts the curtain; the curtain's middle event swaps the content and its complete
 * event lets the next transition begin. storeName_ and curStore_ describe the hall on show and are
 * empty on the selection page. A press on the game layer goes to the scroller instead and opens a
 * slide.
 */
#include "game/GameApp.h"

#include <algorithm>

#include "game/EffectClips.h"
#include "game/LibraryInstance.h"
#include "game/LogApp.h"
#include "game/QuizLoader.h"
#include "game/controller/AdmobController.h"
#include "game/controller/DragRouter.h"
#include "game/controller/HallScroller.h"
#include "game/controller/RateController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/TrayLift.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Env.h"
#include "game/events/ExEvent.h"
#include "game/events/Messages.h"
#include "game/ui/CrossPromo.h"
#include "game/ui/PersonPanel.h"
#include "game/ui/ScreenFollow.h"
#include "game/ui/SelectPage.h"
#include "game/ui/ZhuanChang.h"
#include "game/ui/base/DarkLayer.h"
#include "game/ui/base/Store.h"
#include "game/ui/stores/HallTable.h"
#include "game/ui/video/IntroMovie.h"
#include "game/vo/Constant.h"
#include "game/vo/GameData.h"
#include "game/vo/RewardData.h"
#include "runtime/Art.h"
#include "runtime/Library.h"
#include "runtime/PointerEvent.h"
#include "runtime/Trace.h"
#include "runtime/Tween.h"

RT_REGISTER_CLASS("GameApp", GameApp);

namespace {

constexpr const char* CURTAIN_MIDDLE = events::msg::ZHUAN_CHANG_MIDDLE;
constexpr const char* CURTAIN_COMPLETE = events::msg::ZHUAN_CHANG_COMPLETE;
constexpr const char* START_MUSIC = "BG_START";
constexpr rt::Argb BACKING_COLOUR = 0xFF5A5040;    // the dim museum beyond a hall's ends
constexpr rt::Argb TRAY_BAND_COLOUR = 0xFFB8AA8C;  // a shade darker than the tray's own board

// Copies the shared table into rows this screen may change. x equals the table's entry point until
// measure() replaces it, and view and dark stay null until createStore first needs them.
std::vector<GameApp::StoreInfo> hallTable() {
  std::vector<GameApp::StoreInfo> rows;
  for (const auto& h : ui::stores::hallTable()) {
    GameApp::StoreInfo r;
    r.key = h.key;
    r.hallClass = h.hallClass;
    r.darkClass = h.darkClass;
    r.tableX = h.entry;
    r.x = h.entry;
    r.width = h.width;
    r.name = h.name;
    r.bg = h.music;
    r.residents = h.residents;
    rows.push_back(std::move(r));
  }
  return rows;
}

// An event that is no PointerEvent counts as the mouse, so touchOf asks for a touch ID only on a
// real non-mouse pointer event.
bool isMouse(const rt::Event& e) {
  auto* p = dynamic_cast<const rt::PointerEvent*>(&e);
  return !p || p->kind() == rt::PointerKind::Mouse;
}

// An empty result stands for the mouse, which has no touch ID; onSlideEnd depends on that
// difference.
std::optional<int> touchOf(const rt::Event& e) {
  if (isMouse(e)) return std::nullopt;
  return MouseTouch::getTouchID(e);
}

}  // namespace

std::shared_ptr<GameApp> GameApp::getInstance() {
  return libraryInstance<GameApp>("GameApp");
}

const std::vector<std::string>& GameApp::bookKeys() {
  // Built on the first call and kept, in table order, because onSelectBook turns a button number
  // into a position in this list.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const auto& h : ui::stores::hallTable()) k.push_back(h.key);
    return k;
  }();
  return keys;
}

GameApp::GameApp() : IScreenActivity("GameApp"), storeInfos_(hallTable()) {}

GameApp::~GameApp() {
  // The scroller is shared through scroller() and with the drag router, so it may outlive the
  // screen; clearing it lets go of the hall. It is null if onCreated never ran.
  if (scroller_) scroller_->clearHall();
}

// Each new layer goes on top of the parent's existing children, so the order of calls in onCreated
// is the drawing order.
std::shared_ptr<rt::Sprite> GameApp::layer(const std::shared_ptr<rt::DisplayObjectContainer>& parent,
                                           const char* name) {
  auto s = rt::makeObject<rt::Sprite>();
  s->setName(name);
  parent->addChild(s);
  return s;
}

void GameApp::onCreated() {
  IScreenActivity::onCreated();
  stop();
  auto me = std::static_pointer_cast<rt::DisplayObjectContainer>(shared());
  gameLayer_ = layer(me, "gameLayer");
  // A backing under the hall, so that a press anywhere on the game layer reaches it (the hall's own art is
  // bitmaps that take no presses), and so that beside a hall narrower than the screen the empty stage never shows.
  auto backing = layer(gameLayer_, "backing");
  // Covers x from -2000 to 10000 and y from -400 to 1600 in game-layer units.
  rt::ArtPrimitive clear;
  clear.x = -2000;
  clear.y = -400;
  clear.width = 12000;
  clear.height = 2000;
  clear.fill = BACKING_COLOUR;
  backing->setArt(std::make_shared<const std::vector<rt::ArtPrimitive>>(std::vector<rt::ArtPrimitive>{clear}));
  // The tray's backdrop across the whole width, under the hall: when the open tray lifts the hall, the band it
  // uncovers at the bottom of the screen shows this, never the empty stage.
  auto trayBand = layer(gameLayer_, "trayBand");
  rt::ArtPrimitive band;
  band.x = clear.x;
  band.y = controller::ScreenSolution::DESIGN_H + controller::TrayLift::PANEL_LIFT;
  band.width = clear.width;
  // Makes the band end where the backing ends, at -400 + 2000 = 1600, whatever its top is.
  band.height = clear.y + clear.height - band.y;
  band.fill = TRAY_BAND_COLOUR;
  trayBand->setArt(std::make_shared<const std::vector<rt::ArtPrimitive>>(std::vector<rt::ArtPrimitive>{band}));
  storeLayer_ = layer(gameLayer_, "storeLayer");
  dragLayer_ = layer(gameLayer_, "dragLayer");
  viewNightLayer_ = layer(gameLayer_, "viewNightLayer");
  storeNightLayer_ = layer(gameLayer_, "storeNightLayer");
  hintLayer_ = layer(gameLayer_, "hintLayer");
  effectLayer_ = layer(gameLayer_, "effectLayer");
  // The night layers lie above the halls and the drag layer, so they must let presses through or
  // nothing beneath them could be touched.
  for (auto& l : {viewNightLayer_, storeNightLayer_}) {
    l->setMouseEnabled(false);
    l->setMouseChildren(false);
  }
  // While the cover is visible, onPress starts no slide and onSlideMove moves none.
  cover_ = layer(gameLayer_, "cover");
  rt::ArtPrimitive black;
  black.x = 0;
  black.y = 0;
  black.width = controller::ScreenSolution::DESIGN_W;
  black.height = controller::ScreenSolution::DESIGN_H;
  black.fill = 0xFF000000;
  cover_->setArt(std::make_shared<const std::vector<rt::ArtPrimitive>>(std::vector<rt::ArtPrimitive>{black}));
  cover_->setVisible(false);

  selectLayer_ = layer(me, "selectLayer");
  view_ = layer(selectLayer_, "view");
  // The hall intro player, hidden: no hall of this game starts a video, so its end only hides it again.
  auto intro = ui::video::IntroMovie::getInstance();
  intro->setVisible(false);
  me->addChild(intro);
  // The player holds its own listener, so a strong pointer in the capture would form a cycle and
  // keep it alive for good.
  intro->addEventListener(events::msg::MOVIE_COMPLETE, [intro = std::weak_ptr<rt::DisplayObject>(intro)](rt::Event&) {
    if (auto player = intro.lock()) player->setVisible(false);
  });
  curtainLayer_ = layer(me, "curtainLayer");
  curtain_ = ui::ZhuanChang::getInstance();
  curtainLayer_->addChild(curtain_);
  curtainLayer_->setVisible(false);

  scroller_ = std::make_shared<controller::HallScroller>();
  dragRouter_ = std::make_shared<controller::DragRouter>(dragLayer_, scroller_);
  // Only the hall moves: the tray, the drag layer and the night layer stay.
  trayLift_ = std::make_shared<controller::TrayLift>([store = storeLayer_, floor = view_](double y) {
    store->setY(y);
    floor->setY(y);
  });
  addEventListener<GameApp>(rt::events::ADDED_TO_STAGE, self(), [](GameApp& g, rt::Event&) { g.init(); });
}

void GameApp::init() {
  // Both ADDED_TO_STAGE and onStart call init, in either order. Without this guard the listeners
  // would be registered twice and each message handled twice.
  if (inited_) return;
  inited_ = true;
  storeName_.clear();
  ui::followScreenWhileShown(shared(), [this] { layout(); });
  layout();
  vo::GameData::dragLayer() = dragLayer_;

  selectPage_ = ui::SelectPage::getInstance();
  selectLayer_->addChild(selectPage_);

  panel_ = ui::PersonPanel::getInstance();
  panel_->setX(PANEL_X);
  // The same height as the top of the tray band, so the tray at rest and its backdrop line up.
  panel_->setY(controller::ScreenSolution::DESIGN_H + controller::TrayLift::PANEL_LIFT);
  panel_->setVisible(false);
  // Taking the drag layer's index puts the tray directly beneath it, so dragged figures draw over
  // the tray. With backing 0, band 1, store layer 2 and drag layer 3, the tray becomes 3 and the
  // drag layer moves to 4.
  gameLayer_->addChildAt(panel_, gameLayer_->getChildIndex(dragLayer_.get()));
  dragRouter_->setTray(panel_);
  trayLift_->setTray(panel_);
  panel_->addEventListener<controller::TrayLift>(events::msg::PERSON_PANEL_MOVE, trayLift_,
                                                 [](controller::TrayLift& lift, rt::Event& e) {
                                                   if (auto* ex = e.as<events::ExEvent>()) lift.move(ex->number());
                                                 });
  auto me = self();

  press_ = MouseTouch::addEventListener<GameApp>(*gameLayer_, rt::events::MOUSE_DOWN, me,
                                                 [](GameApp& g, rt::Event& e) { g.onPress(e); });
  listenMessages();
  ui::CrossPromo::getInstance()->addEventListener<GameApp>(events::msg::BACK_TO_HALL, me,
                                                           [](GameApp& g, rt::Event&) { g.back2Hall(); });
}

void GameApp::listenMessages() {
  auto me = self();
  // The listener outlives this helper, so it copies the method pointer; `me` is needed just while
  // registering and can be taken by reference.
  auto on = [&me](rt::EventDispatcher& target, const char* type, void (GameApp::*fn)(rt::Event&)) {
    target.addEventListener<GameApp>(type, me, [fn](GameApp& g, rt::Event& e) { (g.*fn)(e); });
  };
  on(*this, events::msg::SELECT_BOOK, &GameApp::onSelectBook);
  on(*this, events::msg::LAMP, &GameApp::onLamp);
  on(*this, events::msg::SHOW_SMOKE, &GameApp::onShowSmoke);
  on(*this, events::msg::SHOW_DUAN_ZAO_ANI, &GameApp::onShowDuanZaoAni);
  dragRouter_->listen(*this);
  on(*this, events::msg::QA, &GameApp::onQA);
  on(*this, events::msg::QA_QUIT, &GameApp::onQAQuit);
  addEventListener(events::msg::PLAY_ANIMATION, [](rt::Event&) {});
  curtain_->addEventListener<GameApp>(CURTAIN_MIDDLE, me, [](GameApp& g, rt::Event&) { g.onCurtainMiddle(); });
  curtain_->addEventListener<GameApp>(CURTAIN_COMPLETE, me, [](GameApp& g, rt::Event&) { g.onCurtainComplete(); });
}

void GameApp::layout() {
  auto screen = controller::ScreenSolution::getInstance();
  setX(0);
  setY(0);
  ui::letterbox(*selectLayer_);
  ui::letterbox(*curtainLayer_);
  // One factor for both axes, taken from the height left under the placeholder. With curH 600,
  // yPlaceHolder 60 and a design height of 1080, s is 0.5 and the layer starts 60 down.
  double s = (screen->curH - screen->yPlaceHolder) / controller::ScreenSolution::DESIGN_H;
  gameLayer_->setScaleX(s);
  gameLayer_->setScaleY(s);
  gameLayer_->setX(0);
  gameLayer_->setY(screen->yPlaceHolder);
  // Has to follow the scaling, because the visible width is read in the drag layer's own units and
  // depends on that scale.
  measure();
  // Still null in the first call from init, which runs before the page is fetched.
  if (selectPage_) selectPage_->doLayout();
}

void GameApp::measure() {
  // Measured again on every resize, not once: with a range measured on a narrower window, a widened one would
  // show the empty stage past the hall's right end, and the hall would not open where its table says.
  screenW_ = controller::ScreenSolution::getInstance()->getViewport(*dragLayer_).width;
  for (auto& row : storeInfos_) {
    // The position at which the hall's right edge meets the screen's. A 5000 wide hall on a 1920
    // wide screen gets -3080; a 1500 wide one gets a positive 420, the mark of a hall narrower
    // than the screen.
    row.minX = screenW_ - row.width;
    row.maxX = 0;
    // Puts the table's point at mid-screen; createStore adds the other half of the width. For
    // tableX 3000 on a 1920 wide screen this is 960 - 3000 = -2040, and the entry before limiting
    // is -2040 + 960 = -1080.
    row.x = screenW_ * 0.5 - row.tableX;
  }
  dragRouter_->setScreenWidth(screenW_);
  // Scaled so that the factor times the full screen width comes to ART_SHIFT at every window size.
  scroller_->setFactor(controller::HallScroller::ART_SHIFT / screenW_);
  // Passes the new limit to a hall already open, which would otherwise keep the old one until it
  // is entered again. Both tests are needed, since storeName_ can be set while its hall could not
  // be made.
  if (auto* row = storeInfo(storeName_); row && curStore_) scroller_->setMinX(row->minX);
}

void GameApp::onStart(const core::Record& bundle) {
  IScreenActivity::onStart(bundle);
  // Must come before the next line, which uses the selectPage_ that init fetches.
  init();
  selectPage_->onStart();
  // A restart comes through here as well, so the flag keeps the quiz loader to a single one.
  if (!isStarted_) {
    quiz_ = quizLibrary_.empty() ? std::make_unique<QuizLoader>() : std::make_unique<QuizLoader>(quizLibrary_);
    quiz_->begin();
  }
  isStarted_ = true;
}

GameApp::StoreInfo* GameApp::storeInfo(const std::string& key) {
  // The result points into storeInfos_, so callers change the row itself. Adding or removing rows
  // would invalidate pointers already handed out.
  for (auto& row : storeInfos_)
    if (row.key == key) return &row;
  return nullptr;
}

// ---- The quiz ----

void GameApp::onQA(rt::Event& e) {
  // Before the module has loaded, after it failed, and while the page is open, a board's tap opens nothing.
  if (!quiz_ || quiz_->state() != QuizLoader::State::Ready) return;
  auto* ex = e.as<events::ExEvent>();
  const auto& page = quiz_->root();
  if (!ex || page->parent()) return;
  int idx = static_cast<int>(ex->data().number("idx"));
  if (idx < vo::RewardData::FIRST_MEDAL || idx > vo::RewardData::LAST_MEDAL) return;
  // The bar stays hidden while the quiz page is up; onQAQuit brings it back.
  ui::CrossPromo::getInstance()->setVisible(false);
  addChild(page);
  quiz_->page()->show(idx);
}

void GameApp::onQAQuit(rt::Event&) {
  // Asks the page for its parent, so a quit message while the page is closed removes nothing.
  if (quiz_ && quiz_->root())
    if (auto holder = quiz_->root()->parent()) holder->removeChild(quiz_->root());
  ui::CrossPromo::getInstance()->setVisible(true);
}

// ---- Transitions ----

void GameApp::onSelectBook(rt::Event& e) {
  auto* ex = e.as<events::ExEvent>();
  // A screen on its way out (to the title) enters no hall.
  if (!ex || inTransition() || getState() == vo::Constant::STATE_STOPPED) return;
  int idx = static_cast<int>(ex->data().number("idx"));
  // Button numbers start at 1, so number 1 takes key 0. The check must stand before the
  // subtraction, as 0 would wrap round to a huge index.
  if (idx < 1 || idx > static_cast<int>(bookKeys().size())) return;
  bookId_ = bookKeys()[static_cast<std::size_t>(idx - 1)];
  ui::CrossPromo::getInstance()->setVisible(true);
  if (panel_) panel_->setVisible(true);
  enterStore(bookId_);
}

void GameApp::back2Hall() {
  // Without a hall there is nothing to leave, so a back press on the selection page is neither
  // logged nor counted.
  if (inTransition() || !curStore_) return;
  if (auto row = storeInfo(storeName_)) {
    LogApp::getInstance()->logEvent(row->name + "退出");
    LogApp::getInstance()->stopTimer(row->name + "时长");
  }
  ++roomCount_;
  // Compared for equality, so the prompt comes at the second leave alone: the first and the third
  // go straight to the curtain.
  if (roomCount_ == RATE_AT_LEAVE) {
    // Set before show(), so that an answer delivered during that call already finds it, and so
    // that inTransition() blocks other choices while the prompt is open.
    ratePending_ = true;
    std::weak_ptr<GameApp> weak = self();
    controller::RateController::getInstance()->show([weak](auto&&...) {
      auto g = weak.lock();
      // Clearing the flag below makes a repeated answer harmless. The answer's content is ignored:
      // the hall is left either way.
      if (!g || !g->ratePending_) return;
      g->ratePending_ = false;
      g->enterStore("");
    });
    return;
  }
  enterStore("");
}

// An empty key means the selection page. Nothing on show changes yet; the swap waits in nextStore_
// for onCurtainMiddle, when the curtain hides it.
void GameApp::enterStore(const std::string& key) {
  if (transitioning_) return;
  transitioning_ = true;
  if (key.empty()) controller::AdmobController::getInstance()->showInter();
  ui::CrossPromo::getInstance()->hideMapAndBack();
  nextStore_ = key;
  curtainLayer_->setVisible(true);
  curtain_->setVisible(true);
  curtain_->show();
}

void GameApp::onCurtainMiddle() {
  rt::trace("GameApp", "swap to " + (nextStore_.empty() ? std::string("the selection page") : nextStore_));
  // Nothing may step the hall that is about to go.
  scroller_->clearHall();
  stopSlideListening();
  trayLift_->reset();
  // Runs before setHall(nullptr) below, while the router still has the old hall to release the
  // drags into.
  dragRouter_->releaseAll();

  if (curStore_) {
    // Must be taken while storeName_ still names the old hall and before initWithInfo refills the
    // tray for the next one.
    personInfos_[storeName_] = panel_ ? panel_->saveInfo() : ui::PersonSnapshot{};
    storeLayer_->removeChild(curStore_);
    // Drops this reference only; the hall's row keeps the object, so a later visit finds the hall
    // as it was left.
    curStore_.reset();
    dragRouter_->setHall(nullptr);
    if (curDark_) storeNightLayer_->removeChild(curDark_);
    curDark_.reset();
  } else if (selectPage_ && selectPage_->parent()) {
    selectLayer_->removeChild(selectPage_);
  }

  if (nextStore_.empty()) {
    storeName_.clear();
    view_->setVisible(true);
    if (selectPage_) {
      selectLayer_->addChild(selectPage_);
      selectPage_->setVisible(true);
    }
    if (panel_) panel_->initWithInfo(nullptr, {});
    controller::sound::SoundCtrller::getInstance()->showMusic(START_MUSIC);
    return;
  }
  createStore(nextStore_);
  auto* row = storeInfo(nextStore_);
  // Reached with no hall when the key has no row or the library could not make the class; music
  // and tray are then left alone.
  if (!row || !curStore_) return;
  controller::sound::SoundCtrller::getInstance()->showMusic(row->bg);
  curStore_->update();
  if (curDark_) curDark_->update();
  auto known = personInfos_.find(nextStore_);
  // With residents 3 and 7, the first visit passes no snapshot and leaves out {3, 7}. Later visits
  // pass the snapshot saved on leaving and an empty list, since the snapshot already tells who is
  // where.
  std::vector<int> leaveOut = known == personInfos_.end() ? row->residents : std::vector<int>{};
  if (panel_) panel_->initWithInfo(known == personInfos_.end() ? nullptr : &known->second, leaveOut);
  curStore_->update();
}

void GameApp::onCurtainComplete() {
  cover_->setVisible(false);
  curtainLayer_->setVisible(false);
  curtain_->setVisible(false);
  // The one place that ends a transition: until the curtain reports completion, enterStore turns
  // every request away.
  transitioning_ = false;
  auto bar = ui::CrossPromo::getInstance();
  if (curStore_) {
    bar->hideBack(false);
    // The hall starts here rather than at the swap, so that it does not begin behind the curtain.
    curStore_->onStart();
  } else {
    bar->showBack(true);
  }
}

void GameApp::createStore(const std::string& key) {
  auto* row = storeInfo(key);
  if (!row) return;
  storeName_ = key;
  auto& lib = rt::Library::instance();
  // Made at the first visit and kept in the row. A failed creation leaves view null, so the next
  // visit tries again; a missing night layer is allowed and is skipped below.
  if (!row->view) {
    row->view = lib.createAs<ui::base::Store>(row->hallClass);
    row->dark = lib.createAs<ui::base::DarkLayer>(row->darkClass);
    if (!row->view) rt::trace("GameApp", "no hall class " + row->hallClass);
  }
  curStore_ = row->view;
  curDark_ = row->dark;
  // Done before the null check, so the router is told of a missing hall too.
  dragRouter_->setHall(curStore_);
  if (!curStore_) return;
  // Every entry opens at the hall's entry point on the screen as it is now (the width is measured again at every
  // resize), never left of the hall's left edge, and centred when the hall is narrower than the screen.
  const double entry = controller::HallScroller::inRange(
      std::min(row->x + screenW_ * 0.5, -controller::HallScroller::ART_SHIFT), row->minX);
  curStore_->setX(entry);
  if (curDark_) {
    curDark_->setX(entry);
    storeNightLayer_->addChild(curDark_);
  }
  storeLayer_->addChild(curStore_);
  // Weak pointers, so the scroller's callback neither keeps a hall alive nor touches one that is
  // gone.
  std::weak_ptr<ui::base::Store> hall = curStore_;
  std::weak_ptr<ui::base::DarkLayer> dark = curDark_;
  // Gets the same entry as the hall's x above, so the first slide starts without a jump. The
  // callback moves hall and night layer together, which keeps the lights over their places.
  scroller_->setHall(
      entry,
      [hall, dark](double x) {
        if (auto h = hall.lock()) {
          h->setX(x);
          h->update();
        }
        if (auto d = dark.lock()) {
          d->setX(x);
          d->update();
        }
      },
      row->minX);
}

// ---- Effects ----

void GameApp::onLamp(rt::Event& e) {
  auto* ex = e.as<events::ExEvent>();
  if (!ex || !curDark_) return;
  // The message names the light by its child name in the night layer; an unknown name changes
  // nothing.
  if (auto light = curDark_->getChildByName(ex->data().text("str"))) light->setVisible(ex->data().boolean("visible"));
}

void GameApp::addEffect(const std::shared_ptr<rt::DisplayObject>& clip, const rt::Point& stagePt, double scale) {
  // The point comes in stage coordinates, but the effect layer inherits the game layer's scale and
  // offset. At scale 0.5 with no offset, stage point (300, 200) becomes (600, 400).
  rt::Point at = effectLayer_->globalToLocal(stagePt);
  clip->setX(at.x);
  clip->setY(at.y);
  clip->setScaleX(scale);
  clip->setScaleY(scale);
  effectLayer_->addChild(clip);
}

void GameApp::onShowSmoke(rt::Event& e) {
  auto* ex = e.as<events::ExEvent>();
  auto clip = rt::Library::instance().createAs<rt::MovieClip>("BombSmoke");
  if (!ex || !clip) return;
  addEffect(clip, ex->data().point("pt"), SMOKE_SCALE);
  leaveAtEnd(*clip);
  clip->gotoAndPlay(1);
}

void GameApp::onShowDuanZaoAni(rt::Event& e) {
  // Stops the event from travelling further, even when no clip can be made.
  e.stopPropagation();
  auto* ex = e.as<events::ExEvent>();
  auto clip = rt::Library::instance().createAs<rt::MovieClip>("TPL_DUAN_ZAO_ANI");
  if (!ex || !clip) return;
  addEffect(clip, ex->data().point("pt"), DUAN_ZAO_SCALE);
}

// ---- Controllers ----

double GameApp::lift() const {
  // The controllers exist from onCreated on, so this and the forwarders below must not be called
  // earlier.
  return trayLift_->lift();
}
bool GameApp::isLifting() const {
  return trayLift_->isLifting();
}
bool GameApp::isIdleWatching() const {
  return trayLift_->isIdleWatching();
}
double GameApp::autoScrollSpeed() const {
  return dragRouter_->autoScrollSpeed();
}
const std::vector<std::shared_ptr<vo::TouchedPointItem>>& GameApp::dragList() const {
  return dragRouter_->drags();
}

// ---- Hall scrolling ----

void GameApp::onPress(rt::Event& e) {
  // A second finger pressed during a slide is ignored, so the first keeps control of the hall.
  if (cover_->visible() || scroller_->isSliding() || !scroller_->hasHall()) return;
  scroller_->press(touchOf(e), MouseTouch::getLocalPt(e, *gameLayer_).x);
  // The scroller may decline the press, and then no move or release needs following.
  if (!scroller_->isSliding()) return;
  auto stage = core::env().stage;
  if (!stage) return;
  stopSlideListening();
  auto me = self();
  // Listens on the stage, not the game layer, so that the slide goes on and ends properly when the
  // pointer leaves the layer.
  slideMove_ = MouseTouch::addEventListener<GameApp>(*stage, rt::events::MOUSE_MOVE, me,
                                                     [](GameApp& g, rt::Event& ev) { g.onSlideMove(ev); });
  slideEnd_ = MouseTouch::addEventListener<GameApp>(*stage, rt::events::MOUSE_UP, me,
                                                    [](GameApp& g, rt::Event& ev) { g.onSlideEnd(ev); });
}

void GameApp::onSlideMove(rt::Event& e) {
  if (cover_->visible()) return;
  scroller_->move(touchOf(e), MouseTouch::getLocalPt(e, *gameLayer_).x);
}

void GameApp::onSlideEnd(rt::Event& e) {
  auto id = touchOf(e);
  // Lifting another finger does not end the slide: with touch 2 sliding, the release of touch 5 is
  // dropped. A mouse release has no ID and passes.
  if (id && id != scroller_->touchedId()) return;
  stopSlideListening();
  scroller_->release(id);
}

// Also called when no slide is running, as at each curtain middle. Resetting the handles lets it
// run repeatedly without removing a listener twice.
void GameApp::stopSlideListening() {
  auto stage = core::env().stage;
  if (stage) {
    MouseTouch::removeEventListener(*stage, slideMove_);
    MouseTouch::removeEventListener(*stage, slideEnd_);
  }
  slideMove_ = {};
  slideEnd_ = {};
}
