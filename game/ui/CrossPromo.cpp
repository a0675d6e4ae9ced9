/*
 * Runs the button bar over the title and the halls, and the scrolling strip of promoted apps
 * within it. CrossPromo anchors the buttons, turns taps into events or calls, and switches between
 * title and game layout. CPView asks CPManager for the tiles, builds an IconItem for each and
 * moves their list by press, move, release and frame events; every change of the list's position
 * runs updateView, which lets tiles coming into sight request their pictures. The MoreIcon badges
 * share one picture, and those made before it arrives wait in a common list.
 */
#include "game/ui/CrossPromo.h"

#include <algorithm>
#include <cmath>

#include "game/LibraryInstance.h"
#include "game/LogApp.h"
#include "game/apps/WebService.h"
#include "game/controller/AutoResize.h"
#include "game/controller/CPManager.h"
#include "game/controller/GPStatus.h"
#include "game/controller/RateController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "game/events/Messages.h"
#include "game/ui/ScreenFollow.h"
#include "game/vo/GameData.h"
#include "game/vo/RewardData.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

// CrossPromo::getInstance asks the library for this same name, so the two strings must stay equal.
RT_REGISTER_CLASS("ui.CrossPromo", ui::CrossPromo);
RT_REGISTER_CLASS("ui.PrivacyButton", ui::PrivacyButton);
RT_REGISTER_CLASS("ui.CPView", ui::CPView);

namespace ui {

namespace {

// Without settings the answer is empty text, so building an address does not fail.
std::string setting(const char* key) {
  const auto& settings = core::env().settings;
  return settings ? settings->getString(key) : std::string();
}

// When the host has set no opener, the request is silently dropped.
void openOutside(const std::string& address) {
  if (auto opener = core::env().urlOpener) opener->open(address);
}

}  // namespace

// --- PrivacyButton ---------------------------------------------------------------------------------------------

void PrivacyButton::onCreated() {
  stop();
  setButtonMode(true);
  // The language value serves directly as the frame number, so the button's frames must follow the
  // order of the language constants.
  gotoAndStop(vo::GameData::lang());
  click_ = MouseTouch::addEventListener<PrivacyButton>(*this, rt::events::CLICK,
                                                       std::static_pointer_cast<PrivacyButton>(shared()),
                                                       [](PrivacyButton& self, rt::Event&) { self.open(); });
}

// Every language other than LANG_EN gets the privacyZh page. Site and path are joined as they
// stand, so the settings must supply any slash between them.
std::string PrivacyButton::pageAddress(int lang) {
  return setting("endpoints.makerSite") +
         setting(lang == vo::GameData::LANG_EN ? "paths.privacyEn" : "paths.privacyZh");
}

void PrivacyButton::open() {
  rt::trace("ui.PrivacyButton", "privacy page in language " + std::to_string(vo::GameData::lang()));
  openOutside(pageAddress(vo::GameData::lang()));
}

// --- Strip pictures ------------------------------------------------------------------------------------------

std::shared_ptr<rt::BitmapData> bitmapOf(const platform::PixelBuffer& picture) {
  // Four bytes are needed per pixel, so a 2 by 3 picture needs at least 24. The sizes are widened
  // before multiplying so that a large picture does not overflow int.
  if (picture.empty() || picture.pixels.size() < std::size_t(picture.width) * std::size_t(picture.height) * 4)
    return nullptr;
  auto data = std::make_shared<rt::BitmapData>(picture.width, picture.height);
  const auto* p = picture.pixels.data();
  // The source bytes run red, green, blue, alpha and are packed with alpha on top: 10 20 30 FF in
  // hex becomes FF102030.
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x, p += 4)
      data->setPixel32(x, y, (rt::Argb(p[3]) << 24) | (rt::Argb(p[0]) << 16) | (rt::Argb(p[1]) << 8) | p[2]);
  return data;
}

