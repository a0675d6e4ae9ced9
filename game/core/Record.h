// The payload that the game's hubs and data events carry: a small record of named values ("message", "dt",
// "factor", "idx", "obj", "view", "pt", "str", "visible", "day"...). A value is a number, a flag, a text, a display
// object, a point or any other shared object. Reading never throws: a missing key, or one that holds another kind
// of value, gives the default.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace core {

class Record {
 public:
  // Any shared object that is not a display object, with its type so that it is only read back as that type.
  struct Shared {
    std::shared_ptr<void> ptr;
    std::type_index type = typeid(void);
  };
  using DisplayPtr = std::shared_ptr<rt::DisplayObject>;
  using Value = std::variant<double, bool, std::string, DisplayPtr, rt::Point, Shared>;

  Record() = default;

  Record& set(const std::string& key, double v) { return put(key, v); }
  Record& set(const std::string& key, int v) { return put(key, static_cast<double>(v)); }
  Record& set(const std::string& key, unsigned v) { return put(key, static_cast<double>(v)); }
  Record& set(const std::string& key, long long v) { return put(key, static_cast<double>(v)); }
  Record& set(const std::string& key, bool v) { return put(key, v); }
  Record& set(const std::string& key, const char* v) { return put(key, std::string(v ? v : "")); }
  Record& set(const std::string& key, std::string v) { return put(key, std::move(v)); }
  Record& set(const std::string& key, const rt::Point& v) { return put(key, v); }
  Record& set(const std::string& key, std::nullptr_t) { return put(key, DisplayPtr()); }
  // A display object (kept as one, so that it reads back as any of its classes), or any other shared object.
  template <class T>
  Record& set(const std::string& key, const std::shared_ptr<T>& v) {
    if constexpr (std::is_base_of_v<rt::DisplayObject, T>)
      return put(key, DisplayPtr(v));
    else
      return put(key, Shared{std::const_pointer_cast<void>(std::static_pointer_cast<const void>(v)), typeid(T)});
  }

  bool has(const std::string& key) const { return values_.count(key) != 0; }
  void remove(const std::string& key) { values_.erase(key); }
  bool empty() const { return values_.empty(); }
  std::size_t size() const { return values_.size(); }
  const std::map<std::string, Value>& values() const { return values_; }

  double number(const std::string& key, double def = 0) const { return read<double>(key, def); }
  bool boolean(const std::string& key, bool def = false) const { return read<bool>(key, def); }
  std::string text(const std::string& key, const std::string& def = {}) const { return read<std::string>(key, def); }
  rt::Point point(const std::string& key, const rt::Point& def = {}) const { return read<rt::Point>(key, def); }
  DisplayPtr object(const std::string& key) const { return read<DisplayPtr>(key, nullptr); }
  // A display object of class T, or a shared object stored as exactly T; null otherwise.
  template <class T>
  std::shared_ptr<T> objectAs(const std::string& key) const {
    if constexpr (std::is_base_of_v<rt::DisplayObject, T>) {
      return std::dynamic_pointer_cast<T>(object(key));
    } else {
      auto it = values_.find(key);
      if (it == values_.end()) return nullptr;
      auto* s = std::get_if<Shared>(&it->second);
      if (!s || s->type != std::type_index(typeid(T))) return nullptr;
      return std::static_pointer_cast<T>(s->ptr);
    }
  }

 private:
  Record& put(const std::string& key, Value v) {
    values_[key] = std::move(v);
    return *this;
  }
  template <class V>
  V read(const std::string& key, const V& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    auto* v = std::get_if<V>(&it->second);
    return v ? *v : def;
  }

  std::map<std::string, Value> values_;
};

}  // namespace core
