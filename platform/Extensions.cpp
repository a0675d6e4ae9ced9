/*
 * Status events wait in their context's queue until advance() hands them to the listeners in
 * posting order. The registry holds contexts weakly, so a context gets its events only while
 * somebody else keeps it alive.
 */
#include "platform/Extensions.h"

#include "runtime/Trace.h"

namespace platform {

void ExtensionContext::deliver() {
  while (!pending_.empty() && !disposed_) {
    ExtensionStatus s = std::move(pending_.front());
    pending_.erase(pending_.begin());
    auto listeners = listeners_;  // a listener may add another or dispose the context
    for (auto& l : listeners) {
      if (disposed_) break;
      (*l)(s);
    }
  }
}

std::shared_ptr<ExtensionContext> ExtensionRegistry::createContext(const std::string& id, const std::string& type) {
  auto it = factories_.find(id);
  if (it == factories_.end()) {
    rt::trace("platform.ExtensionRegistry", "no extension " + id + " on this device");
    return nullptr;
  }
  auto ctx = it->second(type);
  if (ctx) contexts_.push_back(ctx);
  return ctx;
}

void ExtensionRegistry::advance(double) {
  std::erase_if(contexts_, [](const std::weak_ptr<ExtensionContext>& w) { return w.expired(); });
  // A listener may create a context, which would grow contexts_ under the loop, so a copy is
  // walked.
  auto live = contexts_;
  for (auto& w : live)
    if (auto ctx = w.lock()) ctx->deliver();
}

}  // namespace platform
