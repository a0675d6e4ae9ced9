// The shipped audio: every sound the game plays by id is in the sound library module with a file of the right
// kind and length, every hall has its music, every exhibit its three narrations in both languages, and the
// player can open all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/AudioDuration.h"
#include "platform/Modules.h"
#include "platform/Sound.h"

namespace {

namespace fs = std::filesystem;

// Decides which length range a sound is held to and whether its samples are looked at: effects and
// loops must be WAV files loud enough to hear, loops must also sound at both ends, and voices are
// checked for length only.
enum class Kind { Effect, Loop, Voice };

struct Expected {
  std::string id;
  Kind kind;
};

// The ids the game plays from the sound library, as its classes spell them.
std::vector<Expected> gameSounds() {
  std::vector<Expected> rows;
  // The three helpers append to the same list and differ only in how they spell the ids.
  auto add = [&](Kind kind, std::initializer_list<const char*> ids) {
    for (auto* id : ids) rows.push_back({id, kind});
  };
  // Counts from 1 without leading zeros: "FX_CLICK" with 4 gives FX_CLICK1 to FX_CLICK4, which are
  // ids besides the plain FX_CLICK listed above them.
  auto numbered = [&](Kind kind, const std::string& prefix, int last) {
    for (int n = 1; n <= last; ++n) rows.push_back({prefix + std::to_string(n), kind});
  };
  // Puts the language at the end of each prefix, so "FX_CS_" gives FX_CS_EN and FX_CS_ZH. Every
  // row made here is a voice.
  auto bothLanguages = [&](std::initializer_list<const char*> prefixes) {
    for (auto* p : prefixes)
      for (auto* lang : {"EN", "ZH"}) rows.push_back({std::string(p) + lang, Kind::Voice});
  };

  // The ids are looked up letter by letter, odd spellings such as FX_SHI_QIAN_SIWTCHER included.
  // One respelled here alone would be reported as missing from the library.
  add(Kind::Effect, {"FX_PLAY_BTN",
                     "FX_CLICK",
                     "FX_ITEM_BROKEN",
                     "FX_DO_PACK",
                     "FX_DO_UNPACK",
                     "FX_LAMP",
                     "FX_SWITCH_DAY_NIGHT",
                     "FX_ESLATOR",
                     "FX_MU_MA",
                     "FX_OPEN_PANEL",
                     "FX_CLOSE_PANEL",
                     "FX_EAT",
                     "FX_DRESS",
                     "FX_CAMERA",
                     "FX_CAMERA_LIGHT",
                     "FX_TEL",
                     "FX_HXC_OPEN",
                     "FX_HXC_CLOSE",
                     "FX_GWM_TY_OPEN",
                     "FX_GWM_TY_CLOSE",
                     "FX_FIRE_OFF",
                     "FX_GWM_CHU_DIAO_XIANG",
                     "FX_HAMMER",
                     "FX_SHI_ZU_NIAO_RIGHT",
                     "FX_SHI_QIAN_SIWTCHER",
                     "FX_WYFX_PASSCODE",
                     "FX_WYFX_JI_XIE_MEN",
                     "FX_WYFX_ZHUAN",
                     "FX_WYFX_UNLOCK",
                     "FX_WYFX_ZHA_LAN_MEN",
                     "FX_WYFX_SIWTCH_STAGE",
                     "FX_Q_TIME",
                     "FX_Q_SAN_LUO",
                     "FX_Q_COMPLETE",
                     "FX_Q_RIGHT",
                     "FX_Q_WRONG",
                     "FX_CAI_DAN",
                     "FX_CLOSE_COLLECTION"});
  numbered(Kind::Effect, "FX_CLICK", 4);
  numbered(Kind::Effect, "FX_BALLOON_BOMB_", 2);
  add(Kind::Loop, {"FX_FIRE", "FX_GWM_TY_RUNNING", "FX_HHSD_TOU_YING", "FX_GYGM_CHI_LUN", "FX_SHI_QIAN_BRUSH"});
  bothLanguages({"FX_READ_INTRO_", "FX_REWARD_", "FX_CS_", "FX_INTRO_SHI_QIAN_", "FX_INTRO_SHI_QI_", "FX_INTRO_GWM_",
                 "FX_INTRO_DI_GUO_", "FX_INTRO_WYFX_", "FX_INTRO_HHSD_", "FX_INTRO_GYGM_"});
  numbered(Kind::Voice, "FX_ANIMAL_", 20);
  return rows;
}

// Names of files under audio/bg, without the extension. They are not ids of the sound library, so
// the tests build their paths themselves.
const std::vector<std::string> MUSIC = {"BG_START", "BG_SHI_QIAN", "BG_SHI_QI", "BG_GU_WEN_MING", "BG_DI_GUO",
                                        "BG_WYFX",  "BG_HHSD",     "BG_GYGM",   "BG_AMAZON1",     "BG_AMAZON2"};

// The quiz narrations, as the quiz page names them: "audio/qa/<lang>/<i|q|o><exhibit>.mp3".
std::vector<std::string> quizVoices() {
  // Two languages, three parts and 27 exhibits make 162 files, from audio/qa/en/i1.mp3 to
  // audio/qa/zh/o27.mp3.
  std::vector<std::string> files;
  for (auto* lang : {"en", "zh"})
    for (auto* part : {"i", "q", "o"})
      for (int exhibit = 1; exhibit <= 27; ++exhibit)
        files.push_back(std::string("audio/qa/") + lang + "/" + part + std::to_string(exhibit) + ".mp3");
  return files;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error, which wavSamples() turns into an empty list for its caller to report.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Returns the module the loader hands over, null when it gives none. The expectation in here does
// not stop the caller, so the caller has to test the pointer.
std::shared_ptr<const platform::LoadedModule> loadSoundModule() {
  platform::ModuleLoader loader(MUSEUM_CONTENT_DIR);
  platform::ModuleResult result;
  // The callback writes into a local variable by reference, so the result is looked at only after
  // advance() has given the loader its turn.
  loader.loadContent("sound", [&](const platform::ModuleResult& r) { result = r; });
  loader.advance(0);
  EXPECT_TRUE(result.ok()) << result.error;
  return result.module;
}

// Mono 16-bit samples of a WAV file, empty when the file is not one.
std::vector<double> wavSamples(const std::string& bytes) {
  std::vector<double> out;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return out;
  // RIFF sizes are little-endian. Starting at the highest byte and shifting left puts them
  // together on any machine: the bytes 10 01 00 00 (hex) give 0x110, or 272.
  auto u32 = [&](std::size_t p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[p + i]);
    return v;
  };
  int channels = 0, bits = 0;
  // Walks the chunks that follow the 12-byte header. Each has a four-letter name, a four-byte size
  // and then its data, so other chunks between "fmt " and "data" are stepped over.
  for (std::size_t pos = 12; pos + 8 <= bytes.size();) {
    std::uint32_t size = u32(pos + 4);
    if (bytes.compare(pos, 4, "fmt ") == 0) {
      // The format chunk has to come before the data. Until it is read both values are 0, and a
      // data chunk met then is passed over like one that is stereo or not 16-bit.
      channels = static_cast<unsigned char>(bytes[pos + 10]);
      bits = static_cast<unsigned char>(bytes[pos + 22]);
    } else if (bytes.compare(pos, 4, "data") == 0 && channels == 1 && bits == 16) {
      // A data chunk that claims more bytes than the file holds is cut at the end of the file, and
      // an odd last byte is dropped.
      std::size_t end = std::min<std::size_t>(bytes.size(), pos + 8 + size);
      for (std::size_t p = pos + 8; p + 1 < end; p += 2) {
        std::int16_t s;
        std::memcpy(&s, bytes.data() + p, 2);
        // Scales to -1 up to just under 1: a raw 16384 becomes 0.5.
        out.push_back(s / 32768.0);
      }
      return out;
    }
    // Chunks start on even offsets, so one with an odd size has a padding byte after it. A size of
    // 5 moves on by 8 + 5 + 1 = 14 bytes.
    pos += 8 + size + (size & 1);
  }
  return out;
}

// Root mean square of `count` samples starting at `from`. The range must lie inside `s` and
// `count` must be above 0, as 0 / 0 gives NaN and comparisons with it fail.
double rms(const std::vector<double>& s, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += s[i] * s[i];
  return std::sqrt(sum / double(count));
}

// Loads the module and its library once for the whole suite. The tests only read them, and each
// one that needs them asserts first that the pointer is set, since a failed load leaves it null.
class SoundPack : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    module_ = loadSoundModule();
    if (module_) library_ = platform::SoundLibrary::fromModule(*module_);
  }
  static void TearDownTestSuite() {
    library_.reset();
    module_.reset();
  }
  static inline std::shared_ptr<const platform::LoadedModule> module_;
  static inline std::shared_ptr<platform::SoundLibrary> library_;
};

