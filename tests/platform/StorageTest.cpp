#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Storage.h"

using platform::Storage;
using testing_support::freshDir;
using testing_support::TraceCapture;
using testing_support::writeFile;

TEST(Storage, ValuesSurviveAReopenFromDisk) {
  auto dir = freshDir("storage-roundtrip");
  {
    Storage s(dir);
    auto store = s.open("fernvaleatrium_playcount");
    store->set("version", "1");
    store->set("count", 3);
    store->set("rated", true);
    ASSERT_TRUE(store->flush());
  }
  Storage again(dir);
  auto store = again.open("fernvaleatrium_playcount");
  EXPECT_EQ(store->getString("version"), "1");
  EXPECT_EQ(store->getNumber("count"), 3);
  EXPECT_TRUE(store->getBool("rated"));
  EXPECT_FALSE(store->has("missing"));
  EXPECT_EQ(store->getString("count", "fallback"), "fallback");  // a number is not text
  EXPECT_FALSE(std::filesystem::exists(dir / "fernvaleatrium_playcount.json.tmp"));
}

TEST(Storage, CorruptOrUnreadableStoreReadsEmptyWithOneTraceLine) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> spoil;
  } cases[] = {
      {"garbage bytes", [](auto& f) { writeFile(f, std::string("\x00\xff\x13garbage", 10)); }},
      {"cut-off JSON", [](auto& f) { writeFile(f, "{\"count\": 4, \"vers"); }},
      {"a list, not an object", [](auto& f) { writeFile(f, "[1, 2, 3]"); }},
      {"an empty file", [](auto& f) { writeFile(f, ""); }},
      {"a folder where the file goes", [](auto& f) { std::filesystem::create_directories(f / "x"); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dir = freshDir("storage-corrupt");
    c.spoil(dir / "rate.json");
    TraceCapture traces;
    Storage s(dir);
    auto store = s.open("rate");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->data().empty());
    EXPECT_EQ(traces.countContaining("[platform.LocalStore]"), 1u);
    store->set("times", -1);  // the store stays usable
    EXPECT_EQ(store->getNumber("times"), -1);
  }
}

TEST(Storage, FailedWriteKeepsThePreviousFile) {
  auto dir = freshDir("storage-failed");
  Storage s(dir);
  auto store = s.open("gpstatus");
  store->set("status", "off");
  ASSERT_TRUE(store->flush());

  // Something else holds the temporary file's name: the new file cannot even be created.
  std::filesystem::create_directories(dir / "gpstatus.json.tmp" / "busy");
  store->set("status", "on");
  TraceCapture traces;
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(traces.countContaining("could not write store gpstatus"), 1u);
  EXPECT_EQ(store->getString("status"), "on");  // this run goes on with the new value

  Storage reread(dir);
  EXPECT_EQ(reread.open("gpstatus")->getString("status"), "off");
}

TEST(Storage, FailedRenameIsReportedAndLeavesNoTemporaryFile) {
  auto dir = freshDir("storage-rename");
  Storage s(dir);
  auto store = s.open("ava_check");
  // A non-empty folder stands where the store's file goes: the rename onto it fails, even for root.
  std::filesystem::create_directories(dir / "ava_check.json" / "keep");
  store->set("version", "1.2");
  EXPECT_FALSE(store->flush());
  EXPECT_FALSE(std::filesystem::exists(dir / "ava_check.json.tmp"));
  EXPECT_TRUE(std::filesystem::exists(dir / "ava_check.json" / "keep"));
}

TEST(Storage, UnwritableRootFailsWithoutThrowing) {
  auto dir = freshDir("storage-root");
  writeFile(dir / "plain-file", "not a folder");
  Storage s(dir / "plain-file" / "stores");  // the root's parent is a regular file
  auto store = s.open("rate");
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->data().empty());
  store->set("stamp", 1);
  EXPECT_FALSE(store->flush());
}

TEST(Storage, NamesThatCouldLeaveTheRootAreRefused) {
  Storage s(freshDir("storage-names"));
  for (const char* bad : {"", "../escape", "a/b", ".hidden", "sp ace"}) EXPECT_EQ(s.open(bad), nullptr) << bad;
  EXPECT_EQ(s.open("rate"), s.open("rate"));  // one instance per name
}
