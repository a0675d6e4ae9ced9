/*
 * Turns a picture into a tile puzzle: start copies it, fades it to a guide and scatters its cells.
 * A press opens a record in drags_, which move and release events on the root then follow. A move
 * that brings a tile near its cell snaps it there; the last one removes the tiles and leaves the
 * whole picture, which taps enlarge and put back. picStatus_ is 0 before that, 1 at rest and 2
 * enlarged. A shared_ptr must own the object, since its callbacks take pointers from it.
 */
#include "quiz/PicturePuzzle.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "game/core/Random.h"
#include "runtime/Art.h"
#include "runtime/DisplayTweens.h"
#include "runtime/Library.h"
#include "runtime/Tween.h"
#include "runtime/render/Bitmap.h"
#include "runtime/render/BitmapData.h"

namespace quiz {

namespace {

std::string tileName(int row, int column) {
  return "c_" + std::to_string(row) + "_" + std::to_string(column);
}

// How much one unit of `from`'s space measures in `to`'s, along x and y (no rotation on the page).
rt::Point scaleBetween(const rt::DisplayObject& from, const rt::DisplayObject& to) {
  // Subtracting the mapped origin takes out the offset between the spaces: if (0,0) lands on
  // (10,20) and (1,0) on (12,20), x measures 2.
  rt::Point o = from.localTo(to, {0, 0});
  rt::Point ux = from.localTo(to, {1, 0});
  rt::Point uy = from.localTo(to, {0, 1});
  return {std::hypot(ux.x - o.x, ux.y - o.y), std::hypot(uy.x - o.x, uy.y - o.y)};
}

}  // namespace

PicturePuzzle::PicturePuzzle(std::shared_ptr<rt::DisplayObjectContainer> page,
                             std::shared_ptr<rt::DisplayObjectContainer> pic, Hooks hooks)
    : page_(page), pic_(pic), hooks_(std::move(hooks)) {}

PicturePuzzle::~PicturePuzzle() {
  followRoot(false);
}

void PicturePuzzle::start(const std::shared_ptr<rt::DisplayObject>& picture) {
  // Old tiles must be gone before the snapshot, which draws all of pic, and an enlarged picture
  // must be back at its resting size before it is measured.
  clear();
  auto pic = pic_.lock();
  if (!pic || !picture) return;
  picture_ = picture;
  picStatus_ = 0;

  const rt::Rectangle r = picture->getBounds(pic.get());
  const int w = static_cast<int>(std::ceil(r.width));
  const int h = static_cast<int>(std::ceil(r.height));
  // An empty picture ends here without tiles, so blockCount_ stays 0 and nothing can complete.
  if (w <= 0 || h <= 0) return;
  auto snapshot = std::make_shared<rt::BitmapData>(w, h);
  // An earlier start may have left the picture faded; it drops to GUIDE_ALPHA only after the copy
  // is taken.
  picture->setAlpha(1);
  snapshot->draw(*pic, rt::Matrix(1, 0, 0, 1, -r.x, -r.y));

  // A picture narrower than UPRIGHT_RATIO times its height gets two columns, others three. Cells
  // may be fractional: 100 wide in three gives 33.33.
  columns_ = r.width < UPRIGHT_RATIO * r.height ? 2 : 3;
  cellW_ = r.width / columns_;
  cellH_ = r.height / ROWS;
  origin_ = {r.x, r.y};
  blockCount_ = ROWS * columns_;
  blockRight_ = 0;
  picture->setAlpha(GUIDE_ALPHA);
  for (int row = 0; row < ROWS; ++row)
    for (int column = 0; column < columns_; ++column) makeTile(row, column, snapshot, r);
  // The snapshot goes with this scope: each tile holds only its own part.
}

void PicturePuzzle::makeTile(int row, int column, const std::shared_ptr<rt::BitmapData>& snapshot,
                             const rt::Rectangle& r) {
  auto pic = pic_.lock();
  // Rounding the start down and the size up leaves no gaps: cells of 33.33 start at 0, 33 and 66
  // and are 34 wide, so neighbours overlap by a pixel and the last ends at 100.
  const double sx = std::floor(column * cellW_);
  const double sy = std::floor(row * cellH_);
  const int tw = static_cast<int>(std::ceil(cellW_));
  const int th = static_cast<int>(std::ceil(cellH_));
  auto image = std::make_shared<rt::BitmapData>(tw, th);
  image->copyPixels(*snapshot, {sx, sy, double(tw), double(th)}, {0, 0});
  auto view = rt::makeObject<rt::Sprite>();
  view->setName(tileName(row, column));
  view->addChild(rt::makeObject<rt::Bitmap>(image, true));
  view->setMouseChildren(false);
  view->setX(sx + r.x);
  view->setY(sy + r.y);
  pic->addChild(view);
  tiles_.push_back({view, row, column, {}});

  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  // Taking the cell off the range keeps the whole tile in the strip: with a strip of 400 and cells
  // of 100, the left edge lands at most 300 from SCATTER_LEFT.
  const double toX = SCATTER_LEFT + fraction(core::random()) * (SCATTER_WIDTH - cellW_);
  std::weak_ptr<PicturePuzzle> weak = weak_from_this();
  std::weak_ptr<rt::DisplayObjectContainer> weakView = view;
  // The press listener is added only when the glide ends, so a tile cannot be caught in flight.
  // The callback holds weak pointers so as not to keep the puzzle or tile alive, and tileOf
  // rejects a tile cleared meanwhile.
  rt::TweenEngine::getInstance().to(std::static_pointer_cast<rt::DisplayObject>(view), GLIDE_SECONDS,
                                    {{rt::prop::X, toX}, {rt::prop::Y, SCATTER_Y}}, {.onComplete = [weak, weakView] {
                                      auto me = weak.lock();
                                      auto v = weakView.lock();
                                      if (!me || !v) return;
                                      Tile* t = me->tileOf(v.get());
                                      if (!t) return;
                                      t->press = MouseTouch::addEventListener<PicturePuzzle>(
                                          *v, rt::events::MOUSE_DOWN, me, [weakView](PicturePuzzle& p, rt::Event& e) {
                                            if (auto tv = weakView.lock()) p.onPress(tv, e);
                                          });
                                    }});
}

PicturePuzzle::Tile* PicturePuzzle::tileOf(const rt::DisplayObject* view) {
  for (auto& t : tiles_)
    if (t.view.get() == view) return &t;
  return nullptr;
}

void PicturePuzzle::onPress(const std::shared_ptr<rt::DisplayObjectContainer>& tile, rt::Event& e) {
  auto pic = pic_.lock();
  if (!pic || !tileOf(tile.get())) return;
  const int id = MouseTouch::getTouchID(e);
  for (const auto& d : drags_)
    if (d.touchId == id || d.tile == tile) return;  // one record per finger and per tile
  pic->setChildIndex(tile, pic->numChildren() - 1);
  rt::Point finger = MouseTouch::getLocalPt(e, *pic);
  // The offset keeps the grip point: pressing at x 120 on a tile at 100 stores 20, and a move to
  // 150 puts the tile at 130.
  drags_.push_back({id, tile, finger, {finger.x - tile->x(), finger.y - tile->y()}});
  followRoot(true);
}

void PicturePuzzle::followRoot(bool on) {
  if (on) {
    // A live root_ means the listeners are already on, so a second finger adds none.
    if (root_.lock()) return;
    auto pic = pic_.lock();
    auto root = pic ? pic->root() : nullptr;
    if (!root) return;
    root_ = root;
    auto me = shared_from_this();
    move_ = MouseTouch::addEventListener<PicturePuzzle>(*root, rt::events::MOUSE_MOVE, me,
                                                        [](PicturePuzzle& p, rt::Event& e) { p.onMove(e); });
    release_ = MouseTouch::addEventListener<PicturePuzzle>(*root, rt::events::MOUSE_UP, me,
                                                           [](PicturePuzzle& p, rt::Event& e) { p.onRelease(e); });
    return;
  }
  // The destructor comes through here too, so this branch must not call shared_from_this.
  if (auto root = root_.lock()) {
    MouseTouch::removeEventListener(*root, move_);
    MouseTouch::removeEventListener(*root, release_);
  }
  root_.reset();
  move_ = {};
  release_ = {};
}

void PicturePuzzle::onMove(rt::Event& e) {
  auto pic = pic_.lock();
  if (!pic) return;
  const int id = MouseTouch::getTouchID(e);
  auto it = std::find_if(drags_.begin(), drags_.end(), [id](const Drag& d) { return d.touchId == id; });
  if (it == drags_.end()) return;
  it->finger = MouseTouch::getLocalPt(e, *pic);
  auto tile = it->tile;
  double x = it->finger.x - it->offset.x;
  double y = it->finger.y - it->offset.y - FINGER_LIFT;
  // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
  // allow: a viewport from 0 to 50 with a cell of 80 gives 0 to 0, not 0 to -30.
  x = std::clamp(x, viewport_.left(), std::max(viewport_.left(), viewport_.right() - cellW_));
  y = std::clamp(y, viewport_.top(), std::max(viewport_.top(), viewport_.bottom() - cellH_));
  tile->setX(x);
  tile->setY(y);
  Tile* t = tileOf(tile.get());
  if (!t) return;
  const double hx = origin_.x + t->column * cellW_;
  const double hy = origin_.y + t->row * cellH_;
  // Measured from the clamped, lifted position. This must stay the last step: snap erases the drag
  // and may empty tiles_, leaving `it` and `t` dangling.
  if (std::hypot(x - hx, y - hy) < SNAP_DISTANCE) snap(*t, id);
}

void PicturePuzzle::snap(Tile& tile, int touchId) {
  auto pic = pic_.lock();
  auto page = page_.lock();
  if (!pic || !page) return;
  auto view = tile.view;
  const rt::Point home{origin_.x + tile.column * cellW_, origin_.y + tile.row * cellH_};
  view->setX(home.x);
  view->setY(home.y);
  // With no press listener and no drag record the tile cannot be moved again, so blockRight_
  // counts it once.
  MouseTouch::removeEventListener(*view, tile.press);
  tile.press = {};
  std::erase_if(drags_, [touchId](const Drag& d) { return d.touchId == touchId; });
  if (drags_.empty()) followRoot(false);
  // Just above the guide picture, below the loose tiles.
  const int guide = picture_ ? pic->getChildIndex(picture_.get()) : -1;
  pic->setChildIndex(view, std::min(guide + 1, pic->numChildren() - 1));
  ++blockRight_;
  // The last tile gets complete() instead of onTileHome and the star. That call empties tiles_, so
  // `tile` must not be used after it.
  if (blockRight_ >= blockCount_) {
    complete();
    return;
  }
  if (hooks_.onTileHome) hooks_.onTileHome();
  if (auto star = rt::Library::instance().create("RightStarAni")) {
    rt::Point centre = pic->localTo(*page, {home.x + cellW_ / 2, home.y + cellH_ / 2});
    star->setX(centre.x);
    star->setY(centre.y);
    star->setScaleX(STAR_SCALE);
    star->setScaleY(STAR_SCALE);
    page->addChild(star);
  }
}

void PicturePuzzle::onRelease(rt::Event& e) {
  const int id = MouseTouch::getTouchID(e);
  // The tile stays where it was let go, as only moves test for home. The root listeners remain
  // while another finger still drags.
  std::erase_if(drags_, [id](const Drag& d) { return d.touchId == id; });
  if (drags_.empty()) followRoot(false);
}

void PicturePuzzle::complete() {
  auto pic = pic_.lock();
  auto page = page_.lock();
  for (auto& t : tiles_) {
    rt::TweenEngine::getInstance().killTweensOf(t.view);
    if (pic) pic->removeChild(t.view);
  }
  tiles_.clear();
  drags_.clear();
  followRoot(false);
  if (!pic || !page || !picture_) return;
  picture_->setAlpha(1);
  picStatus_ = 1;
  // Taken once, before any zoom, so a tap halfway through a glide cannot overwrite the resting
  // values.
  restPos_ = {picture_->x(), picture_->y()};
  restScaleX_ = picture_->scaleX();
  restScaleY_ = picture_->scaleY();
  // From the picture's own, unscaled size: the enlargement fills the visible screen whatever it rested at.
  const rt::Rectangle own = picture_->getBounds(picture_.get());
  // The smaller ratio fits both sides: 640 x 480 on a 1280 x 720 screen gives min(2, 1.5) = 1.5.
  if (own.width > 0 && own.height > 0)
    bigScale_ = std::min(pageScreen_.width / own.width, pageScreen_.height / own.height);
  // The picture's own origin is sent to this point, so the enlargement is centred when that origin
  // is in the picture's middle.
  bigPos_ = {pageScreen_.x + pageScreen_.width / 2, pageScreen_.y + pageScreen_.height / 2};
  std::weak_ptr<PicturePuzzle> weak = weak_from_this();
  pictureTap_ = MouseClick::create(picture_, [weak](const rt::Point&) {
    if (auto me = weak.lock()) me->onPictureTap();
  });
  if (hooks_.onComplete) hooks_.onComplete();
}

void PicturePuzzle::onPictureTap() {
  if (!picture_) return;
  // Stopping the running glide lets a tap midway turn the picture back from where it is;
  // picStatus_ already names the glide's goal.
  rt::TweenEngine::getInstance().killTweensOf(picture_);
  if (picStatus_ == 1)
    enlarge();
  else if (picStatus_ == 2)
    restore();
}

void PicturePuzzle::enlarge() {
  auto page = page_.lock();
  if (!page) return;
  if (!backdrop_) {
    auto shade = rt::makeObject<rt::Sprite>();
    shade->setName("zoomBackdrop");
    rt::ArtPrimitive box;
    box.x = pageScreen_.x;
    box.y = pageScreen_.y;
    box.width = pageScreen_.width;
    box.height = pageScreen_.height;
    box.fill = 0xFF000000;
    shade->setArt(std::make_shared<const std::vector<rt::ArtPrimitive>>(std::vector<rt::ArtPrimitive>{box}));
    shade->setAlpha(BACKDROP_ALPHA);
    // Only dims: the page's buttons stay usable through it.
    shade->setMouseEnabled(false);
    backdrop_ = shade;
  }
  page->addChild(backdrop_);
  backdrop_->setVisible(true);
  picStatus_ = 2;
  moveKeepingPlace(picture_, *page);
  rt::TweenEngine::getInstance().to(picture_, GLIDE_SECONDS,
                                    {{rt::prop::X, bigPos_.x},
                                     {rt::prop::Y, bigPos_.y},
                                     {rt::prop::SCALE_X, bigScale_},
                                     {rt::prop::SCALE_Y, bigScale_}});
}

void PicturePuzzle::restore() {
  auto pic = pic_.lock();
  if (!pic) return;
  if (backdrop_) backdrop_->setVisible(false);
  picStatus_ = 1;
  moveKeepingPlace(picture_, *pic);
  rt::TweenEngine::getInstance().to(picture_, GLIDE_SECONDS,
                                    {{rt::prop::X, restPos_.x},
                                     {rt::prop::Y, restPos_.y},
                                     {rt::prop::SCALE_X, restScaleX_},
                                     {rt::prop::SCALE_Y, restScaleY_}});
}

void PicturePuzzle::moveKeepingPlace(const std::shared_ptr<rt::DisplayObject>& obj, rt::DisplayObjectContainer& to) {
  auto from = obj->parent();
  if (!from) {
    to.addChild(obj);
    return;
  }
  // Both are worked out before addChild changes the parent. From a parent at half the page's
  // scale, a picture of scale 1 gets 0.5 on the page and looks the same.
  const rt::Point at = from->localTo(to, {obj->x(), obj->y()});
  const rt::Point unit = scaleBetween(*from, to);
  const double sx = obj->scaleX() * unit.x;
  const double sy = obj->scaleY() * unit.y;
  to.addChild(obj);
  obj->setX(at.x);
  obj->setY(at.y);
  obj->setScaleX(sx);
  obj->setScaleY(sy);
}

void PicturePuzzle::clear() {
  auto& tweens = rt::TweenEngine::getInstance();
  auto pic = pic_.lock();
  for (auto& t : tiles_) {
    // Killed first, so the glide's onComplete cannot add a press listener to a tile that is being
    // removed.
    tweens.killTweensOf(t.view);
    MouseTouch::removeEventListener(*t.view, t.press);
    if (pic) pic->removeChild(t.view);
  }
  tiles_.clear();
  drags_.clear();
  followRoot(false);
  if (pictureTap_) pictureTap_->destroy();
  pictureTap_.reset();
  if (picture_) {
    tweens.killTweensOf(picture_);
    // An enlarged picture is still a child of the page; it goes back to its resting place at once,
    // without a glide.
    if (picStatus_ == 2 && pic) {
      moveKeepingPlace(picture_, *pic);
      picture_->setX(restPos_.x);
      picture_->setY(restPos_.y);
      picture_->setScaleX(restScaleX_);
      picture_->setScaleY(restScaleY_);
    }
  }
  if (backdrop_) backdrop_->setVisible(false);
  picture_.reset();
  picStatus_ = 0;
  blockCount_ = 0;
  blockRight_ = 0;
}

}  // namespace quiz
