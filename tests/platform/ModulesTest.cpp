/*
 * Drives a module loader through content folders that hold a module.json and through native shared
 * libraries. Requests are only queued when made; their callbacks run inside a later advance, so
 * the tests check that nothing has completed before calling it. Success and failure both come back
 * through the same ModuleResult. Module files have to be on disk before the advance that completes
 * their load.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Modules.h"

using platform::ModuleLoader;
using platform::ModuleResult;
using testing_support::freshDir;
using testing_support::writeFile;

namespace {
// The flag is kept apart from the result so that a callback that never ran cannot be mistaken for
// one that delivered a failure.
struct Outcome {
  bool called = false;
  ModuleResult result;
};
}  // namespace

TEST(ModuleLoader, EveryLoadCompletesOnTheNextFrameWithTheModuleOrAnError) {
  auto root = freshDir("modules");
  writeFile(root / "sound" / "module.json", R"({"sounds": {"FX_CLICK1": "fx/click1.wav"}})");
  writeFile(root / "pics" / "p3" / "module.json", R"({"symbols": []})");
  writeFile(root / "pics" / "p4" / "module.json", "{ broken");
  writeFile(root / "notes.txt", "not a module");
  struct Case {
    std::string what, stem;
    bool native;
    bool ok;
  } cases[] = {
      {"the sound library", "sound", false, true},
      {"a picture module by its ./ path", "./pics/p3", false, true},
      {"a missing module", "pics/p99", false, false},
      {"a broken manifest", "pics/p4", false, false},
      {"a path out of the content", "../outside", false, false},
      {"a native module", MUSEUM_SAMPLE_MODULE, true, true},
      {"a native module whose start fails", MUSEUM_BROKEN_MODULE, true, false},
      {"a file that is no library", (root / "notes.txt").string(), true, false},
      {"a missing library", (root / "none.so").string(), true, false},
      {"a library without the entry", "libm.so.6", true, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new loader for each case keeps a module loaded by one row from answering the request of
    // another.
    ModuleLoader loader(root);
    Outcome out;
    auto cb = [&](const ModuleResult& r) {
      out.called = true;
      out.result = r;
    };
    if (c.native)
      loader.loadNative(c.stem, cb);
    else
      loader.loadContent(c.stem, cb);
    EXPECT_FALSE(out.called) << "completed inside the request";
    loader.advance(41.7);
    ASSERT_TRUE(out.called);
    EXPECT_EQ(out.result.ok(), c.ok) << out.result.error;
    // The error text and the module exclude each other: a failure must say why, and a success must
    // leave the text empty.
    EXPECT_EQ(out.result.error.empty(), c.ok);
  }
}

TEST(ModuleLoader, ContentModuleCarriesItsManifestAndIsFoundAfterwards) {
  auto root = freshDir("modules-found");
  writeFile(root / "sound" / "module.json", R"({"sounds": {"FX_CLICK1": "fx/click1.wav"}})");
  ModuleLoader loader(root);
  ModuleResult got;
  loader.loadContent("./sound", [&](const ModuleResult& r) { got = r; });
  // Zero elapsed time is enough, because completion hangs on the call to advance and not on the
  // clock.
  loader.advance(0);
  ASSERT_TRUE(got.ok());
  EXPECT_EQ(got.module->manifest.path("sounds.FX_CLICK1").asString(), "fx/click1.wav");
  // The request said "./sound" and the lookup says "sound", so both spellings must lead to the
  // same module.
  EXPECT_EQ(loader.find("sound"), got.module);
  loader.unload("sound");
  EXPECT_EQ(loader.find("sound"), nullptr);
}

TEST(ModuleLoader, NativeEntryRunsOnceAtCompletion) {
  auto startedCount = [](void* handle) {
    auto fn = reinterpret_cast<int (*)()>(dlsym(handle, "sample_module_started"));
    return fn ? fn() : -1;
  };
  // Another test of this process may have loaded the module already.
  int before = 0;
  // RTLD_NOLOAD yields a handle only if the library is already resident, so reading the counter
  // does not load it. The handle adds a reference, which dlclose gives back. With a count of 1
  // here, the load below must make it 2.
  if (void* already = dlopen(MUSEUM_SAMPLE_MODULE, RTLD_NOW | RTLD_NOLOAD)) {
    before = startedCount(already);
    dlclose(already);
  }
  ModuleLoader loader(freshDir("modules-native"));
  ModuleResult got;
  bool called = false;
  loader.loadNative(MUSEUM_SAMPLE_MODULE, [&](const ModuleResult& r) {
    got = r;
    called = true;
  });
  EXPECT_FALSE(called);
  loader.advance(0);
  ASSERT_TRUE(got.ok()) << got.error;
  EXPECT_EQ(startedCount(got.module->nativeHandle), before + 1);
}

TEST(ModuleLoader, CancelledLoadNeverCompletesAndCallbacksMayLoadMore) {
  auto root = freshDir("modules-cancel");
  writeFile(root / "a" / "module.json", "{}");
  ModuleLoader loader(root);
  std::vector<std::string> done;
  auto cancelled = loader.loadContent("a", [&](const ModuleResult&) { done.push_back("cancelled"); });
  loader.loadContent("a", [&](const ModuleResult&) {
    done.push_back("first");
    // Requested from inside a callback, this load must wait for the following advance: the first
    // advance leaves only "first", and the second adds "second".
    loader.loadContent("a", [&](const ModuleResult&) { done.push_back("second"); });
  });
  loader.cancel(cancelled);
  loader.advance(0);
  EXPECT_EQ(done, (std::vector<std::string>{"first"}));
  loader.advance(41.7);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}
