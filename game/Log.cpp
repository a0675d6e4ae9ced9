/*
 * Builds one trace line from an object's type, which becomes the tag, and its texts, joined by
 * commas.
 */
#include "game/Log.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "runtime/Trace.h"

namespace logging {

std::string qualifiedName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence free as the deleter; if it fails, the raw type
  // name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
  return name;
}

std::string toText(double v) {
  if (std::isnan(v)) return "NaN";
  char buf[32];
  // Fifteen digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

std::string toText(bool v) {
  return v ? "true" : "false";
}

void write(const std::type_info& type, const std::vector<std::string>& words) {
  std::string line;
  for (const auto& w : words) line += (line.empty() ? "" : ", ") + w;
  rt::trace(qualifiedName(type), line);
}

}  // namespace logging
