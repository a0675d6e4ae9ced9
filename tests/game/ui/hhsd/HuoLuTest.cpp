// The galley stove on the game screen: burning from the start with its crackle heard on screen, put out and lit
// again with a tap on its fire.
#include <gtest/gtest.h>

#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/ExhibitSupport.h"
#include "game/ui/base/ExhibitScreen.h"
#include "game/ui/hhsd/HuoLu.h"

namespace {

using ui::hhsd::HuoLu;

TEST(HuoLuTest, PuttingOutTheFireSilencesItsLoopOnScreenAndLightingItBringsItBack) {
  exhibittest::ExhibitScreen s("stove");
  exhibittest::loadShippedSounds();
  s.enter(6);
  auto stove = s.exhibitAs<HuoLu>("ui.hhsd.HuoLu");
  ASSERT_TRUE(stove);
  s.centre(stove);
  auto sound = controller::sound::SoundCtrller::getInstance();
  auto bubbles = stove->getChildByName("paopao");
  auto heat = stove->getChildByName("airMc");
  ASSERT_TRUE(stove->fire() && bubbles && heat);
  s.h.g.host.step(2);
  EXPECT_TRUE(stove->burning());
  EXPECT_TRUE(sound->isPlaying(HuoLu::FIRE_KEY)) << "burning from the start, on screen";

  struct Step {
    const char* what;
    bool burning;
  };
  // The rows build on one another: the stove burns at first, so the first tap must put it out, and
  // each later row starts from the state the tap before it left.
  const Step steps[] = {{"put out", false}, {"lit again", true}, {"put out again", false}};
  // Each tap comes from a finger id of its own, 1 to 3.
  int finger = 1;
  for (const auto& st : steps) {
    SCOPED_TRACE(st.what);
    // The put-out sound may still be running from an earlier row. Stopping it before the tap means
    // that, if it plays afterwards, this tap started it, and that the row that lights the fire
    // again can expect silence.
    sound->stopFx(HuoLu::FIRE_OFF_FX);
    s.h.tap(stove->fire()->localToGlobal({0, 0}), finger++);
    s.h.g.host.step(3);
    EXPECT_EQ(stove->burning(), st.burning);
    EXPECT_EQ(stove->fire()->currentFrame(), st.burning ? HuoLu::BURNING : HuoLu::OUT);
    EXPECT_EQ(bubbles->visible(), st.burning);
    EXPECT_EQ(heat->visible(), st.burning);
    EXPECT_EQ(sound->isPlaying(HuoLu::FIRE_KEY), st.burning) << "the stove is on screen all along";
    EXPECT_EQ(sound->isPlaying(HuoLu::FIRE_OFF_FX), !st.burning);
  }
}

}  // namespace
