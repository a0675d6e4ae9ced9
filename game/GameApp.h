// The game screen, shown after the title and kept for the whole run. It holds the hall-selection page, the
// curtain, the hall on show with its night layer, the character tray, the drag layer and the effect layer; it
// enters and leaves halls through the curtain, plays each hall's music, scrolls the hall sideways and carries out
// every drag (several fingers at once, each drag known by its touch id).
//
// Children, bottom to top: the game layer (store layer, tray, drag layer, view night layer, store night layer,
// hint layer, effect layer, cover), the select layer (the empty floor container `view` and the page) and the
// curtain layer. The select and curtain layers show the 1920 x 1080 design letterboxed; the game layer is scaled
// to the screen's height and shows as much hall as the screen is wide.
//
// One transition at a time: a hall choice or a back press while the curtain or the rating prompt is pending is
// ignored. At the curtain's middle the swap stops the scroller and the tray lift, releases every drag into the
// hall being left, then puts the target on show.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/IScreenActivity.h"
#include "game/MouseTouch.h"
#include "game/vo/TouchedPointItem.h"

namespace controller {
class HallScroller;
}
namespace ui {
class PersonPanel;
class SelectPage;
class ZhuanChang;
}  // namespace ui
namespace ui::base {
class Store;
class DarkLayer;
class IDropHandler;
}  // namespace ui::base

class GameApp : public IScreenActivity {
 public:
  static constexpr double PANEL_X = 1175;
  static constexpr double PANEL_LIFT = -113;
  static constexpr double LIFT_SPEED = 1.32;     // px per ms
  static constexpr double LIFT_IDLE_ABOVE = 50;  // px of lift from which the tray counts as open
  static constexpr double EDGE_ZONE = 0.2;       // of the screen width, on each side
  static constexpr double EDGE_SPEED = 2;        // px per ms at the screen's edge
  static constexpr double DUAN_ZAO_SCALE = 4.45;
  static constexpr double SMOKE_SCALE = 0.65;
  static constexpr int RATE_AT_LEAVE = 2;

  // One row of the hall table.
  struct StoreInfo {
    std::string key;
    std::string hallClass;
    std::string darkClass;
    double x = 0;  // the table's entry point; after the first display, the view position it gives
    double width = 0;
    std::string name;
    std::string bg;
    std::vector<int> residents;
    double minX = 0;
    double maxX = 0;
    std::shared_ptr<ui::base::Store> view;
    std::shared_ptr<ui::base::DarkLayer> dark;
  };

  static std::shared_ptr<GameApp> getInstance();
  // Hall keys in the order of the selection page's buttons 1 to 7.
  static const std::vector<std::string>& bookKeys();

  GameApp();
  ~GameApp() override;
  void onCreated() override;
  void onStart(const core::Record& bundle = {}) override;

  // Leaves the hall on show for the selection page (the button bar's back button).
  void back2Hall();

  // The hall table's row for `key` (tests put fixture halls in); null for an unknown key.
  StoreInfo* storeInfo(const std::string& key);
  const std::string& storeName() const { return storeName_; }
  const std::string& nextStore() const { return nextStore_; }
  const std::string& bookId() const { return bookId_; }
  const std::shared_ptr<ui::base::Store>& curStore() const { return curStore_; }
  bool inTransition() const { return transitioning_ || ratePending_; }
  int roomCount() const { return roomCount_; }
  double screenWidth() const { return screenW_; }
  double lift() const { return lift_; }
  bool isLifting() const { return lifting_; }
  bool isIdleWatching() const { return idleWatch_; }
  double autoScrollSpeed() const { return autoSpeed_; }
  const std::vector<std::shared_ptr<vo::TouchedPointItem>>& dragList() const { return dragList_; }
  const std::shared_ptr<controller::HallScroller>& scroller() const { return scroller_; }
  const std::map<std::string, core::Record>& personInfos() const { return personInfos_; }

