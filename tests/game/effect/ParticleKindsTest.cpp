/*
 * Pins the id string behind each particle constant and checks that createParticle() returns null
 * for every kind listed, with and without a configuration.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameFixture.h"
#include "game/effect/ParticleKinds.h"
#include "game/vo/Constant.h"

namespace {

// The kinds' ids are the game's own: a pour asked for by a misspelt one would find nothing.
TEST(ParticleKinds, TheThirteenKindsKeepTheirIdsAndNoneHasAShowerYet) {
  gametest::GameHost g;
  using vo::Constant;
  // The ids are spelled out here rather than taken from the constants, so a changed constant fails
  // the test instead of changing both sides together.
  const std::pair<const char*, const char*> kinds[] = {{Constant::PARTICLE_GAN_LAN_YOU, "particle_gan_lan_you"},
                                                       {Constant::PARTICLE_RICE, "particle_rice"},
                                                       {Constant::PARTICLE_SUGAR, "particle_sugar"},
                                                       {Constant::PARTICLE_SALT, "particle_salt"},
                                                       {Constant::PARTICLE_FAN_QIE, "particle_fan_qie"},
                                                       {Constant::PARTICLE_WEI_ZENG, "particle_wei_zeng"},
                                                       {Constant::PARTICLE_WATER, "particle_water"},
                                                       {Constant::PARTICLE_HU_JIAO_FEN, "particle_hu_jiao_fen"},
                                                       {Constant::PARTICLE_LA_JIAO_FEN, "particle_la_jiao_fen"},
                                                       {Constant::PARTICLE_JIE_MO_FEN, "particle_jie_mo_fen"},
                                                       {Constant::PARTICLE_MIAN_FEN, "particle_mian_fen"},
                                                       {Constant::PARTICLE_MILK, "particle_milk"},
                                                       {Constant::PARTICLE_HOT_AIR, "particle_hot_air"}};
  for (const auto& [kind, id] : kinds) {
    // Compares the characters; comparing the two pointers would say nothing about the spelling.
    EXPECT_STREQ(kind, id);
    // Code that asks for one of these kinds has to be ready for null. Once a kind gets a shower,
    // this check and the next one fail for it and need a new expectation.
    EXPECT_EQ(effect::createParticle(kind), nullptr) << id;
    EXPECT_EQ(effect::createParticle(kind, {{"maxParticles", 5}}), nullptr) << id;
  }
}

}  // namespace
