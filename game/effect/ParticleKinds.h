// The emitter made for a kind of particle shower (olive oil, rice, sugar, salt, tomato, msg, water, pepper, chilli,
// mustard, flour, milk, hot air: the kinds vo::Constant names): the kind's sprite and configuration, with the keys
// of `extraData` laid over that configuration.
//
// No kind has a sprite or a configuration yet, since nothing in the halls pours anything: the factory makes no
// emitter and answers null for every kind, known or not.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/effect/ParticleSystem.h"

namespace effect {

std::shared_ptr<ParticleSystem> createParticle(const std::string& type,
                                               const nlohmann::json& extraData = nlohmann::json());

}  // namespace effect
