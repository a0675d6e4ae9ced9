/*
 * Guides the user from waiting for a network to watching a download's progress. The first time the
 * panel reaches the stage it starts a periodic probe, whose reports arrive in onStatus(). A failed
 * report shows the hint and leaves the probe running; the first good one ends the probing, starts
 * the services that need the network and sends the event. The views are switched by name, and a
 * part absent from the art is skipped.
 */
#include "game/ui/video/NetworkMonitor.h"

#include <cmath>

#include "game/LibraryInstance.h"
#include "game/apps/VersionChecker.h"
#include "game/controller/ScreenSolution.h"
#include "game/core/Env.h"
#include "game/events/Messages.h"
#include "game/ui/ScreenFollow.h"
#include "game/ui/video/TextHolder.h"
#include "game/ui/video/VideoDownloadManager.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/Trace.h"

RT_REGISTER_CLASS("ui.video.NetworkMonitor", ui::video::NetworkMonitor);

namespace ui::video {

namespace {
constexpr const char* TAG = "ui.video.NetworkMonitor";

// Rounds to a whole number first, because std::to_string on a double would print six decimals.
std::string wholeText(double v) {
  return std::to_string(static_cast<long long>(std::llround(v)));
}
}  // namespace

std::shared_ptr<NetworkMonitor> NetworkMonitor::getInstance() {
  return libraryInstance<NetworkMonitor>("ui.video.NetworkMonitor");
}

NetworkMonitor::NetworkMonitor() = default;
NetworkMonitor::~NetworkMonitor() = default;

std::shared_ptr<rt::DisplayObject> NetworkMonitor::part(const std::string& name) const {
  return getChildByName(name);
}

// Gives null both when the progress view is absent and when it has no such child, so callers need
// a single check.
std::shared_ptr<rt::DisplayObject> NetworkMonitor::progressPart(const std::string& name) const {
  auto view = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part("loadingProgressView"));
  return view ? view->getChildByName(name) : nullptr;
}

void NetworkMonitor::onCreated() {
  stop();
  setVisible(false);
  if (auto bar = std::dynamic_pointer_cast<rt::MovieClip>(progressPart("progressBar"))) bar->gotoAndStop(1);
  // Until the first probe ends the panel waits.
  for (const char* hidden : {"hintView", "loadingProgressView"})
    if (auto v = part(hidden)) v->setVisible(false);
  auto self = std::static_pointer_cast<NetworkMonitor>(shared());
  std::weak_ptr<NetworkMonitor> weak = self;
  if (auto close = part("btnClose"))
    taps_.push_back(MouseClick::create(close, [weak](const rt::Point&) {
      if (auto me = weak.lock()) me->hide();
    }));
  if (auto hint = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part("hintView")))
    if (auto retry = hint->getChildByName("retryBtn"))
      taps_.push_back(MouseClick::create(retry, [weak](const rt::Point&) {
        if (auto me = weak.lock()) me->onRetry();
      }));
  followScreenWhileShown(self, [weak] {
    if (auto me = weak.lock()) me->layout();
  });
  addEventListener(rt::events::ADDED_TO_STAGE, [weak](rt::Event&) {
    if (auto me = weak.lock()) me->firstOnStage();
  });
  if (stage()) firstOnStage();
}

void NetworkMonitor::firstOnStage() {
  if (started_) return;
  // Set before the checks below, so a panel that cannot probe warns once and does not try again
  // when it is added to the stage later.
  started_ = true;
  auto& env = core::env();
  const std::string site = env.settings ? env.settings->getString("endpoints.makerSite") : std::string();
  // Missing settings leave the site empty and end here, which is why the settings can be used
  // below without a check.
  if (!env.http || !env.stage || site.empty()) {
    rt::warn(TAG, "no HTTP client or no maker site: the network cannot be probed");
    return;
  }
  // The probe is given the client object and not the shared pointer, so the panel keeps its own
  // share. http_ is declared before the probes and is therefore destroyed after them.
  http_ = env.http;
  const double interval = env.settings->getNumber("network.probeIntervalMs", 3000);
  probe_ = std::make_unique<platform::NetworkMonitor>(*http_, site, interval);
  std::weak_ptr<NetworkMonitor> weak = std::static_pointer_cast<NetworkMonitor>(shared());
  probe_->onStatus([weak](bool available) {
    if (auto me = weak.lock()) me->onStatus(available);
  });
  probing_ = env.stage->addFrameScheduler(*probe_);
  probe_->start();
}

