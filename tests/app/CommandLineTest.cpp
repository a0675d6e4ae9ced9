/*
 * Runs the built game as a child process under different options and judges it by its exit code,
 * its two output streams and the files it leaves. Each case takes a folder from tempDir, passes it
 * to runMuseum and checks the GameRun that comes back. Exit code 0 stands for a run that did its
 * work, 2 for a refused option, and 1 for a script that cannot be played or a title that did not
 * come in time. Tests that have to pass the network probe share a fixture whose loopback server
 * must be started before its URL goes into the arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/RunMuseum.h"
#include "platform/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testing_support::runMuseum;

// What a run writes when the game itself starts.
const char* GAME_STARTED = "[app.GameStart] random seed ";

// Counts occurrences, not lines: two matches on one line count twice. The search goes on behind
// each match, so matches never overlap ("aa" is found twice in "aaaa"). `words` must not be empty,
// or the position would never advance and the loop would not end.
int linesWith(const std::string& text, const std::string& words) {
  int n = 0;
  for (std::size_t at = 0; (at = text.find(words, at)) != std::string::npos; at += words.size()) ++n;
  return n;
}

}  // namespace

TEST(CommandLine, HelpAndVersionGoToStandardOutputAndExitZero) {
  const fs::path dir = testing_support::tempDir("cli-help");
  for (const char* option : {"--help", "-h"}) {
    auto run = runMuseum(dir, {option});
    EXPECT_EQ(run.code, 0) << option;
    EXPECT_NE(run.out.find("usage: museum"), std::string::npos) << option;
    EXPECT_NE(run.out.find("--data DIR"), std::string::npos) << option;
    // Help that was asked for is a result, not an error, so nothing may appear on the error
    // stream.
    EXPECT_EQ(run.err, "") << option;
  }
  auto run = runMuseum(dir, {"--version"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, std::string("museum ") + MUSEUM_VERSION + "\n");
  // regex_match must cover the whole output, so this also holds MUSEUM_VERSION itself to three
  // dotted numbers; the comparison above would accept whatever text the build put there.
  EXPECT_TRUE(std::regex_match(run.out, std::regex("museum [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << run.out;
  EXPECT_EQ(run.err, "");
}

TEST(CommandLine, AnOptionItCannotUseIsRefusedByNameBeforeTheGameStarts) {
  struct Case {
    std::vector<std::string> args;
    // Looked for as a part of the error output. Several entries stop after the quoted value, which
    // leaves the rest of the message free to change.
    const char* says;
  };
  // Values must be read to their last character: "24fps", "1.5" and "0x10" may not pass as 24, 1
  // and 0. Both spellings, `--fps 0` and `--fps=0`, have to lead to the same kind of message.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-x"}, "unknown option -x"},
      {{"--fps", "nan"}, "option --fps: 'nan' is not a frame rate"},
      {{"--fps", "inf"}, "option --fps: 'inf'"},
      {{"--fps=0"}, "option --fps: '0'"},
      {{"--fps", "1000"}, "option --fps: '1000'"},
      {{"--fps", "24fps"}, "option --fps: '24fps'"},
      {{"--frames", "3000000000"}, "option --frames: '3000000000' is not a whole count"},
      {{"--frames", "1.5"}, "option --frames: '1.5'"},
      {{"--frames", "0x10"}, "option --frames: '0x10'"},
      {{"--size", "640x"}, "option --size: '640x'"},
      {{"--size", "0x480"}, "option --size: '0x480'"},
      {{"--size", "640x480x2"}, "option --size: '640x480x2'"},
      {{"--screenshot-after", "soon"}, "option --screenshot-after: 'soon'"},
      {{"--script"}, "option --script needs a value"},
      {{"--headless=yes"}, "option --headless takes no value"},
      {{"stray"}, "unexpected argument 'stray'"},
  };
  const fs::path dir = testing_support::tempDir("cli-refused");
  for (const Case& c : cases) {
    // Were the option taken, the run would be one quick frame and exit 0.
    std::vector<std::string> args = {"--frames", "1", "--screenshot", (dir / "shot.png").string()};
    // The case's own words go last, so that a lone `--script` ends the command line and finds no
    // following word to take as its value.
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto run = runMuseum(dir, args);
    EXPECT_EQ(run.code, 2) << c.args[0];
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args[0] << " -> " << run.err;
    EXPECT_EQ(run.err.find(GAME_STARTED), std::string::npos) << c.args[0];
    EXPECT_EQ(run.out, "") << c.args[0];
  }
}

TEST(CommandLine, AScriptThatCannotBePlayedIsRefusedWithItsLineBeforeTheGameStarts) {
  const fs::path dir = testing_support::tempDir("cli-script");
  fs::create_directories(dir / "a-folder");
  testing_support::writeFile(dir / "long-wait.txt", "wait 100\nwait 1e12\n");
  testing_support::writeFile(dir / "many-frames.txt", "frames 2\n\nframes 3000000000\n");
  struct Case {
    fs::path script;
    const char* says;
  };
  const Case cases[] = {
      {dir / "a-folder", "is a folder"},
      {dir / "missing.txt", "no such file"},
      {dir / "long-wait.txt", "long-wait.txt: line 2: wait needs milliseconds from 0 to 3600000"},
      {dir / "many-frames.txt", "many-frames.txt: line 3: frames needs a whole count from 1 to 86400"},
  };
  for (const Case& c : cases) {
    auto run = runMuseum(dir, {"--script", c.script.string()});
    // The option itself is well formed here and only the script it names fails, hence 1 and not
    // the 2 of a refused option.
    EXPECT_EQ(run.code, 1) << c.script;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.script << " -> " << run.err;
    EXPECT_EQ(run.err.find(GAME_STARTED), std::string::npos) << c.script;
  }
}

// A display variable that names a display nobody serves: SDL would otherwise settle for a driver that shows
// nothing, and the game would run unseen for ever.
TEST(CommandLine, ADeadDisplayFallsBackToHeadlessWithOneLine) {
  struct Case {
    const char* variable;
    const char* value;
  };
  const Case cases[] = {{"DISPLAY", ":987"}, {"WAYLAND_DISPLAY", "museum-nowhere-0"}};
  for (const Case& c : cases) {
    const fs::path dir = testing_support::tempDir(std::string("cli-dead-") + c.variable);
    // This replaces runMuseum's default environment, which would force a headless run. Both
    // display variables are removed first, so that only the one under test is set. XDG_RUNTIME_DIR
    // points at the test's folder because a Wayland display name is looked up as a socket there,
    // and this folder has none. The `-u` words must stand before the assignments, as env reads
    // them in that order.
    const std::string env = std::string("-u MUSEUM_HEADLESS -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=") +
                            testing_support::shellQuoted(dir.string()) + " " + c.variable + "=" + c.value;
    auto run = runMuseum(dir, {"--frames", "3", "--screenshot", (dir / "shot.png").string()}, env, 60);
    EXPECT_EQ(run.code, 0) << c.variable << " (124: it ran on without a window)\n" << run.err;
    EXPECT_EQ(linesWith(run.err, "running headless"), 1) << run.err;
    EXPECT_NE(
        run.err.find(std::string("[museum] no window: the display cannot be reached (") + c.variable + "=" + c.value),
        std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::exists(dir / "shot.png")) << c.variable;
  }
}

// The window runs on SDL's off-screen driver, asked for by name, and closes after its screenshot.
TEST(CommandLine, AWindowTracesWarningsOnlyUnlessAskedAndAHeadlessRunTracesEveryLine) {
  struct Case {
    const char* name;
    bool window;
    std::vector<std::string> args;
    bool everyLine;
  };
  const Case cases[] = {
      {"window", true, {}, false},
      {"window -v", true, {"-v"}, true},
      {"window --verbose", true, {"--verbose"}, true},
      {"window app.verbose", true, {"--set", "app.verbose=true"}, true},
      {"headless", false, {}, true},
  };
  for (const Case& c : cases) {
    const fs::path dir = testing_support::tempDir("cli-levels");
    // Two settings it refuses: one without a value, one out of range.
    std::vector<std::string> args = {"--set", "refused-setting-without-a-value", "--set", "app.frameRate=100000"};
    // One list serves both kinds of run: the window closes after its screenshot at 0.3 seconds,
    // the headless run after 2 frames. `--screenshot` must stay last here, as the path pushed next
    // is its value.
    for (std::string a : {"--screenshot-after", "0.3", "--frames", "2", "--screenshot"}) args.push_back(a);
    args.push_back((dir / "shot.png").string());
    args.insert(args.end(), c.args.begin(), c.args.end());
    // Display :987 does not matter when a video driver is named, so the run must not fall back to
    // headless. runMuseum removes an inherited SDL_VIDEODRIVER before these words are applied.
    const std::string env =
        c.window ? "-u MUSEUM_HEADLESS -u WAYLAND_DISPLAY DISPLAY=:987 SDL_VIDEODRIVER=dummy" : "MUSEUM_HEADLESS=1";
    auto run = runMuseum(dir, args, env, 60);
    EXPECT_EQ(run.code, 0) << c.name << "\n" << run.err;
    EXPECT_TRUE(fs::exists(dir / "shot.png")) << c.name;
    EXPECT_EQ(run.err.find("running headless"), std::string::npos) << c.name << ": the window did not open";
    // Compares two truth values: the start line must be there when every line is traced and must
    // be missing when only warnings are.
    EXPECT_EQ(run.err.find(GAME_STARTED) != std::string::npos, c.everyLine) << c.name << "\n" << run.err;
    EXPECT_EQ(linesWith(run.err, "[platform.Settings] ignored --set refused-setting-without-a-value"), 1)
        << c.name << ": a warning shows at every level\n"
        << run.err;
    EXPECT_EQ(linesWith(run.err, "[platform.Settings] app.frameRate: 100000 "), 1) << c.name << "\n" << run.err;
  }
}

// Through the network gate (a loopback server answers the probe) to the title, where the game counts the launch.
class HeadlessStores : public ::testing::Test {
 protected:
  // Googletest makes a new fixture for each test, so each test has a server of its own and no
  // state passes between them.
  void SetUp() override {
    server.start([](httplib::Server& s) {
      s.Get("/probe", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    });
  }
  // Puts the caller's options first and those of the short run after them. The exit code is
  // checked here, so callers need only look at the files left behind.
  testing_support::GameRun run(const fs::path& dir, std::vector<std::string> args) {
    const std::vector<std::string> quick = {"--frames",     "48",
                                            "--screenshot", (dir / "shot.png").string(),
                                            "--set",        "network.probeSites=[\"" + server.url("/probe") + "\"]"};
    args.insert(args.end(), quick.begin(), quick.end());
    auto ran = runMuseum(dir, args);
    EXPECT_EQ(ran.code, 0) << ran.err;
    return ran;
  }
  testing_support::LoopbackServer server;
};

TEST_F(HeadlessStores, AHeadlessRunKeepsItsStoresInAFolderOfItsOwnUnlessOneIsNamed) {
  const fs::path dir = testing_support::tempDir("cli-stores");
  run(dir, {});
  EXPECT_FALSE(fs::exists(dir / "data")) << "a headless run wrote into the player's data folder";
  // The run's TMPDIR is this folder, and runMuseum creates it beforehand, so it can be listed even
  // when the game put nothing there. An entry still present means the run did not remove its
  // temporary files.
  for (const auto& entry : fs::directory_iterator(dir / "tmp"))
    ADD_FAILURE() << entry.path() << " was left behind by the run";

  const fs::path named = dir / "named";
  run(dir, {"--data", named.string()});
  // The same folder again: the second launch can reach a count of 2 only by reading what the first
  // one stored.
  run(dir, {"--data", named.string()});
  EXPECT_FALSE(fs::exists(dir / "data"));
  // Searches each file in the folder, so the test does not depend on the name of the store that
  // holds the count.
  bool counted = false;
  for (const auto& entry : fs::directory_iterator(named))
    counted = counted || testing_support::readText(entry.path()).find("\"count\":2") != std::string::npos;
  EXPECT_TRUE(counted) << "two runs with --data count two launches in that folder";
}

// The headless host delivers fingers; a finger on the title's play button opens the hall-selection page with no
// setting to ask for touch.
TEST_F(HeadlessStores, AFingerScriptPlaysHeadlessWithoutASetting) {
  const fs::path dir = testing_support::tempDir("cli-finger");
  // The first wait lets the loading finish before finger 1 taps; the second gives the new page
  // time to open before the dump is written.
  testing_support::writeFile(dir / "finger.txt",
                             "wait 9000\ntap 1 640 413\nwait 4000\ndump " + (dir / "after.json").string() + "\n");
  // Calls runMuseum directly, since run() would add a frame limit and a screenshot to the script's
  // own course.
  auto ran = runMuseum(dir, {"--script", (dir / "finger.txt").string(), "--set", "device.language=en-US", "--set",
                             "network.probeSites=[\"" + server.url("/probe") + "\"]"});
  EXPECT_EQ(ran.code, 0) << ran.err;
  EXPECT_NE(testing_support::readText(dir / "after.json").find("\"ui.select.HallButton1\""), std::string::npos)
      << "the finger's tap did not reach the play button";
}

// --quit-at-title ends the run on the title's first frame, headless (still writing its screenshot) and in a window
// (on SDL's off-screen driver). Were the option taken for nothing, the headless run would step its 86400 frames and
// the window would run on to its screenshot an hour later: both past the bound they are given.
using QuitAtTitle = HeadlessStores;

// The alias gives these runs a suite name of their own while they keep the same fixture and
// server.
TEST_F(QuitAtTitle, TheRunEndsOnTheTitlesFirstFrameOrSaysThatItNeverCame) {
  struct Case {
    const char* name;
    std::string env;
    const char* frames;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {"headless", "MUSEUM_HEADLESS=1", "86400", 0, "headless run: screenshot written"},
      {"headless, fewer frames than the loading takes", "MUSEUM_HEADLESS=1", "48", 1,
       "[museum] the title was not shown within 48 frames"},
      {"window", "-u MUSEUM_HEADLESS -u WAYLAND_DISPLAY DISPLAY=:987 SDL_VIDEODRIVER=dummy", "86400", 0, ""},
  };
  for (const Case& c : cases) {
    const fs::path dir = testing_support::tempDir("cli-quit-at-title");
    auto run =
        runMuseum(dir,
                  {"--quit-at-title", "--frames", c.frames, "--screenshot", (dir / "shot.png").string(),
                   "--screenshot-after", "3600", "--set", "network.probeSites=[\"" + server.url("/probe") + "\"]"},
                  c.env, 60);
    EXPECT_EQ(run.code, c.code) << c.name << " (124: it ran past the title)\n" << run.err;
    // Searches both streams together, so a case need not say which of them carries its message.
    EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << c.name << "\n" << run.out << run.err;
    EXPECT_EQ(run.err.find("running headless"), std::string::npos) << c.name << ": the window did not open";
  }
}
