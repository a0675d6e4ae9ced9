#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "TestSupport.h"
#include "platform/Storage.h"

using platform::Storage;
using testing_support::freshDir;
using testing_support::TraceCapture;
using testing_support::writeFile;

namespace {
// The temporary files a write left in the folder.
std::vector<std::string> leftoverTemporaries(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".tmp") out.push_back(e.path().filename().string());
  return out;
}

// While it lives, no file this process writes may grow past `bytes` (a full disk, even for root).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  sighandler_t oldSignal_;
};
}  // namespace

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
  EXPECT_TRUE(leftoverTemporaries(dir).empty());
}

// Files a corrupted disk, a careless hand or a hostile program can leave where a store goes. Each reads as an
// empty store with one trace line saying why, and the next write puts a regular file in its place (a folder
// with something in it cannot be replaced).
TEST(Storage, CorruptOrUnreadableStoreReadsEmptyWithOneTraceLine) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> spoil;
    const char* trace;
    bool replaced = true;
  } cases[] = {
      {"garbage bytes", [](auto& f) { writeFile(f, std::string("\x00\xff\x13garbage", 10)); }, "not valid JSON"},
      {"cut-off JSON", [](auto& f) { writeFile(f, "{\"count\": 4, \"vers"); }, "not valid JSON"},
      {"a list, not an object", [](auto& f) { writeFile(f, "[1, 2, 3]"); }, "holds no JSON object"},
      {"an empty file", [](auto& f) { writeFile(f, ""); }, "not valid JSON"},
      {"a folder where the file goes", [](auto& f) { std::filesystem::create_directories(f / "x"); },
       "not a regular file", false},
      {"nested 300000 levels deep",
       [](auto& f) { writeFile(f, "{\"count\": " + std::string(300000, '[') + std::string(300000, ']') + "}"); },
       "nested deeper than 128 levels"},
      {"nested too deep after strings that hide brackets",
       [](auto& f) {
         writeFile(f, "{\"a\": \"[[\\\"[\", \"b\": " + std::string(129, '[') + std::string(129, ']') + "}");
       },
       "nested deeper than 128 levels"},
      {"a FIFO nobody writes to", [](auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "not a regular file"},
      {"a link to /dev/zero", [](auto& f) { std::filesystem::create_symlink("/dev/zero", f); }, "not a regular file"},
      {"a link to a FIFO",
       [](auto& f) {
         ASSERT_EQ(::mkfifo((f.string() + ".fifo").c_str(), 0644), 0);
         std::filesystem::create_symlink(f.string() + ".fifo", f);
       },
       "not a regular file"},
      {"larger than a store may be",
       [](auto& f) { writeFile(f, "{\"pad\": \"" + std::string(platform::MAX_STORE_BYTES, 'x') + "\"}"); },
       "larger than 1048576 bytes"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dir = freshDir("storage-corrupt");
    auto file = dir / "rate.json";
    c.spoil(file);
    TraceCapture traces;
    Storage s(dir);
    auto store = s.open("rate");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->data().empty());
    EXPECT_EQ(traces.countContaining("[platform.LocalStore]"), 1u);
    EXPECT_EQ(traces.countContaining(c.trace), 1u);
    store->set("times", -1);  // the store stays usable
    EXPECT_EQ(store->getNumber("times"), -1);
    EXPECT_EQ(store->flush(), c.replaced);
    if (c.replaced) {
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
      EXPECT_EQ(Storage(dir).open("rate")->getNumber("times"), -1);
    }
  }
}

// What a failed write says about the disk is what is on the disk.
TEST(Storage, FailedWriteKeepsThePreviousFile) {
  struct Case {
    const char* what;
    bool earlierFile;
    const char* trace;
  } cases[] = {
      {"a store written before", true, "what was on disk is unchanged"},
      {"a new store", false, "it has no file on disk yet"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dir = freshDir("storage-failed");
    Storage s(dir);
    auto store = s.open("gpstatus");
    if (c.earlierFile) {
      store->set("status", "off");
      ASSERT_TRUE(store->flush());
    }

    // The disk is full: the new file cannot be written.
    store->set("status", "on");
    TraceCapture traces;
    {
      FileSizeLimit full(4);
      EXPECT_FALSE(store->flush());
    }
    EXPECT_EQ(traces.countContaining("could not write store gpstatus"), 1u);
    EXPECT_EQ(traces.countContaining(c.trace), 1u);
    EXPECT_EQ(store->getString("status"), "on");  // this run goes on with the new value
    EXPECT_TRUE(leftoverTemporaries(dir).empty());

    EXPECT_EQ(std::filesystem::exists(dir / "gpstatus.json"), c.earlierFile);
    Storage reread(dir);
    EXPECT_EQ(reread.open("gpstatus")->getString("status", "none"), c.earlierFile ? "off" : "none");
  }
}

TEST(Storage, FailedRenameIsReportedAndLeavesNoTemporaryFile) {
  auto dir = freshDir("storage-rename");
  Storage s(dir);
  auto store = s.open("ava_check");
  // A non-empty folder stands where the store's file goes: the rename onto it fails, even for root.
  std::filesystem::create_directories(dir / "ava_check.json" / "keep");
  store->set("version", "1.2");
  EXPECT_FALSE(store->flush());
  EXPECT_TRUE(leftoverTemporaries(dir).empty());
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

// A value the store could not read back is not written: the store keeps its previous file.
TEST(Storage, ValuesItCouldNotReadBackAreNotWritten) {
  struct Case {
    const char* what;
    nlohmann::json value;
    const char* trace;
  } cases[] = {
      {"nested too deep",
       [] {
         nlohmann::json deep = 1;
         for (int i = 0; i < 200; ++i) deep = nlohmann::json::array({std::move(deep)});
         return deep;
       }(),
       "nested deeper than 128 levels"},
      {"too large", std::string(platform::MAX_STORE_BYTES, 'x'), "more than a store holds"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dir = freshDir("storage-unwritable-value");
    Storage s(dir);
    auto store = s.open("rate");
    store->set("times", -1);
    ASSERT_TRUE(store->flush());
    store->set("note", c.value);
    TraceCapture traces;
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(traces.countContaining(c.trace), 1u);
    auto again = Storage(dir).open("rate");
    EXPECT_EQ(again->getNumber("times"), -1);
    EXPECT_FALSE(again->has("note"));
  }
}

// Two copies of the game write one store over and over: every write lands whole, none is reported failed.
TEST(Storage, TwoCopiesWritingOneStoreNeverTearIt) {
  auto dir = freshDir("storage-two-writers");
  constexpr int WRITES = 150;
  auto writeMany = [&](const std::string& who) {
    Storage s(dir);
    auto store = s.open("gpstatus");
    int failed = 0;
    for (int i = 0; i < WRITES; ++i) {
      store->set("writer", who);
      store->set("pad", std::string(20000 + i, who[0]));
      failed += !store->flush();
    }
    return failed;
  };
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(writeMany("child") == 0 ? 0 : 1);
  const int failedHere = writeMany("parent");
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(failedHere, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other copy's writes failed";
  TraceCapture traces;
  auto store = Storage(dir).open("gpstatus");
  EXPECT_EQ(traces.countContaining("[platform.LocalStore]"), 0u);
  const std::string who = store->getString("writer");
  ASSERT_TRUE(who == "parent" || who == "child") << who;
  const std::string pad = store->getString("pad");
  EXPECT_EQ(pad, std::string(pad.size(), who[0]));
  EXPECT_TRUE(leftoverTemporaries(dir).empty());
}
