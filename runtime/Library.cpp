/*
 * Turns names into display objects. Symbol files become definitions keyed by name, and create()
 * picks a registered class or a plain clip for a name, then has its content built; each placed
 * child comes back through createPlaced() into create(). The depth and count of that recursion sit
 * in the one shared instance, so nested calls draw on the same limits.
 */
#include "runtime/Library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/MovieClip.h"
#include "runtime/Trace.h"
#include "runtime/content/SymbolLimits.h"
#include "runtime/content/SymbolReader.h"

namespace rt {
namespace {
constexpr const char* TRACE_NAME = "rt.Library";
}  // namespace

// A matrix, when present, wins and the separate scale, rotation and position are ignored; alpha
// applies either way.
void applyPlacementTransform(DisplayObject& object, const PlacementTransform& t) {
  if (t.matrix) {
    object.setMatrix(*t.matrix);
  } else {
    object.setScaleX(t.scaleX);
    object.setScaleY(t.scaleY);
    object.setRotation(t.rotation);
    object.setX(t.x);
    object.setY(t.y);
  }
  object.setAlpha(t.alpha);
}

Library& Library::instance() {
  static Library library;
  return library;
}

std::string Library::resolve(const std::string& relativePath) const {
  return (std::filesystem::path(contentRoot_) / relativePath).string();
}

bool Library::loadSymbols(const std::string& relativePath) {
  const std::string file = resolve(relativePath);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    trace(TRACE_NAME, "cannot read symbol file " + file);
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return loadText(file, buffer.str());
}

bool Library::loadSymbolFolder(const std::string& relativeFolder) {
  std::error_code ec;
  std::vector<std::string> files;
  const std::filesystem::path folder = resolve(relativeFolder);
  // A folder that cannot be opened sets ec and gives an end iterator, so the loop is skipped and
  // the check below reports it.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path().filename());
  if (ec) {
    trace(TRACE_NAME, "cannot read symbol folder " + folder.string());
    return false;
  }
  // Directory order is unspecified. Sorting fixes which file wins a shared name: if a.json and
  // b.json both define it, b.json loads later and replaces it.
  std::sort(files.begin(), files.end());
  bool ok = true;
  // The load stands left of && so that it still runs after an earlier file has failed.
  for (const auto& f : files) ok = loadSymbols((std::filesystem::path(relativeFolder) / f).string()) && ok;
  return ok;
}

bool Library::loadText(const std::string& file, const std::string& text) {
  SymbolFile read = SymbolReader::read(file, text);
  for (auto& def : read.symbols) symbols_[def->name] = std::move(def);
  // One new definition can close or break a loop through symbols that did not change, so every
  // cached chain goes.
  containment_.clear();
  for (const auto& fault : read.faults) trace(TRACE_NAME, "malformed symbol file " + fault.describe());
  return read.faults.empty();
}

void Library::registerClass(const std::string& qualifiedName, Factory factory) {
  classes_[qualifiedName] = std::move(factory);
}

void Library::registerStaticClass(const std::string& qualifiedName, Factory factory) {
  // Copied first, because the next line empties the parameter.
  staticClasses_[qualifiedName] = factory;
  classes_[qualifiedName] = std::move(factory);
}

bool Library::hasClass(const std::string& qualifiedName) const {
  return classes_.count(qualifiedName) > 0;
}

std::shared_ptr<const SymbolDefinition> Library::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second;
}

void Library::reportOnce(const std::string& line) {
  if (reported_.insert(line).second) trace(TRACE_NAME, line);
}

// An empty chain is cached too, so a sound symbol is walked only once.
const std::vector<std::string>& Library::containment(const std::string& name) {
  auto it = containment_.find(name);
  if (it == containment_.end())
    it = containment_.emplace(name, selfContainment(name, [this](const std::string& n) { return symbol(n); })).first;
  return it->second;
}

std::shared_ptr<DisplayObject> Library::create(const std::string& name) {
  // One creation is the outermost create and every create made while it runs: its content children and whatever
  // their set-up hooks create. Depth and count are both bounded, so no content can build without end.
  if (depth_ == 0) {
    creationRoot_ = name;
    built_ = 0;
  }
  // Tested before the depth is raised, so a refused create leaves the counter as it was.
  if (depth_ >= SymbolLimits::MAX_NESTING) {
    reportOnce("symbol " + name + " nests too deep, left out");
    return nullptr;
  }
  if (built_ >= SymbolLimits::MAX_INSTANCES) {
    reportOnce("creating " + creationRoot_ + " builds more than " + std::to_string(SymbolLimits::MAX_INSTANCES) +
               " objects; the rest left out");
    return nullptr;
  }
  auto def = symbol(name);
  if (def && !containment(name).empty()) {
    reportOnce("symbol " + name + " contains itself (" + describeChain(containment(name)) + "), left out");
    return nullptr;
  }
  // Lowers the depth on every way out, including the null return below and an exception from a
  // factory.
  struct Nesting {
    explicit Nesting(int& d) : depth(d) { ++depth; }
    ~Nesting() { --depth; }
    int& depth;
  } nesting(depth_);
  // A registered class takes precedence over the plain clip, even when a symbol has the same name.
  auto cls = classes_.find(name);
  std::shared_ptr<DisplayObject> object;
  if (cls != classes_.end()) {
    object = cls->second();
  } else if (def) {
    object = std::make_shared<MovieClip>();
  }
  if (!object) {
    reportOnce("unknown class name " + name);
    return nullptr;
  }
  // Counted before its content: a container with three plain children reaches 1, then 4. Names
  // that make nothing use up no allowance.
  ++built_;
  if (def) {
    object->applySymbol(def);
    buildContent(*object, *def);
  }
  object->joinFrameList();
  object->onCreated();
  return object;
}

void Library::buildContent(DisplayObject& object, const SymbolDefinition& def) {
  if (MovieClip* clip = object.asMovieClip()) {
    clip->updateTimeline();
    return;
  }
  DisplayObjectContainer* container = object.asContainer();
  if (!container) return;
  // A container that is not a clip shows its content children of frame 1 and keeps them.
  for (const auto& p : def.children) {
    if (!p.onFrame(1)) continue;
    if (auto child = createPlaced(p, 1)) container->addChild(child);
  }
}

std::shared_ptr<DisplayObject> Library::createPlaced(const Placement& placement, int frame) {
  // The child's onCreated() has already run inside create(), so that hook sees neither this name
  // and transform nor the parent.
  auto child = create(placement.symbol);
  if (!child) return nullptr;
  child->setName(placement.name);
  applyPlacementTransform(*child, placement.transformAt(frame));
  return child;
}

void Library::removeSymbols(const std::vector<std::string>& names) {
  for (const auto& n : names) symbols_.erase(n);
  containment_.clear();
}

void Library::reset() {
  contentRoot_.clear();
  symbols_.clear();
  containment_.clear();
  reported_.clear();
  // Also undoes a run-time registration that had replaced a static one.
  classes_ = staticClasses_;
}

}  // namespace rt
