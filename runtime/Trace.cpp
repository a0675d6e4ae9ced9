/*
 * Drops lines above the current level and passes the others to the installed sink, or to standard
 * error when there is none.
 */
#include "runtime/Trace.h"

#include <atomic>
#include <cstdio>

namespace rt {
namespace {
// Built on first use, so tracing also works while other static objects are being constructed.
TraceSink& sink() {
  static TraceSink s;
  return s;
}

std::atomic<TraceLevel>& level() {
  static std::atomic<TraceLevel> l{TraceLevel::Info};
  return l;
}

void write(TraceLevel at, std::string_view line) {
  // Warning orders below Info, so at level Warning an Info line is greater and is dropped.
  if (at > level().load()) return;
  std::string text(line);
  if (auto& s = sink()) {
    s(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

void writeClassLine(TraceLevel at, std::string_view qualifiedClass, std::string_view words) {
  // Tested here as well as in write(), so a dropped line is never put together.
  if (at > level().load()) return;
  std::string line;
  line.reserve(qualifiedClass.size() + words.size() + 3);
  line += '[';
  line += qualifiedClass;
  line += "] ";
  line += words;
  write(at, line);
}
}  // namespace

void traceLine(std::string_view line) {
  write(TraceLevel::Info, line);
}

void trace(std::string_view qualifiedClass, std::string_view words) {
  writeClassLine(TraceLevel::Info, qualifiedClass, words);
}

void warn(std::string_view qualifiedClass, std::string_view words) {
  writeClassLine(TraceLevel::Warning, qualifiedClass, words);
}

TraceSink setTraceSink(TraceSink s) {
  TraceSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

void setTraceLevel(TraceLevel l) {
  level().store(l);
}

TraceLevel traceLevel() {
  return level().load();
}

}  // namespace rt
