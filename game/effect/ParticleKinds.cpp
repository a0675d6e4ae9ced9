/*
 * Traces the requested kind and hands back null, so a caller must check the result.
 */
#include "game/effect/ParticleKinds.h"

#include "runtime/Trace.h"

namespace effect {

std::shared_ptr<ParticleSystem> createParticle(const std::string& type, const nlohmann::json&) {
  rt::trace("effect.ParticleKinds", "no particles are kept for " + type);
  return nullptr;
}

}  // namespace effect