TEST_F(SoundPack, EveryGameSoundIsInTheLibraryWithALengthFitForItsUse) {
  ASSERT_NE(library_, nullptr);
  struct Range {
    double minMs, maxMs;
  };
  const std::map<Kind, Range> lengths = {
      {Kind::Effect, {100, 1500}},  // short enough not to trail behind the tap that caused it
      {Kind::Loop, {1000, 2000}},
      {Kind::Voice, {200, 12000}},
  };
  for (auto& row : gameSounds()) {
    // Each problem is recorded and the loop goes on, so one run names every sound that is missing,
    // unreadable or of the wrong length.
    const fs::path* file = library_->find(row.id);
    if (!file) {
      ADD_FAILURE() << row.id << " is not in the sound library";
      continue;
    }
    auto ms = platform::audioDurationMs(*file);
    if (!ms) {
      ADD_FAILURE() << row.id << ": no readable length in " << *file;
      continue;
    }
    auto range = lengths.at(row.kind);
    // Both limits are allowed values: an effect of exactly 1500 ms passes.
    EXPECT_GE(*ms, range.minMs) << row.id;
    EXPECT_LE(*ms, range.maxMs) << row.id;
  }
}

TEST_F(SoundPack, EveryLibraryEntryNamesAReadableFileInsideTheModule) {
  ASSERT_NE(module_, nullptr);
  // Goes by the manifest and not by gameSounds(), so entries that are missing from that list are
  // checked too.
  auto sounds = module_->manifest["sounds"];
  ASSERT_TRUE(sounds.isObject());
  // Both paths are made canonical before they are compared, so that ".." steps and links are
  // resolved and only the real places count.
  auto folder = fs::weakly_canonical(module_->location);
  for (auto& id : sounds.keys()) {
    auto file = fs::weakly_canonical(module_->location / sounds.getString(id));
    EXPECT_EQ(std::mismatch(folder.begin(), folder.end(), file.begin()).first, folder.end())
        << id << " leaves the module folder: " << file;
    auto ms = platform::audioDurationMs(file);
    EXPECT_TRUE(ms && *ms > 0) << id << ": " << file;
  }
}

