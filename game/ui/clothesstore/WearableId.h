// What hats and glasses share: a loose wearable of one kind whose id is set by its class (with the fallback for a
// class that sets none), and the look-up of a class by its name prefix and id, which makes nothing for an id that
// names no class.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/ui/base/InteractiveObj.h"
#include "game/vo/Constant.h"
#include "runtime/DisplayObject.h"
#include "runtime/Library.h"

namespace ui::clothesstore {

class WearableId {
 public:
  WearableId() = default;
  explicit WearableId(int id) : id_(id) {}
  // The id set; without one, the last character of the object's qualified class name as a number (0 when it is no
  // digit), kept from then on.
  int get(const rt::DisplayObject& owner);

 private:
  std::optional<int> id_;
};

// A loose wearable of kind `Kind` that carries the id its class sets.
template <vo::ItemType Kind>
class IdWearable : public ui::base::InteractiveObj {
 public:
  IdWearable() { type = Kind; }

 protected:
  explicit IdWearable(int id) : id_(id) { type = Kind; }
  int wearableId() { return id_.get(*this); }

 private:
  WearableId id_;
};

// The class registered as `prefix` + id, made with no arguments; null with a trace line when there is none.
std::shared_ptr<rt::DisplayObject> makeWearable(const std::string& prefix, int id);

template <class T>
std::shared_ptr<T> makeWearableAs(const std::string& prefix, int id) {
  return std::dynamic_pointer_cast<T>(makeWearable(prefix, id));
}

}  // namespace ui::clothesstore
