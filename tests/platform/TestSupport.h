// Helpers shared by the platform tests: a fresh temporary folder, trace capture, a loopback HTTP server and
// a pump that steps frame schedulers on the real clock until something happens.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "runtime/Scheduler.h"
#include "runtime/Trace.h"
#include "support/Files.h"

namespace testing_support {

inline std::filesystem::path freshDir(const std::string& name) {
  return testing_support::tempDir("platform-" + name);
}

// Steps the schedulers every few milliseconds of real time until done() or the limit passes.
inline bool pumpUntil(std::initializer_list<rt::FrameScheduler*> schedulers, const std::function<bool()>& done,
                      int limitMs = 5000) {
  auto start = std::chrono::steady_clock::now();
  while (!done()) {
    double now = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (now > limitMs) return false;
    for (auto* s : schedulers) s->advance(now);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  return true;
}

// A port on 127.0.0.1 that nobody listens on (it was free a moment ago).
inline int closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

// An HTTP server on 127.0.0.1 in its own thread; port 0 takes a free port.
class LoopbackServer {
 public:
  explicit LoopbackServer(int port = 0) : port_(port) {}
  ~LoopbackServer() { stop(); }
  httplib::Server& server() { return *server_; }

  // Routes are installed by `setUp` on a new server each time the server starts.
  void start(const std::function<void(httplib::Server&)>& setUp) {
    server_ = std::make_unique<httplib::Server>();
    // One request per connection: a kept-alive connection would hold stop() for seconds.
    server_->set_keep_alive_max_count(1);
    setUp(*server_);
    if (port_ == 0)
      port_ = server_->bind_to_any_port("127.0.0.1");
    else
      server_->bind_to_port("127.0.0.1", port_);
    // Bound sockets already listen: connections wait in the backlog until the thread accepts them.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only reaches a server that has begun its loop.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void stop() {
    if (!server_) return;
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
  }
  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int port_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

}  // namespace testing_support
