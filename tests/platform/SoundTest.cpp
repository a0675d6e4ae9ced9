/*
 * Tests reading audio lengths and two sound backends: one that works out pass ends from a clock,
 * and one that plays through SDL. The timed backend runs on a manual clock, so events can be
 * pinned to exact frames without waiting. The SDL tests run in real time on the dummy driver, or
 * with drivers expected to fail. In both backends play hands back a channel or an error, and pass
 * events arrive while the backend is advanced.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/AudioDuration.h"
#include "platform/Sound.h"
#include "runtime/Clock.h"
#include "runtime/Trace.h"
#include "support/Audio.h"

using platform::PassEvent;
using platform::PlayOptions;
using platform::SoundSource;
using testing_support::freshDir;
using testing_support::writeFile;

namespace {
const std::filesystem::path FIXTURES = std::filesystem::path(MUSEUM_SOURCE_DIR) / "tests" / "platform" / "fixtures";

using testing_support::pcmWav;

// About 41.67 ms, so six frames make 250 ms, the length of the lamp sound used below.
constexpr double FRAME_MS = 1000.0 / 24;
}  // namespace

TEST(AudioDuration, ReadsTheLengthOfEachFormat) {
  auto dir = freshDir("durations");
  writeFile(dir / "short.wav", pcmWav(250));
  writeFile(dir / "stereo.wav", pcmWav(1000, 44100, 2));
  // This has the right opening letters but no usable chunks, and the next file has only an audio
  // extension; neither a signature nor a name may pass for a length.
  writeFile(dir / "noise.wav", "RIFF....WAVEjunk");
  writeFile(dir / "text.mp3", "this is not audio at all");
  struct Case {
    std::filesystem::path file;
    double ms;  // < 0: unreadable
    double tolerance;
  } cases[] = {
      {dir / "short.wav", 250, 0.5},          {dir / "stereo.wav", 1000, 0.5}, {FIXTURES / "tone-500ms.ogg", 500, 1},
      {FIXTURES / "tone-500ms.mp3", 500, 80},  // encoders add a few frames of delay and padding
      {FIXTURES / "tone-750ms.mp3", 750, 80}, {dir / "noise.wav", -1, 0},      {dir / "text.mp3", -1, 0},
      {dir / "missing.ogg", -1, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.file.filename().string());
    auto d = platform::audioDurationMs(c.file);
    if (c.ms < 0) {
      EXPECT_FALSE(d.has_value());
    } else {
      ASSERT_TRUE(d.has_value());
      EXPECT_NEAR(*d, c.ms, c.tolerance);
    }
  }
}

namespace {
// Sets up a timed backend with one library sound of 250 ms, a music file of one second and a
// broken file. Tests start sounds with recorder() as the callback and step time with runFrames,
// then compare the events noted with the frames they arrived in.
class TimedSound : public ::testing::Test {
 protected:
  void SetUp() override {
    root = freshDir("timed-sound");
    writeFile(root / "sound" / "fx" / "lamp.wav", pcmWav(250));
    writeFile(root / "audio" / "bg" / "BG_START.wav", pcmWav(1000));
    writeFile(root / "audio" / "broken.wav", "RIFF");
    auto lib = std::make_shared<platform::SoundLibrary>();
    lib->add("FX_LAMP", root / "sound" / "fx" / "lamp.wav");
    backend.addLibrary(lib);
  }
  // Steps frames of the content's frame rate; each event is noted with the frame it arrived in.
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) {
      // The frame is counted before the backend advances, so events delivered by the first step
      // are noted under frame 1. The clock must also move first, because the backend is handed its
      // new time.
      ++frame;
      clock.advance(FRAME_MS);
      backend.advance(clock.now());
    }
  }
  platform::PassCallback recorder() {
    return [this](const PassEvent& e) { events.push_back({frame, e.passesDone, e.finished}); };
  }
  struct Seen {
    int atFrame;
    int passes;
    bool finished;
    bool operator==(const Seen&) const = default;
  };

  std::filesystem::path root;
  rt::ManualClock clock;
  // Declared after the clock because its initialiser takes the clock. The root path is never
  // needed, as sounds here are library ids or full paths.
  platform::TimedSoundBackend backend{std::filesystem::path("unused"), clock};
  std::vector<Seen> events;
  int frame = 0;
};
}  // namespace

TEST_F(TimedSound, EachPassEndsAtTheFirstFrameAfterItsLength) {
  // 250 ms from a 50 ms offset: passes of 200 ms, ending at 200, 400, 600 ms.
  auto r = backend.play(SoundSource::library("FX_LAMP"), {.passes = 3, .startOffsetMs = 50}, recorder());
  ASSERT_TRUE(r.ok()) << r.error;
  runFrames(20);
  // At 41.67 ms a frame, the ends at 200, 400 and 600 ms fall after 4.8, 9.6 and 14.4 frames and
  // so arrive in frames 5, 10 and 15.
  EXPECT_EQ(events, (std::vector<Seen>{{5, 1, false}, {10, 2, false}, {15, 3, true}}));
  EXPECT_FALSE(backend.isPlaying(r.channel));
}

TEST_F(TimedSound, SeveralEndsInOneFrameArriveInOrder) {
  backend.play(SoundSource::library("FX_LAMP"), {.passes = 0, .startOffsetMs = 240}, recorder());  // 10 ms passes
  runFrames(1);
  // One frame of 41.67 ms holds the ends at 10, 20, 30 and 40 ms. They must come as four separate
  // events, not as one event for the frame.
  ASSERT_EQ(events.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(events[i].passes, i + 1);
  // Zero passes means an endless sound, so no event may call itself the last.
  EXPECT_FALSE(events.back().finished);
}

TEST_F(TimedSound, StopEndsWithoutAnEventAndEndlessRunsOn) {
  auto once = backend.play(SoundSource::library("FX_LAMP"), {}, recorder());
  // This sound has a callback of its own that does nothing, so its five pass ends do not fill the
  // list meant for the stopped one.
  auto endless =
      backend.play(SoundSource::file(root / "audio" / "bg" / "BG_START.wav"), {.passes = 0}, [](const PassEvent&) {});
  backend.stop(once.channel);
  runFrames(120);  // 5 s
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(backend.isPlaying(endless.channel));
}

TEST_F(TimedSound, VolumeChangesLiveAndMusicReplacesMusic) {
  auto first = backend.play(SoundSource::file(root / "audio" / "bg" / "BG_START.wav"), {.volume = 0.64, .music = true});
  ASSERT_TRUE(first.ok());
  backend.setVolume(first.channel, 0.08);
  EXPECT_DOUBLE_EQ(backend.volumeOf(first.channel), 0.08);
  auto fx = backend.play(SoundSource::library("FX_LAMP"), {});
  auto second = backend.play(SoundSource::file(root / "audio" / "bg" / "BG_START.wav"), {.music = true});
  // Only a sound marked as music displaces the music already playing; the effect started in
  // between keeps its channel.
  EXPECT_FALSE(backend.isPlaying(first.channel));
  EXPECT_TRUE(backend.isPlaying(second.channel));
  EXPECT_TRUE(backend.isPlaying(fx.channel));
}

TEST_F(TimedSound, SoundsThatCannotPlayFailAtOnce) {
  struct Case {
    const char* what;
    SoundSource source;
  } cases[] = {
      {"an id no library holds", SoundSource::library("FX_NOT_THERE")},
      {"a missing file", SoundSource::file((root / "audio" / "qa" / "en" / "i1.mp3").string())},
      {"a file of no known length", SoundSource::file((root / "audio" / "broken.wav").string())},
      {"a folder", SoundSource::file(root.string())},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = backend.play(c.source, {}, recorder());
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error.empty());
  }
  // Two seconds of frames give a sound that was refused yet still queued the time to report; the
  // failure in the result must be the only sign of it.
  runFrames(48);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(backend.playingCount(), 0u);
}

TEST_F(TimedSound, PassCallbackMayStartTheNextSound) {
  int chained = 0;
  backend.play(SoundSource::library("FX_LAMP"), {}, [&](const PassEvent& e) {
    // The backend is entered again while it is delivering an event, so starting a sound must not
    // upset the advance in progress. The new sound counts from the end of the first, not from the
    // start of the test.
    if (e.finished) backend.play(SoundSource::library("FX_LAMP"), {}, [&](const PassEvent&) { ++chained; });
  });
  runFrames(7);  // the first ends at 250 ms (frame 6); the second starts then
  EXPECT_EQ(chained, 0);
  // The second sound is due around 500 ms, which is frame 12. Running to frame 13 leaves one spare
  // frame for rounding in the summed frame times.
  runFrames(6);
  EXPECT_EQ(chained, 1);
}

TEST(SoundLibrary, BuiltFromTheSoundModule) {
  platform::LoadedModule m;
  m.location = "/content/sound";
  m.manifest = platform::JsonReader::parse(R"({"sounds": {"FX_LAMP": "fx/lamp.wav", "FX_BAD": 3}})");
  auto lib = platform::SoundLibrary::fromModule(m);
  ASSERT_NE(lib->find("FX_LAMP"), nullptr);
  // Manifest paths are relative to the module's location. The entry is kept although the test
  // creates no such file, so building the library does not depend on the sound being there.
  EXPECT_EQ(*lib->find("FX_LAMP"), std::filesystem::path("/content/sound/fx/lamp.wav"));
  // An entry whose value is not text is left out without spoiling the others.
  EXPECT_EQ(lib->find("FX_BAD"), nullptr);
}

TEST(SdlSound, PlaysPassesOnTheDummyDeviceAndReportsTheirEnds) {
  // The driver has to be chosen before the backend is built, since SDL reads this variable when
  // its audio starts.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto root = freshDir("sdl-sound");
  writeFile(root / "blip.wav", pcmWav(60));
  platform::SdlSoundBackend backend(root);
  if (!backend.opened()) GTEST_SKIP() << "no SDL audio, not even the dummy device";
  std::vector<PassEvent> events;
  auto r = backend.play(SoundSource::file("blip.wav"), {.passes = 2, .volume = 0.5},
                        [&](const PassEvent& e) { events.push_back(e); });
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(backend.isPlaying(r.channel));
  ASSERT_TRUE(testing_support::pumpUntil(
      {&backend}, [&] { return events.size() == 2; }, 4000));
  EXPECT_EQ(events[0].passesDone, 1);
  EXPECT_FALSE(events[0].finished);
  EXPECT_TRUE(events[1].finished);
  EXPECT_FALSE(backend.isPlaying(r.channel));

  auto stopped =
      backend.play(SoundSource::file("blip.wav"), {.passes = 0}, [&](const PassEvent& e) { events.push_back(e); });
  backend.stop(stopped.channel);
  testing_support::pumpUntil(
      {&backend}, [] { return false; }, 150);
  // The list still holds the two events from the first sound; a stopped loop of 60 ms passes must
  // add none.
  EXPECT_EQ(events.size(), 2u);
  EXPECT_FALSE(backend.play(SoundSource::file("nothing.wav"), {}).ok());
}

// With no device to open (the container has no sound card, and SDL is asked for the sound card driver alone or
// for a driver it does not have), the game ends up silent and says so in one line of its own; the audio libraries'
// pages of complaints never reach standard error.
TEST(SdlSound, NoDeviceMeansOneLineAndSilenceWhateverTheDriverSays) {
  // Puts the driver variable back when the test ends, including when it leaves early through an
  // assertion or a skip. The old value is copied into a string because setenv may invalidate the
  // pointer getenv returned. An empty value is treated as unset.
  struct DriverBack {
    std::string was = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    ~DriverBack() { was.empty() ? unsetenv("SDL_AUDIODRIVER") : setenv("SDL_AUDIODRIVER", was.c_str(), 1); }
  } driverBack;
  for (const char* driver : {"alsa", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_AUDIODRIVER", driver, 1);
    const auto errFile = freshDir("no-device") / "stderr.txt";
    std::vector<std::string> lines;
    rt::TraceSink previous = rt::setTraceSink([&](const std::string& line) { lines.push_back(line); });
    // Flushing before the switch sends text already buffered to the real standard error and keeps
    // it out of the file being checked.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    std::FILE* err = std::fopen(errFile.c_str(), "w");
    ASSERT_TRUE(err);
    // The redirection is made on the descriptor, not the stream, so it also catches libraries that
    // write to descriptor 2 directly.
    dup2(fileno(err), STDERR_FILENO);
    rt::ManualClock clock;
    auto backend = platform::createSoundBackend(freshDir("no-device-root"), clock);
    // Anything still buffered must reach the file before the descriptor is restored, or it would
    // escape the check and appear on the real standard error.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(err);
    // The sink refers to the local list of lines, so it must be replaced before that list goes out
    // of scope at the end of this pass.
    rt::setTraceSink(std::move(previous));
    // Checked only after the descriptor and sink are restored, because skipping returns from the
    // test at once.
    if (!backend->silent()) GTEST_SKIP() << "this machine has a sound card";
    ASSERT_EQ(lines.size(), 1u);
    // A reverse search limited to position 0 finds the text only at the very start, so this tests
    // for a prefix.
    EXPECT_EQ(lines[0].rfind("[platform.Sound] no audio device (", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("plays silent"), std::string::npos) << lines[0];
    std::ifstream written(errFile);
    // The one permitted line went to the trace sink, so the file must be completely empty.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()), "");
  }
}
