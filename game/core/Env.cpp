/*
 * Keeps the current services in a static built on first use.
 */
#include "game/core/Env.h"

namespace core {

Env& env() {
  static Env current;
  return current;
}

void setEnv(Env e) {
  env() = std::move(e);
}

}  // namespace core
