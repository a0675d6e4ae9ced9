// What the service tests share: a native extension that records its calls and answers from a table, a loopback
// web service (the stand-in's own routes, or routes of the test), and a pump that runs game frames until a
// reply has arrived.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "game/GameFixture.h"
#include "platform/TestSupport.h"
#include "tools/standin-service/StandinRoutes.h"

namespace servicetest {

// A headless game on this platform, without the content pack (the services draw nothing).
inline gametest::GameOptions on(const std::string& platform, const std::string& language = "en-US") {
  gametest::GameOptions o;
  o.platform = platform;
  o.language = language;
  o.loadContent = false;
  return o;
}

class FakeExtension : public platform::ExtensionContext {
 public:
  struct Call {
    std::string function;
    std::vector<nlohmann::json> args;
  };
  nlohmann::json call(const std::string& function, const std::vector<nlohmann::json>& args) override {
    calls.push_back({function, args});
    auto it = answers.find(function);
    return it == answers.end() ? nlohmann::json() : it->second;
  }
  std::vector<std::string> functions() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.function);
    return out;
  }
  std::vector<Call> callsOf(const std::string& function) const {
    std::vector<Call> out;
    for (auto& c : calls)
      if (c.function == function) out.push_back(c);
    return out;
  }
  std::vector<Call> calls;
  std::map<std::string, nlohmann::json> answers;  // function -> what it answers
};

inline std::shared_ptr<FakeExtension> installExtension(const std::string& id) {
  auto ext = std::make_shared<FakeExtension>();
  core::env().extensions->registerExtension(id, [ext](const std::string&) { return ext; });
  return ext;
}

// Runs frames (each a frame of the manual clock) while real time passes, until done() or five seconds.
template <class Done>
bool pumpUntil(gametest::GameHost& g, Done done, int limitMs = 5000) {
  auto start = std::chrono::steady_clock::now();
  while (!done()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(limitMs)) return false;
    g.host.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Runs frames until every request of the game's HTTP client has ended.
inline bool pumpRequests(gametest::GameHost& g) {
  return pumpUntil(g, [] { return core::env().http->activeCount() == 0; });
}

// A web service on 127.0.0.1 that records the query of each request it serves.
class WebService {
 public:
  // The stand-in's own routes and fixtures.
  void startStandin() {
    server_.start([this](httplib::Server& s) {
      std::string error;
      ASSERT_TRUE(standin::installRoutes(s, std::filesystem::path(MUSEUM_CONTENT_DIR) / "standin", &error)) << error;
      record(s);
    });
  }
  // Routes of the test's own.
  void startRoutes(std::function<void(httplib::Server&)> install) {
    server_.start([this, install](httplib::Server& s) {
      install(s);
      record(s);
    });
  }
  // One route answering `body` with `status`.
  void startReplying(const std::string& path, std::string body, int status = 200) {
    server_.start([this, path, body, status](httplib::Server& s) {
      s.Get(path, [body, status](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "application/json");
      });
      record(s);
    });
  }
  // One route that answers only after the client has given up: silent for a while, or sending a JSON body one
  // byte every 100 ms (at most 12 bytes; it stops once the client has hung up).
  void startSlow(const std::string& path, bool trickle) {
    server_.start([this, path, trickle](httplib::Server& s) {
      s.Get(path, [trickle](const httplib::Request&, httplib::Response& res) {
        if (!trickle) {
          std::this_thread::sleep_for(std::chrono::milliseconds(700));
          res.set_content("{}", "application/json");
          return;
        }
        res.set_chunked_content_provider("application/json", [](std::size_t offset, httplib::DataSink& sink) {
          static const std::string body = R"({"status":"on"})";
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          if (offset >= 12 || !sink.write(body.data() + offset, 1)) {
            sink.done();
            return false;
          }
          return true;
        });
      });
      record(s);
    });
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }
  std::vector<httplib::Params> requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }
  std::vector<std::string> paths() {
    std::lock_guard<std::mutex> lock(mutex_);
    return paths_;
  }

 private:
  void record(httplib::Server& s) {
    // Before routing, so a request is on the record before its reply leaves.
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
      std::lock_guard<std::mutex> lock(mutex_);
      seen_.push_back(req.params);
      paths_.push_back(req.path);
      return httplib::Server::HandlerResponse::Unhandled;
    });
  }
  std::mutex mutex_;
  std::vector<httplib::Params> seen_;
  std::vector<std::string> paths_;
  // Last, so that it is destroyed first: its thread may still be recording a request while the service goes.
  testing_support::LoopbackServer server_;
};

