/*
 * Chooses the language of native dialogs and passes alert requests on to the platform's dialog
 * service. The service is looked up for every alert and nothing is kept between calls, so callers
 * must cope with an alert that does not appear.
 */
#include "game/apps/CAlert.h"

#include <algorithm>
#include <cctype>

#include "game/core/Env.h"
#include "game/core/Singletons.h"

namespace apps {

DialogLanguage dialogLanguage() {
  std::string lang = core::env().device.language;
  // The lambda takes an unsigned char because tolower is undefined for negative values. "zh-TW"
  // becomes "zh-tw" and matches below.
  std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lang.find("zh-cn") != std::string::npos) return DialogLanguage::SimplifiedChinese;
  if (lang.find("zh-tw") != std::string::npos) return DialogLanguage::TraditionalChinese;
  return DialogLanguage::English;
}

std::shared_ptr<CAlert> CAlert::getInstance() {
  return core::Singletons::get<CAlert>();
}

std::shared_ptr<platform::AlertDialog> CAlert::service() {
  auto alerts = core::env().alerts;
  return alerts ? alerts->find(platform::NATIVE_ALERT) : nullptr;
}

void CAlert::showAlert(const std::string& title, const std::string& message, const std::string& yesLabel,
                       std::function<void()> yesCallback, std::optional<std::string> cancelLabel,
                       std::function<void()> cancelCallback) {
  auto dialog = service();
  if (!dialog) return;
  // The values fill the request by position, so their order must stay that of its fields.
  dialog->showAlert(
      {title, message, yesLabel, std::move(yesCallback), std::move(cancelLabel), std::move(cancelCallback)});
}

}  // namespace apps
