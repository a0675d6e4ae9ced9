/*
 * Keeps the mutable game state in one State instance fetched through core::Singletons; the
 * accessors reach into it, so a write through one is seen by later readers. init() picks the text
 * language from the device's language string, then raises the launch count held in local storage.
 * It reads core::env(), so the device language has to be in place before it runs.
 */
#include "game/vo/GameData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "game/vo/OSInfo.h"
#include "runtime/Trace.h"

namespace vo {

namespace {

struct State {
  int lang = GameData::LANG_EN;
  std::shared_ptr<rt::DisplayObjectContainer> stage;
  std::shared_ptr<rt::DisplayObjectContainer> dragLayer;
  core::Listener escalatorPersonListener;
  int floor = 0;
  std::vector<std::shared_ptr<rt::DisplayObject>> boatPersons;
  bool isBoat = false;
  bool hasPuBu = true;
  int packCount = 0;
  int tapCount = 0;
  int switcherCount = 0;
  int playCount = 0;
};

// The reference owns nothing, so fetch it afresh rather than keep it across a new game.
State& state() {
  return *core::Singletons::get<State>();
}

void countLaunch() {
  auto& storage = core::env().storage;
  auto store = storage ? storage->open(GameData::PLAY_COUNT_STORE) : nullptr;
  // Without a store the launch goes uncounted and playCount stays as it was.
  if (!store) return;
  // A new store gets a zero count, which the code below reads back and raises to 1.
  if (!store->has("version")) {
    store->set("version", "1");
    store->set("count", 0);
    store->flush();
  }
  // A count the store cannot hold as a launch count (not a whole number from 0 up, or at the top of the range)
  // starts again at this launch.
  int count = 1;
  const auto stored = store->data().find("count");
  if (stored != store->data().end()) {
    const bool whole = stored->is_number() && std::isfinite(stored->get<double>()) &&
                       stored->get<double>() == std::trunc(stored->get<double>());
    // The strict upper bound keeps the + 1 from overflowing int.
    if (whole && stored->get<double>() >= 0 && stored->get<double>() < std::numeric_limits<int>::max())
      count = static_cast<int>(stored->get<double>()) + 1;
    else
      rt::trace("vo.GameData", "launch count " + stored->dump() + " is not a count; counting again from 1");
  }
  store->set("count", count);
  store->flush();
  state().playCount = count;
}

}  // namespace

std::string GameData::systemLanguage() {
  std::string s = core::env().device.language;
  // The lambda takes unsigned char because std::tolower is undefined for most negative values,
  // which a plain char may hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

void GameData::init() {
  const std::string language = systemLanguage();
  // Both tests match anywhere in the lower-cased string; anything else, an empty string included,
  // gives English.
  if (language.find("zh-cn") != std::string::npos)
    lang() = LANG_ZH_CN;
  else if (language.find("zh-tw") != std::string::npos)
    lang() = LANG_ZH_TW;
  else
    lang() = LANG_EN;
  countLaunch();
}

int& GameData::lang() {
  return state().lang;
}
std::shared_ptr<rt::DisplayObjectContainer>& GameData::stage() {
  return state().stage;
}
std::shared_ptr<rt::DisplayObjectContainer>& GameData::dragLayer() {
  return state().dragLayer;
}
std::shared_ptr<core::FoodListener> GameData::foodListener() {
  return core::Singletons::get<core::FoodListener>();
}
std::shared_ptr<core::Listener> GameData::escalatorPersonListener() {
  auto s = core::Singletons::get<State>();
  // Points at the member but shares ownership of the whole State, so the listener stays valid
  // while a caller holds it.
  return {s, &s->escalatorPersonListener};
}
int& GameData::floor() {
  return state().floor;
}
std::vector<std::shared_ptr<rt::DisplayObject>>& GameData::boatPersons() {
  return state().boatPersons;
}
bool& GameData::isBoat() {
  return state().isBoat;
}
bool& GameData::hasPuBu() {
  return state().hasPuBu;
}
int& GameData::packCount() {
  return state().packCount;
}
int& GameData::tapCount() {
  return state().tapCount;
}
int& GameData::playCount() {
  return state().playCount;
}

bool GameData::isIOS() {
  return OSInfo::isIOS();
}
bool GameData::isAndroid() {
  return OSInfo::isAndroid();
}

void GameData::doPack() {
  ++state().packCount;
}

void GameData::onTapCount(const std::function<void()>& callback) {
  auto& n = state().tapCount;
  // The counter changes before the callback runs, so the callback reads the new value: after 2 it
  // sees 0.
  n = (n + 1) % 3;
  if (callback) callback();
}

void GameData::onSwitcherOn(const std::function<void()>& callback) {
  auto& n = state().switcherCount;
  n = (n + 1) % 4;
  if (callback) callback();
}

}  // namespace vo
