// Helpers of the shell's scenario tests: the stand-in service on loopback (the maker's endpoints, the store
// lookup and the network probe) recording what reaches it, native extensions that record their calls, the whole
// game started through its root, and stepping the headless game on real time while replies travel.
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "game/GameApp.h"
#include "game/GameFixture.h"
#include "game/MainApplication.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Env.h"
#include "game/ui/StartScene.h"
#include "platform/Extensions.h"
#include "platform/Sound.h"
#include "platform/TestSupport.h"
#include "runtime/Library.h"
#include "tools/standin-service/StandinRoutes.h"

namespace shelltest {

// The stand-in service in this process, the way the run script points the game at it. It keeps the path and
// query of every request that reaches it.
class Standin {
 public:
  struct Request {
    std::string path;
    httplib::Params params;
  };

  Standin() {
    server_.start([this](httplib::Server& s) {
      standin::installRoutes(s, std::filesystem::path(MUSEUM_CONTENT_DIR) / "standin", nullptr);
      s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back({req.path, req.params});
        return httplib::Server::HandlerResponse::Unhandled;
      });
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

  // The requests served on `path`, in the order they arrived.
  std::vector<httplib::Params> requestsTo(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<httplib::Params> out;
    for (auto& r : seen_)
      if (r.path == path) out.push_back(r.params);
    return out;
  }

 private:
  std::mutex mutex_;
  std::vector<Request> seen_;
  // Last, so that it is destroyed first: its thread may still be recording a request while the service goes.
  testing_support::LoopbackServer server_;
};

inline std::string param(const httplib::Params& p, const std::string& key) {
  auto it = p.find(key);
  return it == p.end() ? std::string("<missing>") : it->second;
}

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

// A native extension that writes each call, as "<name>.<function>", into a log that several extensions (and the
// test) share, so that the order of calls across them can be read back. `onCall` runs inside each call.
class RecordingExtension : public platform::ExtensionContext {
 public:
  RecordingExtension(std::string name, std::shared_ptr<std::vector<std::string>> log)
      : name_(std::move(name)), log_(std::move(log)) {}
  nlohmann::json call(const std::string& function, const std::vector<nlohmann::json>& args) override {
    log_->push_back(name_ + "." + function);
    if (onCall) onCall(function, args);
    auto it = answers.find(function);
    return it == answers.end() ? nlohmann::json() : it->second;
  }
  std::size_t count(const std::string& function) const {
    std::size_t n = 0;
    for (auto& l : *log_) n += l == name_ + "." + function;
    return n;
  }
  std::map<std::string, nlohmann::json> answers;  // function -> what it answers
  std::function<void(const std::string& function, const std::vector<nlohmann::json>& args)> onCall;

 private:
  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
};

inline std::shared_ptr<RecordingExtension> installRecording(const std::string& id, const std::string& name,
                                                            std::shared_ptr<std::vector<std::string>> log) {
  auto ext = std::make_shared<RecordingExtension>(name, std::move(log));
  core::env().extensions->registerExtension(id, [ext](const std::string&) { return ext; });
  return ext;
}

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

// The whole game headless against the stand-in service, with a sound library module of its own (or none).
struct Shell {
  enum class SoundLibrary { Loads, Missing };

  gametest::GameHost g;
  Standin standin;
  gametest::TraceCapture trace;
  std::shared_ptr<platform::ModuleLoader> modules;
  std::shared_ptr<MainApplication> app;

  explicit Shell(SoundLibrary library = SoundLibrary::Loads, const gametest::GameOptions& options = {},
                 const std::string& name = "shell")
      : g(options, name) {
    standin.pointSettingsHere(*core::env().settings);
    auto root = g.dataDir / "content";
    if (library == SoundLibrary::Loads) {
      std::filesystem::create_directories(root / "sound");
      std::ofstream(root / "sound" / "module.json") << R"({"sounds": {}})";
    }
    // The game's own loader stands aside for one that finds (or misses) this library.
    auto& e = core::env();
    g.frames().modules.reset();
    modules = std::make_shared<platform::ModuleLoader>(root);
    e.modules = modules;
    g.frames().modules = g.host.stage().addFrameScheduler(*modules);
  }
  explicit Shell(const gametest::GameOptions& options) : Shell(SoundLibrary::Loads, options) {}
  ~Shell() {
    g.host.stage().removeChildren();
    g.frames().modules.reset();
  }
  void start() {
    app = rt::Library::instance().createAs<MainApplication>("MainApplication");
    ASSERT_TRUE(app);
    g.host.stage().addChild(app);
  }
  // Started and stepped until the first title shows.
  bool startToTitle() {
    start();
    return app && stepUntil(
                      g, [&] { return onTitle(); }, 15000);
  }
  std::shared_ptr<ui::StartScene> title() const {
    return std::dynamic_pointer_cast<ui::StartScene>(app->curActivity());
  }
  bool onTitle() const { return title() != nullptr; }
  // The screens in the container, bottom first, by kind.
  std::vector<std::string> screens() const {
    std::vector<std::string> kinds;
    if (!app->container()) return kinds;
    for (auto& c : app->container()->children()) {
      if (std::dynamic_pointer_cast<GameApp>(c))
        kinds.push_back("game");
      else if (std::dynamic_pointer_cast<ui::StartScene>(c))
        kinds.push_back("title");
      else if (c->symbol() && c->symbol()->name == "ui.Loading")
        kinds.push_back("loading");
      else
        kinds.push_back("cover");
    }
    return kinds;
  }
  void tapPlay() {
    auto button = title()->getChildByName("btnPlay");
    ASSERT_TRUE(button);
    auto p = button->localToGlobal({0, 0});
    g.host.click(p.x, p.y);
  }
  // From a title that has just been shown to the game screen, the fade over.
  bool playToGame() {
    auto t = title();
    if (!t || !stepUntil(g, [&] { return t->isArmed(); })) return false;
    tapPlay();
    return stepUntil(g, [&] { return !app->isFading() && app->game() && app->curActivity() == app->game(); });
  }
  // The window loses or gets back the focus, as the desktop host tells the stage and the game's services.
  void setActive(bool active) {
    if (active) {
      g.host.stage().activate();
      core::env().activation->activate();
    } else {
      g.host.stage().deactivate();
      core::env().activation->deactivate();
    }
  }
  // The volume the music plays at now on the sound device (-1 when no music plays).
  double musicVolume() const {
    auto music = controller::sound::SoundCtrller::getInstance()->music();
    auto* device = dynamic_cast<platform::TimedSoundBackend*>(core::env().sound.get());
    if (!music || !music->isPlaying() || !device) return -1;
    return device->volumeOf(music->channel());
  }
};

}  // namespace shelltest