LoadingIndicator::LoadingIndicator() {
  // Eight dots on a ring, fading round it, so that a turn reads as a spinner.
  auto art = std::make_shared<std::vector<rt::ArtPrimitive>>();
  for (int i = 0; i < 8; ++i) {
    rt::ArtPrimitive dot;
    dot.kind = rt::ArtPrimitive::Kind::Ellipse;
    // Eight steps of a quarter pi close the circle. Subtracting 8, half a dot's width, centres
    // each dot on the ring of radius 30: dot 0 spans x from 22 to 38.
    const double a = i * 3.14159265358979 / 4;
    dot.x = std::cos(a) * 30 - 8;
    dot.y = std::sin(a) * 30 - 8;
    dot.width = dot.height = 16;
    // Alpha climbs from 60 to 228 at the eighth dot, which still fits in its byte.
    dot.fill = (rt::Argb(60 + i * 24) << 24) | 0x5a6672;
    art->push_back(dot);
  }
  setArt(art);
  setMouseEnabled(false);
}

namespace {
// The one picture for all badges and the badges still without it. The references are weak, so a
// discarded tile's badge is not kept alive by waiting.
struct BadgeShare {
  std::shared_ptr<rt::BitmapData> picture;
  std::vector<std::weak_ptr<MoreIcon>> waiting;
};
BadgeShare& badgeShare() {
  return *core::Singletons::get<BadgeShare>();
}

// The feed loads the badge's picture first; the badges draw it as soon as it is there.
void shareBadgePicture() {
  const auto& picture = controller::CPManager::getInstance()->badgePicture();
  // Passes the picture on only while the share has none, so repeated calls neither convert it
  // again nor draw it twice.
  if (picture && !badgeShare().picture) MoreIcon::onIconLoaded(*picture);
}
}  // namespace

std::shared_ptr<MoreIcon> MoreIcon::create() {
  auto badge = rt::makeObject<MoreIcon>();
  badge->setMouseEnabled(false);
  badge->setMouseChildren(false);
  // A badge is either drawn at once or queued, never both, so it receives a single bitmap.
  auto& share = badgeShare();
  if (share.picture)
    badge->draw(share.picture);
  else
    share.waiting.push_back(badge);
  return badge;
}

void MoreIcon::onIconLoaded(const platform::PixelBuffer& picture) {
  auto& share = badgeShare();
  share.picture = bitmapOf(picture);
  // An unusable picture leaves the queue untouched, so the waiting badges can still be served by a
  // later call.
  if (!share.picture) return;
  // The queue is emptied before the drawing starts; badges that have since gone fail to lock and
  // are passed over.
  for (auto& w : std::exchange(share.waiting, {}))
    if (auto badge = w.lock()) badge->draw(share.picture);
}

void MoreIcon::draw(const std::shared_ptr<rt::BitmapData>& picture) {
  auto bitmap = rt::makeObject<rt::Bitmap>(picture, true);
  // Half the size is taken off so that the picture's centre lies on the badge's origin: a width of
  // 40 starts at -20.
  bitmap->setX(-picture->width() / 2.0);
  bitmap->setY(-picture->height() / 2.0);
  bitmap->setMouseEnabled(false);
  addChild(bitmap);
}

// --- IconItem ----------------------------------------------------------------------------------------------------

std::shared_ptr<IconItem> IconItem::create(const std::string& iconUrl, const std::string& link) {
  auto tile = rt::makeObject<IconItem>();
  tile->link_ = link;
  tile->setMouseEnabled(false);
  tile->setMouseChildren(false);
  // A tile without a link stays blank but keeps its place in the column; updateView and
  // handleClick both pass over it.
  if (link.empty()) return tile;
  tile->iconUrl_ = iconUrl;
  if (!apps::isIOSDevice()) {
    tile->badge_ = MoreIcon::create();
    tile->badge_->setX(70);
    tile->badge_->setY(70);
    tile->addChild(tile->badge_);
  }
  tile->indicator_ = std::make_shared<LoadingIndicator>();
  tile->indicator_->setScaleX(0.7);
  tile->indicator_->setScaleY(0.7);
  tile->addChild(tile->indicator_);
  return tile;
}

