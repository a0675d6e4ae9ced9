// Loads the quiz module for the game screen: once per run, asynchronously, through the device's module loader,
// from the install's library folder (never the content or the data folder). Before the module's entry runs, its
// interface version and build flags are compared with the game's (QuizModule.h); a module that differs, a missing
// or broken library, or one whose quiz page cannot be made leaves the quiz off for the whole run, said once on the
// trace. The library is never unloaded: its classes stay registered and its code may still be running.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/QuizModule.h"

namespace rt {
class DisplayObject;
}

class QuizLoader {
 public:
  enum class State { Idle, Loading, Ready, Failed };

  // The shipped place: the quiz library beside the core library.
  static std::filesystem::path installedLibrary();
  // What this build of the game expects of the module.
  static QuizModuleAbi hostAbi();
  // Empty when `abi` can run with this game, else why not.
  static std::string mismatch(const QuizModuleAbi& abi);

  explicit QuizLoader(std::filesystem::path library = installedLibrary());
  ~QuizLoader();
  QuizLoader(const QuizLoader&) = delete;
  QuizLoader& operator=(const QuizLoader&) = delete;

  // Starts the load; a second call does nothing.
  void begin();
  State state() const { return state_; }
  // The quiz page, once loaded; null before and after a failure.
  const std::shared_ptr<rt::DisplayObject>& root() const { return root_; }
  IQuizPage* page() const { return page_; }
  // The open library (null unless the module was opened), for looking up its other entry points.
  void* handle() const { return handle_; }

 private:
  void fail(const std::string& why);

  std::filesystem::path library_;
  State state_ = State::Idle;
  std::shared_ptr<rt::DisplayObject> root_;
  IQuizPage* page_ = nullptr;
  void* handle_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
