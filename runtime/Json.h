// JSON text read with a bound on how deep its arrays and objects nest. The parser recurses once per level, so a
// file or reply nested hundreds of thousands of levels deep would exhaust the stack before it could be refused;
// what reads JSON from outside the program goes through here.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Why a text was refused, and the byte offset of the fault (the bracket one level too deep, or where the text
// stops being JSON).
struct JsonError {
  std::string message;
  std::size_t byte = 0;
};

// The value of `text` when it is JSON whose arrays and objects nest at most `maxDepth` levels (a scalar is level
// 0, `[]` level 1); nothing, with the reason in `error`, otherwise. The depth is measured before the parser runs.
std::optional<nlohmann::json> parseBounded(std::string_view text, std::size_t maxDepth, JsonError* error = nullptr);

}  // namespace rt
