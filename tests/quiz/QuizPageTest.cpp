// The quiz page's flow as the child plays it: the picture each show loads, the layout, the countdown, the
// narrations and the music level, the answers, the medal and its flight, and what closing ends.
#include <gtest/gtest.h>

#include "QuizFixture.h"
#include "game/controller/RateController.h"
#include "game/controller/ScreenSolution.h"
#include "game/ui/CrossPromo.h"
#include "game/vo/RewardData.h"
#include "platform/AlertDialog.h"
#include "runtime/Library.h"
#include "runtime/Tween.h"

namespace {

using quiztest::narration;
using quiztest::QuizHost;
using quiztest::sound;

// The music is heard at its level times the mix's own 0.8.
constexpr double heard(double level) {
  // The page asks for 0.1 under a narration and 0.8 otherwise, so the tests below expect 0.08 and
  // 0.64.
  return level * 0.8;
}

// The number of the right option, 1 to 3, for exhibits 1 to 27. The array starts at zero, so
// exhibit 7 reads RIGHT[6], which is 1.
constexpr int RIGHT[27] = {2, 1, 3, 1, 3, 2, 1, 3, 1, 3, 3, 1, 3, 3, 1, 1, 3, 1, 1, 3, 1, 3, 1, 3, 1, 1, 2};

// Presses the close button and lets one frame pass. Tests that must look at the page, or show
// another exhibit, within the same frame press btnClose themselves instead.
void close(QuizHost& q) {
  q.pressButton("btnClose");
  q.g.host.step();
}

// Four shows in a row run past the end of each list: exhibit 11 has two pictures, so its third
// show is back at p31. The first picture follows from the exhibit as 3 * (exhibit - 1) + 1, which
// gives 31 for exhibit 11 and 79 for exhibit 27, even where an exhibit has fewer than three.
TEST(QuizPage, EachShowLoadsTheExhibitsNextPictureAndANewLaunchBeginsAtTheFirst) {
  QuizHost q;
  struct Case {
    int exhibit;
    std::vector<std::string> pictures;  // four shows in a row
  } cases[] = {
      {1, {"pics.p1", "pics.p2", "pics.p3", "pics.p1"}},      {11, {"pics.p31", "pics.p32", "pics.p31", "pics.p32"}},
      {15, {"pics.p43", "pics.p43", "pics.p43", "pics.p43"}}, {17, {"pics.p49", "pics.p49", "pics.p49", "pics.p49"}},
      {20, {"pics.p58", "pics.p59", "pics.p58", "pics.p59"}}, {27, {"pics.p79", "pics.p80", "pics.p81", "pics.p79"}},
  };
  for (const auto& c : cases) {
    for (std::size_t show = 0; show < c.pictures.size(); ++show) {
      SCOPED_TRACE("exhibit " + std::to_string(c.exhibit) + ", show " + std::to_string(show + 1));
      q.open(c.exhibit);
      EXPECT_EQ(q.picture(), c.pictures[show]);
      close(q);
      EXPECT_EQ(q.picture(), "") << "the picture goes with the page";
    }
  }
  // Every picture module of every exhibit loads and shows its picture.
  for (int idx = 1; idx <= 27; ++idx)
    for (int show = 0; show < 3; ++show) {
      // Three shows in a row go through a list of up to three pictures wherever its rotation
      // stands, which matters for the exhibits the table above has already shown four times.
      q.open(idx);
      EXPECT_NE(q.picture(), "") << "exhibit " << idx;
      close(q);
    }
  // The first host has shown exhibit 1 seven times by now, so its rotation would give p2 next.
  // Getting p1 proves that a new host starts over.
  QuizHost again;
  again.open(1);
  EXPECT_EQ(again.picture(), "pics.p1");
}

TEST(QuizPage, LayoutIsTakenAtShowAndTheMedalButtonSitsByTheVisibleTopLeft) {
  struct Case {
    int w, h;
  } cases[] = {{1920, 1080}, {1280, 720}, {2560, 1080}, {1440, 1080}};
  // One shape in two sizes, then a wider and a narrower screen. Each case needs its own host
  // because the size is an option of the host's start.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    gametest::GameOptions o;
    o.width = c.w;
    o.height = c.h;
    QuizHost q(o);
    q.open(2);
    auto screen = controller::ScreenSolution::getInstance();
    auto page = q.page();
    EXPECT_DOUBLE_EQ(page->x(), screen->xOffset);
    EXPECT_DOUBLE_EQ(page->y(), screen->yOffset);
    EXPECT_DOUBLE_EQ(page->scaleX(), screen->scale);
    auto button = q.part<rt::DisplayObject>("rewardBtn");
    EXPECT_FALSE(button->visible());
    // The point 161 left of and 141 above the button, in page units, must land on the stage's
    // corner. Going through localToGlobal takes in the page's offset and scale, so the same two
    // numbers hold for each screen size.
    rt::Point corner = page->localToGlobal({button->x() - 161, button->y() - 141});
    EXPECT_NEAR(corner.x, 0, 1e-6);
    EXPECT_NEAR(corner.y, 0, 1e-6);
    // Kept from before the resize, so that the page is compared with its own earlier place and not
    // with the screen solution again.
    const double x = page->x(), y = page->y(), scale = page->scaleX();
    q.resize(c.w + 300, c.h + 200);
    EXPECT_DOUBLE_EQ(page->x(), x) << "a shown page does not follow a resize";
    EXPECT_DOUBLE_EQ(page->y(), y);
    EXPECT_DOUBLE_EQ(page->scaleX(), scale);
  }
}

