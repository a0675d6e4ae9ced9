// Runs the built game program as a player would start it, in a folder of its own, and keeps what it said.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

inline std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string shellQuoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct GameRun {
  int code = -1;  // the exit code; 124 when it ran past its time
  std::string out, err;
};

// Runs the game with `args` in `dir`: its own data, config and temporary folders there, no settings file from the
// environment, sound on SDL's silent driver, and `env` on top ("-u NAME" words first, then "NAME=value" ones). It
// is stopped after `seconds`.
inline GameRun runMuseum(const std::filesystem::path& dir, const std::vector<std::string>& args,
                         const std::string& env = "MUSEUM_HEADLESS=1", int seconds = 120) {
  std::filesystem::create_directories(dir / "tmp");
  std::string command = "env -u MUSEUM_SETTINGS -u SDL_VIDEODRIVER " + env +
                        " SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + shellQuoted((dir / "data").string()) +
                        " XDG_CONFIG_HOME=" + shellQuoted((dir / "config").string()) +
                        " TMPDIR=" + shellQuoted((dir / "tmp").string()) + " timeout " + std::to_string(seconds) + " " +
                        shellQuoted(MUSEUM_EXE);
  for (const auto& a : args) command += " " + shellQuoted(a);
  command += " >" + shellQuoted((dir / "out.txt").string()) + " 2>" + shellQuoted((dir / "err.txt").string());
  const int status = std::system(command.c_str());
  GameRun run;
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readText(dir / "out.txt");
  run.err = readText(dir / "err.txt");
  return run;
}

}  // namespace testing_support