// Points every web endpoint of the settings at `base`.
inline void pointEndpointsAt(const std::string& base) {
  for (const char* key : {"endpoints.makerService", "endpoints.storeLookup"}) core::env().settings->set(key, base);
}

// An address on 127.0.0.1 where nobody listens.
inline std::string refusedBase() {
  return "http://127.0.0.1:" + std::to_string(testing_support::closedPort());
}

// Points the endpoints at a port where nobody listens, or at `service` answering `body` on `path`.
inline void serveOrRefuse(WebService& service, bool refused, const std::string& path, const std::string& body,
                          int status) {
  if (refused) {
    pointEndpointsAt(refusedBase());
    return;
  }
  service.startReplying(path, body, status);
  pointEndpointsAt(service.base());
}

// Store links ("itms-apps:", "market:") have no opener on the desktop: the URL opener traces each one it was
// given. These are the links opened while `trace` listened.
inline std::vector<std::string> storeLinksOpened(const gametest::TraceCapture& trace) {
  const std::string mark = "no store on this device; ignored ";
  std::vector<std::string> out;
  for (auto& l : trace.lines)
    if (auto at = l.find(mark); at != std::string::npos) out.push_back(l.substr(at + mark.size()));
  return out;
}

// A reply every web endpoint of the game must survive: traced once by its caller, the feature left as it was.
struct BrokenReply {
  enum Kind { Body, Refused, Silent, Trickle };
  const char* name;
  Kind kind;
  std::string body{};
  int status = 200;
};

// The HTTP client of these tests: a 1 MiB reply cap and a 300 ms limit, so that a silent service or a huge
// body fails fast.
inline constexpr std::size_t QUICK_REPLY_CAP = 1024 * 1024;

// What breaks every endpoint alike; each endpoint's table adds the wrong shapes of its own reply.
inline std::vector<BrokenReply> commonBrokenReplies() {
  return {
      {"garbage", BrokenReply::Body, "\x01\xfe not JSON at all"},
      {"nested 200000 levels deep, under the reply cap", BrokenReply::Body,
       std::string(200000, '[') + std::string(200000, ']')},
      {"a huge body", BrokenReply::Body, "{\"pad\": \"" + std::string(QUICK_REPLY_CAP + 10, 'x') + "\"}"},
      {"HTTP 500", BrokenReply::Body, R"({"status": "on", "results": [{"version": "9.9.9"}]})", 500},
      {"no answer", BrokenReply::Silent},
      {"a body trickling in a byte at a time", BrokenReply::Trickle},
      {"nobody listening", BrokenReply::Refused},
      {"a list, not an object", BrokenReply::Body, "[1, 2, 3]"},
      {"truncated", BrokenReply::Body, R"({"status": "on", "results": [{"version": "9.)"},
      {"binary with NUL bytes", BrokenReply::Body, std::string("{\"status\": \"on\0\xff\"}", 18)},
      {"an empty body", BrokenReply::Body, ""},
      {"a bare string", BrokenReply::Body, R"("on")"},
      {"null", BrokenReply::Body, "null"},
  };
}

// Swaps the game's HTTP client for a quick one (its subscription takes the place of the first one's).
inline void useQuickHttp(gametest::GameHost& g) {
  auto& e = core::env();
  platform::HttpOptions quick;
  quick.maxBytes = QUICK_REPLY_CAP;
  quick.connectTimeoutMs = 300;
  quick.totalTimeoutMs = 300;
  e.http = std::make_shared<platform::HttpClient>(quick);
  g.frames().http = g.host.stage().addFrameScheduler(*e.http);
}

// Points the endpoints at a service answering `reply` on `path` (or at nobody).
inline void serveBroken(WebService& service, const BrokenReply& reply, const std::string& path) {
  if (reply.kind == BrokenReply::Silent || reply.kind == BrokenReply::Trickle) {
    service.startSlow(path, reply.kind == BrokenReply::Trickle);
    pointEndpointsAt(service.base());
    return;
  }
  serveOrRefuse(service, reply.kind == BrokenReply::Refused, path, reply.body, reply.status);
}

// A game on `platform` with the quick HTTP client, its endpoints pointed at a service answering `reply` on `path`.
struct BrokenService {
  BrokenService(const std::string& platform, const BrokenReply& reply, const std::string& path)
      : g(on(platform), "broken-reply") {
    useQuickHttp(g);
    serveBroken(service, reply, path);
  }
  gametest::GameHost g;
  WebService service;
};

inline std::string param(const httplib::Params& p, const std::string& key) {
  auto it = p.find(key);
  return it == p.end() ? std::string("<missing>") : it->second;
}

}  // namespace servicetest
