// Native extensions: a context created by extension id, calls by function name with arguments and a result,
// and asynchronous status events (a code and a level text). The desktop build has no extension, so creating
// one yields nullptr; tests register fakes. Status events that a context posts reach its listeners on the
// registry's next advance(), on the main thread, never inside the call that posted them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/Scheduler.h"

namespace platform {

struct ExtensionStatus {
  std::string code;
  std::string level;
};

class ExtensionContext {
 public:
  using StatusListener = std::function<void(const ExtensionStatus&)>;
  virtual ~ExtensionContext() = default;

  // Calls a native function by name. An unknown name answers null.
  virtual nlohmann::json call(const std::string& function, const std::vector<nlohmann::json>& args) = 0;

  void addStatusListener(StatusListener fn) { listeners_.push_back(std::make_shared<StatusListener>(std::move(fn))); }
  // Stops delivery for good; later posts are dropped.
  void dispose() {
    disposed_ = true;
    listeners_.clear();
    pending_.clear();
  }
  bool disposed() const { return disposed_; }

  // The native side reports a status; delivered at the next advance of the registry.
  void postStatus(std::string code, std::string level) {
    if (!disposed_) pending_.push_back({std::move(code), std::move(level)});
  }

 private:
  friend class ExtensionRegistry;
  void deliver();
  std::vector<std::shared_ptr<StatusListener>> listeners_;
  std::vector<ExtensionStatus> pending_;
  bool disposed_ = false;
};

class ExtensionRegistry : public rt::FrameScheduler {
 public:
  using Factory = std::function<std::shared_ptr<ExtensionContext>(const std::string& contextType)>;

  void registerExtension(const std::string& id, Factory factory) { factories_[id] = std::move(factory); }
  void unregisterExtension(const std::string& id) { factories_.erase(id); }
  bool has(const std::string& id) const { return factories_.count(id) != 0; }

  // nullptr when no extension of that id exists or its factory gives none.
  std::shared_ptr<ExtensionContext> createContext(const std::string& id, const std::string& contextType = {});

  void advance(double nowMs) override;

 private:
  std::map<std::string, Factory> factories_;
  std::vector<std::weak_ptr<ExtensionContext>> contexts_;
};

}  // namespace platform
