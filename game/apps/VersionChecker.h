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

  // iOS only, once: keeps the store id and sends the lookup; a store id that is not ten or more digits is traced
  // and the check skipped. A version confirmed live by an earlier run counts as live at once.
  void start(const std::string& appId);
  // The running version is live in the store (always true off iOS).
  bool isAvaliable() const { return avaliable_; }
  // Allows the update alert, and shows it at once when a newer version is already known. Once per run.
  void startShowHint();

  bool hasNewVersion() const { return hasNewVersion_; }
  const std::string& curVersion() const { return curVersion_; }

  // The order of two versions: negative when `store` is newer than `running`, 0 when they are equal, positive when
  // `running` is newer. The dot-separated parts are compared as whole numbers of any length from the first; a part
  // that is not a number and a missing part count as 0, so "1.2" and "1.2.0" are equal.
  static int compareVersions(const std::string& running, const std::string& store);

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
