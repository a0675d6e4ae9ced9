/*
 * Tells the platform by case-sensitive searches in the device texts, which are read from the
 * environment on each call.
 */
#include "game/vo/OSInfo.h"

#include "game/core/Env.h"

namespace vo {

bool OSInfo::isIOS() {
  const auto& d = core::env().device;
  return d.manufacturer.find("iOS") != std::string::npos && d.os.find("x86_64") == std::string::npos &&
         d.os.find("i386") == std::string::npos;
}

bool OSInfo::isAndroid() {
  return core::env().device.manufacturer.find("Android") != std::string::npos;
}

}  // namespace vo
