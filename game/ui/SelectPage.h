// The hall-selection page: the first thing the game screen shows and the place every hall returns to. The first
// time it starts it pops its hall buttons in one after another and the mascot reads an introduction; after that
// it pulses one hall button at a time (a new random order every cycle of seven) to invite a tap.
//
// Children from the content: hall buttons b1..b7, further buttons b8 and b9 (a voice only), the medal button
// badgesBtn (with its glow `lights` and `ani`), btnBack, the two-frame toggle lamp and the mascot rabbit (frame 1
// idle, 2 talking).
//
// Sends up the display tree: "SelectBook" {idx: 1..7} and "ShowSmoke" {pt: stage point} to the game screen,
// "Back2Main" to the shell.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/MouseTouch.h"
#include "game/core/Record.h"
#include "runtime/MovieClip.h"

namespace ui {

class XunZhangPage;

class SelectPage : public rt::MovieClip {
 public:
  static constexpr int STATE_WAIT = 0;
  static constexpr int STATE_ANI = 1;
  static constexpr double TIMES = 2000;  // ms of rest between two pulses
  static constexpr int HALL_BUTTONS = 7;
  static constexpr int BUTTONS = 9;

  // The page the game screen shows; made through the library so that it gets its content.
  static std::shared_ptr<SelectPage> getInstance();

  SelectPage();
  ~SelectPage() override;
  void onCreated() override;

  // At each start of the game screen: the first time the pop-in and the mascot's voice, later the pulses again.
  void onStart();
  // Re-places the back button in the real top-right corner of the screen.
  void doLayout();

  // Read by tests and the game screen.
  int state() const { return state_; }
  double times() const { return times_; }
  const std::array<int, HALL_BUTTONS>& order() const { return arr_; }
  int orderIndex() const { return index_; }
  bool isFirst() const { return isFirst_; }
  bool isTalking() const;
  const std::shared_ptr<XunZhangPage>& medalPage() const { return xunZhang_; }

  // Shuffles `values` uniformly; `randomBelow(n)` answers an integer in 0..n-1. The page uses the game's random
  // source; tests give their own.
  static void shuffle(std::array<int, HALL_BUTTONS>& values, const std::function<int(int)>& randomBelow);

 private:
  std::shared_ptr<SelectPage> self();
  void shuffleOrder();
  void onButton(int n);
  void onMedalButton();
  void onBack();
  void onRabbit();
  void onLamp();
  void talk();
  void endTalk();
  void onTick(core::Record& data);
  void onMedalWon(core::Record& data);
  void listenTo(const std::string& child, const std::string& type, std::function<void(SelectPage&)> fn);

  std::array<int, HALL_BUTTONS> arr_{};
  int index_ = 0;
  int state_ = STATE_WAIT;
  double times_ = TIMES;
  bool isFirst_ = true;
  bool wired_ = false;
  std::shared_ptr<XunZhangPage> xunZhang_;
};

}  // namespace ui
