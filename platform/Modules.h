// Run-time loading of content modules: the sound library ("sound"), the quiz picture modules ("pics/p12")
// and the quiz module, a shared library. Every load completes on a later frame, at the next advance(), with
// the module or an error; nothing completes inside the call that asked for it.
//
// A content module is a folder under the content root holding module.json, a JSON object whose members the
// module's user reads (the sound library lists "sounds": {id: file}; picture modules list their symbols).
// A native module is a shared library opened with dlopen that exports
//     extern "C" int museum_module_init(void);
// which registers the module's classes with the app's registry and returns 0 on success. Native modules stay
// loaded for the run (their classes may still be referenced), so unloading one only forgets it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "runtime/Scheduler.h"

namespace platform {

inline constexpr const char* MODULE_INIT_SYMBOL = "museum_module_init";
using ModuleInitFunction = int (*)();

struct LoadedModule {
  enum class Kind { Content, Native };
  Kind kind = Kind::Content;
  std::string name;                // the stem asked for ("sound", "pics/p12") or the library's file name
  std::filesystem::path location;  // the module folder, or the shared library
  JsonReader manifest;             // content modules: module.json
  void* nativeHandle = nullptr;    // native modules: the dlopen handle
};

struct ModuleResult {
  std::shared_ptr<const LoadedModule> module;  // null on error
  std::string error;
  bool ok() const { return module != nullptr; }
};

// The install's read-only folder of libraries: where the core library itself was loaded from. Native modules of
// the game are looked for there, never in the content or the data folder.
std::filesystem::path installLibraryFolder();

class ModuleLoader : public rt::FrameScheduler {
 public:
  using LoadId = std::uint64_t;
  using Callback = std::function<void(const ModuleResult&)>;

  explicit ModuleLoader(std::filesystem::path contentRoot);

  // stem: a path below the content root, "./" allowed ("./pics/p3" and "pics/p3" are the same module).
  // Paths that leave the content root are refused.
  LoadId loadContent(const std::string& stem, Callback callback);
  // Runs once the library is open and before its entry: a non-empty answer refuses the module, which is then
  // never started (it stays mapped: its static objects were made when it opened).
  using NativeCheck = std::function<std::string(void* handle)>;
  LoadId loadNative(const std::filesystem::path& library, Callback callback, NativeCheck check = {});
  // The request's callback will not run.
  void cancel(LoadId id);
  // Forgets a loaded module (content modules are dropped when no holder is left).
  void unload(const std::string& name) { loaded_.erase(name); }
  std::shared_ptr<const LoadedModule> find(const std::string& name) const;

  void advance(double nowMs) override;

 private:
  struct Pending {
    LoadId id;
    bool native;
    std::string name;
    std::filesystem::path path;
    Callback callback;
    NativeCheck check;
  };
  ModuleResult loadContentNow(const Pending& p);
  ModuleResult loadNativeNow(const Pending& p);

  std::filesystem::path contentRoot_;
  LoadId nextId_ = 1;
  std::vector<Pending> pending_;
  std::vector<LoadId> cancelledInBatch_;
  std::map<std::string, std::shared_ptr<const LoadedModule>> loaded_;
};

}  // namespace platform
