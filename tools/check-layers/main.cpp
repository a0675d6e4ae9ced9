// Checks the include rules between the layers of a source tree; exits 1 on an include across the rules.
//   check-layers ROOT [--skip FOLDER]...
#include <cstdio>
#include <string>
#include <vector>

#include "LayerCheck.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: check-layers ROOT [--skip FOLDER]...\n");
    return 2;
  }
  std::vector<std::string> skip;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--skip" && i + 1 < argc) {
      skip.push_back(argv[++i]);
    } else {
      std::fprintf(stderr, "check-layers: unknown option %s\n", arg.c_str());
      return 2;
    }
  }
  layers::Report report = layers::check(argv[1], skip);
  if (report.filesScanned == 0) {
    // A wrong root must not pass as a clean tree.
    std::fprintf(stderr, "check-layers: no source file under %s\n", argv[1]);
    return 2;
  }
  for (const auto& v : report.violations) std::printf("%s\n", layers::describe(v).c_str());
  std::printf("%d files, %zu includes across the layer rules\n", report.filesScanned, report.violations.size());
  return report.violations.empty() ? 0 : 1;
}
