/*
 * Runs one probe at a time from the frame loop: advance() sends it when it is due, and finished()
 * judges the reply and sets the time of the next.
 */
#include "platform/NetworkMonitor.h"

#include "runtime/Trace.h"

namespace platform {

HttpOptions NetworkMonitor::probeOptions() {
  HttpOptions o;
  o.connectTimeoutMs = 4000;
  o.totalTimeoutMs = 8000;
  o.maxBytes = 64 * 1024;
  o.headOnly = true;
  return o;
}

NetworkMonitor::NetworkMonitor(HttpClient& http, std::string url, double intervalMs, HttpOptions probe)
    : http_(http), url_(std::move(url)), intervalMs_(intervalMs), probe_(probe) {}

NetworkMonitor::~NetworkMonitor() {
  stop();
}

void NetworkMonitor::start() {
  if (running_) return;
  running_ = true;
  nextProbeMs_ = 0;
}

void NetworkMonitor::stop() {
  running_ = false;
  if (inFlight_) http_.cancel(request_);
  inFlight_ = false;
}

void NetworkMonitor::advance(double nowMs) {
  lastNowMs_ = nowMs;
  if (!running_ || inFlight_ || nowMs < nextProbeMs_) return;
  inFlight_ = true;
  // The client never calls back after cancel(), and stop() cancels, so `this` outlives the callback.
  request_ = http_.get(
      url_, [this](const HttpReply& r) { finished(r, lastNowMs_); }, probe_);
}

void NetworkMonitor::finished(const HttpReply& reply, double nowMs) {
  inFlight_ = false;
  // Counted from the end of the probe: one that ends at 5000 with an interval of 3000 is followed
  // at 8000.
  nextProbeMs_ = nowMs + intervalMs_;
  bool up = reply.ok() || reply.error == HttpError::Status || reply.error == HttpError::TooLarge;
  // Before the first result the optional is empty and equals neither value, so that result is
  // reported. start() does not reset it, so a restart reports only a change.
  if (available_ == up) return;
  available_ = up;
  (up ? rt::trace : rt::warn)("platform.NetworkMonitor",
                              url_ + (up ? " available" : " unavailable (" + reply.message + ")"));
  if (callback_) callback_(up);
}

}  // namespace platform
