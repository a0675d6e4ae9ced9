// The library: classes registered under their qualified names ("ui.diguo.Window1") and the content pack's symbols
// under the same names, read once by the SymbolReader into immutable definitions. Creating a name makes the
// registered class (or a plain timeline clip when only content exists), gives it its symbol, builds its content
// children, then calls its onCreated(). Building content children is the library's: a container shows its
// frame-1 children for good, a clip's timeline asks the library for the child of each placement it enters.
//
// One creation (the outermost create and every create made while it runs) nests at most SymbolLimits::MAX_NESTING
// deep and builds at most MAX_INSTANCES objects; past either the rest is left out with a trace line. A symbol that
// contains itself at any depth (A places B, B places A) is never created.
//
// Game classes register with RT_REGISTER_CLASS(qualified.Name, CppClass) at namespace scope in their .cpp file.
// Tests register with Library::instance().registerClass at run time; reset() forgets those and the content.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/content/SymbolDefinition.h"

namespace rt {

void applyPlacementTransform(DisplayObject& object, const PlacementTransform& t);

class Library {
 public:
  using Factory = std::function<std::shared_ptr<DisplayObject>()>;

  static Library& instance();

  // Content paths are resolved against this folder, never the working directory.
  void setContentRoot(std::string root) { contentRoot_ = std::move(root); }
  const std::string& contentRoot() const { return contentRoot_; }
  std::string resolve(const std::string& relativePath) const;

  // Loads the symbols of one file (a path relative to the content root). A malformed file or symbol is reported
  // with the file and the place inside it (see SymbolReader); the rest loads. Returns false when anything was
  // reported.
  bool loadSymbols(const std::string& relativePath);
  // Loads every .json file of a folder under the content root, in name order.
  bool loadSymbolFolder(const std::string& relativeFolder);

  void registerClass(const std::string& qualifiedName, Factory factory);
  // Used by RT_REGISTER_CLASS; these registrations survive reset().
  void registerStaticClass(const std::string& qualifiedName, Factory factory);
  bool hasClass(const std::string& qualifiedName) const;

  std::shared_ptr<const SymbolDefinition> symbol(const std::string& name) const;
  // Forgets symbols of a content module that is unloaded; objects made from them keep their definitions.
  void removeSymbols(const std::vector<std::string>& names);
  // Null (reported once per name) when neither a class nor a symbol has the name, when the symbol contains itself,
  // or when the creation it belongs to is over its depth or instance cap.
  std::shared_ptr<DisplayObject> create(const std::string& name);
  template <class T>
  std::shared_ptr<T> createAs(const std::string& name) {
    return std::dynamic_pointer_cast<T>(create(name));
  }
  // The instance of one placement on `frame`: created, named and placed. Null when the name makes nothing.
  std::shared_ptr<DisplayObject> createPlaced(const Placement& placement, int frame);

  // Forgets the content, the content root, the faults already reported and the classes registered at run time.
  void reset();

 private:
  Library() = default;
  bool loadText(const std::string& file, const std::string& text);
  // The content children of a fresh object made from `def`.
  void buildContent(DisplayObject& object, const SymbolDefinition& def);
  void reportOnce(const std::string& line);
  // The chain by which a symbol contains itself, empty when it does not; kept until the symbols change.
  const std::vector<std::string>& containment(const std::string& name);

  std::string contentRoot_;
  std::map<std::string, Factory> staticClasses_;
  std::map<std::string, Factory> classes_;
  std::map<std::string, std::shared_ptr<const SymbolDefinition>> symbols_;
  std::map<std::string, std::vector<std::string>> containment_;
  std::set<std::string> reported_;  // trace lines already written, each written once
  int depth_ = 0;                   // creates running, one inside the other
  std::string creationRoot_;        // the outermost of them
  std::size_t built_ = 0;           // objects it has built so far
};

template <class T>
struct ClassRegistrar {
  explicit ClassRegistrar(const char* qualifiedName) {
    Library::instance().registerStaticClass(qualifiedName, [] { return std::make_shared<T>(); });
  }
};

}  // namespace rt

#define RT_REGISTER_CLASS_CAT2(a, b) a##b
#define RT_REGISTER_CLASS_CAT(a, b) RT_REGISTER_CLASS_CAT2(a, b)
// Registers CppClass under a qualified name given as a string: RT_REGISTER_CLASS("ui.diguo.Window1", Window1).
#define RT_REGISTER_CLASS(qualifiedName, CppClass) \
  static const ::rt::ClassRegistrar<CppClass> RT_REGISTER_CLASS_CAT(rtClassRegistrar_, __LINE__)(qualifiedName)
