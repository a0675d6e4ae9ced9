// The build constants of the game (store id, app id, ad units, service endpoints, privacy pages, probe sites,
// frame rate) as one JSON document: content/settings.json, overlaid in order by the user's settings file, the
// file named by the MUSEUM_SETTINGS environment variable, and `--set key=value` options on the command line.
// Keys are dotted paths ("app.storeId"). No secret lives in code: API keys are empty unless a file supplies them.
// Every known setting has a type and a range (texts, the probe list, the frame rate 1..120, the network limits,
// the data folder as one plain folder name); a source giving a wrong value is traced once with the key and the
// value used instead: what the earlier sources gave, else the setting's default.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"

namespace platform {

class Settings {
 public:
  // Reads an environment variable; tests inject their own.
  using EnvLookup = std::function<const char*(const char*)>;

  struct Sources {
    std::filesystem::path contentRoot{};  // holds settings.json
    std::filesystem::path userFile{};     // empty: $XDG_CONFIG_HOME (or ~/.config)/<app.dataFolder>/settings.json
    std::vector<std::string> args{};      // the command line; only --set options are read
    EnvLookup env{};                      // empty: the process environment
  };

  Settings() = default;
  explicit Settings(nlohmann::json doc) : doc_(std::move(doc)) {}

  // Missing or broken files are traced and skipped; the result always exists.
  static Settings load(const Sources& sources);
  static std::vector<std::string> argsOf(int argc, char** argv) { return {argv, argv + argc}; }

  // Overlays one file (a JSON object) member by member, nested objects merged. Returns false when unreadable.
  bool overlayFile(const std::filesystem::path& file);
  // Sets one dotted key. When the key holds or takes text, the value stays text ("0123456789" keeps its zero);
  // otherwise a value that reads as JSON (numbers, true, lists) is taken as such, anything else as text.
  void set(std::string_view key, std::string_view value);
  // Applies "--set key=value" and "--set=key=value" options; other arguments are left to their owners.
  void applyArgs(const std::vector<std::string>& args);

  JsonReader get(std::string_view key) const { return root().path(key); }
  std::string getString(std::string_view key, std::string def = {}) const { return get(key).asString(std::move(def)); }
  double getNumber(std::string_view key, double def = 0) const { return get(key).asNumber(def); }
  std::int64_t getInt(std::string_view key, std::int64_t def = 0) const { return get(key).asInt(def); }
  bool getBool(std::string_view key, bool def = false) const { return get(key).asBool(def); }
  std::vector<std::string> getStringList(std::string_view key) const { return get(key).asStringList(); }

  const nlohmann::json& document() const { return doc_; }

 private:
  JsonReader root() const { return JsonReader(doc_); }
  nlohmann::json doc_ = nlohmann::json::object();
};

// Reads the process environment (the default EnvLookup).
const char* processEnv(const char* name);

}  // namespace platform
