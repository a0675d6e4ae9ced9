#include "runtime/Runtime.h"

#include <algorithm>

namespace rt {

namespace {
// The runtimes alive, in the order they were made.
std::vector<Runtime*>& alive() {
  static std::vector<Runtime*> list;
  return list;
}
Runtime* scoped = nullptr;
}  // namespace

Runtime::Runtime(std::shared_ptr<const Clock> clock) : registered_(true) {
  tweens_.setClock(clock);
  timers_.setClock(std::move(clock));
  alive().push_back(this);
}

Runtime::Runtime(Spare) : registered_(false) {}

Runtime::~Runtime() {
  if (scoped == this) scoped = nullptr;
  if (registered_) std::erase(alive(), this);
}

Runtime& Runtime::current() {
  if (scoped) return *scoped;
  if (!alive().empty()) return *alive().back();
  static Runtime spare{Spare{}};
  return spare;
}

Runtime::Scope::Scope(Runtime* runtime) : previous_(scoped), set_(runtime != nullptr) {
  if (set_) scoped = runtime;
}

Runtime::Scope::~Scope() {
  if (!set_) return;
  // A runtime that went while this scope stood is not brought back.
  const bool previousLives = std::find(alive().begin(), alive().end(), previous_) != alive().end();
  scoped = previousLives ? previous_ : nullptr;
}

}  // namespace rt
