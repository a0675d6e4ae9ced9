/*
 * Puts the network gate on the stage of a fresh game with probe sites that answer, refuse or are
 * absent, and checks when it lets the game go on. Each test writes the site list into the settings
 * before it fetches the gate, then adds the gate to the stage and steps frames. The results are
 * read from the gate's own state and from the listeners it calls. Placement and hint language are
 * checked apart from the probing.
 */
#include <gtest/gtest.h>

#include "game/ShellSupport.h"
#include "game/ui/NetworkDetector.h"
#include "runtime/Library.h"

namespace {

using shelltest::Standin;
using ui::NetworkDetector;

TEST(NetworkDetector, GoesOnAsSoonAsAnyOneSiteAnswers) {
  struct Case {
    const char* what;
    std::vector<bool> reachable;
  };
  const Case cases[] = {
      {"only the third site", {false, false, true}},
      {"every site, replies in the same frames", {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gametest::GameHost g({}, "gate");
    Standin standin;
    shelltest::RefusedSite refused;
    std::vector<std::string> sites;
    // Sites of one kind share an address: {false, false, true} becomes the refused address twice,
    // then the answering one.
    for (bool up : c.reachable) sites.push_back(up ? standin.base() + "/probe/1" : refused.url());
    Standin::setProbeSites(*core::env().settings, sites);

    auto gate = NetworkDetector::getInstance();
    g.host.stage().addChild(gate);
    std::vector<std::string> calls;
    // These pointers serve only as the listeners' owners; their numbers are never read.
    auto first = std::make_shared<int>(1), second = std::make_shared<int>(2), gone = std::make_shared<int>(3);
    gate->addListener([&] { calls.push_back("first"); }, first);
    gate->addListener([&] { calls.push_back("gone"); }, gone);
    gate->addListener([&] { calls.push_back("second"); }, second);
    // The owner goes before any site has answered, so its listener must drop out: "gone" is
    // missing from the calls expected below.
    gone.reset();

    ASSERT_TRUE(shelltest::stepUntil(g, [&] { return gate->netAvailable(); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"})) << "newest first, each once";
    EXPECT_FALSE(gate->visible());
    EXPECT_FALSE(gate->isPlaying());
    EXPECT_TRUE(g.host.stage().contains(gate.get())) << "hidden, never removed";

    // Later reports change nothing; a listener added now runs at once.
    shelltest::stepUntil(
        g, [] { return false; }, 200);
    gate->addListener([&] { calls.push_back("late"); }, first);
    // No frame is stepped after addListener, so "late" can only have come from inside that call.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first", "late"}));
  }
}

TEST(NetworkDetector, WithoutAnyAnsweringSiteTheGateStays) {
  gametest::GameHost g({}, "gate-none");
  shelltest::RefusedSite a, b, c;
  Standin::setProbeSites(*core::env().settings, {a.url(), b.url(), c.url()});
  // Set up before the gate exists, so that its trace line is caught however early it comes.
  gametest::TraceCapture trace;
  auto gate = NetworkDetector::getInstance();
  g.host.stage().addChild(gate);
  int calls = 0;
  gate->addListener([&] { ++calls; }, nullptr);
  // The condition never holds, so this steps right up to its limit and gives all three refusals
  // time to arrive.
  shelltest::stepUntil(
      g, [] { return false; }, 400);
  EXPECT_FALSE(gate->netAvailable());
  EXPECT_TRUE(gate->visible());
  EXPECT_TRUE(gate->isPlaying());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(trace.countContaining("[ui.NetworkDetector] no probe site answers yet"), 1u) << "traced once";
}

TEST(NetworkDetector, FitsTheStageOnceAndKeepsThatPlace) {
  gametest::GameHost g({.width = 960, .height = 640}, "gate-place");
  shelltest::RefusedSite refused;
  Standin::setProbeSites(*core::env().settings, {refused.url()});
  auto gate = NetworkDetector::getInstance();
  EXPECT_EQ(gate->scaleX(), 1) << "off the display it waits";
  g.host.stage().addChild(gate);
  // Against 1920 x 1080 this stage gives 960 / 1920 = 0.5 and 640 / 1080 = about 0.59. The smaller
  // ratio is used on both axes, and the gate stands at the middle, 480 and 320.
  EXPECT_DOUBLE_EQ(gate->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(gate->scaleY(), 0.5);
  EXPECT_DOUBLE_EQ(gate->x(), 480);
  EXPECT_DOUBLE_EQ(gate->y(), 320);
  // Fitting again on the second add would give scale 1 and x = 960, so the old values below prove
  // that it happens once.
  g.host.stage().setSize(1920, 1080);
  g.host.stage().removeChild(gate);
  g.host.stage().addChild(gate);
  EXPECT_DOUBLE_EQ(gate->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(gate->x(), 480);
}

TEST(NetworkDetector, HintTextShowsTheDeviceLanguageFromTheStart) {
  struct Case {
    const char* language;
    int frame;
  };
  // Letter case does not matter, and an empty language or zh-HK falls back to frame 1.
  const Case cases[] = {{"en-US", 1}, {"zh-CN", 2}, {"zh-TW", 3}, {"zh-HK", 1}, {"ZH-cn", 2}, {"", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    gametest::GameHost g({.language = c.language}, "hint");
    // With no sites to ask, no answer can open the gate during the test.
    Standin::setProbeSites(*core::env().settings, {});
    auto gate = NetworkDetector::getInstance();
    auto hint = gate->getChildByNameAs<rt::MovieClip>("hint");
    ASSERT_TRUE(hint) << "the gate's content holds its hint text";
    EXPECT_EQ(hint->currentFrame(), c.frame);
    g.host.stage().addChild(gate);
    g.host.step(3);
    // Checked again after three frames on the stage, because a hint that played would have left
    // its language by now.
    EXPECT_EQ(hint->currentFrame(), c.frame);
  }
}

}  // namespace
