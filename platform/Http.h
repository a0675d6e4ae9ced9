// HTTP GET with text replies over libcurl's multi interface. advance(), called once a frame by the frame loop,
// moves every transfer on and runs the callbacks of those that ended, on the main thread. Nothing blocks unless
// a reply wait is set (headless runs: a reply then lands on a fixed frame, so a run replays exactly).
// TLS peers are verified; connect and total time-outs and a reply size cap apply to every request; every
// failure (DNS, refused, TLS, time-out, oversize, HTTP error status, bad address) reaches the callback as an
// error, never as an exception and never inside get() itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Scheduler.h"

namespace platform {

enum class HttpError { None, BadAddress, Dns, Refused, Tls, Timeout, TooLarge, Status, Other };
const char* httpErrorName(HttpError e);

struct HttpReply {
  HttpError error = HttpError::None;
  int status = 0;       // the HTTP status when a reply arrived (also with HttpError::Status), else 0
  std::string body;     // the reply's bytes when ok()
  std::string message;  // why it failed, for trace lines
  bool ok() const { return error == HttpError::None; }
};

struct HttpOptions {
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 15000;
  std::size_t maxBytes = 4 * 1024 * 1024;
  bool headOnly = false;  // HEAD instead of GET (network probes)
  // When set, each arriving chunk goes here instead of into the reply's body (downloads into a file); false
  // from it ends the transfer with HttpError::Other. maxBytes still caps what arrives.
  std::function<bool(const char* data, std::size_t size)> onChunk;
};

class HttpClient : public rt::FrameScheduler {
 public:
  using RequestId = std::uint64_t;
  using Callback = std::function<void(const HttpReply&)>;

  explicit HttpClient(HttpOptions defaults = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET of an http or https address; the callback runs once, from a later advance().
  RequestId get(const std::string& url, Callback callback) { return get(url, std::move(callback), defaults_); }
  RequestId get(const std::string& url, Callback callback, const HttpOptions& options);
  // Drops a request; its callback never runs.
  void cancel(RequestId id);
  std::size_t activeCount() const { return active_.size() + failed_.size(); }
  const HttpOptions& defaults() const { return defaults_; }
  // From now on each advance() waits up to `ms` of real time for the transfers in flight to end (0: no wait).
  void setReplyWait(long ms) { replyWaitMs_ = ms; }

  void advance(double nowMs) override;

 private:
  struct Transfer;
  static std::size_t onData(char* data, std::size_t size, std::size_t count, void* transfer);
  HttpOptions defaults_;
  void* multi_ = nullptr;  // CURLM*
  RequestId nextId_ = 1;
  long replyWaitMs_ = 0;
  std::map<RequestId, std::unique_ptr<Transfer>> active_;
  std::vector<std::pair<RequestId, std::pair<Callback, HttpReply>>> failed_;  // refused before any transfer
};

}  // namespace platform
