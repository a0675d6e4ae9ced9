// The picture puzzle of the quiz page: after the countdown the exhibit's picture is cut into 3 x 3 tiles (3 x 2
// for an upright picture) that glide off to random places along one line; the child drags them back, with any
// number of fingers at once, over a faint copy of the picture. A tile less than 100 px from its place snaps in
// with a star burst; the last one brings the whole picture back. From then on a tap on the picture enlarges it
// over a dimmed screen and the next tap puts it back.
//
// Tiles are containers named "c_<row>_<column>" holding one smoothed image; the name is how a tile finds its
// place. Everything the puzzle starts (glides, drags, the enlargement) ends with clear().
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/MouseClick.h"
#include "game/MouseTouch.h"
#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace rt {
class BitmapData;
}

namespace quiz {

class PicturePuzzle : public std::enable_shared_from_this<PicturePuzzle> {
 public:
  static constexpr int ROWS = 3;
  static constexpr double UPRIGHT_RATIO = 0.8;  // narrower than this times its height: 2 columns
  static constexpr double SNAP_DISTANCE = 100;
  static constexpr double FINGER_LIFT = 50;
  static constexpr double SCATTER_LEFT = -683;
  static constexpr double SCATTER_WIDTH = 1350;
  static constexpr double SCATTER_Y = 280;
  static constexpr double GLIDE_SECONDS = 0.5;
  static constexpr double GUIDE_ALPHA = 0.3;
  static constexpr double STAR_SCALE = 1.96;
  static constexpr double BACKDROP_ALPHA = 0.6;

  struct Hooks {
    std::function<void()> onTileHome;  // a tile other than the last snapped in
    std::function<void()> onComplete;  // the last tile snapped in
  };

  // `page` is the quiz page, `pic` its picture holder.
  PicturePuzzle(std::shared_ptr<rt::DisplayObjectContainer> page, std::shared_ptr<rt::DisplayObjectContainer> pic,
                Hooks hooks);
  ~PicturePuzzle();

  // The visible screen in the holder's space (where loose tiles stay) and in the page's (the enlargement's).
  void setScreen(const rt::Rectangle& inPic, const rt::Rectangle& inPage) {
    viewport_ = inPic;
    pageScreen_ = inPage;
  }
  // Cuts `picture`, which lies in the holder, into tiles and scatters them.
  void start(const std::shared_ptr<rt::DisplayObject>& picture);
  // Ends every glide and drag, removes the tiles, puts an enlarged picture back and hides the backdrop. The
  // picture itself is left where it is, with no tap on it.
  void clear();

  int blockCount() const { return blockCount_; }
  int blockRight() const { return blockRight_; }
  int columns() const { return columns_; }
  double cellWidth() const { return cellW_; }
  double cellHeight() const { return cellH_; }
  rt::Point origin() const { return origin_; }
  // 0 while solving, 1 resting after completion, 2 enlarged.
  int picStatus() const { return picStatus_; }
  std::size_t dragCount() const { return drags_.size(); }
  const std::shared_ptr<rt::DisplayObject>& backdrop() const { return backdrop_; }

 private:
  struct Tile {
    std::shared_ptr<rt::DisplayObjectContainer> view;
    int row = 0, column = 0;
    MouseTouch::Registration press;
  };
  struct Drag {
    int touchId = 0;
    std::shared_ptr<rt::DisplayObjectContainer> tile;
    rt::Point finger;
    rt::Point offset;
  };

  Tile* tileOf(const rt::DisplayObject* view);
  void makeTile(int row, int column, const std::shared_ptr<rt::BitmapData>& snapshot, const rt::Rectangle& r);
  void onPress(const std::shared_ptr<rt::DisplayObjectContainer>& tile, rt::Event& e);
  void onMove(rt::Event& e);
  void onRelease(rt::Event& e);
  void snap(Tile& tile, int touchId);
  void followRoot(bool on);
  void complete();
  void onPictureTap();
  void enlarge();
  void restore();
  // Moves `obj` into `to` on top, keeping where it shows on screen.
  void moveKeepingPlace(const std::shared_ptr<rt::DisplayObject>& obj, rt::DisplayObjectContainer& to);

  std::weak_ptr<rt::DisplayObjectContainer> page_;
  std::weak_ptr<rt::DisplayObjectContainer> pic_;
  Hooks hooks_;
  rt::Rectangle viewport_;
  rt::Rectangle pageScreen_;
  std::shared_ptr<rt::DisplayObject> picture_;
  std::vector<Tile> tiles_;
  std::vector<Drag> drags_;
  std::weak_ptr<rt::DisplayObject> root_;
  MouseTouch::Registration move_, release_;
  std::shared_ptr<MouseClick> pictureTap_;
  std::shared_ptr<rt::DisplayObject> backdrop_;
  int blockCount_ = 0, blockRight_ = 0, columns_ = 3;
  double cellW_ = 0, cellH_ = 0;
  rt::Point origin_;
  int picStatus_ = 0;
  rt::Point restPos_;
  double restScaleX_ = 1, restScaleY_ = 1;
  double bigScale_ = 1;
  rt::Point bigPos_;
};

}  // namespace quiz
