/*
 * Walks the layer folders under a root and reports each include that breaks one of two rule
 * tables: which layer may include which, and which folders may use a third-party library's
 * headers. check() gathers the source files of one layer at a time and gives them to scanFile(),
 * which picks out the include lines and has resolve() look for the named file in the tree. A file
 * that is found is judged by the layers of both ends in ruleFor(); a name that is not found goes
 * to thirdPartyRuleFor(). An empty string from either means the include is allowed. The tables
 * stay constant and the findings collect in the Report.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace layers {

namespace {

struct Layer {
  const char* name;
  // Listed in full, as permission is not passed on: game names runtime itself although platform
  // may already include it. A new layer has to be added to the row of each layer that may use it.
  std::vector<const char*> mayInclude;  // besides itself
};

// From the bottom up.
const std::vector<Layer>& layerTable() {
  // Built once and never changed, so layerOf() can return pointers into it and ruleFor() can
  // compare them. The order of the rows is also the order in which check() reports.
  static const std::vector<Layer> table = {
      {"runtime", {}},
      {"platform", {"runtime"}},
      {"game", {"runtime", "platform"}},
      {"quiz", {"runtime", "platform", "game"}},
      {"app", {"runtime", "platform", "game", "quiz"}},
      {"tools", {"runtime", "platform", "game", "quiz"}},
      {"tests", {"runtime", "platform", "game", "quiz", "tools"}},
      {"bench", {"runtime", "platform", "game", "quiz", "tools"}},
  };
  return table;
}

// A third-party library's headers, and the folders that may include them.
struct Family {
  const char* name;
  std::vector<const char*> prefixes;  // of the header name as written
  // Each ends in '/', so that "platform/" does not also let in a folder whose name merely starts
  // with platform.
  std::vector<const char*> places;    // path prefixes relative to the root
};

const std::vector<Family>& familyTable() {
  static const std::vector<Family> table = {
      {"SDL", {"SDL.h", "SDL_", "SDL2/"}, {"platform/", "tests/", "bench/", "tools/"}},
      {"curl", {"curl/"}, {"platform/", "tests/", "bench/", "tools/"}},
      {"Cairo", {"cairo.h", "cairo-", "cairo/"}, {"runtime/render/", "tests/", "bench/", "tools/"}},
      {"Pango", {"pango/", "pangocairo"}, {"runtime/render/", "tests/", "bench/", "tools/"}},
  };
  return table;
}

// Goes by the first part of the path: "runtime/render/Renderer.cpp" belongs to runtime. Null when
// that part is no layer, as for a file directly in the root, and ruleFor() then has no objection.
const Layer* layerOf(const std::string& relative) {
  std::string top = relative.substr(0, relative.find('/'));
  for (const auto& l : layerTable())
    if (top == l.name) return &l;
  return nullptr;
}

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

bool isSource(const fs::path& p) {
  static const std::vector<std::string> kinds = {".h", ".hpp", ".inl", ".c", ".cc", ".cpp"};
  return std::find(kinds.begin(), kinds.end(), p.extension().string()) != kinds.end();
}

// The file an include names, relative to the root, searched as the build searches: beside the including file
// (quoted includes only), in the including layer's own folder (tests/ is on the tests' include path), then
// from the root. Empty when it is no file of the tree.
std::string resolve(const fs::path& root, const std::string& from, const std::string& name, bool quoted) {
  std::vector<fs::path> candidates;
  if (quoted) candidates.push_back(root / fs::path(from).parent_path() / name);
  candidates.push_back(root / from.substr(0, from.find('/')) / name);
  candidates.push_back(root / name);
  // The first candidate that exists decides, so the order above settles which file is meant when
  // several layers hold the same name.
  for (const auto& c : candidates) {
    std::error_code ec;
    if (!fs::is_regular_file(c, ec)) continue;
    // Takes out the ".." steps, so "game/ui/../../app/A.h" becomes "app/A.h" and is judged as app.
    // A path that leads out of the root counts as no file of the tree.
    std::string relative = c.lexically_normal().lexically_relative(root.lexically_normal()).generic_string();
    if (relative.empty() || startsWith(relative, "..")) return {};
    return relative;
  }
  return {};
}

std::string ruleFor(const std::string& from, const std::string& target) {
  const Layer* mine = layerOf(from);
  const Layer* theirs = layerOf(target);
  if (!mine || !theirs || mine == theirs) return {};
  for (const char* allowed : mine->mayInclude)
    if (std::string(allowed) == theirs->name) return {};
  return std::string(mine->name) + " may not include from " + theirs->name;
}

std::string thirdPartyRuleFor(const std::string& from, const std::string& name) {
  for (const auto& family : familyTable()) {
    // Compared from the start of the name, so <pango/pangocairo.h> belongs to Pango and not to
    // Cairo.
    bool matches = std::any_of(family.prefixes.begin(), family.prefixes.end(),
                               [&](const char* prefix) { return startsWith(name, prefix); });
    if (!matches) continue;
    bool allowed = std::any_of(family.places.begin(), family.places.end(),
                               [&](const char* place) { return startsWith(from, place); });
    if (!allowed) return std::string(family.name) + " headers belong to the layer that wraps the library";
  }
  return {};
}

void scanFile(const fs::path& root, const std::string& relative, Report& report) {
  // Must match from the start of the line, with blanks allowed around the '#', so an include
  // behind "//" is not counted. No preprocessor runs: an include inside an #if block counts
  // whatever the condition.
  static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::ifstream in(root / relative);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    std::smatch m;
    if (!std::regex_search(text, m, includeLine)) continue;
    bool quoted = m[1] == "\"";
    std::string name = m[2];
    std::string written = quoted ? "\"" + name + "\"" : "<" + name + ">";
    std::string target = resolve(root, relative, name, quoted);
    // The tree comes first: a project file named like a library header is judged by its layer.
    std::string reason = target.empty() ? thirdPartyRuleFor(relative, name) : ruleFor(relative, target);
    if (!reason.empty()) report.violations.push_back({relative, number, written, reason});
  }
}

}  // namespace

Report check(const fs::path& root, const std::vector<std::string>& skip) {
  Report report;
  for (const auto& layer : layerTable()) {
    fs::path folder = root / layer.name;
    std::error_code ec;
    // A tree need not have every layer; an absent folder adds nothing to the report.
    if (!fs::is_directory(folder, ec)) continue;
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      std::string relative = it->path().lexically_relative(root).generic_string();
      // Entries of `skip` are written without a '/' at the end. "game/ui" leaves out that folder
      // and all below it, but not "game/uikit".
      bool skipped = std::any_of(skip.begin(), skip.end(),
                                 [&](const std::string& s) { return relative == s || startsWith(relative, s + "/"); });
      if (skipped) {
        // Has to happen before the iterator moves on, which is when it would enter the folder.
        if (it->is_directory()) it.disable_recursion_pending();
        continue;
      }
      if (it->is_regular_file() && isSource(it->path())) files.push_back(relative);
    }
    // Directory order is unspecified; sorting gives the same report on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) scanFile(root, f, report);
    report.filesScanned += static_cast<int>(files.size());
  }
  return report;
}

std::string describe(const Violation& v) {
  return v.file + ":" + std::to_string(v.line) + ": " + v.include + ": " + v.reason;
}

}  // namespace layers
