// Opens a web address outside the game. Only http and https go to the desktop's opener (xdg-open), started
// directly with the address as its one argument, never through a shell. Store links ("itms-apps:", "market:")
// have no handler on the desktop: they are traced and ignored. Anything else is refused and traced.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class UrlOpener {
 public:
  enum class Result { Opened, Ignored, Refused, Failed };
  // Starts a program with these arguments (argv[0] is the program, looked up on PATH); true when it started.
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

  // The default spawner runs the program with posix_spawnp and reaps it in the background.
  explicit UrlOpener(Spawner spawner = {});

  Result open(const std::string& url);

  static Spawner processSpawner();

 private:
  Spawner spawner_;
};

}  // namespace platform