void IconItem::updateView(const rt::Rectangle& visible) {
  // A tile reaches 90 above its centre, so it loads once that edge is above the lower end of the
  // visible area: with the end at 800, a tile at 889 loads and one at 890 waits. Only the lower
  // end is tested, so tiles scrolled off the top qualify too.
  if (link_.empty() || status_ != STATUS_DEFAULT || y() - 90 >= visible.y + visible.height) return;
  // Set before the request, so that the many calls made during a scroll ask for the picture once.
  status_ = STATUS_LOADING;
  // The pending request must not keep the tile alive; if the tiles are replaced meanwhile, the
  // late answer finds nothing to lock and is dropped.
  std::weak_ptr<IconItem> weak = std::static_pointer_cast<IconItem>(shared());
  controller::CPManager::getInstance()->loadIcon(iconUrl_, [weak](const platform::PixelBuffer& picture) {
    if (auto tile = weak.lock()) tile->onPicture(picture);
  });
}

void IconItem::onPicture(const platform::PixelBuffer& picture) {
  auto data = bitmapOf(picture);
  // An unusable picture leaves the tile as it is, with its indicator still showing.
  if (!data) return;
  shareBadgePicture();
  if (indicator_) {
    removeChild(indicator_);
    indicator_.reset();
  }
  picture_ = rt::makeObject<rt::Bitmap>(data, true);
  picture_->setX(-data->width() / 2.0);
  picture_->setY(-data->height() / 2.0);
  // Goes in at the bottom, so that the badge added in create stays on top.
  addChildAt(picture_, 0);
}

// Called by CPView::onRelease, as the tiles themselves take no mouse events.
void IconItem::handleClick() {
  if (link_.empty()) return;
  rt::trace("ui.IconItem", "open " + link_);
  openOutside(link_);
}

// --- CPView ------------------------------------------------------------------------------------------------------

std::shared_ptr<rt::DisplayObject> CPView::part(const char* name) const {
  // Null before onCreated has built the body, and also when the editor's art lacks the part, so
  // callers test the result.
  return body_ ? body_->getChildByName(name) : nullptr;
}

void CPView::onCreated() {
  stop();
  // The editor's parts go into one body that shows only once there are tiles; the strip's own visibility stays
  // the button bar's (shown on the title, hidden in the game).
  body_ = rt::makeObject<rt::Sprite>();
  body_->setName("body");
  body_->setVisible(false);
  while (numChildren() > 0) body_->addChild(getChildAt(0));
  // Added only after the loop has emptied the strip; any earlier, the loop would meet the body as
  // one of the strip's own children.
  addChild(body_);
  auto mask = part("maskView");
  // The editor's positions of footer and mask are kept because layout multiplies them anew each
  // time; scaling the current position instead would add up over several resizes.
  if (auto footer = part("footer")) editorFooterY_ = footer->y();
  window_ = rt::makeObject<rt::Sprite>();
  window_->setName("tileWindow");
  list_ = rt::makeObject<rt::Sprite>();
  list_->setName("tileList");
  list_->setMouseEnabled(false);
  list_->setMouseChildren(false);
  if (mask) {
    editorMaskY_ = mask->y();
    // The mask stays as a hidden measure: layout and setTiles take the window's rectangle from its
    // bounds.
    mask->setVisible(false);
    list_->setX(mask->x() + 85);
  }
  window_->addChild(list_);
  body_->addChild(window_);
  // Runs before the tiles are requested, since setTiles measures the mask and needs the list and
  // the body in place whenever the answer comes.
  layout();
  auto self = std::static_pointer_cast<CPView>(shared());
  std::weak_ptr<CPView> weak = self;
  controller::CPManager::getInstance()->getCps([weak](const std::vector<controller::CpTile>& tiles) {
    if (auto view = weak.lock()) view->setTiles(tiles);
  });
  press_ = MouseTouch::addEventListener<CPView>(*this, rt::events::MOUSE_DOWN, self,
                                                [](CPView& v, rt::Event& e) { v.onPress(e); });
  addEventListener<CPView>(rt::events::ENTER_FRAME, self, [](CPView& v, rt::Event&) { v.onFrame(); });
}

