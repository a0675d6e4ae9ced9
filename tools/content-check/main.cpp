// The content check: reads the whole content pack as the game would and reports every fault on a line of its own,
// "<file> at <JSON pointer>: <what>". Exit status 0 when the pack is sound, 1 when anything was reported, 2 on a
// wrong command line.
//
//   museum-content-check [content-root]     (the source tree's content/ by default)
//
// What it reads: every symbol file under symbols/ (with the placed names and pictures they refer to), the sound
// library module sound/module.json and the files it names, settings.json (every key one the game reads, of the
// type it reads), and the stand-in service's standin/routes.json with the fixtures and folders it names. Numbers
// anywhere in these files carry at most six decimals, so that float noise such as 2.4492935982947065e-15 cannot
// creep back in. No file nests deeper than the symbol files may (SymbolLimits::MAX_JSON_DEPTH), no symbol contains
// itself, and no symbol's creation builds more objects than the library allows.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/Json.h"
#include "runtime/Library.h"
#include "runtime/content/SymbolLimits.h"
#include "runtime/content/SymbolReader.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

constexpr int MAX_DECIMALS = 6;

// The settings the game reads, each with the type it reads. "*" stands for any key (the ad rows).
const char* const SETTINGS_KEYS = R"({
  "app": {"id": "string", "name": "string", "versionNumber": "string", "storeId": "string", "frameRate": "number",
          "dataFolder": "string"},
  "device": {"platform": "string", "language": "string", "dpi": "number", "multitouch": "boolean"},
  "ads": {"*": {"appId": "string", "banner": "string", "inter": "string", "video": "string", "native": "string",
                "splashId": "string", "openId": "string"}},
  "analytics": {"androidKey": "string", "otherKey": "string"},
  "endpoints": {"makerService": "string", "makerSite": "string", "assetHost": "string", "storeLookup": "string",
                "storeAppHost": "string"},
  "paths": {"storeStatus": "string", "crossPromo": "string", "storeLookup": "string", "privacyEn": "string",
            "privacyZh": "string", "moreApps": "string", "hallMovies": "string"},
  "network": {"probeSites": "string list", "probeIntervalMs": "number", "connectTimeoutMs": "number",
              "totalTimeoutMs": "number", "maxReplyBytes": "number", "maxImageBytes": "integer"},
  "random": {"seed": "integer"}
})";

// One run over one content pack. Each part reports what it finds through fault() and carries on
// where it can, so a single run shows as many faults as possible. The counters are not reset, so
// an object is good for one run().
class Check {
 public:
  explicit Check(fs::path root) : root_(std::move(root)) {}

  // The parts do not depend on each other; their order only sets the order of the output. The
  // result is the program's exit status.
  int run() {
    symbols();
    soundModule();
    settings();
    standinRoutes();
    if (faults_ == 0) {
      std::cout << "content check: " << files_ << " files, no faults\n";
      return 0;
    }
    std::cout << "content check: " << faults_ << " faults in " << files_ << " files\n";
    return 1;
  }

 private:
  // The one place where faults are printed and counted. An empty pointer, meaning the whole
  // document, is printed as "/".
  void fault(const fs::path& file, const std::string& pointer, const std::string& what) {
    std::cout << file.string() << " at " << (pointer.empty() ? "/" : pointer) << ": " << what << "\n";
    ++faults_;
  }

