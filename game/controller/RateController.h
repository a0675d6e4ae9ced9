// Asks the parent to rate the game in the store through the native two-button alert, and opens the store's
// review page. The rate-now answer is remembered per game version in the local store "rate", so the prompt
// stays away until the next version; the later answer lets it come back at the next trigger.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/AlertDialog.h"
#include "platform/Storage.h"

namespace controller {

class RateController : public std::enable_shared_from_this<RateController> {
 public:
  // What show() reports, once per call.
  static constexpr int NOT_SHOWN = 0;
  static constexpr int RATE_NOW = 1;
  static constexpr int LATER = 2;
  // `times` after the later answer: two days in seconds (written, never tested).
  static constexpr int LATER_TIMES = 2 * 24 * 3600;

  using Callback = std::function<void(int code)>;

  static std::shared_ptr<RateController> getInstance();

  // Prepares the prompt: the store id (ten digits, so a 64-bit number) and the application id build the review
  // link; the running version comes from the application descriptor.
  void init(std::int64_t iosId, const std::string& googlePlayId);
  // Shows the prompt unless rate-now was answered for this version. `callback(code)` runs exactly once: at once
  // with NOT_SHOWN when the prompt is not shown (rated, no alert service, before init, or another prompt still
  // open), else with RATE_NOW or LATER when a button is tapped.
  void show(Callback callback = {});
  // Opens the review page at once; storage is not touched.
  void goRate();
  // The stored answer is rate-now for the running version.
  bool isRated() const;

  const std::string& rateURL() const { return rateURL_; }
  const std::optional<std::string>& version() const { return version_; }
  int lang() const { return lang_; }

 private:
  // A stored answer a corrupted or hand-edited store holds (a stamp or count that is no whole number in range)
  // is traced and forgotten, so the prompt asks again.
  void forgetBadAnswer();
  void answer(bool rateNow);

  bool ready_ = false;
  std::optional<std::string> version_;
  std::string rateURL_;
  int lang_ = 1;
  std::shared_ptr<platform::AlertDialog> alert_;
  std::shared_ptr<platform::LocalStore> store_;
  bool promptOpen_ = false;
  Callback callbackInfo_;
};

}  // namespace controller