void CPView::layout() {
  const auto& screen = *controller::ScreenSolution::getInstance();
  // CrossPromo::layout scales the whole strip by screen.scale, so this factor brings its upright
  // parts to scaleY: with 0.5 and 0.6 it is 1.2, and 0.5 times 1.2 gives 0.6. A scale of 0 falls
  // back to 1 instead of dividing.
  const double k = screen.scale > 0 ? screen.scaleY / screen.scale : 1;
  if (auto bg = part("bg")) bg->setScaleY(k);
  if (auto footer = part("footer")) {
    footer->setY(editorFooterY_ * k);
    footer->setScaleY(k);
  }
  if (auto mask = part("maskView")) {
    mask->setScaleY(k);
    mask->setY(editorMaskY_ * k);
    // The window shows the list through the mask's rectangle, in the strip's own space.
    auto r = mask->getBounds(this);
    // A scroll rectangle moves its own corner to the window's origin. Placing the window at that
    // same corner cancels the shift, so the list keeps its coordinates within the strip.
    window_->setScrollRect(r);
    window_->setX(r.x);
    window_->setY(r.y);
  }
}

void CPView::setTiles(const std::vector<controller::CpTile>& tiles) {
  // Both the display list and tiles_ are emptied, so a second answer replaces the tiles instead of
  // adding to them.
  list_->removeChildren();
  tiles_.clear();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    auto tile = IconItem::create(tiles[i].iconUrl, tiles[i].link);
    tile->setScaleX(TILE_SCALE);
    tile->setScaleY(TILE_SCALE);
    tile->setY(FIRST_TILE_Y + TILE_STEP * double(i));
    list_->addChild(tile);
    tiles_.push_back(tile);
  }
  shareBadgePicture();
  body_->setVisible(!tiles_.empty());
  // The list's present place becomes its upper resting position, the furthest down it may settle.
  maxY_ = list_->y();
  double windowHeight = 0;
  if (auto mask = part("maskView")) windowHeight = mask->getBounds(this).height;
  // The furthest up the list may settle. With a window 600 high, a column of 1580 and maxY_ at 0,
  // this gives 600 - 1580 + 100 = -880.
  minY_ = windowHeight - (FIRST_TILE_Y + TILE_STEP * double(tiles_.size())) + 100 - maxY_;
  // A list shorter than its window rests at the top: both bounds meet there, so a release never moves it.
  minY_ = std::min(minY_, maxY_);
  // Loads the tiles already in sight, without waiting for a first scroll.
  updateView();
}

