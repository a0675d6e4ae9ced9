#include "runtime/Json.h"

namespace rt {

std::optional<nlohmann::json> parseBounded(std::string_view text, std::size_t maxDepth, JsonError* error) {
  auto refuse = [&](std::string why, std::size_t byte) -> std::optional<nlohmann::json> {
    if (error) *error = {std::move(why), byte};
    return std::nullopt;
  };
  // Brackets outside strings give the depth. A string is scanned as the parser reads it (a backslash takes the
  // next byte), so the scan and the parser agree up to the first syntax error, where parsing stops anyway.
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return refuse("nested deeper than " + std::to_string(maxDepth) + " levels", i);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    return refuse("not JSON", e.byte ? e.byte - 1 : 0);
  }
}

}  // namespace rt
