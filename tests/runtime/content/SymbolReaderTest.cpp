// The reader's caps on one symbol (its frames and its children) and on a file's nesting: what is over a cap is a
// fault at its JSON pointer, the symbol is left out and the file's other symbols are read; text nested too deep
// is one fault for the whole file, found without the parser recursing into it.
#include <gtest/gtest.h>

#include <string>

#include "runtime/content/SymbolLimits.h"
#include "runtime/content/SymbolReader.h"

namespace {

using rt::SymbolLimits;

// A file with the symbol test.Capped (the fields given) and test.Other.
std::string file(const std::string& cappedFields) {
  return R"({"version": 1, "symbols": {"test.Other": {}, "test.Capped": {)" + cappedFields + "}}}";
}

std::string children(std::size_t n) {
  std::string list;
  for (std::size_t i = 0; i < n; ++i) list += std::string(i ? ", " : "") + R"({"symbol": "test.Other"})";
  return R"("children": [)" + list + "]";
}

struct CapCase {
  const char* what;
  std::string text;
  std::string place;  // empty when the symbol is read
  std::string fault;
};

TEST(SymbolReaderCaps, ASymbolOverACapIsLeftOutAtItsPointer) {
  const std::string frames = "expected a whole number from 1 to " + std::to_string(SymbolLimits::MAX_FRAMES);
  const std::string crowd = "more than " + std::to_string(SymbolLimits::MAX_CHILDREN) + " children";
  const CapCase cases[] = {
      {"two billion frames", file(R"("frames": 2000000000)"), "/symbols/test.Capped/frames", frames},
      {"one frame over", file(R"("frames": )" + std::to_string(SymbolLimits::MAX_FRAMES + 1)),
       "/symbols/test.Capped/frames", frames},
      {"the most frames", file(R"("frames": )" + std::to_string(SymbolLimits::MAX_FRAMES)), "", ""},
      {"one child over", file(children(SymbolLimits::MAX_CHILDREN + 1)), "/symbols/test.Capped/children", crowd},
      {"the most children", file(children(SymbolLimits::MAX_CHILDREN)), "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const rt::SymbolFile read = rt::SymbolReader::read("caps.json", c.text);
    if (c.place.empty()) {
      EXPECT_TRUE(read.faults.empty());
      EXPECT_EQ(read.symbols.size(), 2u);
      continue;
    }
    ASSERT_EQ(read.faults.size(), 1u);
    EXPECT_EQ(read.faults[0].place, c.place);
    EXPECT_EQ(read.faults[0].what, c.fault);
    EXPECT_EQ(read.faults[0].symbol, "test.Capped");
    ASSERT_EQ(read.symbols.size(), 1u);
    EXPECT_EQ(read.symbols[0]->name, "test.Other");
  }
}

TEST(SymbolReaderCaps, AFileNestedTooDeepIsOneFaultAtTheBracketOverTheBound) {
  struct Case {
    const char* what;
    std::size_t levels;
    bool read;
  };
  // The symbol's "bounds" sits four levels down (file, symbols, symbol, the array itself).
  const Case cases[] = {{"at the bound", SymbolLimits::MAX_JSON_DEPTH - 3, true},
                        {"one level over", SymbolLimits::MAX_JSON_DEPTH - 2, false},
                        {"three hundred thousand levels", 300000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string deep = std::string(c.levels, '[') + std::string(c.levels, ']');
    const rt::SymbolFile read = rt::SymbolReader::read("deep.json", file(R"("bounds": )" + deep));
    ASSERT_EQ(read.faults.size(), 1u);
    if (c.read) {
      EXPECT_EQ(read.faults[0].place, "/symbols/test.Capped/bounds") << "read, and only its value is wrong";
      continue;
    }
    const std::string head = file(R"("bounds": )");
    EXPECT_EQ(read.faults[0].place,
              "line 1, column " + std::to_string(head.size() - 3 + SymbolLimits::MAX_JSON_DEPTH - 3 + 1));
    EXPECT_EQ(read.faults[0].what, "nested deeper than " + std::to_string(SymbolLimits::MAX_JSON_DEPTH) + " levels");
    EXPECT_TRUE(read.faults[0].symbol.empty());
    EXPECT_TRUE(read.symbols.empty());
  }
}

}  // namespace
