/*
 * Takes the quiz from Idle through Loading to Ready or Failed. begin() gives the module loader two
 * functions: a check that compares the module's interface with the game's, and a completion
 * callback that creates the page. Later calls find the state no longer Idle, so a failed load is
 * not tried again.
 */
#include "game/QuizLoader.h"

#include <dlfcn.h>

#include "game/core/Env.h"
#include "platform/Modules.h"
#include "runtime/Library.h"
#include "runtime/Trace.h"

namespace {
constexpr const char* TRACE_NAME = "QuizLoader";
constexpr const char* LIBRARY_FILE = "libmuseum_quiz.so";

// Joins the names of the set bits for the trace: flags 3 give "address-sanitizer+sanitized", flags
// 0 give "plain".
std::string flagNames(std::uint32_t f) {
  std::string s;
  auto add = [&s](const char* n) { s += (s.empty() ? "" : "+") + std::string(n); };
  if (f & QUIZ_FLAG_ADDRESS_SANITIZER) add("address-sanitizer");
  if (f & QUIZ_FLAG_SANITIZED_BUILD) add("sanitized");
  if (f & QUIZ_FLAG_LIBSTDCXX_DEBUG) add("debug-library");
  return s.empty() ? "plain" : s;
}
}  // namespace

IQuizPage::~IQuizPage() = default;

std::filesystem::path QuizLoader::installedLibrary() {
  return platform::installLibraryFolder() / LIBRARY_FILE;
}

QuizModuleAbi QuizLoader::hostAbi() {
  return {QUIZ_ABI_VERSION, compiledQuizFlags()};
}

std::string QuizLoader::mismatch(const QuizModuleAbi& abi) {
  const QuizModuleAbi host = hostAbi();
  if (abi.version != host.version)
    return "interface " + std::to_string(abi.version) + ", the game has " + std::to_string(host.version);
  // The flags must be equal, not merely compatible: one extra bit on either side refuses the
  // module.
  if (abi.flags != host.flags) return "a " + flagNames(abi.flags) + " build, the game is " + flagNames(host.flags);
  return {};
}

QuizLoader::QuizLoader(std::filesystem::path library) : library_(std::move(library)) {}

QuizLoader::~QuizLoader() {
  *alive_ = false;
}

void QuizLoader::begin() {
  if (state_ != State::Idle) return;
  auto modules = core::env().modules;
  if (!modules) {
    fail("no module loader in this run");
    return;
  }
  state_ = State::Loading;
  std::weak_ptr<bool> alive = alive_;
  auto check = [](void* handle) -> std::string {
    auto abi = reinterpret_cast<const QuizModuleAbi* (*)()>(dlsym(handle, QUIZ_ABI_SYMBOL));
    if (!abi || !abi()) return std::string("no ") + QUIZ_ABI_SYMBOL;
    return mismatch(*abi());
  };
  modules->loadNative(
      library_,
      [this, alive](const platform::ModuleResult& r) {
        // alive_ is the only owner of its bool, so the weak pointer expires with the loader. This
        // test must come before any use of `this`.
        if (alive.expired()) return;
        if (!r.ok()) {
          fail(r.error);
          return;
        }
        handle_ = r.module->nativeHandle;
        root_ = rt::Library::instance().create(QUIZ_PAGE);
        // page_ is a plain pointer into the object root_ owns, so it is valid only while root_
        // holds that object.
        page_ = dynamic_cast<IQuizPage*>(root_.get());
        if (!page_) {
          root_.reset();
          fail("the module made no quiz page");
          return;
        }
        state_ = State::Ready;
      },
      check);
}

void QuizLoader::fail(const std::string& why) {
  state_ = State::Failed;
  rt::trace(TRACE_NAME, "the quiz stays off for this run: " + why);
}
