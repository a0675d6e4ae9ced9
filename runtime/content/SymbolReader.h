// The reader of the symbol files: turns one file's JSON text into immutable symbol definitions and the faults found
// on the way. It knows the format and nothing else; the library keeps what it reads.
//
// A file is {"version": 1, "symbols": {...}}. A missing or unknown version, text that is not JSON, or no object of
// symbols is a fault of the whole file, and none of its symbols is read. A symbol with a bad value or a field the
// format does not have (a misspelt "scalex") is a fault with the JSON pointer of that field, and that symbol is
// left out; the file's other symbols are read. Text nested deeper than SymbolLimits::MAX_JSON_DEPTH is refused
// like text that is not JSON, and a symbol over the frame or child cap (SymbolLimits) is left out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/content/SymbolDefinition.h"

namespace rt {

struct ContentFault {
  std::string file;
  std::string place;  // the JSON pointer of the value at fault, or "line L, column C" for text that is not JSON
  std::string what;
  std::string symbol;  // the symbol left out because of it; empty for a fault of the whole file

  // "<file> at <place>: <what>" and, for a symbol's fault, "; symbol <name> left out".
  std::string describe() const;
};

struct SymbolFile {
  std::vector<std::shared_ptr<const SymbolDefinition>> symbols;  // in name order
  std::vector<ContentFault> faults;
};

class SymbolReader {
 public:
  // The version this game reads and writes.
  static constexpr int FORMAT_VERSION = 1;

  // `file` only names the text in faults.
  static SymbolFile read(const std::string& file, const std::string& text);
};

// The JSON pointer token of an object key ("~" and "/" escaped).
std::string jsonPointerToken(const std::string& key);

}  // namespace rt
