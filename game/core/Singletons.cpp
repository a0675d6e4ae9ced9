/*
 * Defines the one list of instances, built on first call.
 */
#include "game/core/Singletons.h"

namespace core {

std::vector<Singletons::Entry>& Singletons::entries() {
  static std::vector<Entry> list;
  return list;
}

}  // namespace core
