// Helpers shared by the runtime tests: trace capture (shared with every test program) and the fixture content folder.
#pragma once

#include <string>

#include "support/Files.h"

namespace rt::testing {

using testing_support::TraceCapture;

inline std::string fixturesRoot() {
  return std::string(MUSEUM_SOURCE_DIR) + "/tests/runtime/fixtures";
}

}  // namespace rt::testing
