// The network gate: the first thing the app shows. It probes the three probe sites of the settings and lets
// start-up go on once one of them answers. It never gives up: without a network the app stays here.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/NetworkMonitor.h"
#include "runtime/MovieClip.h"

namespace rt {
class Stage;
}

namespace ui {

class NetworkDetector : public rt::MovieClip {
 public:
  static constexpr double DESIGN_WIDTH = 1920;
  static constexpr double DESIGN_HEIGHT = 1080;

  // The gate; the first call creates it and starts the probes.
  static std::shared_ptr<NetworkDetector> getInstance();

  NetworkDetector() = default;
  ~NetworkDetector() override;

  // Runs `callback` once the network is found, at once when it already is. The callback is dropped when
  // `thisObj` has gone by then.
  void addListener(std::function<void()> callback, const std::shared_ptr<const void>& thisObj);

  bool netAvailable() const { return netAvailable_; }
  // The addresses probed, in order (the settings' "network.probeSites").
  static std::vector<std::string> SERVERS();

  void onCreated() override;

 private:
  struct Waiting {
    std::function<void()> callback;
    std::weak_ptr<const void> thisObj;
    bool hasObj = false;
  };
  void startProbes();
  void onStatus(bool available);
  void placeOnce();

  // The monitors probe through this client: it stays as long as they do, however the host tears down.
  std::shared_ptr<platform::HttpClient> http_;
  std::vector<std::unique_ptr<platform::NetworkMonitor>> monitors_;
  // Monitors stopped from inside one of their own reports stay alive until the gate goes.
  std::vector<std::unique_ptr<platform::NetworkMonitor>> stopped_;
  // The running monitors' places in the stage's frames; they go before the monitors do.
  std::vector<rt::FrameSubscription> probing_;
  std::vector<Waiting> listeners_;
  bool netAvailable_ = false;
  bool reportedOffline_ = false;  // the first failed probe was traced
  bool placed_ = false;
};

// The gate's hint text: one frame per language (1 English, 2 simplified Chinese, 3 traditional Chinese), chosen
// from the device language on its first frame, before the game data exist.
class NetworkHintText : public rt::MovieClip {
 public:
  void onCreated() override;
};

// A label with one frame per language, shown in later screens' art: it shows the game's text language.
class LanguageLabel : public rt::MovieClip {
 public:
  void onCreated() override;
};

// The text-language frame of a system language tag: "zh-cn" anywhere gives 2, "zh-tw" 3, anything else 1.
int textLanguageFrame(const std::string& systemLanguage);

}  // namespace ui
