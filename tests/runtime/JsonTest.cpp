// The bounded parse: text nested deeper than the bound is refused before the parser recurses into it, at the
// bracket that goes one level too deep; brackets inside strings are not nesting.
#include <gtest/gtest.h>

#include <string>

#include "runtime/Json.h"

namespace {

std::string nested(std::size_t levels, const std::string& inner = "0") {
  return std::string(levels, '[') + inner + std::string(levels, ']');
}

struct BoundCase {
  const char* what;
  std::string text;
  bool parsed;
  std::string message;  // of a refusal
  std::size_t byte;     // of a refusal
};

TEST(BoundedJson, RefusesTextNestedDeeperThanTheBound) {
  const BoundCase cases[] = {
      {"at the bound", nested(8), true, "", 0},
      {"one level over", nested(9), false, "nested deeper than 8 levels", 8},
      {"objects count as levels", R"({"a": {"b": [[[[[[{}]]]]]]}})", false, "nested deeper than 8 levels", 18},
      {"brackets in a string", R"(["[[[[[[[[[[[[", "{{{{{{{{{{"])", true, "", 0},
      {"an escaped quote keeps the string open", R"(["\"[[[[[[[[[[[["])", true, "", 0},
      {"three hundred thousand levels", nested(300000), false, "nested deeper than 8 levels", 8},
      {"an open bracket that never closes", std::string(300000, '['), false, "nested deeper than 8 levels", 8},
      {"not JSON", "[1, 2,,]", false, "not JSON", 6},
      {"a scalar", "12.5", true, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rt::JsonError error;
    const auto value = rt::parseBounded(c.text, 8, &error);
    ASSERT_EQ(value.has_value(), c.parsed);
    if (c.parsed) continue;
    EXPECT_EQ(error.message, c.message);
    EXPECT_EQ(error.byte, c.byte);
  }
}

}  // namespace
