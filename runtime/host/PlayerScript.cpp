#include "runtime/host/PlayerScript.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace rt {

namespace {

using Kind = PlayerStep::Kind;

struct Verb {
  const char* word;
  Kind kind;
};
constexpr Verb VERBS[] = {
    {"wait", Kind::Wait},       {"frames", Kind::Frames}, {"press", Kind::Press},           {"move", Kind::Move},
    {"release", Kind::Release}, {"tap", Kind::Tap},       {"screenshot", Kind::Screenshot}, {"dump", Kind::Dump},
};

bool readNumber(std::istringstream& in, double& out) {
  std::string word;
  if (!(in >> word)) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

bool readPointer(std::istringstream& in, int& out) {
  std::string word;
  if (!(in >> word)) return false;
  if (word == "mouse") {
    out = PlayerStep::MOUSE;
    return true;
  }
  char* end = nullptr;
  long id = std::strtol(word.c_str(), &end, 10);
  if (!end || *end != '\0' || id < 1 || id > 1000000) return false;
  out = int(id);
  return true;
}

// Parses what follows the verb; returns what is wrong, or an empty string.
std::string parseArguments(std::istringstream& in, PlayerStep& step) {
  switch (step.kind) {
    case Kind::Wait:
      if (!readNumber(in, step.ms) || step.ms < 0) return "wait needs milliseconds (0 or more)";
      break;
    case Kind::Frames: {
      double n = 0;
      if (!readNumber(in, n) || n < 1 || n != std::floor(n)) return "frames needs a whole count of 1 or more";
      step.frames = int(n);
      break;
    }
    case Kind::Press:
    case Kind::Move:
    case Kind::Release:
    case Kind::Tap:
      if (!readPointer(in, step.pointer)) return "a pointer is 'mouse' or a finger id of 1 or more";
      if (!readNumber(in, step.x) || !readNumber(in, step.y)) return "a pointer step needs x and y";
      break;
    case Kind::Screenshot:
    case Kind::Dump:
      if (!(in >> step.path)) return "a file path is needed";
      break;
  }
  std::string extra;
  if (in >> extra) return "unexpected '" + extra + "'";
  return {};
}

}  // namespace

bool parsePlayerScript(const std::string& text, std::vector<PlayerStep>& out, std::string& error) {
  std::vector<PlayerStep> steps;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::string verb;
    if (!(in >> verb)) continue;
    PlayerStep step;
    step.line = number;
    bool known = false;
    for (const Verb& v : VERBS) {
      if (verb == v.word) {
        step.kind = v.kind;
        known = true;
      }
    }
    std::string problem = known ? parseArguments(in, step) : "unknown step '" + verb + "'";
    if (!problem.empty()) {
      error = "line " + std::to_string(number) + ": " + problem;
      return false;
    }
    steps.push_back(std::move(step));
  }
  out = std::move(steps);
  return true;
}

}  // namespace rt
