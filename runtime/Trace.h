// Trace lines: "[" + qualified class name + "] " + words, to standard error.
// Tests install a sink to read them back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt {

using TraceSink = std::function<void(const std::string& line)>;

void trace(std::string_view qualifiedClass, std::string_view words);
// Writes a line as it stands (analytics lines carry their own "[LOG]" prefix).
void traceLine(std::string_view line);
// Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
TraceSink setTraceSink(TraceSink sink);

}  // namespace rt
