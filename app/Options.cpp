/*
 * Turns the command line into an Options value, taking one option from getopt_long per turn of the
 * loop. Switches and paths go straight into the fields, while numbers and sizes pass through range
 * helpers that write the field only when the text is good, so a field nobody names keeps the value
 * the caller gave it. The first thing that cannot be used ends the reading: the reason goes into
 * `error` and the result is Refused. Help and Version end it just as early, so the words after
 * them are not checked.
 */
#include "app/Options.h"

#include <getopt.h>

#include <cmath>

#include "runtime/host/PlayerScript.h"

namespace app {

// The defaults and ranges in this text are written by hand; a change to them in Options or in the
// bounds below has to be repeated here.
const char* const USAGE =
    "usage: museum [options]\n"
    "  -h, --help               print this help and exit\n"
    "  -V, --version            print the version and exit\n"
    "  -v, --verbose            window: write every trace line (by default only warnings)\n"
    "  --headless               run without a window even when a display is present\n"
    "  --screenshot FILE        headless: the PNG written at the end (default: $TMPDIR/museum-screenshot.png)\n"
    "                           window: save the frame shown after --screenshot-after seconds, then quit\n"
    "  --screenshot-after SECS  window: when to take the screenshot (default 2)\n"
    "  --frames N               headless: frames run before the screenshot (default 240, ten seconds)\n"
    "  --script FILE            headless: replay a player script (see app/README.md) instead\n"
    "  --size WxH               window or stage size (default 1280x720)\n"
    "  --fullscreen             window: cover the screen\n"
    "  --quit-at-title          end the run on the title's first frame, shown (window) or stepped (headless,\n"
    "                           which still writes its screenshot); for timing the start-up\n"
    "  --fps N                  frame rate, 1 to 120 (default: the settings' app.frameRate, 24)\n"
    "  --data DIR               keep the stores (launch count, medals) in DIR; by default a window uses the\n"
    "                           player's own data folder and a headless run a fresh temporary one\n"
    "  --set KEY=VALUE          overrides one setting (for instance --set device.language=zh-CN)\n";

namespace {

constexpr double MAX_FPS = 120;  // the settings' own bound for app.frameRate
constexpr int MAX_SIDE = 8192;
constexpr double MAX_SCREENSHOT_AFTER = 3600;

// These codes start above any character code, so one switch can tell them from 'h', 'V' and 'v',
// and `optopt >= HEADLESS` can mean "one of these".
enum Long {
  HEADLESS = 256,
  SCREENSHOT,
  SCREENSHOT_AFTER,
  FRAMES,
  SCRIPT,
  SIZE,
  FULLSCREEN,
  QUIT_AT_TITLE,
  FPS,
  DATA,
  SET
};

// With a null flag pointer getopt_long returns the last column as its result. The all-zero row
// marks the end of the table and must stay last.
const option LONG_OPTIONS[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"verbose", no_argument, nullptr, 'v'},
    {"headless", no_argument, nullptr, HEADLESS},
    {"screenshot", required_argument, nullptr, SCREENSHOT},
    {"screenshot-after", required_argument, nullptr, SCREENSHOT_AFTER},
    {"frames", required_argument, nullptr, FRAMES},
    {"script", required_argument, nullptr, SCRIPT},
    {"size", required_argument, nullptr, SIZE},
    {"fullscreen", no_argument, nullptr, FULLSCREEN},
    {"quit-at-title", no_argument, nullptr, QUIT_AT_TITLE},
    {"fps", required_argument, nullptr, FPS},
    {"data", required_argument, nullptr, DATA},
    {"set", required_argument, nullptr, SET},
    {nullptr, 0, nullptr, 0},
};

// Both bounds are allowed. On failure `out` is left alone.
bool inRange(const std::string& text, double min, double max, double& out) {
  double v = 0;
  if (!rt::readDecimal(text, v) || v < min || v > max) return false;
  out = v;
  return true;
}

// The range is checked before the cast, so the value fits an int by then. 240.5 is refused because
// its floor is 240.
bool wholeInRange(const std::string& text, int min, int max, int& out) {
  double v = 0;
  if (!inRange(text, min, max, v) || v != std::floor(v)) return false;
  out = int(v);
  return true;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720. A good width is stored before the height
// is read, so after a false result `w` may already have changed.
bool readSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  return x != std::string::npos && wholeInRange(text.substr(0, x), 1, MAX_SIDE, w) &&
         wholeInRange(text.substr(x + 1), 1, MAX_SIDE, h);
}

}  // namespace

