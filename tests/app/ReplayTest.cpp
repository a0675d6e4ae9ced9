#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Through the title to the hall-selection page, a picture and a dump in the middle of its first pulse (the order of
// the pulses is shuffled), a picture of the second, then the prehistoric hall opened. 1280 x 720 stage points.
const char* SCRIPT =
    "wait 9000\n"
    "tap mouse 640 413\n"
    "wait 10750\n"
    "screenshot OUT/pulse1.png\n"
    "dump OUT/pulse1.json\n"
    "wait 3000\n"
    "screenshot OUT/pulse2.png\n"
    "tap mouse 346 240\n"
    "wait 4000\n"
    "screenshot OUT/hall.png\n"
    "dump OUT/hall.json\n";
const char* FILES[] = {"pulse1.png", "pulse1.json", "pulse2.png", "hall.png", "hall.json"};

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string quoted(const std::string& s) {
  return "'" + s + "'";
}

// The built game, headless, in a home of its own (no user settings, a fresh launch count), its network probe and
// services pointed at a loopback server that answers the probe and nothing else.
class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    server.start([](httplib::Server& s) {
      s.Get("/probe", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    });
  }

  // Runs the script with `seed` (none: the run takes one from the clock) and answers the folder it wrote to.
  fs::path run(const std::string& name, const std::string& seed) {
    const fs::path dir = testing_support::tempDir("replay-" + name);
    std::string script = SCRIPT;
    for (std::size_t at = 0; (at = script.find("OUT", at)) != std::string::npos;) script.replace(at, 3, dir.string());
    testing_support::writeFile(dir / "script.txt", script);
    const std::string base = server.url("");
    std::string command = "env -u MUSEUM_SETTINGS MUSEUM_HEADLESS=1 XDG_DATA_HOME=" + quoted((dir / "data").string()) +
                          " XDG_CONFIG_HOME=" + quoted((dir / "config").string()) + " " + quoted(MUSEUM_EXE) +
                          " --script " + quoted((dir / "script.txt").string()) + " --set device.language=en-US --set " +
                          quoted("network.probeSites=[\"" + server.url("/probe") + "\"]");
    for (const char* key : {"makerService", "makerSite", "assetHost", "storeLookup"})
      command += " --set " + quoted(std::string("endpoints.") + key + "=" + base);
    if (!seed.empty()) command += " --set random.seed=" + seed;
    command += " >" + quoted((dir / "out.txt").string()) + " 2>" + quoted((dir / "trace.txt").string());
    EXPECT_EQ(std::system(command.c_str()), 0) << readBytes(dir / "trace.txt");
    for (const char* file : FILES) EXPECT_TRUE(fs::exists(dir / file)) << file;
    return dir;
  }

  testing_support::LoopbackServer server;
};

}  // namespace

TEST_F(Replay, TheSameSeedGivesTheSamePicturesAndDumpsAndAnotherSeedAnotherOrder) {
  const fs::path first = run("first", "7");
  const fs::path again = run("again", "7");
  const fs::path other = run("other", "8");
  for (const char* file : FILES) {
    const std::string bytes = readBytes(first / file);
    ASSERT_FALSE(bytes.empty()) << file;
    EXPECT_TRUE(bytes == readBytes(again / file)) << file << " differs between two runs with seed 7";
  }
  EXPECT_NE(readBytes(first / "hall.json").find("\"ui.stores.ShiQianShengWu\""), std::string::npos)
      << "the script did not open the prehistoric hall";
  // Seeds 7 and 8 pulse different halls first: the pictures follow the seed, not a fixed order.
  EXPECT_FALSE(readBytes(first / "pulse1.png") == readBytes(other / "pulse1.png") &&
               readBytes(first / "pulse2.png") == readBytes(other / "pulse2.png"));
  EXPECT_TRUE(readBytes(first / "pulse1.json") != readBytes(other / "pulse1.json"));
}

TEST_F(Replay, ARunSeededFromTheClockReplaysWithTheSeedItWroteDown) {
  const fs::path first = run("clock", "");
  const std::string trace = readBytes(first / "trace.txt");
  const std::string mark = "[app.GameStart] random seed ";
  const auto at = trace.find(mark);
  ASSERT_NE(at, std::string::npos) << trace;
  const std::string seed = trace.substr(at + mark.size(), trace.find('\n', at) - at - mark.size());
  const fs::path again = run("clock-again", seed);
  for (const char* file : FILES)
    EXPECT_TRUE(readBytes(first / file) == readBytes(again / file)) << file << " differs replaying seed " << seed;
}
