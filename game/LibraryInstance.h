// Single instances that are display objects made through the library, so that they get their content: the
// network gate, the button bar, the game screen.
#pragma once

#include <memory>

#include "game/core/Singletons.h"
#include "runtime/Library.h"

// The one T, made on first use from the library under `qualifiedName` (a bare T when the name is unknown).
template <class T>
std::shared_ptr<T> libraryInstance(const char* qualifiedName) {
  return core::Singletons::get<T>([qualifiedName] {
    auto made = rt::Library::instance().createAs<T>(qualifiedName);
    if (!made) {
      made = rt::makeObject<T>();
      made->onCreated();
    }
    return made;
  });
}
