#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/Messages.h"
#include "game/ui/SelectFixture.h"
#include "game/ui/ZhuanChang.h"

namespace {

struct Heard {
  std::string type;
  double atMs;
  double aniAlpha;
};

class CurtainTest : public ::testing::Test {
 protected:
  CurtainTest() {
    curtain = ui::ZhuanChang::getInstance();
    h.layer->addChild(curtain);
    for (const char* type : {events::msg::ZHUAN_CHANG_MIDDLE, events::msg::ZHUAN_CHANG_COMPLETE}) {
      curtain->addEventListener(type, [this](rt::Event& e) {
        heard.push_back({e.type(), h.now(), curtain->ani()->alpha()});
      });
      h.layer->addEventListener(type, [this](rt::Event&) { rose = true; });
    }
  }
  // Runs one transition; returns the ms from show to the middle and to the end.
  std::pair<double, double> transition() {
    heard.clear();
    const double start = h.now();
    curtain->show();
    EXPECT_EQ(curtain->ani()->alpha(), 0);  // fades in from fully transparent, every time
    EXPECT_EQ(curtain->ani()->currentFrame(), 1);
    for (int i = 0; i < 200 && heard.size() < 2; ++i) h.s.g.host.step();
    EXPECT_EQ(heard.size(), 2u);
    if (heard.size() < 2) return {0, 0};
    return {heard[0].atMs - start, heard[1].atMs - start};
  }

  selecttest::SelectHost h;
  std::shared_ptr<ui::ZhuanChang> curtain;
  std::vector<Heard> heard;
  bool rose = false;
};

TEST_F(CurtainTest, CoversInAFadeThenSendsMiddleAndAfterUncoveringComplete) {
  auto ani = curtain->ani();
  EXPECT_FALSE(ani->isPlaying());
  EXPECT_EQ(ani->alpha(), 0);
  for (int round = 0; round < 2; ++round) {
    const auto [middle, complete] = transition();
    EXPECT_EQ(heard[0].type, events::msg::ZHUAN_CHANG_MIDDLE);
    EXPECT_NEAR(middle, 300, 1000.0 / 24 + 1) << round;
    EXPECT_EQ(heard[0].aniAlpha, 1);  // fully covered when the swap happens
    EXPECT_EQ(heard[1].type, events::msg::ZHUAN_CHANG_COMPLETE);
    EXPECT_NEAR(complete - middle, (ani->totalFrames() - 2) * 1000.0 / 24, 1000.0 / 24 + 1) << round;
    h.s.g.host.step(2);
    EXPECT_EQ(ani->currentFrame(), 1) << round;  // rests covering, for the next transition
    EXPECT_FALSE(ani->isPlaying()) << round;
  }
  EXPECT_FALSE(rose);  // neither message goes up the display tree
}

}  // namespace
