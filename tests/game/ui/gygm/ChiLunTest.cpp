// The gear train on the game screen: the lever sets the gears turning with their clatter and stops them again;
// taps while the lever moves are ignored.
#include <gtest/gtest.h>

#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/ExhibitSupport.h"
#include "game/ui/base/ExhibitScreen.h"
#include "game/ui/gygm/ChiLun.h"

namespace {

using ui::gygm::ChiLun;

TEST(ChiLunTest, TheLeverStartsAndStopsTheGearsAndTheirLoopAndIgnoresTapsWhileItMoves) {
  exhibittest::ExhibitScreen s("gears");
  exhibittest::loadShippedSounds();
  s.enter(7);
  auto train = s.exhibitAs<ChiLun>("ui.gygm.ChiLun");
  ASSERT_TRUE(train);
  s.centre(train);
  auto lever = train->lever();
  ASSERT_TRUE(lever);
  ASSERT_EQ(train->gears().size(), 4u);
  auto sound = controller::sound::SoundCtrller::getInstance();
  int finger = 1;
  auto tapLever = [&] {
    s.h.tap(lever->localToGlobal({0, 5}), finger++);
    s.h.g.host.step();
  };
  auto turning = [&] {
    int n = 0;
    for (const auto& g : train->gears()) n += g->isPlaying();
    return n;
  };
  s.h.g.host.step(2);
  EXPECT_EQ(lever->currentFrame(), ChiLun::OFF);
  EXPECT_EQ(turning(), 0);
  EXPECT_FALSE(sound->isPlaying(ChiLun::TURNING_FX));

  struct Step {
    const char* what;
    int restFrame;
    bool on;
  };
  const Step steps[] = {{"switched on", ChiLun::ON, true}, {"switched off", ChiLun::OFF, false}};
  for (const auto& st : steps) {
    SCOPED_TRACE(st.what);
    tapLever();
    EXPECT_TRUE(lever->isPlaying());
    tapLever();  // while it moves: nothing
    s.h.g.host.step(12);
    EXPECT_EQ(lever->currentFrame(), st.restFrame);
    EXPECT_FALSE(lever->isPlaying());
    EXPECT_EQ(turning(), st.on ? 4 : 0);
    EXPECT_EQ(sound->isPlaying(ChiLun::TURNING_FX), st.on) << "the train is on screen all along";
  }
}

}  // namespace
