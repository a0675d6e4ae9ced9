// How much one symbol may hold and one creation may build, and the checks of these that need the whole set of
// symbols (a symbol may contain one defined in another file). The reader refuses a symbol over the frame or child
// cap; the library refuses to create a symbol that contains itself and stops a creation at the instance cap; the
// content check reports all of them for the pack. The shipped pack stays far below every cap.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/content/SymbolDefinition.h"

namespace rt {

struct SymbolLimits {
  static constexpr int MAX_FRAMES = 10000;             // frames of one symbol
  static constexpr std::size_t MAX_CHILDREN = 1000;    // placements of one symbol
  static constexpr std::size_t MAX_INSTANCES = 10000;  // objects one creation builds, its children's included
  static constexpr int MAX_NESTING = 64;               // symbols inside symbols
  static constexpr std::size_t MAX_JSON_DEPTH = 64;    // nesting of a symbol file's arrays and objects
};

using SymbolLookup = std::function<std::shared_ptr<const SymbolDefinition>(const std::string&)>;

// The chain of placements by which `name` contains itself, at any depth: {"A", "B", "A"} when A places B and B
// places A (on any frames). Empty when it does not, or when `name` is no symbol.
std::vector<std::string> selfContainment(const std::string& name, const SymbolLookup& lookup);

// The most objects one creation of `name` can build from content: the symbol and every placement of every frame,
// down through its children. Counting stops above `cap` (the result is then cap + 1); a symbol that contains itself
// builds nothing (the library refuses it), and one nesting deeper than MAX_NESTING counts as over the cap.
std::size_t contentInstances(const std::string& name, const SymbolLookup& lookup,
                             std::size_t cap = SymbolLimits::MAX_INSTANCES);

// "A > B > A".
std::string describeChain(const std::vector<std::string>& chain);

}  // namespace rt
