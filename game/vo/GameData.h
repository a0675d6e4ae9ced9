// The global game state that no screen owns: the text language (1 English, 2 simplified Chinese, 3 traditional
// Chinese), the display root on which tap recognisers hear releases, the drag layer, the shared hubs and the launch
// counter. The values live with the game's single instances, so a fresh game starts from the initial ones; the
// accessors hand out references to be read or assigned (GameData::stage() = root).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/FoodListener.h"
#include "game/core/Listener.h"
#include "runtime/DisplayObject.h"

namespace vo {

class GameData {
 public:
  static constexpr int LANG_EN = 1;
  static constexpr int LANG_ZH_CN = 2;
  static constexpr int LANG_ZH_TW = 3;
  static constexpr const char* PLAY_COUNT_STORE = "fernvaleatrium_playcount";

  // The text language from the system language, then this launch counted in the local store.
  static void init();

  static int& lang();
  static std::shared_ptr<rt::DisplayObjectContainer>& stage();
  static std::shared_ptr<rt::DisplayObjectContainer>& dragLayer();
  static std::shared_ptr<core::FoodListener> foodListener();
  static std::shared_ptr<core::Listener> escalatorPersonListener();
  static int& floor();
  static std::vector<std::shared_ptr<rt::DisplayObject>>& boatPersons();
  static bool& isBoat();
  static bool& hasPuBu();
  static int& packCount();
  static int& tapCount();
  static int& playCount();

  static bool isIOS();
  static bool isAndroid();
  static void doPack();
  // Counts 1, 2, then back to 0, calling `callback` (if any) each time.
  static void onTapCount(const std::function<void()>& callback = {});
  // Counts 1 to 3, then back to 0 on the fourth, calling `callback` each time.
  static void onSwitcherOn(const std::function<void()>& callback);

  // The device's system language, lower-cased.
  static std::string systemLanguage();
};

}  // namespace vo