void NetworkMonitor::onStatus(bool available) {
  // A failed report during a retry's wait brings the hint back at once, without waiting for the
  // retry timer.
  avaliable_ = available;
  if (!available) {
    if (auto v = part("hintView")) v->setVisible(true);
    if (auto v = part("waitView")) v->setVisible(false);
    return;
  }
  // A retry timer still running would show the hint again over the progress view.
  if (retryTimer_) retryTimer_->reset();
  auto& settings = core::env().settings;
  apps::VersionChecker::getInstance()->start(settings ? settings->getString("app.storeId") : std::string());
  VideoDownloadManager::getInstance()->init();
  // The probe is stopped from inside its own report: it stays alive until the panel goes.
  probe_->stop();
  // The frame subscription is dropped before the probe is moved away. started_ stays true, so no
  // new probe is made after this.
  probing_ = {};
  stoppedProbes_.push_back(std::move(probe_));
  for (const char* hidden : {"hintView", "waitView"})
    if (auto v = part(hidden)) v->setVisible(false);
  if (auto v = part("loadingProgressView")) v->setVisible(true);
  rt::trace(TAG, "network found");
  rt::Event ok(events::msg::NETWORK_OK, false);
  dispatchEvent(ok);
}

// A retry sends no request of its own: it swaps the hint for the waiting view while the probe goes
// on at its own interval. After RETRY_MS without a good report the hint returns.
void NetworkMonitor::onRetry() {
  if (auto v = part("hintView")) v->setVisible(false);
  if (auto v = part("waitView")) v->setVisible(true);
  // Pressing retry again restarts the wait, so an earlier timer cannot cut the new one short.
  if (retryTimer_) retryTimer_->reset();
  retryTimer_ = rt::Timer::create(RETRY_MS, 1);
  std::weak_ptr<NetworkMonitor> weak = std::static_pointer_cast<NetworkMonitor>(shared());
  retryTimer_->onTimer([weak] {
    auto me = weak.lock();
    if (!me) return;
    if (auto v = me->part("waitView")) v->setVisible(false);
    if (auto v = me->part("hintView")) v->setVisible(true);
  });
  retryTimer_->start();
}

void NetworkMonitor::setProgress(double bytesLoaded, double bytesTotal) {
  if (!std::isfinite(bytesLoaded) || !std::isfinite(bytesTotal) || bytesTotal <= 0) return;
  // For 2500000 of 9166081 bytes p is 27, giving the texts "2500000", "/9166081" and "27%" and bar
  // frame 27. At 0 bytes the text says "0%" while the bar stays on frame 1, as timeline frames
  // count from 1.
  const double p = std::round(bytesLoaded / bytesTotal * 100);
  if (auto t = textIn(progressPart("loadedTxt"))) t->setText(wholeText(bytesLoaded));
  if (auto t = textIn(progressPart("totalTxt"))) t->setText("/" + wholeText(bytesTotal));
  if (auto t = textIn(progressPart("progressTxt"))) t->setText(wholeText(p) + "%");
  if (auto bar = std::dynamic_pointer_cast<rt::MovieClip>(progressPart("progressBar")))
    bar->gotoAndStop(static_cast<int>(std::clamp(p, 1.0, 100.0)));
}

std::string NetworkMonitor::loadedText() const {
  auto t = textIn(progressPart("loadedTxt"));
  return t ? t->text() : "";
}
std::string NetworkMonitor::totalText() const {
  auto t = textIn(progressPart("totalTxt"));
  return t ? t->text() : "";
}
std::string NetworkMonitor::progressText() const {
  auto t = textIn(progressPart("progressTxt"));
  return t ? t->text() : "";
}
int NetworkMonitor::progressFrame() const {
  auto bar = std::dynamic_pointer_cast<rt::MovieClip>(progressPart("progressBar"));
  // 0 is no valid frame, so it tells a missing bar from one at its start.
  return bar ? bar->currentFrame() : 0;
}

void NetworkMonitor::layout() {
  const auto& screen = *controller::ScreenSolution::getInstance();
  const double s = screen.scale;
  if (auto close = part("btnClose")) {
    close->setScaleX(s);
    close->setScaleY(s);
    // The offsets are in design units and scale with the button: with a scale of 0.5 and a
    // yPlaceHolder of 20 it sits at x 45, y 63.
    close->setX(CLOSE_X * s);
    close->setY(screen.yPlaceHolder + CLOSE_Y * s);
  }
  if (auto bg = part("bg")) {
    // The background takes the two axis scales separately, while the views below use the one
    // uniform scale and so keep their proportions.
    bg->setScaleX(screen.scaleX);
    bg->setScaleY(screen.scaleY);
    bg->setX(screen.curW / 2);
    bg->setY(screen.curH / 2);
  }
  for (const char* name : {"hintView", "waitView", "loadingProgressView"})
    if (auto v = part(name)) {
      v->setScaleX(s);
      v->setScaleY(s);
      v->setX(screen.curW / 2);
      v->setY(screen.curH / 2);
    }
}

}  // namespace ui::video
