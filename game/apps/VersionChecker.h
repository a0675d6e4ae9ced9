// On an iOS device, asks the store's public lookup service which version of the game is live. When the store
// has a newer one, the title screen shows an update alert once per run; and the game learns whether the running
// version is live (now, or already in an earlier run), which allows the splash ad at start-up. Everywhere else
// the check does nothing and the running version counts as live.
#pragma once

#include <memory>
#include <string>

namespace apps {

class VersionChecker : public std::enable_shared_from_this<VersionChecker> {
 public:
  static std::shared_ptr<VersionChecker> getInstance();
  VersionChecker();

  // Writes the trace lines "[VersionChecker] - " + message.
  bool logEnabled = true;

  // iOS only, once: keeps the store id (ten or more digits, else std::invalid_argument) and sends the lookup.
  // A version confirmed live by an earlier run counts as live at once.
  void start(const std::string& appId);
  // The running version is live in the store (always true off iOS).
  bool isAvaliable() const { return avaliable_; }
  // Allows the update alert, and shows it at once when a newer version is already known. Once per run.
  void startShowHint();

  bool hasNewVersion() const { return hasNewVersion_; }
  const std::string& curVersion() const { return curVersion_; }

  // Whether `store` is a newer version than `running`: the dot-separated segments compared as integers from the first
  // (a segment that is not a number counts as 0); with all shared segments equal, the store is newer exactly when it
  // has further segments. Equal texts are not newer.
  static bool isNewerVersion(const std::string& running, const std::string& store);

 private:
  void log(const std::string& message) const;
  void onReply(const std::string& storeVersion);
  void remember();
  void showAlert();

  bool isStarting_ = false;
  bool avaliable_;
  std::string curVersion_;
  std::string appId_;
  bool hasNewVersion_ = false;
  bool canShowHint_ = false;
  std::string title_, message_, btn1_, btn2_;
};

}  // namespace apps
