/*
 * Wraps the environment's sound service, the tween engine's delayed call and the trace log for the
 * two players.
 */
#include "game/controller/sound/SoundPlayback.h"

#include "game/core/Env.h"
#include "runtime/Trace.h"
#include "runtime/Tween.h"

namespace controller::sound {

platform::SoundBackend* soundBackend() {
  return core::env().sound.get();
}

platform::SoundSource soundSourceOf(const std::string& id) {
  if (id.find('.') == std::string::npos) return platform::SoundSource::library(id);
  std::string path = id;
  // Only a leading "./" is cut: "./audio/bg/a.mp3" becomes "audio/bg/a.mp3", and a path without it
  // stays whole.
  if (path.rfind("./", 0) == 0) path.erase(0, 2);
  return platform::SoundSource::file(path);
}

void onNextFrame(std::function<void()> fn, const std::shared_ptr<const void>& owner) {
  rt::TweenEngine::getInstance().delayedCall(0, std::move(fn), owner);
}

void traceFailure(const char* who, const std::string& id, const std::string& why) {
  rt::trace(who, "cannot play " + id + ": " + why);
}

}  // namespace controller::sound