  const std::shared_ptr<rt::Sprite>& gameLayer() const { return gameLayer_; }
  const std::shared_ptr<rt::Sprite>& storeLayer() const { return storeLayer_; }
  const std::shared_ptr<rt::Sprite>& dragLayer() const { return dragLayer_; }
  const std::shared_ptr<rt::Sprite>& storeNightLayer() const { return storeNightLayer_; }
  const std::shared_ptr<rt::Sprite>& effectLayer() const { return effectLayer_; }
  const std::shared_ptr<rt::Sprite>& cover() const { return cover_; }
  const std::shared_ptr<rt::Sprite>& selectLayer() const { return selectLayer_; }
  const std::shared_ptr<rt::Sprite>& floorView() const { return view_; }
  const std::shared_ptr<rt::Sprite>& curtainLayer() const { return curtainLayer_; }
  const std::shared_ptr<ui::ZhuanChang>& curtain() const { return curtain_; }
  const std::shared_ptr<ui::SelectPage>& selectPage() const { return selectPage_; }
  bool isStarted() const { return isStarted_; }

 private:
  std::shared_ptr<GameApp> self() { return std::static_pointer_cast<GameApp>(shared()); }
  void init();
  void layout();
  void listenMessages();

  // Transitions.
  void onSelectBook(rt::Event& e);
  void enterStore(const std::string& key);
  void onCurtainMiddle();
  void onCurtainComplete();
  void createStore(const std::string& key);

  // Effects and the quiz.
  void onLamp(rt::Event& e);
  void onShowSmoke(rt::Event& e);
  void onShowDuanZaoAni(rt::Event& e);
  void addEffect(const std::shared_ptr<rt::DisplayObject>& clip, const rt::Point& stagePt, double scale);

  // Tray lift.
  void onPanelMove(rt::Event& e);
  void onLiftTick(core::Record& r);
  void stopLift();
  void setLift(double v);

  // Hall scrolling.
  void onPress(rt::Event& e);
  void onSlideMove(rt::Event& e);
  void onSlideEnd(rt::Event& e);
  void stopSlideListening();

  // Drags.
  void onDragStart(rt::Event& e);
  void onDragDrop(rt::Event& e);
  void onDragMove(rt::Event& e);
  void onDragEnd(rt::Event& e);
  void onAutoScroll(core::Record& r);
  void endDrag(const std::shared_ptr<vo::TouchedPointItem>& item);
  void releaseAllDrags();
  void stopDragListening();

  std::shared_ptr<rt::Sprite> layer(const std::shared_ptr<rt::DisplayObjectContainer>& parent, const char* name);

  std::vector<StoreInfo> storeInfos_;
  std::map<std::string, core::Record> personInfos_;
  std::shared_ptr<ui::base::Store> curStore_;
  std::shared_ptr<ui::base::DarkLayer> curDark_;
  std::string storeName_, bookId_, nextStore_;
  int roomCount_ = 0;
  bool isStarted_ = false;
  bool inited_ = false;
  bool transitioning_ = false;
  bool ratePending_ = false;
  double screenW_ = 1920;

  std::shared_ptr<rt::Sprite> gameLayer_, storeLayer_, dragLayer_, viewNightLayer_, storeNightLayer_, hintLayer_,
      effectLayer_, cover_, selectLayer_, view_, curtainLayer_;
  std::shared_ptr<ui::ZhuanChang> curtain_;
  std::shared_ptr<ui::SelectPage> selectPage_;
  std::shared_ptr<ui::PersonPanel> panel_;

  // Tray lift.
  double lift_ = 0;
  double liftLeft_ = 0;
  double liftDir_ = 0;
  bool lifting_ = false;
  bool idleWatch_ = false;
  bool liftTicking_ = false;

  // Hall scrolling.
  std::shared_ptr<controller::HallScroller> scroller_;
  MouseTouch::Registration press_, slideMove_, slideEnd_;

  // Drags.
  std::vector<std::shared_ptr<vo::TouchedPointItem>> dragList_;
  MouseTouch::Registration dragMove_, dragEnd_;
  double autoSpeed_ = 0;
  bool autoScrolling_ = false;
};
