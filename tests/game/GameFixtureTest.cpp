/*
 * Checks that single instances changed under one host are back at their defaults under the next.
 */
#include "GameFixture.h"
#include "game/core/Singletons.h"

namespace {

struct Counter {
  int n = 0;
};

TEST(GameHost, EachHostStartsWithFreshSingleInstances) {
  {
    gametest::GameHost g;
    core::Singletons::get<Counter>()->n = 5;
    EXPECT_EQ(core::Singletons::get<Counter>()->n, 5);
  }
  // Built after the inner scope destroys the first host, so two never overlap.
  gametest::GameHost g;
  EXPECT_EQ(core::Singletons::get<Counter>()->n, 0);
  EXPECT_EQ(core::env().settings->getString("app.storeId").size(), 10u);
}

}  // namespace
