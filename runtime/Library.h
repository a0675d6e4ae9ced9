// The library: classes registered under their qualified names ("ui.diguo.Window1") and the content pack's symbols
// under the same names, loaded once into immutable definitions. Creating a name makes the registered class (or a
// plain timeline clip when only content exists), gives it its symbol, builds its content children, then calls its
// onCreated().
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

#include "runtime/Art.h"
#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace rt {

// Where a placed child stands on one frame. A full matrix, when given, wins over the separate fields.
struct PlacementTransform {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  std::optional<Matrix> matrix;
};

struct Keyframe {
  int frame = 1;
  PlacementTransform transform;
};

// One child of a symbol: an instance of `symbol` named `name`, present on frames firstFrame..lastFrame.
struct Placement {
  std::string name;
  std::string symbol;
  int firstFrame = 1;
  int lastFrame = 1;
  PlacementTransform transform;
  // Sorted by frame; between two keyframes the fields are interpolated linearly, outside them held.
  std::vector<Keyframe> keyframes;

  bool onFrame(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
  PlacementTransform transformAt(int frame) const;
};

struct SymbolDefinition {
  std::string name;
  int frames = 1;
  std::vector<Placement> children;
  std::shared_ptr<const std::vector<ArtPrimitive>> art;  // null when the symbol has no art of its own
  std::optional<Rectangle> bounds;                       // the declared box
};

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
  // with the file and the place inside it; the rest loads. Returns false when anything was reported.
  bool loadSymbols(const std::string& relativePath);
  // Loads every .json file of a folder under the content root, in name order.
  bool loadSymbolFolder(const std::string& relativeFolder);

  void registerClass(const std::string& qualifiedName, Factory factory);
  // Used by RT_REGISTER_CLASS; these registrations survive reset().
  void registerStaticClass(const std::string& qualifiedName, Factory factory);
  bool hasClass(const std::string& qualifiedName) const;

  std::shared_ptr<const SymbolDefinition> symbol(const std::string& name) const;
  // Null (reported once per name) when neither a class nor a symbol has the name.
  std::shared_ptr<DisplayObject> create(const std::string& name);
  template <class T>
  std::shared_ptr<T> createAs(const std::string& name) {
    return std::dynamic_pointer_cast<T>(create(name));
  }

  // Forgets the content, the content root, the names already reported and the classes registered at run time.
  void reset();

 private:
  Library() = default;
  bool loadText(const std::string& file, const std::string& text);

  std::string contentRoot_;
  std::map<std::string, Factory> staticClasses_;
  std::map<std::string, Factory> classes_;
  std::map<std::string, std::shared_ptr<const SymbolDefinition>> symbols_;
  std::set<std::string> reportedUnknown_;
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
