// The include rules between the layers of the tree: a file includes from its own layer and the layers below it
// (runtime, then platform, then game with the quiz module beside it, then app; tests, benchmarks and tools sit
// beside app), and only the layers that wrap a third-party library include its headers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct Violation {
  std::string file;     // relative to the root, with '/' separators
  int line = 0;         // 1-based
  std::string include;  // as written, with its quotes or angle brackets
  std::string reason;
};

struct Report {
  int filesScanned = 0;
  std::vector<Violation> violations;
};

// Scans the layer folders under `root`, leaving out the folders in `skip` (relative to the root).
Report check(const std::filesystem::path& root, const std::vector<std::string>& skip = {});

// "game/ui/Screen.h:3: "app/Start.h": game may not include from app"
std::string describe(const Violation& v);

}  // namespace layers
