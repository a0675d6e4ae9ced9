// Helpers shared by the runtime tests: reading trace lines back, and the fixture content folder.
#pragma once

#include <string>
#include <vector>

#include "runtime/Trace.h"

namespace rt::testing {

class TraceCapture {
 public:
  TraceCapture() {
    old_ = setTraceSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~TraceCapture() { setTraceSink(std::move(old_)); }
  int count(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }
  std::vector<std::string> lines;

 private:
  TraceSink old_;
};

inline std::string fixturesRoot() {
  return std::string(MUSEUM_SOURCE_DIR) + "/tests/runtime/fixtures";
}

}  // namespace rt::testing
