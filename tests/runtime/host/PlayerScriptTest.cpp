/*
 * Checks how the text of a player script becomes a list of steps, from a string through
 * parsePlayerScript and from disk through loadPlayerScript. Both return whether the script was
 * accepted and fill in the caller's step list and error text. The tests pin down that a refusal
 * names the offending line and adds no steps, and that a path which is not a plain file is turned
 * down with a reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/host/PlayerScript.h"
#include "support/Files.h"

using rt::PlayerStep;
using Kind = PlayerStep::Kind;

TEST(PlayerScript, ReadsEveryStepWithCommentsAndBlankLines) {
  const std::string script =
      "# a drag with a finger, then the mouse\n"
      "\n"
      "wait 250\n"
      "press 1 10.5 20\n"
      "move 1 30 -4   # past the top edge\n"
      "release 1 30 -4\n"
      "tap mouse 5 6\n"
      "frames 3\n"
      "screenshot out/a.png\n"
      "dump out/tree.json\n";
  std::vector<PlayerStep> steps;
  std::string error;
  ASSERT_TRUE(rt::parsePlayerScript(script, steps, error)) << error;
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps[0].kind, Kind::Wait);
  EXPECT_EQ(steps[0].ms, 250);
  EXPECT_EQ(steps[1].kind, Kind::Press);
  EXPECT_EQ(steps[1].pointer, 1);
  EXPECT_EQ(steps[1].x, 10.5);
  // Line numbers count comments and blank lines: the press is the second step but stands on the
  // fourth line.
  EXPECT_EQ(steps[1].line, 4);
  EXPECT_EQ(steps[2].y, -4);
  EXPECT_EQ(steps[4].kind, Kind::Tap);
  EXPECT_EQ(steps[4].pointer, PlayerStep::MOUSE);
  EXPECT_EQ(steps[5].frames, 3);
  EXPECT_EQ(steps[6].path, "out/a.png");
  EXPECT_EQ(steps[7].kind, Kind::Dump);
}

TEST(PlayerScript, RefusesAMalformedScriptWholeAndNamesTheLine) {
  struct Case {
    const char* line;
    const char* mentions;
  };
  // 1e999 is too large for a double and 3000000000 for a signed 32-bit int, so a plain conversion
  // would not do for either.
  const Case cases[] = {
      {"jump 1 2 3", "unknown step 'jump'"},
      {"wait", "milliseconds"},
      {"wait -5", "milliseconds"},
      {"wait soon", "milliseconds"},
      {"frames 1.5", "whole count"},
      {"frames 0", "whole count"},
      {"press 0 1 1", "finger id"},
      {"press finger 1 1", "finger id"},
      {"move 1 2", "x and y"},
      {"release 1 2 3 4", "unexpected '4'"},
      {"tap mouse 1 1e999", "x and y"},
      {"screenshot", "file path"},
      // More than a step can play is refused, not cut short or wrapped round.
      {"wait 1e12", "milliseconds from 0 to 3600000"},
      {"wait 3600001", "milliseconds"},
      {"frames 3000000000", "whole count from 1 to 86400"},
      {"frames 86401", "whole count"},
      {"wait nan", "milliseconds"},
      {"wait inf", "milliseconds"},
      {"wait 0x10", "milliseconds"},
      {"move 1 +5 5", "x and y"},
  };
  for (const Case& c : cases) {
    // The list starts with one step, so that a list emptied or added to by the refused script
    // would show in its size.
    std::vector<PlayerStep> steps{PlayerStep{}};
    std::string error;
    EXPECT_FALSE(rt::parsePlayerScript(std::string("wait 1\n") + c.line + "\n", steps, error)) << c.line;
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.line << " -> " << error;
    EXPECT_EQ(steps.size(), 1u) << "a refused script leaves the steps as they were";
  }
}

TEST(PlayerScript, ReadsAScriptFileAndRefusesWhatIsNotOne) {
  const auto dir = testing_support::tempDir("player-script-files");
  testing_support::writeFile(dir / "good.txt", "wait 10\ntap mouse 1 2\n");
  testing_support::writeFile(dir / "bad.txt", "wait 10\nframes 0\n");
  std::filesystem::create_directories(dir / "folder");
  // mkfifo fails when the name is taken, so the folder must hold no pipe left from an earlier run.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  struct Case {
    const char* file;
    bool ok;
    const char* says;
  };
  const Case cases[] = {
      {"good.txt", true, ""},
      {"bad.txt", false, "line 2: frames"},
      {"folder", false, "is a folder"},
      {"pipe", false, "is not a plain file"},  // read, it would wait for a writer for ever
      {"missing.txt", false, "no such file"},
  };
  for (const Case& c : cases) {
    std::vector<PlayerStep> steps;
    std::string error;
    EXPECT_EQ(rt::loadPlayerScript(dir / c.file, steps, error), c.ok) << c.file;
    // An empty text is found in any string, so the good script passes here whatever error holds.
    EXPECT_NE(error.find(c.says), std::string::npos) << c.file << " -> " << error;
    EXPECT_EQ(steps.size(), c.ok ? 2u : 0u) << c.file;
  }
}
