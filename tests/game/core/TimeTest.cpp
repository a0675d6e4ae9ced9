// The game's time comes from the host's clock and from nowhere else.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/GameFixture.h"
#include "game/core/Time.h"

namespace {

TEST(Time, ComesFromTheHostsClockAndFailsLoudlyWithoutOne) {
  {
    gametest::GameHost g;
    g.host.clock().advance(250);
    EXPECT_EQ(core::nowMs(), 250);
  }
  gametest::TraceCapture traces;
  EXPECT_THROW(core::nowMs(), std::logic_error) << "no clock: no silent wall time";
  EXPECT_EQ(traces.countContaining("[core.Time]"), 1u);
}

}  // namespace
