// The button bar: one overlay above every screen (the application root keeps it above the screen container) with
// the buttons that are not part of a screen's own art. It is created hidden and switched between two layouts:
//  - the title layout: rate, privacy and the cross-promotion strip (`cp`) shown, the icon layer shown when the
//    store status allows;
//  - the game layout: all of them hidden; the game screen then shows the back button in a hall and the map button
//    on the hall-selection page after a return from a hall (when the store status allows).
// The bar itself stays at the stage's origin unscaled: each button is anchored to its corner of the screen and
// scaled with it (controller::AutoResize).
//
// What the bar sends, for its users to listen to on the bar itself (CrossPromo::getInstance()):
//  - BACK_TO_HALL (not bubbling): the back button was tapped; the game screen leaves the hall for the
//    hall-selection page. The click sound has already played.
//  - "Back2Main" (bubbling, so it reaches the application root): the home button was tapped.
// Rate, privacy, more-apps, map and collection taps are handled by the bar itself (the collection button, never
// shown, asks the second medal collection to show, which shows nothing).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/MouseTouch.h"
#include "platform/Image.h"
#include "runtime/MovieClip.h"
#include "runtime/render/Bitmap.h"

namespace controller {
class AutoResize;
struct CpTile;
}  // namespace controller

namespace ui {

// A picture of the network as a bitmap (its pixels are straight RGBA).
std::shared_ptr<rt::BitmapData> bitmapOf(const platform::PixelBuffer& picture);

// The spinner a tile shows until its picture has come.
class LoadingIndicator : public rt::Sprite {
 public:
  LoadingIndicator();
};

// The small badge under each tile off iOS: one picture shared by every badge, drawn in the badges waiting for it
// once it has come, and at once in later ones.
class MoreIcon : public rt::Sprite {
 public:
  static std::shared_ptr<MoreIcon> create();
  // The shared picture has come: every waiting badge draws it.
  static void onIconLoaded(const platform::PixelBuffer& picture);

 private:
  void draw(const std::shared_ptr<rt::BitmapData>& picture);
};

// One tile of the promotion strip: its picture loads when the tile comes near the visible part of the strip, and
// a tap opens its link outside the game. A tile without a link takes no touches and loads nothing.
class IconItem : public rt::Sprite {
 public:
  static constexpr int STATUS_DEFAULT = 1;
  static constexpr int STATUS_LOADING = 2;

  static std::shared_ptr<IconItem> create(const std::string& iconUrl, const std::string& link);

  // Queues the picture when the tile's top (its y - 90) lies above the bottom of `visible`.
  void updateView(const rt::Rectangle& visible);
  // Opens the link outside the game (the URL opener lets only web addresses through); nothing without one.
  void handleClick();

  const std::string& link() const { return link_; }
  int status() const { return status_; }

 private:
  void onPicture(const platform::PixelBuffer& picture);

  std::string link_;
  std::string iconUrl_;
  int status_ = STATUS_DEFAULT;
  std::shared_ptr<LoadingIndicator> indicator_;
  std::shared_ptr<MoreIcon> badge_;
  std::shared_ptr<rt::Bitmap> picture_;
};

// The promotion strip at the right edge of the title: its tiles scroll by dragging with soft ends and spring back
// to the nearer bound when released past it; a short tap on a tile is the tile's action. It shows only once it
// has tiles.
class CPView : public rt::MovieClip {
 public:
  static constexpr double FIRST_TILE_Y = 145;
  static constexpr double TILE_STEP = 165;
  static constexpr double TILE_SCALE = 150.0 / 190.0;
  static constexpr double TAP_MS = 500;
  static constexpr double TAP_DISTANCE = 100;
  static constexpr double TILE_REACH = 70;
  static constexpr double SPRING_SPEED = 1;  // pixels per millisecond

  void onCreated() override;
  // Scales the background, the window and the footer to the screen's height (the strip's own scale is the bar's).
  void layout();

  const std::shared_ptr<rt::Sprite>& list() const { return list_; }
  const std::vector<std::shared_ptr<IconItem>>& tiles() const { return tiles_; }
  double maxY() const { return maxY_; }
  double minY() const { return minY_; }
  bool springing() const { return springSpeed_ != 0; }
  // The strip's parts and tiles, shown once the feed has given tiles.
  const std::shared_ptr<rt::Sprite>& body() const { return body_; }

 private:
  void setTiles(const std::vector<controller::CpTile>& tiles);
  void updateView();
  void onPress(rt::Event& e);
  void onMove(rt::Event& e);
  void onRelease(rt::Event& e);
  void stopFollowing();
  void onFrame();
  double nowMs() const;
  rt::Point stripPoint(const rt::Event& e) const;

  std::shared_ptr<rt::DisplayObject> part(const char* name) const;

  std::shared_ptr<rt::Sprite> body_;
  std::shared_ptr<rt::Sprite> window_;
  std::shared_ptr<rt::Sprite> list_;
  std::vector<std::shared_ptr<IconItem>> tiles_;
  double maxY_ = 0;
  double minY_ = 0;
  double editorMaskY_ = 0;
  double editorFooterY_ = 0;
  struct Touch {
    rt::Point start, last;
    double timeMs = 0;
    std::shared_ptr<IconItem> tile;
  };
  std::optional<Touch> touch_;
  double springSpeed_ = 0;
  double lastFrameMs_ = 0;
  MouseTouch::Registration press_, move_, release_;
};

// The privacy button: one frame per text language (1 English, 2 simplified Chinese, 3 traditional Chinese). It
// shows the frame of vo::GameData::lang() and opens the maker's privacy page in that language outside the game.
class PrivacyButton : public rt::MovieClip {
 public:
  void onCreated() override;
  // The page address for a text language: the English page for 1, the Chinese page otherwise.
  static std::string pageAddress(int lang);
  // Hands the page of the current language to the platform's URL opener.
  void open();

 private:
  MouseTouch::Registration click_;
};

class CrossPromo : public rt::MovieClip {
 public:
  // Analytics events of the rate and more-apps buttons.
  static constexpr const char* LOG_RATE = "去评价";
  static constexpr const char* LOG_MORE_APPS = "moreapp";
  // The promotion strip stands this far left of the right edge and this far below the top (design units).
  static constexpr double STRIP_RIGHT = 220;
  static constexpr double STRIP_TOP = 10;

  static std::shared_ptr<CrossPromo> getInstance();

  void onCreated() override;

  // true: the game layout; false: the title layout. Either way home, map and back are hidden and the bar becomes
  // visible.
  void setAsGame(bool b = true);
  // The selection page's state: true shows the map (when the store status allows) and hides back; false hides
  // the map and shows back.
  void showBack(bool b);
  // Back shown exactly when `b` is false; the map is left alone.
  void hideBack(bool b);
  // Both hidden while a transition runs.
  void hideMapAndBack();

  bool isGameLayout() const { return isGame_; }
  // The code-made layer above the buttons for promotion icons (nothing puts icons into it yet).
  const std::shared_ptr<rt::Sprite>& iconLayer() const { return iconLayer_; }
  // The more-apps page: the maker's page with this app's id in its fragment.
  static std::string moreAppsAddress();

 private:
  void show(const char* child, bool visible);
  void anchor(const char* child, int xType, double rX, int yType, double rY);
  void onTap(const std::string& child);
  void layout();
  static bool storeAllows();

  bool isGame_ = false;
  std::shared_ptr<rt::Sprite> iconLayer_;
  std::vector<std::shared_ptr<controller::AutoResize>> anchors_;
  std::vector<MouseTouch::Registration> taps_;
};

}  // namespace ui
