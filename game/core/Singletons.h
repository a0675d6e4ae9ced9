// Every single instance of the game (the services, the game screen, the tray, the button bar...) is kept here,
// so that a test can forget them all with resetAll() and start from a fresh game.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace core {

class Singletons {
 public:
  // The instance of T, made on first use by `make` (by default std::make_shared<T>()).
  template <class T>
  static std::shared_ptr<T> get(const std::function<std::shared_ptr<T>()>& make = {}) {
    const std::type_index key(typeid(T));
    for (auto& e : entries())
      if (e.key == key) return std::static_pointer_cast<T>(e.instance);
    std::shared_ptr<T> made = make ? make() : std::make_shared<T>();
    // `make` may itself have made other instances; this one goes after them.
    for (auto& e : entries())
      if (e.key == key) return std::static_pointer_cast<T>(e.instance);
    entries().push_back({key, made});
    return made;
  }
  template <class T>
  static bool has() {
    for (auto& e : entries())
      if (e.key == std::type_index(typeid(T))) return true;
    return false;
  }
  // Forgets every instance, the newest first. What still holds one keeps it alive, but getInstance() makes anew.
  static void resetAll() {
    auto& list = entries();
    while (!list.empty()) {
      auto last = std::move(list.back());
      list.pop_back();
      last.instance.reset();
    }
  }

 private:
  struct Entry {
    std::type_index key;
    std::shared_ptr<void> instance;
  };
  // Kept out of line in the core library, so that the quiz module, which links it, reaches the same list and
  // never makes a second instance of anything.
  static std::vector<Entry>& entries();
};

}  // namespace core