void CPView::updateView() {
  auto stage = core::env().stage;
  if (!stage || !list_) return;
  // The stage's two corners are taken into the list's space, where the tiles' y values can be
  // compared with them directly. Scrolling changes the result, so it is worked out on every call.
  auto a = list_->globalToLocal({0, 0});
  auto b = list_->globalToLocal({double(stage->stageWidth()), double(stage->stageHeight())});
  rt::Rectangle visible{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  for (auto& tile : tiles_) tile->updateView(visible);
}

// Unlike core::nowMs this does not throw: without a clock it gives 0, and every time difference
// taken here is 0 as well.
double CPView::nowMs() const {
  auto clock = core::env().clock;
  return clock ? clock->now() : 0.0;
}

rt::Point CPView::stripPoint(const rt::Event& e) const {
  return MouseTouch::getLocalPt(e, *this);
}

void CPView::onPress(rt::Event& e) {
  auto stage = core::env().stage;
  if (!stage || tiles_.empty()) return;
  Touch t;
  t.start = t.last = stripPoint(e);
  t.timeMs = nowMs();
  // The press is held in strip coordinates but the tiles lie in the list, so the point goes
  // through global space, which takes the current scroll into account.
  auto inList = list_->globalToLocal(localToGlobal(t.start));
  for (auto& tile : tiles_)
    if (std::abs(tile->x() - inList.x) < TILE_REACH && std::abs(tile->y() - inList.y) < TILE_REACH) {
      t.tile = tile;
      break;
    }
  touch_ = t;
  // A press catches a list that is springing back and holds it where it is.
  springSpeed_ = 0;
  // Drops listeners left by an earlier press whose release never arrived; otherwise a single move
  // would shift the list twice.
  stopFollowing();
  auto self = std::static_pointer_cast<CPView>(shared());
  // Move and release are heard on the stage, so a drag goes on when the finger leaves the strip.
  move_ = MouseTouch::addEventListener<CPView>(*stage, rt::events::MOUSE_MOVE, self,
                                               [](CPView& v, rt::Event& ev) { v.onMove(ev); });
  release_ = MouseTouch::addEventListener<CPView>(*stage, rt::events::MOUSE_UP, self,
                                                  [](CPView& v, rt::Event& ev) { v.onRelease(ev); });
}

void CPView::onMove(rt::Event& e) {
  if (!touch_) return;
  auto pt = stripPoint(e);
  double dy = pt.y - touch_->last.y;
  // Stores the finger's real position before any halving, so the next step is measured from the
  // finger and not from the slowed list.
  touch_->last = pt;
  // Past a bound the list follows the finger at half its pace.
  if ((dy > 0 && list_->y() > maxY_) || (dy < 0 && list_->y() < minY_)) dy /= 2;
  // With maxY_ at 0 and the list at 10, a drag of 20 down is halved and puts it at 20; dragging
  // back up runs at full pace.
  list_->setY(list_->y() + dy);
  updateView();
}

void CPView::onRelease(rt::Event& e) {
  if (!touch_) return;
  // The touch is taken out and cleared first, so a further move or release event finds none and
  // returns.
  auto touch = std::move(*touch_);
  touch_.reset();
  stopFollowing();
  auto pt = stripPoint(e);
  const double dx = pt.x - touch.start.x;
  const double dy = pt.y - touch.start.y;
  // The clock's frames are no whole milliseconds: the held time is taken to the microsecond, so that 500 ms held
  // never reads as 499.99999.
  const double heldMs = std::round((nowMs() - touch.timeMs) * 1000) / 1000;
  // A tap needs a tile under the press, a short hold and little distance between press and
  // release. The distance is the straight line between the two points, not the path travelled.
  if (touch.tile && heldMs < TAP_MS && std::sqrt(dx * dx + dy * dy) < TAP_DISTANCE) {
    touch.tile->handleClick();
    return;
  }
  // The sign gives the way back: negative moves the list up to maxY_, positive moves it down to
  // minY_, and 0 leaves it where it was let go.
  if (list_->y() > maxY_)
    springSpeed_ = -SPRING_SPEED;
  else if (list_->y() < minY_)
    springSpeed_ = SPRING_SPEED;
  else
    springSpeed_ = 0;
  // Without this stamp the first spring step would cover all the time since an earlier spring.
  lastFrameMs_ = nowMs();
}

void CPView::stopFollowing() {
  if (auto stage = core::env().stage) {
    MouseTouch::removeEventListener(*stage, move_);
    MouseTouch::removeEventListener(*stage, release_);
  }
  // The handles are cleared even when there is no stage, so a later call does not try to remove
  // them again.
  move_ = {};
  release_ = {};
}

void CPView::onFrame() {
  if (springSpeed_ == 0) return;
  const double now = nowMs();
  // The step follows elapsed time and not the frame count: a speed of -0.5 per ms over a 40 ms
  // frame moves the list by -20.
  const double step = springSpeed_ * (now - lastFrameMs_);
  lastFrameMs_ = now;
  const double bound = springSpeed_ < 0 ? maxY_ : minY_;
  const double next = list_->y() + step;
  // A step that would pass the bound ends on it: from 12 with a step of -20 and a bound of 0, the
  // list stops at 0 and not at -8.
  if ((springSpeed_ < 0 && next <= bound) || (springSpeed_ > 0 && next >= bound)) {
    list_->setY(bound);
    springSpeed_ = 0;
  } else {
    list_->setY(next);
  }
  updateView();
}

// --- CrossPromo ------------------------------------------------------------------------------------------------

std::shared_ptr<CrossPromo> CrossPromo::getInstance() {
  return libraryInstance<CrossPromo>("ui.CrossPromo");
}

void CrossPromo::onCreated() {
  using controller::AutoResize;
  constexpr double H = controller::ScreenSolution::DESIGN_H;
  stop();
  // The bar stays hidden until setAsGame is first called, whichever layout that call picks.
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
  // btnPrivacy is not in this list because PrivacyButton listens for its own click.
  for (const char* name : {"btnBack", "btnMap", "btnRate", "btnMore", "btnHome", "btnCollection"}) {
    auto button = getChildByName(name);
    if (!button) continue;
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(button)) sprite->setButtonMode(true);
    // The name is copied into the handler, which outlives this loop, and lets one onTap serve all
    // the buttons.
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

// A button missing from the art is skipped. The anchor object is kept in anchors_, so it lives as
// long as the bar does.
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
    // The offset from the right edge shrinks and grows with the strip, so the gap stays in
    // proportion at any screen width.
    strip->setX(screen.curW - STRIP_RIGHT * screen.scale);
    strip->setY(STRIP_TOP * screen.scaleY);
    // The strip's inner stretch depends on the same screen scales, so it is worked out again with
    // every placement.
    if (auto view = std::dynamic_pointer_cast<CPView>(strip)) view->layout();
  }
}

