/*
 * Drives the sound controller with silent files of known length and checks which sounds play, how
 * loud they are and when their completions run. The tests start sounds through the controller,
 * step the clock by whole frames, then compare the controller's view (keys, pass counts, queue
 * length) with the backend's (channels, files, volumes). An effect is kept under its id, or under
 * owner and id together, and a queued effect holds back those queued behind it until it ends.
 * Table tests reuse one controller, so their cases clear away the effects or mutes that would
 * spoil the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/controller/sound/SoundCtrller.h"
#include "game/controller/sound/SoundFixture.h"

namespace {

using controller::sound::SoundCtrller;
using soundtest::SoundHost;

// A pass takes 7.2 frames of about 41.7 ms: after 7 frames (292 ms) the sound is still playing,
// and frame 8 (333 ms) finds it over.
constexpr int LEN = 300;  // ms: not a whole number of 24 fps frames, so each end falls inside a frame

class SoundCtrllerTest : public ::testing::Test {
 protected:
  SoundCtrllerTest() {
    for (const char* id : {"FX_LAMP", "FX_A", "FX_B", "FX_C", "FX_NOW", "FX_FIRE"}) s.addSound(id, LEN);
    s.addFile("audio/qa/en/i3.mp3", LEN);
    s.addMusic("BG_START", 1000);
    s.addMusic("BG_SHI_QIAN", 1000);
  }
  // Reads the volume the backend holds for the channel, not the controller's own figure, so a
  // level that never reached the output fails the test. The key must be held, as the result of
  // fx() is used unchecked.
  double volumeOf(const std::string& key) { return s.backend->volumeOf(ctrl->fx(key)->channel()); }
  double musicVolume() { return s.backend->volumeOf(ctrl->music()->channel()); }

  SoundHost s;
  std::shared_ptr<SoundCtrller> ctrl = SoundCtrller::getInstance();
};

TEST_F(SoundCtrllerTest, SameMusicRestartsNothingAndSwitchingBackStartsFromTheBeginning) {
  ctrl->showMusic("BG_START");
  const auto first = ctrl->music()->channel();
  ASSERT_TRUE(ctrl->music()->isPlaying());
  s.wait(2500);  // the track has looped twice on the same channel
  ctrl->showMusic("BG_START");
  EXPECT_EQ(ctrl->music()->channel(), first);
  EXPECT_TRUE(s.backend->isPlaying(first));

  ctrl->showMusic("BG_SHI_QIAN");
  EXPECT_FALSE(s.backend->isPlaying(first));
  EXPECT_EQ(s.backend->fileOf(ctrl->music()->channel()), s.root / "audio/bg/BG_SHI_QIAN.mp3");
  ctrl->showMusic("BG_START");
  const auto again = ctrl->music()->channel();
  // The position in the track is not read; a new channel stands for a start from the beginning.
  EXPECT_NE(again, first);
  EXPECT_EQ(s.backend->fileOf(again), s.root / "audio/bg/BG_START.mp3");
  EXPECT_EQ(s.backend->playingCount(), 1u);
}

TEST_F(SoundCtrllerTest, MusicLevelTimesMultiplier) {
  ctrl->showMusic("BG_START");
  EXPECT_DOUBLE_EQ(musicVolume(), 0.64);
  struct Case {
    double level, heard;
  };
  // The volume heard is the level times 0.8, so level 0.8 gives 0.64, the same as before any level
  // was set. bgVolume() returns the product, so feeding it back into setBgVolume would lower the
  // volume: 0.64 would become 0.512.
  for (auto c : {Case{0.1, 0.08}, Case{0.2, 0.16}, Case{0.8, 0.64}}) {
    ctrl->setBgVolume(c.level);
    EXPECT_DOUBLE_EQ(ctrl->bgVolume(), c.heard) << c.level;
    EXPECT_DOUBLE_EQ(musicVolume(), c.heard) << c.level;
  }
}

TEST_F(SoundCtrllerTest, SameKeyCutsOffTheEarlierEffectWithoutItsCompletion) {
  int firstDone = 0, secondDone = 0;
  ctrl->showFx("FX_LAMP", 1, [&] { ++firstDone; });
  const auto firstChannel = ctrl->fx("FX_LAMP")->channel();
  s.wait(LEN / 2);
  ctrl->showFx("FX_LAMP", 1, [&] { ++secondDone; });
  EXPECT_FALSE(s.backend->isPlaying(firstChannel));
  EXPECT_EQ(s.backend->playingCount(), 1u);
  // By the end of this wait the first sound's own end has long passed, so a count of 0 means that
  // its completion was dropped, not delayed.
  s.wait(LEN + 100);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
  EXPECT_FALSE(ctrl->hasFx("FX_LAMP"));
}

// Two exhibits that share one sound id: whatever one of them does with the id, the other's sound plays on and its
// completion comes.
TEST_F(SoundCtrllerTest, OwnersOfOneSoundIdNeverStopOrCompleteEachOthersSound) {
  // `aDone` tells whether A's completion is still due: A's own stop or restart drops it, while a
  // plain caller works under the bare id and does not reach A's sound.
  struct Case {
    const char* what;
    std::function<void(SoundCtrller&, const std::shared_ptr<int>& a)> move;  // by A, or by a plain caller of the id
    bool aDone;
  };
  const Case cases[] = {
      {"A stops its own", [](SoundCtrller& c, const std::shared_ptr<int>& a) { c.stopOwnedFx(a.get(), "FX_FIRE"); },
       false},
      {"A starts it again, cutting off its own",
       [](SoundCtrller& c, const std::shared_ptr<int>& a) { c.showOwnedFx(a, "FX_FIRE"); }, false},
      {"a plain caller stops the id", [](SoundCtrller& c, const std::shared_ptr<int>&) { c.stopFx("FX_FIRE"); }, true},
      {"a plain caller starts the id", [](SoundCtrller& c, const std::shared_ptr<int>&) { c.showFx("FX_FIRE"); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    int aDone = 0, bDone = 0;
    ctrl->showOwnedFx(a, "FX_FIRE", [&] { ++aDone; });
    // A has played for 3 frames when B starts, so the two sounds overlap and end at different
    // times.
    s.wait(LEN / 3);
    ctrl->showOwnedFx(b, "FX_FIRE", [&] { ++bDone; });
    c.move(*ctrl, a);
    EXPECT_TRUE(ctrl->isOwnedPlaying(b.get(), "FX_FIRE"));
    s.wait(LEN + 100);
    EXPECT_EQ(aDone, c.aDone ? 1 : 0);
    EXPECT_EQ(bDone, 1);
    ctrl->stopAllFxs();
  }
}

TEST_F(SoundCtrllerTest, AnOwnedCompletionIsDroppedOnceItsOwnerHasGone) {
  auto owner = std::make_shared<int>(1);
  int done = 0;
  ctrl->showOwnedFx(owner, "FX_FIRE", [&] { ++done; });
  // The last owning pointer goes here. The controller must not have kept the owner alive, or the
  // completion would still run.
  owner.reset();
  s.wait(LEN + 100);
  EXPECT_EQ(done, 0);
}

TEST_F(SoundCtrllerTest, LoopsPlayTheirPassesThenCompleteOnce) {
  struct Case {
    std::string id;
    int loop;
  };
  for (const auto& c : {Case{"FX_A", 1}, Case{"FX_A", 3}, Case{"./audio/qa/en/i3.mp3", 1}, Case{"FX_B", 2}}) {
    SCOPED_TRACE(c.id + " x" + std::to_string(c.loop));
    int done = 0;
    ctrl->showFx(c.id, c.loop, [&] { ++done; });
    // Three loops wait 858 ms, rounded up to 21 frames (875 ms), which is inside the last pass;
    // two more frames reach 958 ms. The end at 900 ms fits in there because the passes follow
    // without a gap: restarted at frame ends, they would take 3 x 333 = 1000 ms.
    s.wait(c.loop * LEN - s.frameMs());
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(ctrl->isPlaying(c.id));
    EXPECT_EQ(ctrl->fx(c.id)->count(), c.loop - 1);
    s.wait(2 * s.frameMs());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ctrl->hasFx(c.id));
    // Leaves room for three more passes, in which a further pass or a second completion would
    // show.
    s.wait(3 * LEN);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(s.backend->playingCount(), 0u);
  }
}

TEST_F(SoundCtrllerTest, EndlessEffectPlaysUntilStopped) {
  struct Case {
    const char* name;
    void (*stop)(SoundCtrller&);
    bool keyKept;
  };
  const Case cases[] = {
      {"stopFx", [](SoundCtrller& c) { c.stopFx("FX_FIRE"); }, true},
      {"stopAllFxs", [](SoundCtrller& c) { c.stopAllFxs(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int done = 0;
    // A loop count of 0 means endless.
    ctrl->showFx("FX_FIRE", 0, [&] { ++done; });
    s.wait(10 * LEN);
    EXPECT_TRUE(ctrl->isPlaying("FX_FIRE"));
    // 3000 ms is exactly 72 frames, so the tenth pass ends right on the last one; asking for 9
    // keeps the check clear of that boundary.
    EXPECT_GE(ctrl->fx("FX_FIRE")->count(), 9);
    c.stop(*ctrl);
    EXPECT_FALSE(ctrl->isPlaying("FX_FIRE"));
    // stopFx silences the sound but keeps its key, while stopAllFxs drops the keys too. So hasFx()
    // does not tell whether anything can be heard; isPlaying() does.
    EXPECT_EQ(ctrl->hasFx("FX_FIRE"), c.keyKept);
    EXPECT_EQ(s.backend->playingCount(), 0u);
    s.wait(2 * LEN);
    EXPECT_EQ(done, 0);
  }
}

TEST_F(SoundCtrllerTest, QueuedEffectsPlayInTurnWhileImmediateOnesPlayAtOnce) {
  std::vector<std::string> log;
  // The false passed as fourth argument queues the effect. The callbacks copy `id`, because they
  // may run after this lambda has returned.
  auto queued = [&](const std::string& id) {
    ctrl->showFx(
        id, 1, [&log, id] { log.push_back("end " + id); }, false, [&log, id] { log.push_back("start " + id); });
  };
  queued("FX_A");
  queued("FX_B");
  queued("FX_C");
  EXPECT_EQ(log, (std::vector<std::string>{"start FX_A"}));
  EXPECT_TRUE(ctrl->isFxPlaying());
  EXPECT_EQ(ctrl->queuedCount(), 2u);

  s.wait(LEN / 2);
  ctrl->showFx("FX_NOW", 1, {}, true, [&] { log.push_back("start FX_NOW"); });
  EXPECT_TRUE(ctrl->isPlaying("FX_NOW"));
  EXPECT_TRUE(ctrl->isPlaying("FX_A"));

  // Frame 9 (375 ms) is reached here. FX_A was found over in frame 8, and FX_B started without a
  // further call from the test.
  s.wait(LEN / 2 + s.frameMs());
  EXPECT_EQ(log, (std::vector<std::string>{"start FX_A", "start FX_NOW", "end FX_A", "start FX_B"}));
  // Each wait rounds 300 ms up to 8 frames, enough for one queued effect even if it starts on the
  // frame where the one before ended: FX_B is over by frame 16, FX_C by frame 24, and the check
  // comes at frame 25.
  s.wait(LEN);
  s.wait(LEN);
  EXPECT_EQ(log, (std::vector<std::string>{"start FX_A", "start FX_NOW", "end FX_A", "start FX_B", "end FX_B",
                                           "start FX_C", "end FX_C"}));
  EXPECT_FALSE(ctrl->isFxPlaying());
  EXPECT_EQ(ctrl->queuedCount(), 0u);
}

TEST_F(SoundCtrllerTest, StoppingOrReplacingTheQueuedEffectLetsTheQueueGoOn) {
  struct Case {
    const char* name;
    void (*end)(SoundCtrller&);
  };
  const Case cases[] = {
      {"stopFx", [](SoundCtrller& c) { c.stopFx("FX_A"); }},
      {"replaced by an immediate start", [](SoundCtrller& c) { c.showFx("FX_A"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int aDone = 0;
    bool bStarted = false;
    // With a loop count of 0 FX_A never ends by itself, so FX_B can start only through the stop or
    // the replacement.
    ctrl->showFx(
        "FX_A", 0, [&] { ++aDone; }, false);
    ctrl->showFx("FX_B", 1, {}, false, [&] { bStarted = true; });
    s.wait(LEN);
    EXPECT_FALSE(bStarted);
    c.end(*ctrl);
    // No frame is stepped in between: the queue moves on inside the call that ended FX_A, even
    // though FX_A's completion is dropped.
    EXPECT_TRUE(bStarted);
    EXPECT_TRUE(ctrl->isPlaying("FX_B"));
    EXPECT_EQ(aDone, 0);
    ctrl->stopAllFxs();
  }
}

TEST_F(SoundCtrllerTest, MuteSilencesMusicAndEffectsAndRestoresTheLevels) {
  ctrl->showMusic("BG_START");
  ctrl->showFx("FX_FIRE", 0);
  ctrl->autoMute(true);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(volumeOf("FX_FIRE"), 0);
  // An effect started under a mute begins at volume 0 but must keep its own level, since lifting
  // the mute sets the volume without a new start.
  ctrl->showFx("FX_LAMP");
  EXPECT_EQ(volumeOf("FX_LAMP"), 0);
  ctrl->autoMute(false);
  EXPECT_DOUBLE_EQ(musicVolume(), 0.64);
  EXPECT_EQ(volumeOf("FX_FIRE"), 1);
  EXPECT_EQ(volumeOf("FX_LAMP"), 1);
}

TEST_F(SoundCtrllerTest, EachMuteReasonHoldsUntilItIsLifted) {
  enum Reason { BACKGROUND, AD, VIDEO };
  struct Step {
    Reason reason;
    bool on;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool muted;
  };
  // Sound is muted while at least one reason is on. In the second row the background is lifted
  // last, yet the ad still holds, so one flag shared by the three calls would give the wrong
  // answer.
  const Case cases[] = {
      {"background lifted", {{BACKGROUND, true}, {BACKGROUND, false}}, false},
      {"activate under an ad", {{BACKGROUND, true}, {AD, true}, {BACKGROUND, false}}, true},
      {"ad shown before the background", {{AD, true}, {BACKGROUND, true}, {BACKGROUND, false}}, true},
      {"ad closed after activate", {{BACKGROUND, true}, {AD, true}, {BACKGROUND, false}, {AD, false}}, false},
      {"activate during a video", {{VIDEO, true}, {BACKGROUND, true}, {BACKGROUND, false}}, true},
      {"ad closed while in the background", {{AD, true}, {BACKGROUND, true}, {AD, false}}, true},
  };
  ctrl->showMusic("BG_START");
  ctrl->showFx("FX_FIRE", 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto st : c.steps) {
      if (st.reason == BACKGROUND) ctrl->autoMute(st.on);
      if (st.reason == AD) ctrl->adMute(st.on);
      if (st.reason == VIDEO) ctrl->videoMute(st.on);
    }
    EXPECT_EQ(ctrl->muted(), c.muted);
    EXPECT_DOUBLE_EQ(musicVolume(), c.muted ? 0 : 0.64);
    EXPECT_DOUBLE_EQ(volumeOf("FX_FIRE"), c.muted ? 0 : 1);
    // The music and the endless effect play on through the table, so a reason left on would mute
    // the next case.
    ctrl->autoMute(false);
    ctrl->adMute(false);
    ctrl->videoMute(false);
  }
}

TEST_F(SoundCtrllerTest, MissingSoundCompletesOnTheNextFrameWithATraceLine) {
  // Four bytes are too few for a sound header, so this file exists but cannot be played. The three
  // ids cover a name the library lacks, a file that is not there and one that cannot be read.
  testing_support::writeFile(s.root / "audio/qa/en/broken.mp3", "RIFF");
  for (std::string id : {"FX_NOT_IN_LIBRARY", "./audio/qa/en/i99.mp3", "./audio/qa/en/broken.mp3"}) {
    SCOPED_TRACE(id);
    gametest::TraceCapture trace;
    int done = 0;
    bool bStarted = false;
    ctrl->showFx(
        id, 1, [&] { ++done; }, false);
    ctrl->showFx("FX_B", 1, {}, false, [&] { bStarted = true; });
    EXPECT_EQ(done, 0);  // not from inside the call that asked for it
    EXPECT_FALSE(ctrl->isPlaying(id));
    EXPECT_EQ(trace.countContaining("[controller.sound.SoundCtrller] cannot play " + id), 1u);
    // The step completes the failed effect as if it had ended, which frees its key and lets the
    // queue reach FX_B. Without that, whatever waits for the sound would wait for ever.
    s.g.host.step();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(bStarted);
    EXPECT_FALSE(ctrl->hasFx(id));
    ctrl->stopAllFxs();
  }
}

TEST_F(SoundCtrllerTest, ChainOfVoicesGoesOnPastAMissingOne) {
  int done = 0;
  // The completion turns the music up again, so the final 0.64 (0.8 x 0.8) also shows that it ran.
  ctrl->setBgVolume(0.1);
  ctrl->playQueen({"FX_A", "./audio/qa/en/i42.mp3", "FX_B"}, [&] {
    ++done;
    ctrl->setBgVolume(0.8);
  });
  s.wait(LEN);  // the frame where the first voice ends and the missing one is asked for
  // The missing voice keeps its key until it completes on the next frame, so FX_B has to wait for
  // that step.
  EXPECT_TRUE(ctrl->hasFx("./audio/qa/en/i42.mp3"));
  EXPECT_FALSE(ctrl->hasFx("FX_B"));
  s.g.host.step();
  EXPECT_TRUE(ctrl->isPlaying("FX_B"));
  s.wait(LEN + s.frameMs());
  EXPECT_EQ(done, 1);
  EXPECT_DOUBLE_EQ(ctrl->bgVolume(), 0.64);
}

TEST_F(SoundCtrllerTest, MusicThatCannotBeOpenedIsTriedAgainWhenAskedAgain) {
  gametest::TraceCapture trace;
  ctrl->showMusic("BG_NOT_THERE");
  EXPECT_FALSE(ctrl->music()->isPlaying());
  ctrl->showMusic("BG_NOT_THERE");  // the same frame: still the music asked for
  EXPECT_EQ(trace.countContaining("[controller.sound.BgSound] cannot play ./audio/bg/BG_NOT_THERE.mp3"), 1u);
  s.g.host.step();
  EXPECT_EQ(ctrl->music()->soundId(), "");
  s.addMusic("BG_NOT_THERE", 1000);
  // Once a frame has passed, the failed id no longer counts as the current music. If it did, this
  // call would be ignored like a request for music already playing.
  ctrl->showMusic("BG_NOT_THERE");
  EXPECT_TRUE(ctrl->music()->isPlaying());
}

}  // namespace
