/*
 * Sorts an address by its scheme and hands web addresses to a spawner, a replaceable function that
 * starts the opener program. The spawner is called last, after every check has passed. Opened
 * means only that the program started, not that a page was shown.
 */
#include "platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "runtime/Trace.h"

extern char** environ;

namespace platform {
namespace {
constexpr const char* TAG = "platform.UrlOpener";

std::string lowerScheme(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  std::string s = url.substr(0, colon);
  for (char& c : s) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return s;
}

bool hasControlOrSpace(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}
// The address as a trace shows it: control characters would break the line.
std::string printable(std::string s) {
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return s;
}
}  // namespace

UrlOpener::UrlOpener(Spawner spawner) : spawner_(spawner ? std::move(spawner) : processSpawner()) {}

UrlOpener::Result UrlOpener::open(const std::string& url) {
  std::string scheme = lowerScheme(url);
  if (scheme == "itms-apps" || scheme == "market") {
    rt::trace(TAG, "no store on this device; ignored " + url);
    return Result::Ignored;
  }
  bool web = (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0 &&
             url.size() > scheme.size() + 3 && !hasControlOrSpace(url);
  if (!web) {
    rt::trace(TAG, "refused to open \"" + printable(url) + "\"");
    return Result::Refused;
  }
  if (!spawner_({"xdg-open", url})) {
    rt::trace(TAG, "could not start the opener for " + url);
    return Result::Failed;
  }
  return Result::Opened;
}

UrlOpener::Spawner UrlOpener::processSpawner() {
  return [](const std::vector<std::string>& argv) {
    // These pointers borrow argv's strings, which outlive the spawn call; the list must end with a
    // null pointer.
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // An ended child stays a zombie until waited for, and waiting here would block the caller
    // until it exits.
    std::thread([pid] {
      int status = 0;
      waitpid(pid, &status, 0);
    }).detach();
    return true;
  };
}

}  // namespace platform
