// The platform's native two-button alert dialog, looked up by name at run time. Without it (headless runs)
// showAlert does nothing and no callback runs.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/AlertDialog.h"

namespace apps {

// The language of the native dialogs: simplified Chinese when the lower-case system language holds "zh-cn",
// traditional Chinese for "zh-tw", else English (so a Hong Kong device gets English).
enum class DialogLanguage { English = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };
DialogLanguage dialogLanguage();

class CAlert {
 public:
  static std::shared_ptr<CAlert> getInstance();
  // The dialog service of this run, or none.
  static std::shared_ptr<platform::AlertDialog> service();

  // Passes all six values to the dialog when it exists; each callback runs without arguments when its button
  // is tapped.
  void showAlert(const std::string& title, const std::string& message, const std::string& yesLabel = "OK",
                 std::function<void()> yesCallback = {}, std::optional<std::string> cancelLabel = std::nullopt,
                 std::function<void()> cancelCallback = {});
};

}  // namespace apps
