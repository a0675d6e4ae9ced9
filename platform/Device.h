// Facts about the device and the application that the game reads: operating system and manufacturer strings,
// the system language as a tag ("zh-CN", "en-US"), screen DPI, multi-touch; and the application descriptor.
// The settings "device.platform" ("ios", "android" or "desktop") and "device.language" override what the
// desktop reports, so that the phone paths of the game can be run on the desktop.
#pragma once

#include <string>

#include "platform/Settings.h"

namespace platform {

struct DeviceInfo {
  std::string platform = "desktop";  // "desktop", "ios" or "android"
  std::string os;                    // operating system text, e.g. "Linux 6.1.0 x86_64", "iPhone OS 16.4"
  std::string manufacturer;          // e.g. "Desktop Linux", "iOS device", "Android Linux"
  std::string language = "en-US";    // BCP-47 style tag
  double dpi = 72;
  bool multitouch = false;

  // What the desktop reports, then the overrides of the settings ("device.platform", "device.language",
  // "device.dpi", "device.multitouch"). dpi and multitouch come from the host's window system.
  static DeviceInfo detect(const Settings& settings, double hostDpi, bool hostMultitouch,
                           const Settings::EnvLookup& env = {});
};

// The language tag of a POSIX locale name: "zh_CN.UTF-8" -> "zh-CN", "en" -> "en", "C" or empty -> "en-US".
std::string languageTagFromLocale(const std::string& locale);
// The system language from LC_ALL, LC_MESSAGES, LANG (first one set), as a tag.
std::string systemLanguage(const Settings::EnvLookup& env = {});

class ApplicationDescriptor {
 public:
  ApplicationDescriptor() = default;
  ApplicationDescriptor(std::string id, std::string versionNumber, std::string name)
      : id_(std::move(id)), versionNumber_(std::move(versionNumber)), name_(std::move(name)) {}
  // From the settings "app.id", "app.versionNumber", "app.name".
  static ApplicationDescriptor fromSettings(const Settings& settings);

  const std::string& id() const { return id_; }
  const std::string& versionNumber() const { return versionNumber_; }
  const std::string& name() const { return name_; }
  // The descriptor as a document:
  // <application><id>..</id><versionNumber>..</versionNumber><name>..</name></application>, with the values escaped.
  std::string text() const;

 private:
  std::string id_, versionNumber_, name_;
};

}  // namespace platform
