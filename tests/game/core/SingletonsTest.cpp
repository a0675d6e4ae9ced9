// A fresh game forgets what the last one left behind: the record reader's character lookup and the game data.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/Singletons.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/GameData.h"
#include "game/vo/SceneItemInfo.h"
#include "runtime/DisplayObject.h"

namespace {

TEST(Singletons, ResetForgetsTheCharacterLookupAndTheGameData) {
  auto root = rt::makeObject<rt::Sprite>();
  vo::SceneItemInfo::personLookup() = [](int) { return std::shared_ptr<ui::base::InteractiveObj>(); };
  vo::GameData::stage() = root;
  vo::GameData::dragLayer() = root;
  auto food = vo::GameData::foodListener();
  vo::GameData::floor() = 3;

  core::Singletons::resetAll();

  EXPECT_FALSE(vo::SceneItemInfo::personLookup());
  EXPECT_EQ(vo::GameData::stage(), nullptr);
  EXPECT_EQ(vo::GameData::dragLayer(), nullptr);
  EXPECT_NE(vo::GameData::foodListener(), food);
  EXPECT_EQ(vo::GameData::floor(), 0);
  EXPECT_EQ(root.use_count(), 1) << "the registry keeps nothing of the last game alive";
  core::Singletons::resetAll();
}

}  // namespace