TEST_F(SoundPack, EffectsAreAudibleAndLoopsSoundToTheirLastSampleSoTheyRepeatWithoutAGap) {
  ASSERT_NE(library_, nullptr);
  for (auto& row : gameSounds()) {
    auto* file = library_->find(row.id);
    // Voices are left out because they need not be WAV files.
    if (row.kind == Kind::Voice || !file) continue;  // a missing sound fails the test above
    auto samples = wavSamples(readAll(*file));
    if (samples.empty()) {
      ADD_FAILURE() << row.id << " is not a mono 16-bit WAV";
      continue;
    }
    double peak = 0;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    // The loudest sample has to pass half of full scale, a raw value beyond 16384 on either side
    // of zero.
    EXPECT_GT(peak, 0.5) << row.id << " is (nearly) silent";
    if (row.kind != Kind::Loop) continue;
    // A twentieth of the samples: for one second at 44100 Hz that is 2205 at each end. Either end
    // must keep more than 0.3 of the loudness of the whole, so a loop with an overall 0.2 needs
    // more than 0.06 there. Measuring against the loop itself lets quiet and loud ones pass by the
    // same rule.
    std::size_t edge = samples.size() / 20;
    double whole = rms(samples, 0, samples.size());
    EXPECT_GT(rms(samples, 0, edge), whole * 0.3) << row.id << " fades in";
    EXPECT_GT(rms(samples, samples.size() - edge, edge), whole * 0.3) << row.id << " fades out";
  }
}

