/*
 * Device facts are built in layers: uname, the environment and the host's window values first,
 * then the settings, so a later step wins. The language is the first usable locale variable,
 * turned into a tag by languageTagFromLocale. The application descriptor takes its values from the
 * settings as well and writes them out as escaped text.
 */
#include "platform/Device.h"

#include <sys/utsname.h>

#include <cctype>

namespace platform {

std::string languageTagFromLocale(const std::string& locale) {
  std::string s = locale.substr(0, locale.find_first_of(".@"));
  // The encoding is already cut off here, so "C.UTF-8" arrives as "C" and gives en-US too.
  if (s.empty() || s == "C" || s == "POSIX") return "en-US";
  auto sep = s.find_first_of("_-");
  std::string lang = s.substr(0, sep);
  for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (sep == std::string::npos) return lang;
  std::string region = s.substr(sep + 1);
  for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return lang + "-" + region;
}

std::string systemLanguage(const Settings::EnvLookup& env) {
  Settings::EnvLookup get = env ? env : Settings::EnvLookup(processEnv);
  // An empty variable counts as unset, but "C" in LC_ALL ends the search with en-US even when LANG
  // names another language.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = get(name); v && *v) return languageTagFromLocale(v);
  return "en-US";
}

DeviceInfo DeviceInfo::detect(const Settings& settings, double hostDpi, bool hostMultitouch,
                              const Settings::EnvLookup& env) {
  DeviceInfo d;
  struct utsname u {};
  if (uname(&u) == 0)
    d.os = std::string(u.sysname) + " " + u.release + " " + u.machine;
  else
    d.os = "Linux";
  d.manufacturer = "Desktop Linux";
  d.language = systemLanguage(env);
  d.dpi = hostDpi > 0 ? hostDpi : 72;
  d.multitouch = hostMultitouch;

  // A phone preset replaces the system texts and turns multi-touch on, but leaves dpi and language
  // alone. Any other value keeps what the desktop reported.
  std::string platform = settings.getString("device.platform");
  if (platform == "ios") {
    d.platform = "ios";
    d.os = "iPhone OS 16.4";
    d.manufacturer = "iOS device";
    d.multitouch = true;
  } else if (platform == "android") {
    d.platform = "android";
    d.os = "Linux 5.10 aarch64";
    d.manufacturer = "Android Linux";
    d.multitouch = true;
  }
  if (auto lang = settings.getString("device.language"); !lang.empty()) d.language = lang;
  if (double dpi = settings.getNumber("device.dpi", 0); dpi > 0) d.dpi = dpi;
  // Read after the preset, so an explicit false switches multi-touch off even for "ios"; a value
  // that is not a boolean is ignored.
  if (auto mt = settings.get("device.multitouch"); mt.isBool()) d.multitouch = mt.asBool();
  return d;
}

ApplicationDescriptor ApplicationDescriptor::fromSettings(const Settings& s) {
  return {s.getString("app.id"), s.getString("app.versionNumber"), s.getString("app.name")};
}

std::string ApplicationDescriptor::text() const {
  auto esc = [](const std::string& v) {
    std::string out;
    // Each character is looked at once, so the ampersand that starts an entity just written is not
    // escaped again.
    for (char c : v) {
      switch (c) {
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '&':
          out += "&amp;";
          break;
        case '/':
          out += "&#47;";
          break;  // keeps simple "<tag>([^/]+)</tag>" readers in step
        default:
          out += c;
      }
    }
    return out;
  };
  return "<application><id>" + esc(id_) + "</id><versionNumber>" + esc(versionNumber_) + "</versionNumber><name>" +
         esc(name_) + "</name></application>";
}

}  // namespace platform
