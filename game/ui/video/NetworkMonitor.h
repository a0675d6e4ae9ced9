// The wait panel of a hall video download (a game panel, apart from the platform's network probe, which it uses).
// It starts hidden; once on the display it probes the maker's web site. While there is no network it shows the
// hint with its retry button (a retry shows the waiting view for 5 s, then the hint again); once the network
// answers it starts the version check and the download manager, shows the progress view and sends "NetworkOK"
// (not bubbling, on the panel). setProgress() fills the progress view; the close button hides the panel.
//
// Editor parts: `bg`, `btnClose`, `hintView` (with `retryBtn`), `waitView`, `loadingProgressView` (with the text
// holders `loadedTxt`, `totalTxt`, `progressTxt` and the clip `progressBar`, frames 1 to 100).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/MouseClick.h"
#include "platform/NetworkMonitor.h"
#include "runtime/MovieClip.h"
#include "runtime/Scheduler.h"
#include "runtime/Timer.h"

namespace ui::video {

class NetworkMonitor : public rt::MovieClip {
 public:
  static constexpr double RETRY_MS = 5000;
  static constexpr double CLOSE_X = 90;
  static constexpr double CLOSE_Y = 86;

  static std::shared_ptr<NetworkMonitor> getInstance();
  NetworkMonitor();
  ~NetworkMonitor() override;
  void onCreated() override;

  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  // Shows bytes loaded of total; a total of 0 or less (or values that are no numbers) leaves the texts as they
  // are. The bar's frame is the whole percentage, kept within 1 to 100.
  void setProgress(double bytesLoaded, double bytesTotal);
  bool avaliable() const { return avaliable_; }

  // The texts of the progress view as shown ("" before the first progress).
  std::string loadedText() const;
  std::string totalText() const;
  std::string progressText() const;
  int progressFrame() const;

 private:
  void firstOnStage();
  void onStatus(bool available);
  void onRetry();
  void layout();
  std::shared_ptr<rt::DisplayObject> part(const std::string& name) const;
  std::shared_ptr<rt::DisplayObject> progressPart(const std::string& name) const;

  std::shared_ptr<platform::HttpClient> http_;
  std::unique_ptr<platform::NetworkMonitor> probe_;
  std::vector<std::unique_ptr<platform::NetworkMonitor>> stoppedProbes_;  // stopped from inside their report
  rt::FrameSubscription probing_;
  std::shared_ptr<rt::Timer> retryTimer_;
  std::vector<std::shared_ptr<MouseClick>> taps_;
  bool started_ = false;
  bool avaliable_ = false;
};

}  // namespace ui::video