TEST_F(SoundPack, EveryMusicAndQuizNarrationFileHasALength) {
  std::vector<std::pair<std::string, double>> files;  // file, shortest acceptable length
  for (auto& id : MUSIC) files.push_back({"audio/bg/" + id + ".mp3", 2000});
  for (auto& f : quizVoices()) files.push_back({f, 300});
  for (auto& [rel, minMs] : files) {
    auto ms = platform::audioDurationMs(fs::path(MUSEUM_CONTENT_DIR) / rel);
    if (!ms) {
      ADD_FAILURE() << rel << " is missing or has no readable length";
      continue;
    }
    EXPECT_GE(*ms, minMs) << rel;
  }
}

TEST_F(SoundPack, NoTwoSoundsShareTheSameFileContents) {
  ASSERT_NE(library_, nullptr);
  // Whole contents serve as keys, so two sounds count as equal only when every byte is. The map
  // holds all the audio it has read until the test ends.
  std::map<std::string, std::string> seen;  // contents -> who has them
  auto check = [&](const std::string& who, const fs::path& file) {
    // emplace() leaves the entry alone when the contents are known already, so it->second still
    // names the first sound that had them. Two ids that point to one file are caught the same way.
    auto [it, fresh] = seen.emplace(readAll(file), who);
    EXPECT_TRUE(fresh) << who << " sounds exactly like " << it->second;
  };
  for (auto& row : gameSounds())
    if (auto* f = library_->find(row.id)) check(row.id, *f);
  for (auto& id : MUSIC) check(id, fs::path(MUSEUM_CONTENT_DIR) / "audio/bg" / (id + ".mp3"));
  for (auto& f : quizVoices()) check(f, fs::path(MUSEUM_CONTENT_DIR) / f);
}

TEST_F(SoundPack, ThePlayerOpensEverySound) {
  ASSERT_NE(library_, nullptr);
  // Set before the backend is built, and replacing any value from outside, so that the test
  // neither needs nor uses a real audio device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::SdlSoundBackend backend(MUSEUM_CONTENT_DIR);
  if (!backend.opened()) GTEST_SKIP() << "no SDL audio, not even the dummy device";
  // Needed before the first library source is played, since those are given by id and not by path.
  backend.addLibrary(library_);
  auto opens = [&](const platform::SoundSource& source, bool music) {
    auto r = backend.play(source, {.volume = 0, .music = music});
    EXPECT_TRUE(r.ok()) << source.name << ": " << r.error;
    // Stops each sound at once, so every play() starts with none of the earlier ones running and a
    // long list cannot change the outcome.
    backend.stopAll();
  };
  for (auto& row : gameSounds()) opens(platform::SoundSource::library(row.id), false);
  for (auto& id : MUSIC) opens(platform::SoundSource::file("audio/bg/" + id + ".mp3"), true);
  for (auto& f : quizVoices()) opens(platform::SoundSource::file(f), false);
}

}  // namespace