Parsed parseOptions(int argc, char** argv, Options& o, std::string& error) {
  opterr = 0;  // the messages are the game's own, naming the option as it was written
  // getopt keeps its place in globals; this makes every call start at the first argument again.
  optind = 1;
  // "+": the options end at the first word that is not one, which is then refused by name.
  auto refuse = [&](const std::string& why) {
    error = why;
    return Parsed::Refused;
  };
  for (;;) {
    // Taken before the call because getopt_long moves optind on. Inside a bundle such as -vh it
    // stays on the same word until the last letter is read.
    const int previous = optind;
    // The ':' after the '+' makes a missing value come back as ':' instead of '?', which gives it
    // a message of its own below.
    const int c = getopt_long(argc, argv, "+:hVv", LONG_OPTIONS, nullptr);
    if (c == -1) break;
    // The word that was being read: getopt_long has stepped past it (and past its value, when it took one).
    const std::string written = previous < argc ? argv[previous] : "";
    // optarg is null for an option without a value, and a string must not be built from null.
    const std::string value = optarg ? optarg : "";
    // The name is cut at '=' so that the value is not quoted twice: --fps=200 gives "option --fps:
    // '200' is not a frame rate from 1 to 120".
    auto badValue = [&](const std::string& wanted) {
      return refuse("option " + written.substr(0, written.find('=')) + ": '" + value + "' is not " + wanted);
    };
    switch (c) {
      case 'h':
        return Parsed::Help;
      case 'V':
        return Parsed::Version;
      case 'v':
        o.verbose = true;
        break;
      case HEADLESS:
        o.headless = true;
        break;
      case FULLSCREEN:
        o.fullscreen = true;
        break;
      case QUIT_AT_TITLE:
        o.quitAtTitle = true;
        break;
      case SCREENSHOT:
        o.screenshot = value;
        break;
      case SCRIPT:
        o.script = value;
        break;
      case DATA:
        // An empty folder means "use the default" in Options, so an empty value is refused here
        // rather than quietly read as that.
        if (value.empty()) return badValue("a folder");
        o.dataFolder = value;
        break;
      // Kept as two words, the form the settings read. Repeated options add up in order, and the
      // KEY=VALUE text itself is not checked here.
      case SET:
        o.settingsArgs.push_back("--set");
        o.settingsArgs.push_back(value);
        break;
      case SCREENSHOT_AFTER:
        if (!inRange(value, 0, MAX_SCREENSHOT_AFTER, o.screenshotAfter))
          return badValue("a number of seconds from 0 to " + std::to_string(int(MAX_SCREENSHOT_AFTER)));
        break;
      case FRAMES:
        if (!wholeInRange(value, 1, rt::PlayerStep::MAX_FRAMES, o.frames))
          return badValue("a whole count from 1 to " + std::to_string(rt::PlayerStep::MAX_FRAMES));
        break;
      case FPS:
        // The lower bound of 1 keeps 0 free to mean the settings' own rate. The message spells out
        // 120, so it must follow MAX_FPS.
        if (!inRange(value, 1, MAX_FPS, o.fps)) return badValue("a frame rate from 1 to 120");
        break;
      case SIZE:
        if (!readSize(value, o.width, o.height))
          return badValue("a size WxH of whole numbers from 1 to " + std::to_string(MAX_SIDE));
        break;
      case ':':
        return refuse("option " + written + " needs a value");
      default:
        // For --headless=1 getopt_long leaves HEADLESS in optopt. An unknown long option leaves 0
        // there, so the whole word is named; an unknown letter is named alone, so -vx reports -x.
        if (optopt >= HEADLESS) return refuse("option " + written.substr(0, written.find('=')) + " takes no value");
        return refuse("unknown option " + (optopt ? std::string("-") + char(optopt) : written));
    }
  }
  // optind now stands on the first word that was not read as an option, including one that follows
  // a bare "--".
  if (optind < argc) return refuse(std::string("unexpected argument '") + argv[optind] + "'");
  return Parsed::Run;
}

}  // namespace app
