/*
 * Checks the line log() traces for an object: its qualified class name in brackets, then the
 * arguments.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameFixture.h"
#include "game/Log.h"

namespace logcheck {
struct Base {
  virtual ~Base() = default;
};
struct Mover : Base {};
}  // namespace logcheck

namespace {

TEST(Log, QualifiedNameOfTheObjectAndArgumentsJoinedByCommas) {
  gametest::TraceCapture trace;
  logcheck::Mover m;
  // The static type is Base, so the expected Mover must come from the object itself.
  const logcheck::Base* asBase = &m;
  log(asBase, "moved", 12, 0.5, true, std::string("done"));
  log(&m);
  ASSERT_EQ(trace.lines.size(), 2u);
  EXPECT_EQ(trace.lines[0], "[logcheck.Mover] moved, 12, 0.5, true, done");
  EXPECT_EQ(trace.lines[1].rfind("[logcheck.Mover]", 0), 0u);
}

}  // namespace
