// What the exhibit tests share beside the scene host: the shipped sound library, so that the exhibits' effects
// play and can be seen playing, and the usage events that reached the analytics bridge.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/controller/AdmobController.h"
#include "game/controller/ServicesSupport.h"
#include "game/core/Env.h"
#include "platform/Sound.h"

namespace exhibittest {

// Every sound of the shipped pack, as the shell loads it at start-up.
inline void loadShippedSounds() {
  const std::filesystem::path root = std::filesystem::path(MUSEUM_CONTENT_DIR) / "sound";
  auto lib = std::make_shared<platform::SoundLibrary>();
  const auto module = nlohmann::json::parse(std::ifstream(root / "module.json"));
  for (const auto& [id, file] : module.at("sounds").items()) lib->add(id, root / file.get<std::string>());
  core::env().sound->addLibrary(lib);
}

// The analytics bridge of a phone, found by the ad controller.
struct Analytics {
  Analytics() : ext(servicetest::installExtension(xtens::admob::EXTENSION_ID)) {
    controller::AdmobController::getInstance()->init();
  }
  std::size_t count(const std::string& name) const {
    std::size_t n = 0;
    for (const auto& c : ext->callsOf("logEvent")) n += !c.args.empty() && c.args[0] == name;
    return n;
  }
  std::shared_ptr<servicetest::FakeExtension> ext;
};

}  // namespace exhibittest
