// Helpers of the shell's scenario tests: the stand-in service on loopback (the maker's endpoints, the store
// lookup and the network probe) and stepping the headless game on real time while replies travel.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "game/GameFixture.h"
#include "platform/TestSupport.h"
#include "tools/standin-service/StandinRoutes.h"

namespace shelltest {

// The stand-in service in this process, the way the run script points the game at it.
class Standin {
 public:
  Standin() {
    server_.start([](httplib::Server& s) {
      standin::installRoutes(s, std::filesystem::path(MUSEUM_CONTENT_DIR) / "standin", nullptr);
    });
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }
  // Endpoints and probe sites of the run's settings to this service (probe sites may be replaced after).
  void pointSettingsHere(platform::Settings& s) const {
    for (const char* key :
         {"endpoints.makerService", "endpoints.makerSite", "endpoints.assetHost", "endpoints.storeLookup"})
      s.set(key, base());
    setProbeSites(s, {base() + "/probe/1", base() + "/probe/2", base() + "/probe/3"});
  }

  static void setProbeSites(platform::Settings& s, const std::vector<std::string>& sites) {
    std::string list = "[";
    for (auto& site : sites) list += (list.size() > 1 ? ",\"" : "\"") + site + "\"";
    s.set("network.probeSites", list + "]");
    s.set("network.probeIntervalMs", "50");
  }

 private:
  testing_support::LoopbackServer server_;
};

// A loopback address where nothing answers: its port stays bound without listening for as long as this lives, so
// connections are refused and no other test's server can take the port meanwhile.
class RefusedSite {
 public:
  RefusedSite() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~RefusedSite() { ::close(fd_); }
  RefusedSite(const RefusedSite&) = delete;
  RefusedSite& operator=(const RefusedSite&) = delete;
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Steps frames, letting real time pass between them, until done() or the limit; true when done.
inline bool stepUntil(gametest::GameHost& g, const std::function<bool()>& done, int limitMs = 5000) {
  auto start = std::chrono::steady_clock::now();
  while (!done()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(limitMs)) return false;
    g.host.step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace shelltest
