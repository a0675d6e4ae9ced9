// Watches whether the network is there by probing one web address on an interval (a HEAD request through the
// HTTP client). Any HTTP reply, error statuses included, means the network is available; a transport failure
// (no route, refused, time-out, TLS) means it is not. The first result and every change after it are reported.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Http.h"

namespace platform {

class NetworkMonitor : public rt::FrameScheduler {
 public:
  using StatusCallback = std::function<void(bool available)>;

  NetworkMonitor(HttpClient& http, std::string url, double intervalMs = 3000, HttpOptions probe = probeOptions());
  ~NetworkMonitor() override;

  void onStatus(StatusCallback fn) { callback_ = std::move(fn); }
  // Probes at once on the next advance, then every interval after a probe ends.
  void start();
  // Stops probing; a probe in flight is dropped and reports nothing.
  void stop();
  bool running() const { return running_; }
  // Unknown until the first probe has ended.
  std::optional<bool> available() const { return available_; }
  const std::string& url() const { return url_; }

  void advance(double nowMs) override;

  static HttpOptions probeOptions();

 private:
  void finished(const HttpReply& reply, double);
  HttpClient& http_;
  std::string url_;
  double intervalMs_;
  HttpOptions probe_;
  StatusCallback callback_;
  bool running_ = false;
  bool inFlight_ = false;
  HttpClient::RequestId request_ = 0;
  double nextProbeMs_ = 0;
  double lastNowMs_ = 0;
  std::optional<bool> available_;
};

}  // namespace platform
