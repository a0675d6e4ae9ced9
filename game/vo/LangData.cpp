/*
 * Chooses the voice language once, on construction, from the system language; English stays when
 * "zh" is not found.
 */
#include "game/vo/LangData.h"

#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "game/vo/GameData.h"

namespace vo {

LangData::LangData() {
  if (GameData::systemLanguage().find("zh") != std::string::npos) {
    lang = ZH;
    langString = "ZH";
  }
}

std::shared_ptr<LangData> LangData::getInstance() {
  return core::Singletons::get<LangData>();
}

}  // namespace vo
