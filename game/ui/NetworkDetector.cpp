/*
 * Probes the configured sites with one monitor each, and the first positive answer opens the gate
 * for good: the probes stop, the clip hides and the waiting callbacks run. Callbacks added after
 * that run at once. Placement is separate from probing and waits until the clip has both a stage
 * and a parent. The two text clips at the end stop on the frame of their language.
 */
#include "game/ui/NetworkDetector.h"

#include <algorithm>
#include <cctype>

#include "game/LibraryInstance.h"
#include "game/core/Env.h"
#include "game/vo/GameData.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"

RT_REGISTER_CLASS("ui.NetworkDetector", ui::NetworkDetector);
RT_REGISTER_CLASS("ui.NetworkHintText", ui::NetworkHintText);
RT_REGISTER_CLASS("ui.LanguageLabel", ui::LanguageLabel);

namespace ui {

namespace {
constexpr const char* TAG = "ui.NetworkDetector";
}

std::shared_ptr<NetworkDetector> NetworkDetector::getInstance() {
  return libraryInstance<NetworkDetector>("ui.NetworkDetector");
}

NetworkDetector::~NetworkDetector() = default;

std::vector<std::string> NetworkDetector::SERVERS() {
  auto& settings = core::env().settings;
  return settings ? settings->getStringList("network.probeSites") : std::vector<std::string>{};
}

void NetworkDetector::onCreated() {
  startProbes();
  if (stage() && parent()) {
    placeOnce();
  } else {
    // The listener is stored in the object itself, so a strong pointer here would keep the gate
    // alive through its own listener list.
    std::weak_ptr<NetworkDetector> weak = std::static_pointer_cast<NetworkDetector>(shared());
    addEventListener(rt::events::ADDED_TO_STAGE, [weak](rt::Event&) {
      if (auto self = weak.lock()) self->placeOnce();
    });
  }
}

void NetworkDetector::startProbes() {
  auto& e = core::env();
  if (!e.http || !e.stage) {
    rt::warn(TAG, "no HTTP client: the network cannot be probed");
    return;
  }
  http_ = e.http;
  const double interval = e.settings ? e.settings->getNumber("network.probeIntervalMs", 3000) : 3000;
  std::weak_ptr<NetworkDetector> weak = std::static_pointer_cast<NetworkDetector>(shared());
  const auto sites = SERVERS();
  if (sites.empty()) rt::warn(TAG, "no probe sites in network.probeSites: the network cannot be probed");
  for (const std::string& url : sites) {
    // A success reported while this loop is still running ends it, since the remaining sites need
    // no monitor.
    if (netAvailable_) break;
    auto monitor = std::make_unique<platform::NetworkMonitor>(*http_, url, interval);
    monitor->onStatus([weak](bool available) {
      if (auto self = weak.lock()) self->onStatus(available);
    });
    probing_.push_back(e.stage->addFrameScheduler(*monitor));
    monitor->start();
    monitors_.push_back(std::move(monitor));
  }
}

void NetworkDetector::placeOnce() {
  // The screen model does not exist yet: the gate fits itself to the stage once and keeps that place.
  const rt::Stage* s = stage();
  if (placed_ || !s || !parent()) return;
  placed_ = true;
  // The smaller ratio keeps the whole design in view: a 2400 x 1080 stage gives min(1.25, 1) = 1,
  // with the clip's origin at (1200, 540).
  const double scale = std::min(s->stageWidth() / DESIGN_WIDTH, s->stageHeight() / DESIGN_HEIGHT);
  setScaleX(scale);
  setScaleY(scale);
  setX(s->stageWidth() / 2.0);
  setY(s->stageHeight() / 2.0);
}

void NetworkDetector::onStatus(bool available) {
  // Several monitors can report success, but the callbacks must run once, so reports after the
  // first are ignored.
  if (netAvailable_) return;
  if (!available) {
    if (!reportedOffline_) rt::warn(TAG, "no probe site answers yet; probing on");
    reportedOffline_ = true;
    return;
  }
  netAvailable_ = true;
  stop();
  setVisible(false);
  probing_.clear();
  for (auto& m : monitors_) {
    m->stop();
    stopped_.push_back(std::move(m));
  }
  monitors_.clear();
  rt::trace(TAG, "network found");

  // The list is emptied before any callback runs, so a callback that calls addListener cannot
  // disturb this loop; netAvailable_ is already set and its callback runs at once.
  auto waiting = std::move(listeners_);
  listeners_.clear();
  // The last one registered runs first: A, B, C are called as C, B, A.
  for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
    // An empty weak pointer also counts as expired, so hasObj tells a callback without an owner,
    // which still runs, from one whose owner has gone.
    if (it->hasObj && it->thisObj.expired()) continue;
    if (it->callback) it->callback();
  }
}

void NetworkDetector::addListener(std::function<void()> callback, const std::shared_ptr<const void>& thisObj) {
  if (netAvailable_) {
    if (callback) callback();
    return;
  }
  listeners_.push_back({std::move(callback), thisObj, thisObj != nullptr});
}

int textLanguageFrame(const std::string& systemLanguage) {
  std::string lower = systemLanguage;
  // Lower-casing makes the match ignore case, so "zh-TW" gives 3; the unsigned char parameter
  // keeps negative char values out of tolower, where they are undefined.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.find("zh-cn") != std::string::npos) return 2;
  if (lower.find("zh-tw") != std::string::npos) return 3;
  return 1;
}

void NetworkHintText::onCreated() {
  stop();
  gotoAndStop(textLanguageFrame(core::env().device.language));
}

void LanguageLabel::onCreated() {
  stop();
  gotoAndStop(vo::GameData::lang());
}

}  // namespace ui
