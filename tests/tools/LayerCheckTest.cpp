// The include rules between the layers, each shown on a small tree of its own: what the check reports, file by
// file, for includes within the rules and across them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "LayerCheck.h"
#include "support/Files.h"

namespace {

// One row of the suite: a small source tree and the lines the check must give for it. A row passes
// only when the reports match this list exactly, so a report too many fails it just as a missing
// one does.
struct LayerCase {
  const char* what;
  // Every entry must be a source file inside a layer folder, because the number of entries is
  // compared with the number of files scanned. A file that is only included by others has to be
  // listed as well: an include that names no file of the tree is not held to the layer rules.
  std::vector<std::pair<std::string, std::string>> files;  // path, contents
  std::vector<std::string> reported;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayerCase. Without it a failing row would be printed as raw bytes instead of its description.
void PrintTo(const LayerCase& c, std::ostream* os) {
  *os << c.what;
}

class LayerCheckTest : public testing::TestWithParam<LayerCase> {};

// Writes the row's files into a folder of their own, runs the check on it with nothing skipped and
// compares the reports as text.
TEST_P(LayerCheckTest, ReportsEachIncludeAcrossTheRules) {
  const LayerCase& c = GetParam();
  auto root = testing_support::tempDir("layers");
  for (const auto& [path, text] : c.files) testing_support::writeFile(root / path, text);
  layers::Report report = layers::check(root);
  std::vector<std::string> reported;
  for (const auto& v : report.violations) reported.push_back(layers::describe(v));
  std::vector<std::string> expected = c.reported;
  // The check goes layer by layer from runtime upwards, while the rows are listed by path: the
  // second row expects game, platform, runtime but gets them the other way round. Sorting both
  // sides removes that difference and keeps duplicates, so an include reported twice still fails.
  std::sort(reported.begin(), reported.end());
  std::sort(expected.begin(), expected.end());
  // Guards the rows that expect few reports or none. The first row would also pass with nothing
  // scanned at all; here it must show six files.
  EXPECT_EQ(report.filesScanned, static_cast<int>(c.files.size()));
  EXPECT_EQ(reported, expected) << c.what;
}

// Contents of the files that stand in a tree only to be included by others.
const std::string NONE;

// Some rows depend on how a name is looked up. In the tests row "game/Fixture.h" is found as
// tests/game/Fixture.h, the test's own layer, because the layer's folder is searched before the
// root. "../../app/A.h" from game/ui comes down to app/A.h and counts as app. The third-party
// headers name no file of their tree, so they are judged by the start of their name, and <vector>,
// which matches no library, goes unreported.
INSTANTIATE_TEST_SUITE_P(
    Rules, LayerCheckTest,
    testing::Values(LayerCase{"own layer and the layers below",
                              {{"runtime/R.h", NONE},
                               {"platform/P.h", "#include \"runtime/R.h\"\n"},
                               {"game/G.h", "#include \"runtime/R.h\"\n#include \"platform/P.h\"\n"},
                               {"game/ui/S.cpp", "#include \"game/G.h\"\n#include \"S.h\"\n"},
                               {"game/ui/S.h", NONE},
                               {"app/main.cpp", "#include \"game/G.h\"\n#include \"platform/P.h\"\n"}},
                              {}},
                    LayerCase{"each layer including the one above it",
                              {{"runtime/R.h", "#include \"platform/P.h\"\n"},
                               {"platform/P.h", "#include \"game/G.h\"\n"},
                               {"game/G.h", "#include \"app/A.h\"\n"},
                               {"app/A.h", NONE}},
                              {"game/G.h:1: \"app/A.h\": game may not include from app",
                               "platform/P.h:1: \"game/G.h\": platform may not include from game",
                               "runtime/R.h:1: \"platform/P.h\": runtime may not include from platform"}},
                    LayerCase{"the quiz module beside the game",
                              {{"quiz/Q.cpp", "#include \"game/G.h\"\n"},
                               {"game/G.h", "  #  include \"quiz/Q.h\"\n"},
                               {"quiz/Q.h", NONE}},
                              {"game/G.h:1: \"quiz/Q.h\": game may not include from quiz"}},
                    LayerCase{"a relative path or angle brackets into a higher layer",
                              {{"game/ui/S.cpp", "#include \"../../app/A.h\"\n"},
                               {"runtime/R.cpp", "#include <game/G.h>\n"},
                               {"app/A.h", NONE},
                               {"game/G.h", NONE}},
                              {"game/ui/S.cpp:1: \"../../app/A.h\": game may not include from app",
                               "runtime/R.cpp:1: <game/G.h>: runtime may not include from game"}},
                    LayerCase{"tests, benchmarks and tools beside the app",
                              {{"tests/game/T.cpp",
                                "#include \"game/G.h\"\n#include \"tools/s/S.h\"\n#include \"game/Fixture.h\"\n"},
                               {"tests/game/Fixture.h", NONE},
                               {"bench/B.cpp", "#include \"app/A.h\"\n"},
                               {"tools/s/S.h", "#include \"tests/game/Fixture.h\"\n"},
                               {"game/G.h", NONE},
                               {"app/A.h", NONE}},
                              {"bench/B.cpp:1: \"app/A.h\": bench may not include from app",
                               "tools/s/S.h:1: \"tests/game/Fixture.h\": tools may not include from tests"}},
                    LayerCase{
                        "third-party headers outside the layer that wraps them",
                        {{"game/G.cpp",
                          "#include <SDL.h>\n#include <SDL2/SDL_mixer.h>\n#include <cairo.h>\n#include "
                          "<pango/pangocairo.h>\n#include <curl/curl.h>\n#include <vector>\n"},
                         {"runtime/Stage.cpp", "#include <cairo.h>\n"},
                         {"runtime/render/Renderer.cpp", "#include <cairo.h>\n#include <pango/pangocairo.h>\n"},
                         {"platform/Sound.cpp", "#include <SDL.h>\n#include <SDL_mixer.h>\n#include <curl/curl.h>\n"},
                         {"platform/Image.cpp", "#include <cairo.h>\n"},
                         {"tests/runtime/T.cpp", "#include <cairo.h>\n#include <SDL.h>\n"}},
                        {"game/G.cpp:1: <SDL.h>: SDL headers belong to the layer that wraps the library",
                         "game/G.cpp:2: <SDL2/SDL_mixer.h>: SDL headers belong to the layer that wraps the library",
                         "game/G.cpp:3: <cairo.h>: Cairo headers belong to the layer that wraps the library",
                         "game/G.cpp:4: <pango/pangocairo.h>: Pango headers belong to the layer that wraps the library",
                         "game/G.cpp:5: <curl/curl.h>: curl headers belong to the layer that wraps the library",
                         "platform/Image.cpp:1: <cairo.h>: Cairo headers belong to the layer that wraps the library",
                         "runtime/Stage.cpp:1: <cairo.h>: Cairo headers belong to the layer that wraps the library"}}));

}  // namespace
