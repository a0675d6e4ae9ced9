// Trace lines: "[" + qualified class name + "] " + words, to standard error.
// Two levels: warnings (a refused setting, a failed reply, a broken file: what a player may need to know) and
// everything else. Every line is written unless the host asks for warnings only, as the game in a window does
// when it is not asked for more; headless runs and tests keep every line. Tests install a sink to read them back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt {

using TraceSink = std::function<void(const std::string& line)>;

enum class TraceLevel { Warning, Info };

void trace(std::string_view qualifiedClass, std::string_view words);
// A line that shows at every level.
void warn(std::string_view qualifiedClass, std::string_view words);
// Writes a line as it stands (analytics lines carry their own "[LOG]" prefix).
void traceLine(std::string_view line);
// Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
TraceSink setTraceSink(TraceSink sink);
// The lowest level still written: Info (every line, the default) or Warning (warnings only).
void setTraceLevel(TraceLevel level);
TraceLevel traceLevel();

}  // namespace rt
