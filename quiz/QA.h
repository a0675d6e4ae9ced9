// The quiz page behind every info board, the root of the quiz module. For one exhibit it runs a three-step
// countdown over the exhibit's picture, the picture puzzle, a narrated introduction, a narrated question with
// three options and, on the first right answer, the exhibit's medal, which pops up, flies to the page's medal
// button and closes the page. The close button closes it at any moment. The game screen keeps one page for the
// run and calls show(idx) for each exhibit; what a show starts (slides, glides, narrations, the medal, the
// delayed close, the picture load) belongs to that show and ends when the page closes.
//
// Editor children: timeView (countdown clip with its number `txt`), pic (picture holder), enMc and zhMc (intro
// texts, a frame per exhibit), qView (question panel: q with a frame per exhibit whose first child is a language
// clip, options o1 to o3 with frames plain and right), btnPrev, btnNext, btnClose, caiDai (confetti), rewardAni
// (medal pop-up with `reward`, a frame per medal) and rewardBtn (the page's medal button).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/MouseClick.h"
#include "game/MouseTouch.h"
#include "game/QuizModule.h"
#include "platform/Modules.h"
#include "quiz/QAData.h"
#include "runtime/MovieClip.h"

namespace quiz {

class PicturePuzzle;
// The x of a scroll window that a slide moves.
struct SlideWindow {
  double x = 0;
};

class QA : public rt::MovieClip, public IQuizPage {
 public:
  static constexpr double TEXT_W = 1700, TEXT_H = 500;
  static constexpr double Q_W = 1642, Q_H = 190;
  static constexpr double SLIDE_SECONDS = 0.3;
  static constexpr double NARRATION_MUSIC = 0.1;
  static constexpr double MUSIC = 0.8;
  static constexpr double MEDAL_X = 992, MEDAL_Y = 504;
  static constexpr double MEDAL_SCALE = 1.2, MEDAL_GROW_SECONDS = 1.2;
  static constexpr double MEDAL_FLY_SECONDS = 0.8, MEDAL_FLY_SCALE = 0.42;
  static constexpr double CLOSE_DELAY = 0.5;
  static constexpr double REWARD_BTN_DX = 161, REWARD_BTN_DY = 141;
  static constexpr int COUNT_FROM = 3;
  static constexpr int ADS_EVERY = 2;

  // Stages of a show, in order (Closed between shows).
  enum class Phase {
    Closed,
    Loading,
    Countdown,
    Puzzle,
    Solved,
    Intro,
    Question,
    MedalGrowing,
    MedalWaiting,
    MedalFlying,
    Answered
  };

  QA();
  ~QA() override;
  void onCreated() override;
  void show(int idx) override;

  // The state the page is in, for the game's tests and the stand-alone program.
  Phase phase() const { return phase_; }
  int qIdx() const { return qIdx_; }
  int lang() const { return lang_; }
  int count() const { return count_; }
  int playCount() const { return playCount_; }
  bool isFirst() const { return isFirst_; }
  const std::string& pictureModule() const { return pictureModule_; }
  const std::shared_ptr<rt::DisplayObject>& picView() const { return picView_; }
  const std::shared_ptr<PicturePuzzle>& puzzle() const { return puzzle_; }
  const QAData& data() const { return data_; }
  // The narration file of a kind ('i', 'q' or 'o') for the exhibit shown, in the page's language.
  std::string narration(char kind) const;

 private:
  std::shared_ptr<QA> self();
  std::shared_ptr<rt::MovieClip> clip(const std::string& name) const;
  std::shared_ptr<rt::MovieClip> textClip() const;
  std::shared_ptr<rt::MovieClip> qView() const;
  std::shared_ptr<rt::MovieClip> option(int n) const;
  void firstAttach();
  void setCountText(int n);
  void applyWindows();

  void loadPicture();
  void onPictureLoaded(const platform::ModuleResult& r, std::uint64_t token);
  void releasePicture();
  void initPuzzle();
  void onTimeCount();
  void onPuzzleComplete();
  void showIntro();
  void showQ();
  void slide(double textX, double qX, std::function<void()> then);
  void stopNarrations();
  void playNarration(char kind, std::function<void()> then);
  void onPrev();
  void onNext();
  void onClose();
  void onOption(int n);
  void onMedalGrown();
  void onMedalTap();
  void closePage();
  bool current(std::uint64_t token) const { return token == token_ && phase_ != Phase::Closed; }

  QAData data_;
  int lang_ = 1;
  bool isFirst_ = true;
  int playCount_ = 0;
  bool attached_ = false;

  Phase phase_ = Phase::Closed;
  std::uint64_t token_ = 0;                // the show running; callbacks of an older one are dropped
  std::shared_ptr<const void> showOwner_;  // owner of the show's delayed calls
  int qIdx_ = 0;
  int ansId_ = 1;
  std::string logName_;
  int count_ = 0;
  rt::Rectangle screenView_;
  std::shared_ptr<SlideWindow> textWin_ = std::make_shared<SlideWindow>();
  std::shared_ptr<SlideWindow> qWin_ = std::make_shared<SlideWindow>();
  platform::ModuleLoader::LoadId pictureLoad_ = 0;
  std::string pictureModule_;
  std::vector<std::string> pictureSymbols_;
  std::shared_ptr<rt::DisplayObject> picView_;
  std::shared_ptr<PicturePuzzle> puzzle_;
  std::shared_ptr<rt::DisplayObject> blocker_;

  MouseTouch::Registration prevPress_, nextPress_, closePress_;
  std::vector<std::shared_ptr<MouseClick>> optionTaps_;
  std::shared_ptr<MouseClick> medalTap_;
};

}  // namespace quiz
