// The game screen, shown after the title and kept for the whole run. It holds the hall-selection page, the
// curtain, the hall on show with its night layer, the character tray, the drag layer and the effect layer; it
// enters and leaves halls through the curtain and plays each hall's music. It wires the controllers that scroll
// the hall sideways (HallScroller), carry out every drag (DragRouter) and lift the hall for the tray (TrayLift).
//
// Children, bottom to top: the game layer (store layer, tray, drag layer, view night layer, store night layer,
// hint layer, effect layer, cover), the select layer (the empty floor container `view` and the page) and the
// curtain layer. The select and curtain layers show the 1920 x 1080 design letterboxed; the game layer is scaled
// to the screen's height and shows as much hall as the screen is wide. That width is measured again at every
// resize, and the halls' scroll ranges and entry points follow it; a hall narrower than the screen stands centred.
// Under the hall lie an opaque backing and, along the bottom, the tray's band, which the open tray's lift uncovers.
//
// One transition at a time: a hall choice or a back press while the curtain or the rating prompt is pending is
// ignored. At the curtain's middle the swap stops the scroller and the tray lift, releases every drag into the
// hall being left, then puts the target on show.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/IScreenActivity.h"
#include "game/MouseTouch.h"
#include "game/ui/PersonPanel.h"
#include "game/vo/TouchedPointItem.h"

class QuizLoader;

namespace controller {
class DragRouter;
class HallScroller;
class TrayLift;
}  // namespace controller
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
  static constexpr double DUAN_ZAO_SCALE = 4.45;
  static constexpr double SMOKE_SCALE = 0.65;
  static constexpr int RATE_AT_LEAVE = 2;

  // One row of the hall table.
  struct StoreInfo {
    std::string key;
    std::string hallClass;
    std::string darkClass;
    double tableX = 0;  // the table's entry point
    double x = 0;       // the view position it gives on the screen as last measured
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
  double lift() const;
  bool isLifting() const;
  bool isIdleWatching() const;
  double autoScrollSpeed() const;
  const std::vector<std::shared_ptr<vo::TouchedPointItem>>& dragList() const;
  const std::shared_ptr<controller::HallScroller>& scroller() const { return scroller_; }
  const std::shared_ptr<controller::DragRouter>& dragRouter() const { return dragRouter_; }
  const std::shared_ptr<controller::TrayLift>& trayLift() const { return trayLift_; }
  const std::map<std::string, ui::PersonSnapshot>& personInfos() const { return personInfos_; }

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
  // The quiz module's loader, made at the first start (null before).
  const QuizLoader* quiz() const { return quiz_.get(); }
  // Where the first start looks for the quiz module (the install's library folder unless a test says otherwise).
  void setQuizLibrary(std::filesystem::path library) { quizLibrary_ = std::move(library); }

 private:
  std::shared_ptr<GameApp> self() { return std::static_pointer_cast<GameApp>(shared()); }
  void init();
  void layout();
  // The visible width in game-layer units, and what follows it: the halls' scroll ranges and entry points, the
  // stretch factor and the drag edge zones.
  void measure();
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
  void onQA(rt::Event& e);
  void onQAQuit(rt::Event& e);

  // Hall scrolling.
  void onPress(rt::Event& e);
  void onSlideMove(rt::Event& e);
  void onSlideEnd(rt::Event& e);
  void stopSlideListening();

  std::shared_ptr<rt::Sprite> layer(const std::shared_ptr<rt::DisplayObjectContainer>& parent, const char* name);

  std::vector<StoreInfo> storeInfos_;
  std::map<std::string, ui::PersonSnapshot> personInfos_;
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

  // The controllers: hall scrolling, drags and the tray lift.
  std::shared_ptr<controller::HallScroller> scroller_;
  MouseTouch::Registration press_, slideMove_, slideEnd_;
  std::shared_ptr<controller::DragRouter> dragRouter_;
  std::shared_ptr<controller::TrayLift> trayLift_;

  std::filesystem::path quizLibrary_;
  std::unique_ptr<QuizLoader> quiz_;
};
