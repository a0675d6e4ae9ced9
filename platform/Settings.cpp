/*
 * Builds one JSON document of settings out of several sources, each laid over the one before.
 * load() fixes the order, overlayFile() merges a file and set() writes a single key. Both copy the
 * document first, make their change, and then let keepValid() compare every known key with its
 * rule and undo what the change spoiled, so one wrong value costs that value and not the whole
 * source. Keys without a rule pass unchecked.
 */
#include "platform/Settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Trace.h"

namespace platform {
namespace {
constexpr const char* TAG = "platform.Settings";

// The largest settings file read.
constexpr std::size_t MAX_SETTINGS_BYTES = 1024 * 1024;

using Json = nlohmann::json;

enum class Kind { Section, Text, Number, Flag, TextList, FolderName };

// What each known setting must hold. "*" stands for any member name. A wrong value falls back to what the
// earlier sources gave, else to `fallback`, else the key is left out (its readers then use their defaults).
struct Rule {
  // A dotted pattern, compared part by part, so "ads.*" matches "ads.x" but not "ads" or
  // "ads.x.y".
  const char* key;
  Kind kind;
  // Read for Kind::Number only, both ends included.
  double min = 0, max = 0;
  // Stands in for a wrong value only; null means there is none. An absent key stays absent, so
  // readers still need a default of their own.
  Json fallback = nullptr;
};

// Sections come before their members, and keepValid() relies on it: a spoiled "app" is put back
// first, and the "app.*" rules then check the restored group.
const std::vector<Rule>& rules() {
  static const std::vector<Rule> RULES = {
      {"app", Kind::Section},
      {"device", Kind::Section},
      {"ads", Kind::Section},
      {"ads.*", Kind::Section},
      {"analytics", Kind::Section},
      {"endpoints", Kind::Section},
      {"paths", Kind::Section},
      {"network", Kind::Section},
      {"app.id", Kind::Text},
      {"app.name", Kind::Text},
      {"app.versionNumber", Kind::Text},
      {"app.storeId", Kind::Text},
      {"app.frameRate", Kind::Number, 1, 120, 24},
      {"app.dataFolder", Kind::FolderName, 0, 0, "fernvale-atrium"},
      {"device.platform", Kind::Text},
      {"device.language", Kind::Text},
      {"device.dpi", Kind::Number, 1, 2000},
      {"device.multitouch", Kind::Flag},
      {"ads.*.*", Kind::Text},
      {"analytics.*", Kind::Text},
      {"endpoints.*", Kind::Text},
      {"paths.*", Kind::Text},
      {"network.probeSites", Kind::TextList},
      {"network.probeIntervalMs", Kind::Number, 10, 3600000, 3000},
      {"network.connectTimeoutMs", Kind::Number, 100, 600000, 5000},
      {"network.totalTimeoutMs", Kind::Number, 100, 3600000, 15000},
      {"network.maxReplyBytes", Kind::Number, 1024, 64 * 1024 * 1024, 4 * 1024 * 1024},
      {"network.maxImageBytes", Kind::Number, 1024, 64 * 1024 * 1024, 2 * 1024 * 1024},
  };
  return RULES;
}

// Empty parts are kept: "a..b" gives "a", "" and "b", and an empty key gives one empty part.
std::vector<std::string> splitKey(std::string_view key) {
  std::vector<std::string> parts;
  while (true) {
    auto dot = key.find('.');
    parts.emplace_back(key.substr(0, dot));
    if (dot == std::string_view::npos) return parts;
    key.remove_prefix(dot + 1);
  }
}

bool matches(const std::vector<std::string>& pattern, const std::vector<std::string>& key) {
  if (pattern.size() != key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i)
    if (pattern[i] != "*" && pattern[i] != key[i]) return false;
  return true;
}

const Rule* ruleFor(std::string_view key) {
  auto parts = splitKey(key);
  for (const auto& r : rules())
    if (matches(splitKey(r.key), parts)) return &r;
  return nullptr;
}

// The name becomes one step of the path to the user's settings in load(), so anything that could
// add or climb a level is refused.
bool plainFolderName(const std::string& s) {
  return !s.empty() && s != "." && s != ".." && s.size() <= 255 && s.find('/') == std::string::npos &&
         s.find('\0') == std::string::npos;
}

// Empty when the value suits the rule, else what it should have been.
std::string problemWith(const Rule& r, const Json& v) {
  switch (r.kind) {
    case Kind::Section:
      return v.is_object() ? "" : "is not a group of settings";
    case Kind::Text:
      return v.is_string() ? "" : "is not text";
    case Kind::Flag:
      return v.is_boolean() ? "" : "is neither true nor false";
    case Kind::FolderName:
      return v.is_string() && plainFolderName(v.get<std::string>())
                 ? ""
                 : "is not a single plain folder name (no \"/\", no \"..\", not empty)";
    case Kind::TextList: {
      bool ok = v.is_array() && !v.empty();
      if (ok)
        for (const auto& item : v) ok = ok && item.is_string() && !item.get_ref<const std::string&>().empty();
      return ok ? "" : "is not a list of one or more addresses";
    }
    case Kind::Number: {
      // A frame rate of 240 under the range 1..120 fails here and is reported as "is not a number
      // in 1..120".
      const bool ok =
          v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= r.min && v.get<double>() <= r.max;
      char range[64];
      std::snprintf(range, sizeof range, "%.0f..%.0f", r.min, r.max);
      return ok ? "" : std::string("is not a number in ") + range;
    }
  }
  return "";
}

// Keeps trace lines short: above 160 bytes the text is cut to 157 plus three dots.
std::string shown(const Json& v) {
  std::string text = v.dump();
  return text.size() > 160 ? text.substr(0, 157) + "..." : text;
}

// Visits every member of `doc` whose dotted key matches the pattern, with that key.
void forEachMatch(Json& doc, const std::vector<std::string>& pattern, std::size_t at, const std::string& key,
                  const std::function<void(const std::string&, Json&)>& visit) {
  if (!doc.is_object()) return;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (pattern[at] != "*" && pattern[at] != it.key()) continue;
    std::string here = key.empty() ? it.key() : key + "." + it.key();
    if (at + 1 == pattern.size())
      visit(here, it.value());
    else
      forEachMatch(it.value(), pattern, at + 1, here, visit);
  }
}

// Null when a part is absent or when something on the way is not an object.
const Json* find(const Json& doc, const std::string& key) {
  const Json* at = &doc;
  for (const auto& part : splitKey(key)) {
    if (!at->is_object()) return nullptr;
    auto it = at->find(part);
    if (it == at->end()) return nullptr;
    at = &*it;
  }
  return at;
}

// Puts back, for every known setting the last change spoiled, the value `before` held (or the rule's fallback,
// or nothing), with one trace line naming the key and the value used instead.
void keepValid(Json& doc, const Json& before) {
  for (const auto& r : rules()) {
    // Keys to remove are only collected during the visit, because erasing a member would upset the
    // iteration over its parent; assigning a new value in place does not.
    std::vector<std::string> spoiled;
    forEachMatch(doc, splitKey(r.key), 0, "", [&](const std::string& key, Json& value) {
      auto why = problemWith(r, value);
      if (why.empty()) return;
      const std::string given = shown(value);
      const Json* old = find(before, key);
      std::string oldWhy = old ? problemWith(r, *old) : "absent";
      std::string instead;
      // With probeIntervalMs set to 5, an earlier 5000 comes back; with no earlier value the
      // fallback 3000 is used. A device.dpi of 0 with nothing before it has no fallback and is
      // removed. The old value is checked again because a document given to the constructor has
      // not been through the rules.
      if (oldWhy.empty()) {
        value = *old;
        instead = shown(value);
      } else if (!r.fallback.is_null()) {
        value = r.fallback;
        instead = shown(value);
      } else {
        spoiled.push_back(key);
        instead = "nothing (its default)";
      }
      rt::warn(TAG, key + ": " + given + " " + why + "; using " + instead);
    });
    for (const auto& key : spoiled) {
      auto parts = splitKey(key);
      Json* parent = &doc;
      for (std::size_t i = 0; i + 1 < parts.size(); ++i) parent = &(*parent)[parts[i]];
      parent->erase(parts.back());
    }
  }
}

// Only two objects are merged; lists and plain values are replaced whole.
// {"app":{"id":"a","name":"b"}} overlaid with {"app":{"id":"c"}} keeps the name "b".
void mergeInto(nlohmann::json& base, const nlohmann::json& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    // Creates a null member when the key is new, which the assignment below then fills.
    auto& slot = base[it.key()];
    if (slot.is_object() && it.value().is_object())
      mergeInto(slot, it.value());
    else
      slot = it.value();
  }
}
}  // namespace

