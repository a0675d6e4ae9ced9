// What the music player and the effects share: reaching the device's sound service, telling a library id from a
// file path, and finishing a sound that could not start on the next frame instead of at once, so that whoever
// waits on it (a completion chain, the effect queue, a lowered music level) goes on after its caller has returned.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Sound.h"

namespace controller::sound {

using SoundCall = std::function<void()>;

// The device's sound service, or null when the host gave none.
platform::SoundBackend* soundBackend();

// An id containing "." names a file under the content root ("./audio/qa/en/i3.mp3"); any other id names a sound of
// the loaded sound library.
platform::SoundSource soundSourceOf(const std::string& id);

// Calls `fn` at the next frame's step, unless `owner` has gone by then.
void onNextFrame(std::function<void()> fn, const std::shared_ptr<const void>& owner);

// The trace line of a sound that did not start.
void traceFailure(const char* who, const std::string& id, const std::string& why);

}  // namespace controller::sound