  std::optional<std::string> readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      fault(file, "", "cannot read");
      return std::nullopt;
    }
    // Counted once it is open, so a missing file adds a fault but not a file.
    ++files_;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // Nothing comes back when the file cannot be read or parsed, and the fault is reported by then,
  // so callers just stop. Every document that parses has its numbers checked here, and a caller
  // with no other questions can ignore the result.
  std::optional<json> readJson(const fs::path& file) {
    auto text = readText(file);
    if (!text) return std::nullopt;
    rt::JsonError error;
    std::optional<json> doc = rt::parseBounded(*text, rt::SymbolLimits::MAX_JSON_DEPTH, &error);
    if (!doc) {
      fault(file, "", error.message);
      return std::nullopt;
    }
    noise(file, *doc, "");
    return doc;
  }

  // A number written with more decimals than any stand-in art or setting needs is left-over arithmetic.
  void noise(const fs::path& file, const json& v, const std::string& at) {
    // Goes down through objects and arrays, adding each key or index to the pointer. Integers are
    // passed over because they have no decimals.
    if (v.is_object()) {
      for (const auto& [key, value] : v.items()) noise(file, value, at + "/" + rt::jsonPointerToken(key));
    } else if (v.is_array()) {
      for (std::size_t i = 0; i < v.size(); ++i) noise(file, v[i], at + "/" + std::to_string(i));
    } else if (v.is_number_float()) {
      const double d = v.get<double>();
      if (decimals(d) > MAX_DECIMALS)
        fault(file, at, "number " + v.dump() + " has more than " + std::to_string(MAX_DECIMALS) + " decimals");
    }
  }

  // Decimals of the shortest text that reads back as `d`.
  static int decimals(double d) {
    char buf[64];
    // Without a format argument to_chars picks the shorter of plain and exponent notation, so both
    // have to be handled below.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    if (ec != std::errc()) return 0;
    const std::string s(buf, end);
    const auto e = s.find('e');
    const std::string mantissa = s.substr(0, e);
    const auto dot = mantissa.find('.');
    int n = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
    // The exponent moves the decimal point. 2.4492935982947065e-15 has 16 decimals in its mantissa
    // and 15 more from the exponent, 31 in all. 1e-06 gives 0 + 6 and just passes, 1e-07 gives 7
    // and is reported. A large number such as 1.5e+20 comes out negative and is raised to 0.
    if (e != std::string::npos) n -= std::stoi(s.substr(e + 1));
    return std::max(n, 0);
  }

  // Looks at names only, one level deep; the types are left to the caller. Callers make sure first
  // that `obj` is an object.
  void knownKeys(const fs::path& file, const json& obj, std::initializer_list<const char*> known,
                 const std::string& at) {
    for (const auto& [key, value] : obj.items())
      if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
        fault(file, at + "/" + rt::jsonPointerToken(key), "unknown field");
  }

  // The index as text, ready to go into a JSON pointer. Falls back to "0" when `symbol` is not
  // among the children.
  static std::string firstPlacementOf(const rt::SymbolDefinition& def, const std::string& symbol) {
    for (std::size_t i = 0; i < def.children.size(); ++i)
      if (def.children[i].symbol == symbol) return std::to_string(i);
    return "0";
  }

  // Works in two passes. The first reads every file and gathers the definitions by name; the
  // second follows the references, which it can do only when all names are known, as a symbol may
  // place one from a file that is read later.
  void symbols() {
    const fs::path folder = root_ / "symbols";
    std::vector<fs::path> files;
    std::error_code ec;
    // Takes only the .json files directly in the folder. A missing folder sets `ec` instead of
    // throwing and is reported like an empty one.
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec || files.empty()) {
      fault(folder, "", "no symbol files");
      return;
    }
    // Directory order is unspecified. Sorting fixes the order of the faults and also which file
    // comes last when two define the same symbol.
    std::sort(files.begin(), files.end());
    struct Read {
      fs::path file;
      std::vector<std::shared_ptr<const rt::SymbolDefinition>> symbols;
    };
    std::vector<Read> read;
    std::map<std::string, std::shared_ptr<const rt::SymbolDefinition>> defs;
    std::map<std::string, fs::path> defined;
    for (const auto& file : files) {
      auto text = readText(file);
      // An unreadable file is reported already and left out of both passes.
      if (!text) continue;
      rt::SymbolFile f = rt::SymbolReader::read(file.string(), *text);
      for (const auto& fl : f.faults) fault(file, fl.place, fl.what);
      // Parsed once more because noise() needs the plain JSON, while the reader returns finished
      // symbols. When this parse fails nothing is added here.
      if (auto doc = rt::parseBounded(*text, rt::SymbolLimits::MAX_JSON_DEPTH)) noise(file, *doc, "");
      for (const auto& def : f.symbols) {
        // The library keeps the last file's symbol of a name and drops the other without a word.
        if (auto [it, fresh] = defined.emplace(def->name, file); !fresh)
          fault(file, "/symbols/" + rt::jsonPointerToken(def->name),
                "symbol " + def->name + " is defined in " + it->second.filename().string() + " too");
        defs[def->name] = def;
      }
      read.push_back({file, std::move(f.symbols)});
    }
    // What a symbol refers to: every placed name makes something, every picture is in the pack.
    const rt::Library& library = rt::Library::instance();
    // Holds `defs` by reference and gives null for a name that is not in the pack, which includes
    // names that are classes.
    const rt::SymbolLookup lookup = [&](const std::string& name) {
      auto it = defs.find(name);
      return it == defs.end() ? nullptr : it->second;
    };
    for (const auto& [file, fileDefs] : read) {
      for (const auto& def : fileDefs) {
        const std::string at = "/symbols/" + rt::jsonPointerToken(def->name);
        // The library refuses both; reported at the symbol's first placement on the way.
        if (auto chain = rt::selfContainment(def->name, lookup); !chain.empty()) {
          fault(file, at + "/children/" + firstPlacementOf(*def, chain[1]) + "/symbol",
                "symbol contains itself: " + rt::describeChain(chain));
        } else if (rt::contentInstances(def->name, lookup) > rt::SymbolLimits::MAX_INSTANCES) {
          fault(file, at + "/children",
                "one creation builds more than " + std::to_string(rt::SymbolLimits::MAX_INSTANCES) + " objects");
        }
        for (std::size_t i = 0; i < def->children.size(); ++i) {
          const std::string& name = def->children[i].symbol;
          // A placed name may be a symbol of the pack or a class the library knows; either is
          // enough.
          if (!defs.count(name) && !library.hasClass(name))
            fault(file, at + "/children/" + std::to_string(i) + "/symbol", "no symbol or class named " + name);
        }
        if (!def->art) continue;
        for (std::size_t i = 0; i < def->art->size(); ++i) {
          const std::string& image = (*def->art)[i].image;
          // Pictures are looked for from the root of the pack, not from the folder of the symbol
          // file. An art entry with no image name refers to no picture and is passed over.
          if (!image.empty() && !fs::is_regular_file(root_ / image))
            fault(file, at + "/art/" + std::to_string(i) + "/image", "no picture " + image + " in the pack");
        }
      }
    }
  }

  void soundModule() {
    const fs::path file = root_ / "sound" / "module.json";
    auto doc = readJson(file);
    if (!doc) return;
    // The order of the tests matters: asking a value that is no object for a key throws, and
    // reading an absent key here would add it to the document.
    if (!doc->is_object() || !doc->contains("sounds") || !(*doc)["sounds"].is_object()) {
      fault(file, "/sounds", "expected an object of sounds");
      return;
    }
    knownKeys(file, *doc, {"sounds"}, "");
    for (const auto& [id, path] : (*doc)["sounds"].items()) {
      const std::string at = "/sounds/" + rt::jsonPointerToken(id);
      if (!path.is_string() || path.get<std::string>().empty())
        fault(file, at, "expected a file path");
      else if (!fs::is_regular_file(file.parent_path() / path.get<std::string>()))
        fault(file, at, "no file " + path.get<std::string>() + " in the sound module");
    }
  }

  void settings() {
    const fs::path file = root_ / "settings.json";
    auto doc = readJson(file);
    if (!doc) return;
    settingsOf(file, *doc, json::parse(SETTINGS_KEYS), "");
  }

  // Walks the document and the table of known keys side by side. Only what the document contains
  // is checked, so a setting that is left out is no fault. For {"device": {"dpi": "high"}} it goes
  // down to /device/dpi, finds "number" in the table and reports the string there.
  void settingsOf(const fs::path& file, const json& value, const json& known, const std::string& at) {
    if (known.is_object()) {
      if (!value.is_object()) {
        fault(file, at, "expected an object");
        return;
      }
      for (const auto& [key, v] : value.items()) {
        const std::string kat = at + "/" + rt::jsonPointerToken(key);
        // A key's own entry goes before "*", which stands in only for names the table does not
        // list.
        if (known.contains(key))
          settingsOf(file, v, known[key], kat);
        else if (known.contains("*"))
          settingsOf(file, v, known["*"], kat);
        else
          fault(file, kat, "unknown setting");
      }
      return;
    }
    // In the table, whatever is not an object is the name of a type.
    const std::string type = known.get<std::string>();
    // "number" takes whole and fractional values, while "integer" refuses one written as 30.0. Any
    // type word other than the first four is treated as a list of strings, and an empty list
    // passes.
    const bool ok = type == "string"    ? value.is_string()
                    : type == "number"  ? value.is_number()
                    : type == "integer" ? value.is_number_integer()
                    : type == "boolean" ? value.is_boolean()
                                        : value.is_array() && std::all_of(value.begin(), value.end(),
                                                                          [](const json& s) { return s.is_string(); });
    if (!ok) fault(file, at, "expected a " + type);
  }

  void standinRoutes() {
    const fs::path folder = root_ / "standin";
    const fs::path file = folder / "routes.json";
    auto doc = readJson(file);
    if (!doc) return;
    if (!doc->is_object()) {
      fault(file, "", "expected an object");
      return;
    }
    knownKeys(file, *doc, {"routes", "folders"}, "");
    // Returns the field's text, or an empty string when it is absent or no string. Callers take
    // empty as nothing more to check, so one mistake does not bring a second fault about a file.
    // `required` only decides whether absence is a fault.
    auto text = [&](const json& obj, const char* key, const std::string& at, bool required) -> std::string {
      if (!obj.contains(key)) {
        if (required) fault(file, at + "/" + key, "missing");
        return {};
      }
      if (!obj[key].is_string()) {
        fault(file, at + "/" + key, "expected a string");
        return {};
      }
      return obj[key].get<std::string>();
    };
    // value() throws on anything but an object, which is why the document's type is settled above.
    // A document without routes gets an empty array and no fault.
    const json routes = doc->value("routes", json::array());
    if (!routes.is_array()) fault(file, "/routes", "expected an array");
    // The array test is repeated in the condition so that a "routes" of the wrong type is reported
    // once and not indexed, while the folders below are still checked.
    for (std::size_t i = 0; routes.is_array() && i < routes.size(); ++i) {
      const std::string at = "/routes/" + std::to_string(i);
      const json& r = routes[i];
      if (!r.is_object()) {
        fault(file, at, "expected an object");
        continue;
      }
      knownKeys(file, r, {"path", "file", "type", "query"}, at);
      // Called for the faults alone; the text is not needed here.
      text(r, "path", at, true);
      text(r, "type", at, false);
      if (r.contains("query") && !(r["query"].is_array() && std::all_of(r["query"].begin(), r["query"].end(),
                                                                        [](const json& k) { return k.is_string(); })))
        fault(file, at + "/query", "expected a list of query keys");
      const std::string fixture = text(r, "file", at, true);
      if (fixture.empty()) continue;
      const fs::path path = folder / fixture;
      if (!fs::is_regular_file(path))
        fault(file, at + "/file", "no fixture " + fixture);
      else if (path.extension() == ".json")
        readJson(path);
      else
        ++files_;
    }
    // Treated as the routes are: absent is fine, a wrong type is reported once.
    const json folders = doc->value("folders", json::array());
    if (!folders.is_array()) fault(file, "/folders", "expected an array");
    for (std::size_t i = 0; folders.is_array() && i < folders.size(); ++i) {
      const std::string at = "/folders/" + std::to_string(i);
      const json& f = folders[i];
      if (!f.is_object()) {
        fault(file, at, "expected an object");
        continue;
      }
      knownKeys(file, f, {"prefix", "dir"}, at);
      const std::string prefix = text(f, "prefix", at, true);
      // "/hall/" passes and "/hall" is reported. A prefix that is missing or no string has its
      // fault from text() already.
      if (!prefix.empty() && prefix.back() != '/') fault(file, at + "/prefix", "expected a prefix ending in /");
      const std::string dir = text(f, "dir", at, true);
      // Relative to the standin folder, like the fixtures. The files inside are not looked at.
      if (!dir.empty() && !fs::is_directory(folder / dir)) fault(file, at + "/dir", "no folder " + dir);
    }
  }

  fs::path root_;
  int faults_ = 0;
  // Files opened, plus the fixtures found that are not JSON. Shown in the closing line only; the
  // exit status depends on the faults alone.
  int files_ = 0;
};
}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: museum-content-check [content-root]\n";
    return 2;
  }
  // The root is not tested beforehand. A wrong one shows up as faults, such as a symbols folder
  // without files, and so ends with status 1 and not 2.
  return Check(argc == 2 ? fs::path(argv[1]) : fs::path(MUSEUM_CONTENT_DIR)).run();
}
