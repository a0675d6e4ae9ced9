// The headless player's script: timed input, screenshots and tree dumps, one step a line (app/README.md has
// the format). Parsing is apart from playing so that a bad script is refused whole before anything runs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/PointerEvent.h"

namespace rt {

struct PlayerStep {
  enum class Kind { Wait, Frames, Press, Move, Release, Tap, Screenshot, Dump };
  // The mouse's pointer id in a script step; fingers are 1 and up.
  static constexpr int MOUSE = MOUSE_POINTER_ID;
  // One step runs at most an hour of the game's time: more is a slip of the pen, and would only look like a hang.
  static constexpr double MAX_WAIT_MS = 3'600'000;
  static constexpr int MAX_FRAMES = 86'400;  // an hour at 24 frames a second

  Kind kind = Kind::Wait;
  double ms = 0;    // Wait
  int frames = 0;   // Frames
  int pointer = 0;  // Press, Move, Release, Tap
  double x = 0, y = 0;
  std::string path;  // Screenshot, Dump
  int line = 0;      // where it stands in the script, for messages
};

// Parses a script. On a malformed line, returns false with `error` naming the line and what is wrong.
bool parsePlayerScript(const std::string& text, std::vector<PlayerStep>& out, std::string& error);
// Reads and parses a script file; a folder, a file that cannot be read or a malformed line is refused with `error`.
bool loadPlayerScript(const std::filesystem::path& file, std::vector<PlayerStep>& out, std::string& error);

// A number as scripts and the command line write it: decimal, finite, nothing before or after it.
bool readDecimal(std::string_view word, double& out);

}  // namespace rt