// Null when the variable is not set. The text belongs to the environment, so copy it before
// anything changes the environment.
const char* processEnv(const char* name) {
  return std::getenv(name);
}

bool Settings::overlayFile(const std::filesystem::path& file) {
  auto read = readJsonFile(file, MAX_SETTINGS_BYTES);
  // A missing file is no fault here and leaves no trace; load() decides whether its absence is
  // worth a warning.
  if (read.missing) return false;
  if (read.ok() && !read.value.is_object()) read.problem = "not a JSON object";
  if (!read.problem.empty()) {
    rt::warn(TAG, "ignored " + file.string() + ": " + read.problem);
    return false;
  }
  // A full copy, since mergeInto() overwrites in place and keepValid() needs the old values.
  const Json before = doc_;
  mergeInto(doc_, read.value);
  keepValid(doc_, before);
  return true;
}

void Settings::set(std::string_view key, std::string_view value) {
  const Json before = doc_;
  nlohmann::json* slot = &doc_;
  std::string_view rest = key;
  while (true) {
    auto dot = rest.find('.');
    std::string part(rest.substr(0, dot));
    // A plain value in the way gives place to an object: setting "app.id.x" turns the text at
    // app.id into a group, which keepValid() then puts back as text.
    if (!slot->is_object()) *slot = nlohmann::json::object();
    slot = &(*slot)[part];
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  const Rule* rule = ruleFor(key);
  // The rule decides for a text key that is still absent, the present value for a key without a
  // rule. So "app.storeId" takes 0123456789 as text, while "app.frameRate" takes 30 as a number;
  // "fast" would stay text there and be undone by keepValid().
  if (slot->is_string() || (rule && (rule->kind == Kind::Text || rule->kind == Kind::FolderName))) {
    *slot = std::string(value);
  } else {
    auto parsed = parseBoundedJson(value);
    *slot = parsed.is_discarded() ? nlohmann::json(std::string(value)) : parsed;
  }
  keepValid(doc_, before);
}

void Settings::applyArgs(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string item;
    // The next argument is consumed whatever it looks like. A "--set" at the very end matches
    // neither form and is passed over.
    if (args[i] == "--set" && i + 1 < args.size())
      item = args[++i];
    else if (args[i].rfind("--set=", 0) == 0)
      item = args[i].substr(6);
    else
      continue;
    // Split at the first "=", so "endpoints.x=a=b" sets "a=b" and "app.id=" sets an empty text.
    auto eq = item.find('=');
    if (eq == std::string::npos || eq == 0) {
      rt::warn(TAG, "ignored --set " + item + ": expected key=value");
      continue;
    }
    set(std::string_view(item).substr(0, eq), std::string_view(item).substr(eq + 1));
  }
}

