/*
 * Works out a wearable's id from its class name, and makes a wearable from a name prefix and an
 * id.
 */
#include "game/ui/clothesstore/WearableId.h"

#include "game/ui/base/ISceneItem.h"
#include "runtime/Trace.h"

namespace ui::clothesstore {

int WearableId::get(const rt::DisplayObject& owner) {
  if (!id_) {
    const std::string name = ui::base::qualifiedName(owner);
    const char last = name.empty() ? ' ' : name.back();
    // One digit is read, so a name ending in 12 gives 2.
    id_ = last >= '0' && last <= '9' ? last - '0' : 0;
  }
  return *id_;
}

std::shared_ptr<rt::DisplayObject> makeWearable(const std::string& prefix, int id) {
  const std::string name = prefix + std::to_string(id);
  auto& lib = rt::Library::instance();
  if (!lib.hasClass(name)) {
    rt::trace("ui.clothesstore.WearableId", "no class " + name);
    return nullptr;
  }
  return lib.create(name);
}

}  // namespace ui::clothesstore
