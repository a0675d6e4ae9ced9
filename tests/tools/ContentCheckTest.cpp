// The content check run on a copy of the shipped pack with one fault put in: it fails and names the file and the
// JSON pointer of the fault. The unbroken copy passes, so every failure below is the fault's own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Files.h"

namespace {

namespace fs = std::filesystem;

struct CheckRun {
  int status = -1;
  std::string output;
};

CheckRun runCheck(const fs::path& root) {
  CheckRun run;
  const std::string command = std::string(MUSEUM_CONTENT_CHECK_BIN) + " '" + root.string() + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

fs::path copyOfThePack(const std::string& name) {
  const fs::path root = testing_support::tempDir(name) / "content";
  fs::copy(MUSEUM_CONTENT_DIR, root, fs::copy_options::recursive);
  return root;
}

// Replaces the first `from` in a file of the pack with `to`.
void breakFile(const fs::path& file, const std::string& from, const std::string& to) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
  text.replace(at, from.size(), to);
  testing_support::writeFile(file, text);
}

struct Fault {
  const char* file;  // in the pack
  const char* from;
  const char* to;
  const char* reported;  // after the file's path
};

class ContentCheck : public ::testing::TestWithParam<Fault> {};

TEST(ContentCheckCopy, AnUnbrokenCopyOfThePackPasses) {
  const CheckRun run = runCheck(copyOfThePack("content-check-clean"));
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_P(ContentCheck, FailsAndNamesTheFileAndPointer) {
  const Fault& f = GetParam();
  const fs::path root = copyOfThePack("content-check-broken");
  breakFile(root / f.file, f.from, f.to);
  const CheckRun run = runCheck(root);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find((root / f.file).string() + " at " + f.reported), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ContentCheck,
    ::testing::Values(
        Fault{"symbols/selectpage.json", "\"scaleX\"", "\"scalex\"",
              "/symbols/ui.SelectPage/children/7/scalex: unknown field"},
        Fault{"symbols/title.json", "\"version\": 1", "\"version\": 2", "/version: unknown format version 2"},
        Fault{"symbols/loading.json", "\"frames\": 135", "\"frames\": 2000000000",
              "/symbols/ui.LoadingAnimation/frames: expected a whole number from 1 to 10000"},
        Fault{"symbols/selectpage.json", "\"symbol\": \"ui.select.HallButton1\"", "\"symbol\": \"ui.SelectPage\"",
              "/symbols/ui.SelectPage/children/0/symbol: symbol contains itself: ui.SelectPage > ui.SelectPage"},
        Fault{"symbols/title.json", "\"version\": 1,", "", "/version: missing format version"},
        Fault{"symbols/effects.json", "9.4046", "9.40456403667957",
              "/symbols/DuanZaoFlashStar/art/0/points/1/0: number 9.40456403667957 has more than 6 decimals"},
        Fault{"symbols/selectpage.json", "\"symbol\": \"ui.select.HallButton1\"",
              "\"symbol\": \"ui.select.HallButtonOne\"",
              "/symbols/ui.SelectPage/children/0/symbol: no symbol or class named ui.select.HallButtonOne"},
        Fault{"sound/module.json", "\"voice/FX_ANIMAL_1.ogg\"", "\"voice/FX_ANIMAL_1.wav\"",
              "/sounds/FX_ANIMAL_1: no file voice/FX_ANIMAL_1.wav"},
        Fault{"settings.json", "\"dataFolder\"", "\"datafolder\"", "/app/datafolder: unknown setting"},
        Fault{"settings.json", "\"frameRate\": 24", "\"frameRate\": \"24\"", "/app/frameRate: expected a number"},
        Fault{"standin/routes.json", "\"file\": \"lookup.json\"", "\"file\": \"lookups.json\"",
              "/routes/2/file: no fixture lookups.json"},
        Fault{"standin/routes.json", "\"dir\": \"promo\"", "\"dir\": \"promo\", \"dirs\": \"x\"",
              "/folders/0/dirs: unknown field"}));

// Two files that define one symbol: the library would keep one and drop the other without a word.
TEST(ContentCheckCopy, ASymbolDefinedInTwoFilesIsNamed) {
  const fs::path root = copyOfThePack("content-check-twice");
  testing_support::writeFile(root / "symbols" / "zz_again.json",
                             "{\"version\": 1, \"symbols\": {\"ui.SelectPage\": {\"frames\": 1}}}");
  const CheckRun run = runCheck(root);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find((root / "symbols" / "zz_again.json").string() +
                            " at /symbols/ui.SelectPage: symbol ui.SelectPage is defined in selectpage.json too"),
            std::string::npos)
      << run.output;
}

// Symbol files that only the whole pack shows at fault, added to a copy of the pack: a symbol that contains itself
// through another, and one whose creation fans out past the library's instance cap.
TEST(ContentCheckCopy, SymbolsOverTheCreationCapsAreNamed) {
  struct Case {
    const char* fixture;  // under tests/runtime/fixtures
    const char* reported;
  };
  const Case cases[] = {
      {"self_containing.json",
       "/symbols/test.Ping/children/0/symbol: symbol contains itself: test.Ping > test.Pong > "
       "test.Ping"},
      {"self_containing.json",
       "/symbols/test.Late/children/0/symbol: symbol contains itself: test.Late > test.Back > "
       "test.Late"},
      {"instance_cap.json", "/symbols/test.Wide/children: one creation builds more than 10000 objects"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const fs::path root = copyOfThePack("content-check-caps");
    fs::copy_file(fs::path(MUSEUM_SOURCE_DIR) / "tests/runtime/fixtures" / c.fixture, root / "symbols" / c.fixture);
    const CheckRun run = runCheck(root);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find((root / "symbols" / c.fixture).string() + " at " + c.reported), std::string::npos)
        << run.output;
  }
}

// Nesting deep enough to exhaust the parser's stack is refused before parsing, in every file the check reads.
TEST(ContentCheckCopy, AFileNestedTooDeepIsOneFault) {
  const std::string deep = std::string(300000, '[') + std::string(300000, ']');
  struct Case {
    const char* file;
    const char* from;
    const char* place;
  };
  const Case cases[] = {{"symbols/title.json", "\"version\": 1,", " at line 2, column "},
                        {"settings.json", "{", " at /: "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path root = copyOfThePack("content-check-deep");
    breakFile(root / c.file, c.from, std::string(c.from) + "\"deep\": " + deep + ",");
    const CheckRun run = runCheck(root);
    EXPECT_EQ(run.status, 1) << run.output.substr(0, 2000);
    const auto at = run.output.find((root / c.file).string() + c.place);
    ASSERT_NE(at, std::string::npos) << run.output.substr(0, 2000);
    EXPECT_NE(run.output.find("nested deeper than 64 levels", at), std::string::npos) << run.output.substr(0, 2000);
  }
}

}  // namespace
