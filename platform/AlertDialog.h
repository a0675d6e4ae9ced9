// The native alert dialog: a title, a message and one or two buttons, each with a callback. The game looks it
// up by name (NATIVE_ALERT) and does without it when absent. On the desktop it is an SDL message box; headless
// runs have none unless a test installs a ScriptedAlertDialog. At most one callback runs per alert.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Scheduler.h"

namespace platform {

inline constexpr const char* NATIVE_ALERT = "platform.NativeAlert";

struct AlertRequest {
  std::string title;
  std::string message;
  std::string yesLabel = "OK";
  std::function<void()> onYes;
  std::optional<std::string> cancelLabel;  // one button when empty
  std::function<void()> onCancel;
};

class AlertDialog {
 public:
  virtual ~AlertDialog() = default;
  virtual void showAlert(AlertRequest request) = 0;
};

// Services looked up by name at run time.
class AlertRegistry {
 public:
  void install(const std::string& name, std::shared_ptr<AlertDialog> dialog) { dialogs_[name] = std::move(dialog); }
  void uninstall(const std::string& name) { dialogs_.erase(name); }
  std::shared_ptr<AlertDialog> find(const std::string& name) const {
    auto it = dialogs_.find(name);
    return it == dialogs_.end() ? nullptr : it->second;
  }

 private:
  std::map<std::string, std::shared_ptr<AlertDialog>> dialogs_;
};

// The desktop dialog. The box is modal, so it opens on the next advance (not inside the caller) and its
// button's callback runs right after it closes.
class SdlAlertDialog : public AlertDialog, public rt::FrameScheduler {
 public:
  void showAlert(AlertRequest request) override { queue_.push_back(std::move(request)); }
  void advance(double nowMs) override;

 private:
  std::deque<AlertRequest> queue_;
};

// For tests: records each alert; the test presses a button.
class ScriptedAlertDialog : public AlertDialog {
 public:
  void showAlert(AlertRequest request) override { shown_.push_back(std::move(request)); }
  std::size_t pendingCount() const { return shown_.size(); }
  const AlertRequest* current() const { return shown_.empty() ? nullptr : &shown_.front(); }
  // Presses a button of the oldest open alert; false when none is open or it has no cancel button.
  bool pressYes() { return press(true); }
  bool pressCancel() { return press(false); }

 private:
  bool press(bool yes);
  std::deque<AlertRequest> shown_;
};

}  // namespace platform