bool CrossPromo::storeAllows() {
  return controller::GPStatus::getInstance()->isAvaliable();
}

void CrossPromo::show(const char* child, bool visible) {
  if (auto c = getChildByName(child)) c->setVisible(visible);
}

// Home, map and back are hidden in both layouts, so a caller that wants back or map must call
// showBack after this, not before.
void CrossPromo::setAsGame(bool b) {
  isGame_ = b;
  for (const char* hidden : {"btnHome", "btnMap", "btnBack"}) show(hidden, false);
  for (const char* titleOnly : {"btnPrivacy", "btnRate", "cp"}) show(titleOnly, !b);
  if (iconLayer_) iconLayer_->setVisible(!b && storeAllows());
  setVisible(true);
}

// Map and back exclude each other: true shows the map and hides back, false does the reverse.
// Where the store check fails, true shows neither.
void CrossPromo::showBack(bool b) {
  show("btnMap", b && storeAllows());
  show("btnBack", !b);
}

// Touches back alone and leaves the map as it was; passing false shows the button again.
void CrossPromo::hideBack(bool b) {
  show("btnBack", !b);
}

void CrossPromo::hideMapAndBack() {
  show("btnMap", false);
  show("btnBack", false);
}

// The parts are joined without separators: site "S", path "P" and id "7" give "SP#id=7". The id
// sits in the fragment, which a browser keeps to itself, so the page's own script has to read it.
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
    // Sent with bubbling on, so a listener higher in the display tree can hear it, whereas the
    // btnBack event leaves that flag at its default.
    rt::Event e(events::msg::BACK_2_MAIN, true);
    dispatchEvent(e);
  } else if (child == "btnCollection") {
    if (auto collection = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("btnCollection")))
      collection->gotoAndStop(1);
    vo::RewardsCollection::getInstance()->show(0);
  }
}

}  // namespace ui
