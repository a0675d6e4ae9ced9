// The game's command line, read with getopt_long: what it names, checked before anything starts, so that a
// misspelt option or a number that cannot be used is refused by name instead of being taken as something else.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool verbose = false;  // every trace line in the window too
  std::string screenshot;
  double screenshotAfter = 2;
  int frames = 240;
  std::string script;
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool quitAtTitle = false;               // ends the run on the title's first frame, to time the start-up
  double fps = 0;                         // 0: the settings' app.frameRate
  std::filesystem::path dataFolder;       // --data; empty: the player's own folder, or a fresh one for a headless run
  std::vector<std::string> settingsArgs;  // the --set options, as the settings read them
};

enum class Parsed { Run, Help, Version, Refused };

// Reads the command line into `out`; Refused comes with `error` naming the option and what is wrong with it.
Parsed parseOptions(int argc, char** argv, Options& out, std::string& error);

extern const char* const USAGE;

}  // namespace app
