// The debug trace of game objects: log(this, "moved", x, y) writes "[qualified.ClassName] moved, 12, 30". Texts as
// they stand, numbers in their shortest form (3, 0.5), flags as true/false.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace logging {

// "ui::StartScene" -> "ui.StartScene", from the object's dynamic type.
std::string qualifiedName(const std::type_info& type);
std::string toText(double v);
std::string toText(bool v);
inline std::string toText(std::string_view v) {
  return std::string(v);
}
inline std::string toText(const char* v) {
  return v ? v : "null";
}
template <class T>
std::string toText(const T& v) requires std::is_arithmetic_v<T> {
  return toText(static_cast<double>(v));
}
void write(const std::type_info& type, const std::vector<std::string>& words);

}  // namespace logging

template <class T, class... Args>
requires std::is_class_v<T>
void log(const T* thisObj, const Args&... args) {
  logging::write(thisObj ? typeid(*thisObj) : typeid(T), {logging::toText(args)...});
}
