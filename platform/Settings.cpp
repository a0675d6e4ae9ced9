#include "platform/Settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/Trace.h"

namespace platform {
namespace {
constexpr const char* TAG = "platform.Settings";

void mergeInto(nlohmann::json& base, const nlohmann::json& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    auto& slot = base[it.key()];
    if (slot.is_object() && it.value().is_object())
      mergeInto(slot, it.value());
    else
      slot = it.value();
  }
}
}  // namespace

const char* processEnv(const char* name) {
  return std::getenv(name);
}

bool Settings::overlayFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  auto value = nlohmann::json::parse(ss.str(), nullptr, false);
  if (value.is_discarded() || !value.is_object()) {
    rt::trace(TAG, "ignored " + file.string() + ": not a JSON object");
    return false;
  }
  mergeInto(doc_, value);
  return true;
}

void Settings::set(std::string_view key, std::string_view value) {
  nlohmann::json* slot = &doc_;
  std::string_view rest = key;
  while (true) {
    auto dot = rest.find('.');
    std::string part(rest.substr(0, dot));
    if (!slot->is_object()) *slot = nlohmann::json::object();
    slot = &(*slot)[part];
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  if (slot->is_string()) {
    *slot = std::string(value);
    return;
  }
  auto parsed = nlohmann::json::parse(value.begin(), value.end(), nullptr, false);
  *slot = parsed.is_discarded() ? nlohmann::json(std::string(value)) : parsed;
}

void Settings::applyArgs(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string item;
    if (args[i] == "--set" && i + 1 < args.size())
      item = args[++i];
    else if (args[i].rfind("--set=", 0) == 0)
      item = args[i].substr(6);
    else
      continue;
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
  if (!s.overlayFile(base)) rt::trace(TAG, "no settings at " + base.string() + "; using defaults");

  std::filesystem::path user = src.userFile;
  if (user.empty()) {
    std::string folder = s.getString("app.dataFolder", "fernvale-atrium");
    const char* xdg = env("XDG_CONFIG_HOME");
    const char* home = env("HOME");
    if (xdg && *xdg)
      user = std::filesystem::path(xdg) / folder / "settings.json";
    else if (home && *home)
      user = std::filesystem::path(home) / ".config" / folder / "settings.json";
  }
  if (!user.empty() && std::filesystem::exists(user)) s.overlayFile(user);

  if (const char* extra = env("MUSEUM_SETTINGS"); extra && *extra) {
    if (!s.overlayFile(extra)) rt::warn(TAG, std::string("could not read MUSEUM_SETTINGS file ") + extra);
  }
  s.applyArgs(src.args);
  return s;
}

}  // namespace platform
