#include "runtime/content/SymbolLimits.h"

#include <algorithm>
#include <map>
#include <set>

namespace rt {

std::vector<std::string> selfContainment(const std::string& name, const SymbolLookup& lookup) {
  // Depth-first from `name` with an explicit stack, so a long chain of symbols cannot exhaust the call stack.
  // Each symbol is entered once: one that was left without meeting `name` cannot lead to it later.
  struct Step {
    std::shared_ptr<const SymbolDefinition> def;
    std::size_t next = 0;
  };
  auto root = lookup(name);
  if (!root) return {};
  std::vector<Step> stack{{root}};
  std::set<std::string> entered{name};
  while (!stack.empty()) {
    Step& top = stack.back();
    if (top.next == top.def->children.size()) {
      stack.pop_back();
      continue;
    }
    const std::string& child = top.def->children[top.next++].symbol;
    if (child == name) {
      std::vector<std::string> chain;
      for (const auto& s : stack) chain.push_back(s.def->name);
      chain.push_back(name);
      return chain;
    }
    if (!entered.insert(child).second) continue;
    if (auto def = lookup(child)) stack.push_back({std::move(def)});
  }
  return {};
}

namespace {
std::size_t countInstances(const std::string& name, const SymbolLookup& lookup, std::size_t cap, int depth,
                           std::map<std::string, std::size_t>& known) {
  if (auto it = known.find(name); it != known.end()) return it->second;
  if (depth > SymbolLimits::MAX_NESTING) return cap + 1;
  auto def = lookup(name);
  // The library never creates a symbol that contains itself: it builds nothing.
  if (def && !selfContainment(name, lookup).empty()) return known[name] = 0;
  std::size_t n = 1;
  if (def) {
    // Marked over the cap while it is counted, should it be met again inside itself.
    known[name] = cap + 1;
    for (const auto& p : def->children) {
      n += countInstances(p.symbol, lookup, cap, depth + 1, known);
      if (n > cap) break;
    }
  }
  n = std::min(n, cap + 1);
  known[name] = n;
  return n;
}
}  // namespace

std::size_t contentInstances(const std::string& name, const SymbolLookup& lookup, std::size_t cap) {
  std::map<std::string, std::size_t> known;
  return countInstances(name, lookup, cap, 0, known);
}

std::string describeChain(const std::vector<std::string>& chain) {
  std::string out;
  for (const auto& s : chain) out += (out.empty() ? "" : " > ") + s;
  return out;
}

}  // namespace rt
