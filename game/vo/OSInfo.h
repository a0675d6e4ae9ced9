// Which platform the game runs on, from the device's manufacturer and operating-system texts. An iOS simulator
// (an operating system named with "x86_64" or "i386") is not iOS.
#pragma once

namespace vo {

class OSInfo {
 public:
  static bool isIOS();
  static bool isAndroid();
};

}  // namespace vo
