#include "app/GameStart.h"

#include <pthread.h>

#include <condition_variable>
#include <mutex>
#include <system_error>

#include "game/core/Random.h"
#include "game/core/Singletons.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace app {

namespace {
constexpr long HEADLESS_REPLY_WAIT_MS = 2000;

void loadSymbols() {
  auto& lib = rt::Library::instance();
  lib.setContentRoot(contentRoot());
  lib.loadSymbolFolder("symbols");
}

// A library that forks while the window opens (the desktop bus starting its daemon when none runs) runs code in
// the child before it starts its program, and a lock the reading thread held at that moment would never be let go
// there: the child hangs, and so does the window waiting for it. So a fork waits for the reading to end.
std::mutex readingMutex;
std::condition_variable readingEnded;
bool reading = false;

void waitForReading() {
  std::unique_lock lock(readingMutex);
  readingEnded.wait(lock, [] { return !reading; });
}

void readSymbols() {
  struct Ended {
    ~Ended() {
      {
        std::lock_guard lock(readingMutex);
        reading = false;
      }
      readingEnded.notify_all();
    }
  } ended;
  loadSymbols();
}
}  // namespace

std::filesystem::path contentRoot() {
  static const std::filesystem::path root = [] {
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (program.parent_path() / MUSEUM_CONTENT_FROM_PROGRAM).lexically_normal();
  }();
  return root;
}

SymbolLoad::SymbolLoad() {
  static const bool forksWait = pthread_atfork(waitForReading, nullptr, nullptr) == 0;
  (void)forksWait;
  {
    std::lock_guard lock(readingMutex);
    reading = true;
  }
  try {
    reading_ = std::async(std::launch::async, readSymbols);
  } catch (...) {
    std::lock_guard lock(readingMutex);
    reading = false;
    throw;
  }
}

SymbolLoad::~SymbolLoad() {
  if (reading_.valid()) reading_.wait();
}

void SymbolLoad::wait() {
  if (reading_.valid()) reading_.get();
}

GameStart::GameStart(const std::shared_ptr<rt::Stage>& stage, std::shared_ptr<const rt::Clock> clock,
                     const HostFacts& facts)
    : stage_(stage) {
  core::EnvOptions options;
  options.contentRoot = contentRoot();
  options.args = facts.args;
  options.dpi = facts.dpi;
  options.multitouch = facts.multitouch;
  options.window = facts.window;
  options.dataFolder = facts.dataFolder;
  if (!facts.window) options.replyWaitMs = HEADLESS_REPLY_WAIT_MS;
  // The services come first (the sound device takes its time to answer), while the symbols may still be read.
  env_ = std::make_unique<core::RunEnv>(stage, std::move(clock), options);
  if (facts.symbols)
    facts.symbols->wait();
  else
    loadSymbols();
  // The run's one source of chance, seeded from random.seed or the clock: the seed is written down for a replay.
  rt::trace("app.GameStart", "random seed " + std::to_string(core::Random::getInstance()->seed()));
}

GameStart::~GameStart() {
  // The game goes first, while the services it holds on to are still there.
  stage_->removeChildren();
  core::Singletons::resetAll();
  env_.reset();
}

void GameStart::addRoot() {
  auto root = rt::Library::instance().create("MainApplication");
  if (!root) {
    rt::trace("app.GameStart", "the application root is not registered");
    return;
  }
  stage_->addChild(root);
}

void GameStart::setActive(bool active) {
  if (active) {
    stage_->activate();
    env_->env().activation->activate();
  } else {
    stage_->deactivate();
    env_->env().activation->deactivate();
  }
}

}  // namespace app