TEST(QuizPage, TheCountdownSaysThreeTwoOneOverThePictureThenScattersTheTiles) {
  QuizHost q;
  q.open(1);
  auto count = q.part("timeView");
  ASSERT_TRUE(count->visible());
  std::vector<std::string> heard;  // the number shown each time the tick sound starts
  bool was = false;
  // The loop ends when the tiles appear. The limit of 200 frames keeps a countdown that never
  // finishes from hanging the test.
  for (int i = 0; i < 200 && q.tiles().empty(); ++i) {
    const bool now = sound().isPlaying("FX_Q_TIME");
    // Only the change from silent to playing is recorded, so a tick that lasts several frames
    // counts once. The text is read in that same frame, which ties each number to the start of its
    // sound.
    if (now && !was) heard.push_back(q.countText());
    was = now;
    EXPECT_FALSE(q.part<rt::DisplayObject>("btnPrev")->visible());
    EXPECT_FALSE(q.part<rt::DisplayObject>("btnNext")->visible());
    q.g.host.step();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FALSE(count->visible());
  // The countdown clip must be back on its first frame and stopped, since the next show uses the
  // same clip.
  EXPECT_EQ(count->currentFrame(), 1);
  EXPECT_FALSE(count->isPlaying());
  EXPECT_TRUE(sound().isPlaying("FX_Q_SAN_LUO"));
  // Nine tiles are three rows of three columns. The fixture's home() divides the picture's height
  // by three as well.
  EXPECT_EQ(q.tiles().size(), 9u);
}

TEST(QuizPage, NarrationsLowerTheMusicAndHandOnOnlyWhileTheyRun) {
  QuizHost q;
  q.open(1);
  q.scatter();
  q.solve();
  // The last finger's release inside solve() completes the puzzle, so the sound is already running
  // with no further step.
  EXPECT_TRUE(sound().isPlaying("FX_Q_COMPLETE"));
  ASSERT_TRUE(q.stepUntil([&] { return sound().isPlaying(narration('i', 1)); }));
  EXPECT_TRUE(q.part("enMc")->visible());
  EXPECT_EQ(q.part("enMc")->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(sound().bgVolume(), heard(0.1));
  ASSERT_TRUE(q.stepUntil([&] { return !sound().isPlaying(narration('i', 1)); }));
  EXPECT_DOUBLE_EQ(sound().bgVolume(), heard(0.8));
  EXPECT_TRUE(q.part<rt::DisplayObject>("btnNext")->visible());

  // Next: the question, then the options, then the music back up.
  q.pressButton("btnNext");
  // The buttons change places at the press itself, before the question narration has begun.
  EXPECT_TRUE(q.part<rt::DisplayObject>("btnPrev")->visible());
  EXPECT_FALSE(q.part<rt::DisplayObject>("btnNext")->visible());
  ASSERT_TRUE(q.stepUntil([&] { return sound().isPlaying(narration('q', 1)); }));
  EXPECT_DOUBLE_EQ(sound().bgVolume(), heard(0.1));
  ASSERT_TRUE(q.stepUntil([&] { return sound().isPlaying(narration('o', 1)); }));
  ASSERT_TRUE(q.stepUntil([&] { return !sound().isPlaying(narration('o', 1)); }));
  EXPECT_DOUBLE_EQ(sound().bgVolume(), heard(0.8));

  // Prev during the question narration: it stops, and the intro starts again from its beginning after the slide.
  q.pressButton("btnPrev");
  // Next was hidden on the question page, so its return shows that the page is back at the intro
  // and can be sent forward again.
  ASSERT_TRUE(q.stepUntil([&] { return q.part<rt::DisplayObject>("btnNext")->visible(); }));
  q.pressButton("btnNext");
  ASSERT_TRUE(q.stepUntil([&] { return sound().isPlaying(narration('q', 1)); }));
  q.pressButton("btnPrev");
  q.g.host.step();
  EXPECT_FALSE(sound().isPlaying(narration('q', 1)));
  // One frame after the press neither narration runs: the question has been cut off and the intro
  // waits for the slide, which the 350 below outlasts.
  EXPECT_FALSE(sound().isPlaying(narration('i', 1)));
  q.g.host.stepFor(350);
  EXPECT_TRUE(sound().isPlaying(narration('i', 1)));

  // Close during the question narration: no options narration follows and the music is back.
  ASSERT_TRUE(q.stepUntil([&] { return q.part<rt::DisplayObject>("btnNext")->visible(); }));
  q.pressButton("btnNext");
  ASSERT_TRUE(q.stepUntil([&] { return sound().isPlaying(narration('q', 1)); }));
  close(q);
  // Leaves time for the question narration to have ended and the options narration to have
  // followed, had closing not broken the chain.
  q.g.host.stepFor(20000);
  EXPECT_FALSE(sound().isPlaying(narration('o', 1)));
  EXPECT_FALSE(sound().hasFx(narration('o', 1)));
  EXPECT_DOUBLE_EQ(sound().bgVolume(), heard(0.8));
}

TEST(QuizPage, EverySecondCloseAsksForAnAdJustBeforeItsQuit) {
  QuizHost q;
  for (int idx : {3, 8, 14, 22, 5}) {
    q.open(idx);
    close(q);
  }
  // The five closes give seven messages: the second and the fourth each put a RequestAds before
  // their own QAQuit.
  EXPECT_EQ(q.sent,
            (std::vector<std::string>{"QAQuit", "RequestAds", "QAQuit", "QAQuit", "RequestAds", "QAQuit", "QAQuit"}));
  EXPECT_FALSE(q.isOpen());
  EXPECT_TRUE(ui::CrossPromo::getInstance()->visible());
}

TEST(QuizPage, CloseWhileTheCompletionSoundPlaysOpensNoIntroAndTheNextShowStartsClean) {
  QuizHost q;
  q.open(1);
  q.scatter();
  q.solve();
  ASSERT_TRUE(sound().isPlaying("FX_Q_COMPLETE"));
  close(q);
  EXPECT_FALSE(sound().isPlaying("FX_Q_COMPLETE"));
  q.g.host.stepFor(5000);
  EXPECT_FALSE(sound().hasFx(narration('i', 1)));
  // The second show runs on the same page object, so an intro, tiles, confetti or half-run count
  // left by the first would be seen here.
  q.open(2);
  EXPECT_FALSE(q.part("enMc")->visible());
  EXPECT_TRUE(q.part("timeView")->visible());
  EXPECT_EQ(q.countText(), "3");
  EXPECT_TRUE(q.tiles().empty());
  EXPECT_FALSE(q.part("caiDai")->visible());
}

TEST(QuizPage, APictureThatArrivesAfterItsPageClosedIsDroppedAndAClosedPictureIsReleased) {
  QuizHost q;
  // Closed in the frame of its show: the load asked for is cancelled, nothing of it starts later.
  q.sendQA(1);
  // There is no step between the show and this press. The 30 frames after it give a load that was
  // not cancelled the time to arrive.
  q.pressButton("btnClose");
  q.g.host.step(30);
  EXPECT_EQ(q.picture(), "");
  EXPECT_FALSE(q.part("timeView")->visible());
  EXPECT_EQ(core::env().modules->find("pics/p1"), nullptr);

  q.open(2);
  // A weak pointer, so that the test itself does not keep the picture alive. The shared pointer
  // that picView() returns is gone at the end of this statement.
  std::weak_ptr<rt::DisplayObject> picture = q.picView();
  ASSERT_FALSE(picture.expired());
  ASSERT_NE(core::env().modules->find("pics/p4"), nullptr);
  // No step follows, so the picture, its module and its symbol must be released by the press
  // itself, not on a later frame.
  q.pressButton("btnClose");
  EXPECT_TRUE(picture.expired()) << "nothing holds the picture of a closed page";
  EXPECT_EQ(core::env().modules->find("pics/p4"), nullptr);
  EXPECT_EQ(rt::Library::instance().symbol("pics.p4.Picture"), nullptr) << "its names go with it";
}

TEST(QuizPage, AShowHidesTheLastShowsButtonsAtOnceAndNoExhibitOpensNothing) {
  QuizHost q;
  q.toQuestion(3);
  // A failed ASSERT inside toQuestion() leaves only that helper, so the state it should reach is
  // checked here before the rest relies on it.
  ASSERT_TRUE(q.part<rt::DisplayObject>("btnPrev")->visible());
  q.pressButton("btnClose");
  q.sendQA(4);  // its picture has not arrived
  EXPECT_FALSE(q.part<rt::DisplayObject>("btnPrev")->visible());
  EXPECT_FALSE(q.part<rt::DisplayObject>("btnNext")->visible());
  EXPECT_FALSE(q.part<rt::DisplayObject>("timeView")->visible());
  q.pressButton("btnClose");
  q.g.host.step();

  gametest::TraceCapture trace;
  // 0 and 28 lie just outside the exhibits 1 to 27. A real show traces a [LOG] line on entry, so a
  // count of zero means that both were turned away before that point.
  for (int idx : {0, 28}) q.app->quiz()->page()->show(idx);
  q.g.host.step(3);
  EXPECT_EQ(trace.countContaining("[LOG]"), 0u);
  EXPECT_EQ(q.picture(), "");
}

TEST(QuizPage, ACompletionSoundThatCannotPlayStillLeadsToTheIntro) {
  QuizHost q;
  auto broken = std::make_shared<platform::SoundLibrary>();
  // Names a file that does not exist for the completion sound, in a library added after the host's
  // own.
  broken->add("FX_Q_COMPLETE", "fx/no-such-file.wav");
  core::env().sound->addLibrary(broken);
  q.open(8);
  q.scatter();
  q.solve();
  // Two frames are enough here, whereas with a working sound the intro waits until the sound has
  // ended.
  q.g.host.step(2);
  EXPECT_TRUE(q.part("enMc")->visible()) << "the page did not wait for a sound that never plays";
  q.g.host.stepFor(350);
  EXPECT_TRUE(sound().isPlaying(narration('i', 8)));
}

TEST(QuizPage, OptionsParkedOffTheirWindowCannotBeTapped) {
  QuizHost q;
  q.open(6);
  q.scatter();
  q.solve();
  ASSERT_TRUE(q.stepUntil([&] { return q.part<rt::DisplayObject>("btnNext")->visible(); }));
  // The intro page: the question panel is slid out to the right, its options drawn nowhere.
  for (int n = 1; n <= 3; ++n) {
    // The bounds are taken in stage space, so the tap goes to where the parked option really lies,
    // beyond the panel's window.
    const rt::Rectangle b = q.option(n)->getBounds(&q.stage);
    q.g.host.tap(5, b.x + 40, b.y + b.height / 2);
    q.g.host.step();
    // All three options are tapped and one of them is right, so both the wrong sound and the
    // winning sound have to stay absent.
    EXPECT_FALSE(sound().hasFx("FX_Q_WRONG")) << n;
    EXPECT_FALSE(sound().hasFx("FX_CAI_DAN")) << n;
  }
}

TEST(QuizPage, AWrongAnswerMayBeTriedAgainAndTheRightOneWinsTheMedalThatFliesHome) {
  QuizHost q;
  auto dialog = std::make_shared<platform::ScriptedAlertDialog>();
  // The scripted dialog takes the place of the native alert and holds a prompt as pending until
  // the test answers it.
  core::env().alerts->install(platform::NATIVE_ALERT, dialog);
  controller::RateController::getInstance()->init(1234567890, core::env().settings->getString("app.id"));
  gametest::TraceCapture trace;
  q.toQuestion(1);
  // Exhibit 1's right option is 2, so this picks 1. The same expression gives a wrong option for
  // whatever number the table holds.
  const int wrong = RIGHT[0] == 1 ? 2 : 1;
  q.tapOn(q.option(wrong));
  EXPECT_TRUE(sound().isPlaying("FX_Q_WRONG"));
  EXPECT_EQ(q.option(wrong)->currentFrame(), 1);
  EXPECT_FALSE(q.part<rt::DisplayObject>("rewardAni")->visible());
  // The same wrong option is tapped a second time to show that a mistake locks nothing: the right
  // answer that follows must still win.
  q.tapOn(q.option(wrong));
  q.tapOn(q.option(RIGHT[0]));
  EXPECT_TRUE(sound().isPlaying("FX_CAI_DAN"));
  EXPECT_FALSE(sound().isPlaying(narration('o', 1)));
  EXPECT_EQ(q.option(RIGHT[0])->currentFrame(), 2);
  EXPECT_TRUE(q.part("caiDai")->visible());
  EXPECT_TRUE(vo::RewardData::getInstance()->hasGot(1));
  auto medal = q.part("rewardAni");
  ASSERT_TRUE(medal->visible());
  EXPECT_EQ(medal->getChildByNameAs<rt::MovieClip>("reward")->currentFrame(), 1);
  // The medal has to be the page's topmost child, or other parts would cover it and take its tap.
  EXPECT_EQ(q.page()->getChildIndex(medal.get()), q.page()->numChildren() - 1);
  EXPECT_EQ(dialog->pendingCount(), 0u) << "the rating prompt waits for the medal to grow";
  // The medal grows to 1.2 within this time, and the rating prompt comes with the end of that
  // growth.
  q.g.host.stepFor(1250);
  EXPECT_DOUBLE_EQ(medal->scaleX(), 1.2);
  EXPECT_EQ(dialog->pendingCount(), 1u);
  // Answers the prompt, so that the count of zero checked for the second medal cannot be upset by
  // this one.
  dialog->pressCancel();

  q.tapOn(medal);
  auto button = q.part<rt::DisplayObject>("rewardBtn");
  EXPECT_TRUE(button->visible());
  // After 850 the medal has landed and is hidden but the page is still open. The page closes by
  // itself within the next 550, so it outlives the flight for a moment.
  q.g.host.stepFor(850);
  EXPECT_FALSE(medal->visible());
  EXPECT_TRUE(q.isOpen());
  q.g.host.stepFor(550);
  EXPECT_FALSE(q.isOpen());
  EXPECT_EQ(q.sent, std::vector<std::string>{"QAQuit"});
  EXPECT_EQ(trace.countContaining("[LOG]猛犸象进入"), 1u);
  EXPECT_EQ(trace.countContaining("[LOG]猛犸象拼图完成"), 1u);
  EXPECT_EQ(trace.countContaining("[LOG]猛犸象答题完成"), 1u);
  EXPECT_EQ(trace.countContaining("[LOG]猛犸象关闭"), 0u) << "only the close button sends it";
  q.open(1);
  close(q);
  EXPECT_EQ(trace.countContaining("[LOG]猛犸象关闭"), 1u);

  // A second medal, of another exhibit, asks for no rating.
  q.toQuestion(2);
  q.tapOn(q.option(RIGHT[1]));
  // Longer than the 1250 after which the first medal's prompt was already pending.
  q.g.host.stepFor(1300);
  EXPECT_EQ(dialog->pendingCount(), 0u);
  close(q);
  EXPECT_EQ(trace.countContaining("[LOG]霸王龙关闭"), 1u);
}

TEST(QuizPage, ARightAnswerOnAMedalAlreadyWonOnlyCheersAndLocksTheOptions) {
  QuizHost q;
  // Set after the host is built and before the exhibit opens, so that the page meets a medal
  // already won.
  vo::RewardData::getInstance()->onGot(4);
  gametest::TraceCapture trace;
  q.toQuestion(4);
  q.tapOn(q.option(RIGHT[3]));
  EXPECT_TRUE(sound().isPlaying("FX_CAI_DAN"));
  EXPECT_EQ(q.option(RIGHT[3])->currentFrame(), 2);
  EXPECT_TRUE(q.part("caiDai")->visible());
  EXPECT_FALSE(q.part<rt::DisplayObject>("rewardAni")->visible());
  EXPECT_EQ(trace.countContaining("答题完成"), 0u);
  sound().stopFx("FX_CAI_DAN");
  // Exhibit 4's right option is 1, so this taps option 2, which would sound FX_Q_WRONG if it still
  // took taps.
  q.tapOn(q.option(RIGHT[3] == 1 ? 2 : 1));
  EXPECT_FALSE(sound().hasFx("FX_Q_WRONG")) << "the options are locked";
  // Far beyond the 1400 or so in which a won medal's flight closes the page: without a new medal
  // nothing closes it.
  q.g.host.stepFor(5000);
  EXPECT_TRUE(q.isOpen());
}

TEST(QuizPage, CloseDuringTheMedalsFlightClosesOnceAndSparesTheNextPage) {
  QuizHost q;
  q.toQuestion(7);
  q.tapOn(q.option(RIGHT[6]));
  q.g.host.stepFor(1300);
  q.tapOn(q.part("rewardAni"));
  // Stops in mid-flight: in the medal test above the medal is still given 850 to land.
  q.g.host.stepFor(400);
  close(q);
  EXPECT_EQ(q.sent, std::vector<std::string>{"QAQuit"});
  q.open(9);
  // Runs well past the moment when the first flight would have closed its page. A delayed close
  // left alive would hit exhibit 9 and add a second QAQuit.
  q.g.host.stepFor(2000);
  EXPECT_TRUE(q.isOpen()) << "the flight's delayed close did not close the next page";
  EXPECT_EQ(q.sent, std::vector<std::string>{"QAQuit"});
  EXPECT_FALSE(rt::TweenEngine::getInstance().isTweening(q.part("rewardAni")));
}

}  // namespace
