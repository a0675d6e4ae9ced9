/*
 * Tests how the library turns symbol files and registered classes into display objects. A test
 * loads a symbol file from the content root, may register a factory under a symbol's name, then
 * creates objects by name and inspects their children, frames and art. Trace lines are captured to
 * check that a fault is reported the expected number of times and with its place. The later tests
 * cover content that could run away: symbols containing themselves, wide fan-out and very deep
 * nesting. The library is a single shared instance, so the order of reset, content root and
 * loading matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/content/SymbolLimits.h"

using namespace rt;

namespace {

// Resetting before and after keeps what one test adds with registerClass from showing up in the
// next, whichever order they run in.
class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Library::instance().reset();
    Library::instance().setContentRoot(rt::testing::fixturesRoot());
  }
  void TearDown() override { Library::instance().reset(); }
  Library& lib = Library::instance();
};

// A registered class with content: its children exist when its set-up hook runs, not in its constructor.
class Room : public MovieClip {
 public:
  Room() { childrenInConstructor = numChildren(); }
  void onCreated() override { doorInSetUp = getChildByName("door") != nullptr; }
  int childrenInConstructor = -1;
  bool doorInSetUp = false;
};

TEST_F(LibraryTest, RegisteredClassGetsItsSymbolAndChildrenBeforeItsSetUpHook) {
  ASSERT_TRUE(lib.loadSymbols("symbols.json"));
  // The factory only makes the bare object. The library then fills it from the symbol of the same
  // name and calls onCreated last.
  lib.registerClass("test.Room", [] { return std::make_shared<Room>(); });
  auto room = lib.createAs<Room>("test.Room");
  ASSERT_TRUE(room);
  EXPECT_EQ(room->childrenInConstructor, 0);
  EXPECT_TRUE(room->doorInSetUp);
  EXPECT_EQ(room->totalFrames(), 4);
  EXPECT_EQ(room->declaredBounds(), Rectangle(0, 0, 200, 100));
  auto door = room->getChildByNameAs<MovieClip>("door");
  ASSERT_TRUE(door) << "content alone makes a plain clip";
  // No class is registered for the door, so its symbol supplies the frames and a MovieClip carries
  // them.
  EXPECT_EQ(door->totalFrames(), 3);
  EXPECT_EQ(door->x(), 10);
  ASSERT_TRUE(door->art());
  EXPECT_EQ(door->art()->at(0).fill, 0x80664422u);
  // Comparing the pointers shows that it is the same art object and not an equal copy.
  EXPECT_EQ(door->art(), lib.symbol("test.Door")->art) << "instances share the definition's art";
}

// A registered container that is not a clip: it shows the content children of frame 1, named and placed, and keeps
// them; children of later frames never appear.
class Shelf : public Sprite {
 public:
  void onCreated() override { doorInSetUp = getChildByName("door") != nullptr; }
  bool doorInSetUp = false;
};

TEST_F(LibraryTest, ContainerThatIsNotAClipGetsTheChildrenOfFrameOne) {
  ASSERT_TRUE(lib.loadSymbols("symbols.json"));
  // Registers a plain Sprite under the symbol that the Room test uses for a clip, so the same
  // content is placed without a timeline.
  lib.registerClass("test.Room", [] { return std::make_shared<Shelf>(); });
  auto shelf = lib.createAs<Shelf>("test.Room");
  ASSERT_TRUE(shelf);
  EXPECT_TRUE(shelf->doorInSetUp);
  ASSERT_EQ(shelf->numChildren(), 2);
  auto door = shelf->getChildByName("door");
  ASSERT_TRUE(door);
  EXPECT_EQ(door->x(), 10);
  EXPECT_EQ(door->y(), 20);
  auto mover = shelf->getChildByName("mover");
  ASSERT_TRUE(mover);
  EXPECT_EQ(mover->y(), 50);
  // The lamp is placed on a later frame, which a container without frames does not reach.
  EXPECT_EQ(shelf->getChildByName("lamp"), nullptr);
}

TEST_F(LibraryTest, UnknownNameIsReportedOnceAndYieldsNothing) {
  rt::testing::TraceCapture traces;
  EXPECT_EQ(lib.create("ui.nowhere.Thing"), nullptr);
  EXPECT_EQ(lib.create("ui.nowhere.Thing"), nullptr);
  // Both calls fail, but a name is reported just once, so a repeated lookup does not flood the
  // trace.
  EXPECT_EQ(traces.countContaining("[rt.Library] unknown class name ui.nowhere.Thing"), 1u);
}

TEST_F(LibraryTest, PlacementOfAnUnknownSymbolLeavesAGapOnly) {
  ASSERT_TRUE(lib.loadSymbols("symbols.json"));
  rt::testing::TraceCapture traces;
  auto room = lib.createAs<MovieClip>("test.Room");
  // Frame 4 is entered twice, which tries the unknown placement again; the report must still come
  // once, and the lamp on the same frame must still appear.
  room->gotoAndStop(4);
  room->gotoAndStop(3);
  room->gotoAndStop(4);
  EXPECT_EQ(room->getChildByName("ghost"), nullptr);
  EXPECT_NE(room->getChildByName("lamp"), nullptr);
  EXPECT_EQ(traces.countContaining("unknown class name test.Missing"), 1u);
}

struct MalformedCase {
  const char* file;
  std::vector<std::string> reported;  // the place inside the file, one trace line each
  const char* stillLoaded;
  const char* leftOut;
};

// Takes only the parameter interface from gtest, because LibraryTest already derives from
// ::testing::Test and TestWithParam would bring in that base a second time.
class MalformedContent : public LibraryTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedContent, IsReportedWithFileAndPlaceAndTheRestLoads) {
  const MalformedCase& c = GetParam();
  rt::testing::TraceCapture traces;
  EXPECT_FALSE(lib.loadSymbols(c.file));
  // Has to stop the test on a mismatch, since the loop below reads both lists with one index.
  ASSERT_EQ(traces.lines.size(), c.reported.size());
  for (std::size_t i = 0; i < c.reported.size(); ++i) {
    EXPECT_NE(traces.lines[i].find(rt::testing::fixturesRoot() + "/" + c.file), std::string::npos) << traces.lines[i];
    EXPECT_NE(traces.lines[i].find(c.reported[i]), std::string::npos) << traces.lines[i];
  }
  // Reads the first character, so a case that names no surviving symbol skips this check.
  if (*c.stillLoaded) {
    EXPECT_NE(lib.symbol(c.stillLoaded), nullptr);
  }
  EXPECT_EQ(lib.symbol(c.leftOut), nullptr);
  EXPECT_TRUE(lib.loadSymbols("symbols.json")) << "loading goes on after a bad file";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedContent,
    ::testing::Values(
        MalformedCase{"broken.json", {"line 6, column 5"}, "", "test.Half"},
        MalformedCase{"one_bad_symbol.json", {"/symbols/test.Bad/children/1/frames"}, "test.Good", "test.Bad"},
        MalformedCase{"no_such_file.json", {"cannot read"}, "", "test.Any"},
        // Every field the format does not have is told, however deep.
        MalformedCase{"misspelt_field.json",
                      {"/symbols/test.Typo/children/0/scalex: unknown field",
                       "/symbols/test.Typo/children/1/keyframes/1/alfa: unknown "
                       "field"},
                      "test.Fine",
                      "test.Typo"},
        MalformedCase{"no_version.json", {"at /version: missing format version"}, "", "test.Unversioned"},
        MalformedCase{"future_version.json", {"at /version: unknown format version 2"}, "", "test.Later"}));

// A symbol that contains itself at any depth, on any frame, is never created: without the check a symbol placing
// itself twice builds 2^64 objects within the depth limit. A symbol that merely holds one keeps a gap.
TEST_F(LibraryTest, ASymbolThatContainsItselfIsRefusedWithItsChain) {
  struct Case {
    const char* name;
    const char* chain;  // of the symbol refused
  };
  const Case cases[] = {{"test.Mirror", "test.Mirror > test.Mirror"},
                        {"test.Ping", "test.Ping > test.Pong > test.Ping"},
                        {"test.Late", "test.Late > test.Back > test.Late"}};
  ASSERT_TRUE(lib.loadSymbols("self_containing.json"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rt::testing::TraceCapture traces;
    // Both attempts are refused, but the chain is traced only for the first.
    EXPECT_EQ(lib.create(c.name), nullptr);
    EXPECT_EQ(lib.create(c.name), nullptr);
    EXPECT_EQ(traces.countContaining(std::string("[rt.Library] symbol ") + c.name + " contains itself (" + c.chain +
                                     "), left out"),
              1u);
  }
  rt::testing::TraceCapture traces;
  auto frame = lib.createAs<MovieClip>("test.Frame");
  ASSERT_TRUE(frame);
  EXPECT_NE(frame->getChildByName("plain"), nullptr);
  EXPECT_EQ(frame->getChildByName("ping"), nullptr);
}

std::size_t countObjects(const DisplayObject& o) {
  std::size_t n = 1;
  // The cast is there only to call asContainer, and nothing is changed through it. An object that
  // is not a container counts as 1.
  if (auto* c = const_cast<DisplayObject&>(o).asContainer())
    for (const auto& child : c->children()) n += countObjects(*child);
  return n;
}

// One creation builds at most MAX_INSTANCES objects however its content fans out (here 1 + 10 + ... + 10^4).
TEST_F(LibraryTest, OneCreationStopsAtTheInstanceCap) {
  ASSERT_TRUE(lib.loadSymbols("instance_cap.json"));
  rt::testing::TraceCapture traces;
  auto wide = lib.create("test.Wide");
  ASSERT_TRUE(wide);
  // The full content would be 1 + 10 + 100 + 1000 + 10000 = 11111 objects. The count must match
  // the cap exactly, with the root included.
  EXPECT_EQ(countObjects(*wide), SymbolLimits::MAX_INSTANCES);
  // Many placements are dropped, yet a creation that hits the cap is traced once.
  EXPECT_EQ(traces.countContaining("[rt.Library] creating test.Wide builds more than " +
                                   std::to_string(SymbolLimits::MAX_INSTANCES) + " objects; the rest left out"),
            1u);
  // The cap counts one creation, not the run: the next one starts again.
  auto tier = lib.create("test.Tier3");
  ASSERT_TRUE(tier);
  // One parent and its 10 children. A count carried over from the creation before would leave no
  // room for them.
  EXPECT_EQ(countObjects(*tier), 11u);
  EXPECT_EQ(traces.lines.size(), 1u);
}

// A symbol file nested hundreds of thousands of levels deep is one trace line, and the library goes on.
TEST_F(LibraryTest, AFileNestedTooDeepIsOneTraceLine) {
  const auto root = testing_support::tempDir("library-deep");
  // The brackets balance, so the depth is what the file is refused for and not broken syntax.
  testing_support::writeFile(root / "deep.json", R"({"version": 1, "symbols": {"test.Deep": {"bounds": )" +
                                                     std::string(300000, '[') + std::string(300000, ']') + "}}}");
  lib.setContentRoot(root.string());
  rt::testing::TraceCapture traces;
  EXPECT_FALSE(lib.loadSymbols("deep.json"));
  ASSERT_EQ(traces.lines.size(), 1u);
  // The column is left out of the expected text because it depends on where the depth bound lies.
  EXPECT_NE(traces.lines[0].find("[rt.Library] malformed symbol file " + (root / "deep.json").string() +
                                 " at line 1, column "),
            std::string::npos)
      << traces.lines[0];
  EXPECT_NE(traces.lines[0].find("nested deeper than"), std::string::npos) << traces.lines[0];
  EXPECT_EQ(lib.symbol("test.Deep"), nullptr);
}

TEST_F(LibraryTest, ResetKeepsStaticRegistrationsAndDropsTestOnes) {
  lib.registerClass("test.Temp", [] { return std::make_shared<Sprite>(); });
  EXPECT_TRUE(lib.hasClass("test.Temp"));
  // This registration outlives the test: the reset in TearDown keeps it as well, so the name stays
  // taken for the rest of the run.
  lib.registerStaticClass("test.Lasting", [] { return std::make_shared<Sprite>(); });
  lib.reset();
  EXPECT_FALSE(lib.hasClass("test.Temp"));
  EXPECT_TRUE(lib.hasClass("test.Lasting"));
}

}  // namespace
