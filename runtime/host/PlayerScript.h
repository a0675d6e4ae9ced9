// The headless player's script: timed input, screenshots and tree dumps, one step a line (app/README.md has
// the format). Parsing is apart from playing so that a bad script is refused whole before anything runs.
#pragma once

#include <string>
#include <vector>

#include "runtime/PointerEvent.h"

namespace rt {

struct PlayerStep {
  enum class Kind { Wait, Frames, Press, Move, Release, Tap, Screenshot, Dump };
  // The mouse's pointer id in a script step; fingers are 1 and up.
  static constexpr int MOUSE = MOUSE_POINTER_ID;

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

}  // namespace rt
