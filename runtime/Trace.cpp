#include "runtime/Trace.h"

#include <cstdio>

namespace rt {
namespace {
TraceSink& sink() {
  static TraceSink s;
  return s;
}
}  // namespace

void traceLine(std::string_view line) {
  std::string text(line);
  if (auto& s = sink()) {
    s(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

void trace(std::string_view qualifiedClass, std::string_view words) {
  std::string line;
  line.reserve(qualifiedClass.size() + words.size() + 3);
  line += '[';
  line += qualifiedClass;
  line += "] ";
  line += words;
  traceLine(line);
}

TraceSink setTraceSink(TraceSink s) {
  TraceSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

}  // namespace rt
