/*
 * Loads content folders and native libraries between frames. The two load calls only queue a
 * request and return its id; advance() takes the whole queue, opens each module in turn, keeps
 * those that loaded by name for find(), and then hands the request's callback the module or the
 * error. cancel() reaches both the queue and the batch being worked through, so a callback can
 * still call off a later request.
 */
#include "platform/Modules.h"

#include <dlfcn.h>

#include <fstream>
#include <sstream>

#include "runtime/Trace.h"

namespace platform {
namespace {
constexpr const char* TAG = "platform.ModuleLoader";

// Gives one module one name, so find() and the queue agree: "././pics/p3/" becomes "pics/p3".
std::string normalStem(std::string s) {
  while (s.rfind("./", 0) == 0) s.erase(0, 2);
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

// Judges the written path alone: any ".." part is refused, even in "a/../b", and so is an empty
// path, which would name the root itself.
bool leavesRoot(const std::filesystem::path& rel) {
  if (rel.empty() || rel.is_absolute()) return true;
  for (auto& part : rel)
    if (part == "..") return true;
  return false;
}
}  // namespace

ModuleLoader::ModuleLoader(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

ModuleLoader::LoadId ModuleLoader::loadContent(const std::string& stem, Callback callback) {
  std::string name = normalStem(stem);
  // An absolute name would replace contentRoot_ in this join; loadContentNow() refuses it by name
  // before the path is opened.
  pending_.push_back({nextId_, false, name, contentRoot_ / name, std::move(callback), {}});
  return nextId_++;
}

std::filesystem::path installLibraryFolder() {
  Dl_info info{};
  // The address of this very function leads dladdr to the library that contains it.
  if (dladdr(reinterpret_cast<void*>(&installLibraryFolder), &info) == 0 || !info.dli_fname) return {};
  return std::filesystem::absolute(info.dli_fname).parent_path();
}

ModuleLoader::LoadId ModuleLoader::loadNative(const std::filesystem::path& library, Callback callback,
                                              NativeCheck check) {
  pending_.push_back({nextId_, true, library.filename().string(), library, std::move(callback), std::move(check)});
  return nextId_++;
}

void ModuleLoader::cancel(LoadId id) {
  std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
  cancelledInBatch_.push_back(id);
}

std::shared_ptr<const LoadedModule> ModuleLoader::find(const std::string& name) const {
  auto it = loaded_.find(normalStem(name));
  return it == loaded_.end() ? nullptr : it->second;
}

ModuleResult ModuleLoader::loadContentNow(const Pending& p) {
  ModuleResult r;
  if (leavesRoot(p.name)) {
    r.error = "module path \"" + p.name + "\" is outside the content";
    return r;
  }
  std::ifstream in(p.path / "module.json", std::ios::binary);
  if (!in) {
    r.error = "no module at " + p.path.string();
    return r;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string why;
  auto manifest = JsonReader::parse(ss.str(), &why);
  if (!manifest.isObject()) {
    r.error = "module " + p.name + " has a broken module.json";
    return r;
  }
  auto m = std::make_shared<LoadedModule>();
  m->kind = LoadedModule::Kind::Content;
  m->name = p.name;
  m->location = p.path;
  m->manifest = manifest;
  r.module = m;
  return r;
}

ModuleResult ModuleLoader::loadNativeNow(const Pending& p) {
  ModuleResult r;
  // RTLD_NOW makes an unresolved symbol fail here, with an error, and not later in the middle of a
  // call; RTLD_LOCAL keeps the module's symbols out of other libraries' lookups.
  void* handle = dlopen(p.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    r.error = std::string("could not open module ") + p.path.string() + ": " + (why ? why : "unknown");
    return r;
  }
  if (p.check) {
    if (std::string why = p.check(handle); !why.empty()) {
      r.error = "module " + p.path.string() + " refused: " + why;
      return r;
    }
  }
  auto init = reinterpret_cast<ModuleInitFunction>(dlsym(handle, MODULE_INIT_SYMBOL));
  if (!init) {
    dlclose(handle);
    r.error = "module " + p.path.string() + " has no " + MODULE_INIT_SYMBOL;
    return r;
  }
  if (int code = init(); code != 0) {
    // Its classes may be half registered: keep the library mapped.
    r.error = "module " + p.path.string() + " failed to start (" + std::to_string(code) + ")";
    return r;
  }
  auto m = std::make_shared<LoadedModule>();
  m->kind = LoadedModule::Kind::Native;
  m->name = p.name;
  m->location = p.path;
  m->nativeHandle = handle;
  r.module = m;
  return r;
}

void ModuleLoader::advance(double) {
  // Only the requests made before this frame; loads asked for by a callback wait for the next one.
  auto batch = std::move(pending_);
  pending_.clear();
  // Earlier cancels already took their requests out of the queue, so from here on the list holds
  // just the ids cancelled by this batch's callbacks.
  cancelledInBatch_.clear();
  for (auto& p : batch) {
    if (std::find(cancelledInBatch_.begin(), cancelledInBatch_.end(), p.id) != cancelledInBatch_.end()) continue;
    ModuleResult r = p.native ? loadNativeNow(p) : loadContentNow(p);
    // Stored before the callback runs, so find() already works inside it; a second load of the
    // same name replaces the first.
    if (r.ok())
      loaded_[r.module->name] = r.module;
    else
      rt::trace(TAG, r.error);
    if (p.callback) p.callback(r);
  }
  cancelledInBatch_.clear();
}

}  // namespace platform
