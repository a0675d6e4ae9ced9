/*
 * Turns the text of a play script into a list of steps and refuses the whole script at the first
 * bad line. loadPlayerScript checks and reads the file, then hands its text to parsePlayerScript,
 * which looks up each line's first word in a table and lets parseArguments fill in the step. The
 * steps gather in a local list and reach the caller only once every line has parsed, so a failure
 * leaves the caller's list as it was.
 */
#include "runtime/host/PlayerScript.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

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

// A script is a page or two of steps; anything much larger is not a script.
constexpr std::uintmax_t MAX_SCRIPT_BYTES = 4 << 20;

bool readNumber(std::istringstream& in, double& out) {
  std::string word;
  return in >> word && readDecimal(word, out);
}

// The word must be used up whole: "2x" leaves strtol's end pointer on the x and is refused.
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
      if (!readNumber(in, step.ms) || step.ms < 0 || step.ms > PlayerStep::MAX_WAIT_MS)
        return "wait needs milliseconds from 0 to " + std::to_string(long(PlayerStep::MAX_WAIT_MS));
      break;
    case Kind::Frames: {
      double n = 0;
      // The count is read as a decimal and then held to whole values, so 12.0 passes and 2.5 does
      // not. The range is checked before the cast below, so the value fits an int.
      if (!readNumber(in, n) || n < 1 || n > PlayerStep::MAX_FRAMES || n != std::floor(n))
        return "frames needs a whole count from 1 to " + std::to_string(PlayerStep::MAX_FRAMES);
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
  // Any word left over refuses the line, so a path cannot hold a space: "dump a b.json" takes a as
  // the path and stops at b.json.
  std::string extra;
  if (in >> extra) return "unexpected '" + extra + "'";
  return {};
}

}  // namespace

bool readDecimal(std::string_view word, double& out) {
  double value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check refuses a tail as in "12px". The finite check is needed because from_chars also
  // reads "inf" and "nan". On failure `out` keeps its old value.
  if (word.empty() || ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

bool parsePlayerScript(const std::string& text, std::vector<PlayerStep>& out, std::string& error) {
  std::vector<PlayerStep> steps;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // A # cuts the line wherever it stands, even inside a path. Lines left blank are skipped but
    // still counted, so the numbers in messages match the file.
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

bool loadPlayerScript(const std::filesystem::path& file, std::vector<PlayerStep>& out, std::string& error) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = "no such file";
    return false;
  }
  if (std::filesystem::is_directory(status)) {
    error = "is a folder, not a script";
    return false;
  }
  // A pipe or a device would block or never end; a script is a plain file.
  if (!std::filesystem::is_regular_file(status)) {
    error = "is not a plain file";
    return false;
  }
  // file_size runs first and sets ec, so a size that cannot be read is refused here too, with the
  // same message.
  if (std::filesystem::file_size(file, ec) > MAX_SCRIPT_BYTES || ec) {
    error = "is too large for a script";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The test is on `in`, not `text`: an empty file sets the fail bit of `text`, since nothing was
  // inserted, yet it is a valid script with no steps.
  if (!in) {
    error = "cannot be read";
    return false;
  }
  return parsePlayerScript(text.str(), out, error);
}

}  // namespace rt
