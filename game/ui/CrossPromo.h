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
#include <string>
#include <vector>

#include "game/MouseTouch.h"
#include "runtime/MovieClip.h"

namespace controller {
class AutoResize;
}

namespace ui {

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