Settings Settings::load(const Sources& src) {
  EnvLookup env = src.env ? src.env : EnvLookup(processEnv);
  Settings s;
  auto base = src.contentRoot / "settings.json";
  if (!s.overlayFile(base)) rt::warn(TAG, "no settings at " + base.string() + "; using defaults");

  std::filesystem::path user = src.userFile;
  if (user.empty()) {
    // Read after the content's file and before the user's own, so the user's file cannot move the
    // folder it is found in. The default here covers an absent key, which the rule's fallback does
    // not.
    std::string folder = s.getString("app.dataFolder", "fernvale-atrium");
    const char* xdg = env("XDG_CONFIG_HOME");
    const char* home = env("HOME");
    if (xdg && *xdg)
      user = std::filesystem::path(xdg) / folder / "settings.json";
    else if (home && *home)
      user = std::filesystem::path(home) / ".config" / folder / "settings.json";
  }
  if (!user.empty()) s.overlayFile(user);

  if (const char* extra = env("MUSEUM_SETTINGS"); extra && *extra) {
    if (!s.overlayFile(extra)) rt::warn(TAG, std::string("could not read MUSEUM_SETTINGS file ") + extra);
  }
  // Last, so the command line wins over every file.
  s.applyArgs(src.args);
  return s;
}

}  // namespace platform
