// The full-screen player of a hall's intro video, with a skip button. The game screen holds it hidden and never
// starts it; a build that plays hall videos calls show(hall) and then start(), and waits for "MovieComplete"
// (not bubbling, on the player), sent once when the video has ended (1.5 s after its last picture) or was skipped.
//
// Editor parts: `bg`, `btnSkip`, `debugTxt`, `loadingView`. The background layer holds `bg` under a cut-out that
// clears the video's rectangle; the video is the software VideoView (no hardware plane on this platform), placed
// over that rectangle: the largest 16:9 rectangle that fits the screen, centred. While it shows, the button bar
// and the character tray are hidden and the music plays low; all three come back as they were when it finishes.
#pragma once

#include <memory>
#include <string>

#include "game/MouseClick.h"
#include "runtime/MovieClip.h"
#include "runtime/Scheduler.h"
#include "runtime/Timer.h"
#include "runtime/render/Shapes.h"

namespace rt {
class TextField;
}

namespace ui::video {

class VideoFile;
class VideoStream;
class VideoView;

// The video's rectangle on a screen of the given size, in screen pixels.
rt::Rectangle videoRect(double screenW, double screenH);

class IntroMovie : public rt::MovieClip {
 public:
  static constexpr double FINISH_DELAY_MS = 1500;
  static constexpr double MUSIC_LEVEL = 0.1;
  static constexpr double SKIP_RIGHT = 100;
  static constexpr double SKIP_TOP = 80;

  static std::shared_ptr<IntroMovie> getInstance();
  IntroMovie();
  ~IntroMovie() override;
  void onCreated() override;

  void show(const std::string& hall);
  void start();

  bool isClosed() const { return isClosed_; }
  bool isStarted() const { return isStarted_; }
  bool canPlay() const { return canPlay_; }
  bool bufferFull() const { return bufferFull_; }
  bool playFromLocal() const { return playFromLocal_; }
  const std::shared_ptr<VideoView>& videoView() const { return video_; }
  const std::shared_ptr<VideoStream>& stream() const { return stream_; }
  // The debug text's words ("" while hidden).
  std::string debugText() const;

 private:
  void setUp();
  void onStreamStatus(int status);
  void finish();
  void restoreAround();
  void setLoading(bool visible);

  std::shared_ptr<rt::Sprite> bgLayer_;
  std::shared_ptr<rt::Drawing> cutOut_;
  std::shared_ptr<VideoView> video_;
  std::shared_ptr<VideoStream> stream_;
  rt::FrameSubscription streamTicks_;
  std::shared_ptr<rt::TextField> debugTxt_;
  std::shared_ptr<MouseClick> skip_;
  std::shared_ptr<rt::Timer> finishTimer_;
  std::shared_ptr<VideoFile> videoFile_;
  bool setUp_ = false;
  bool isClosed_ = true;
  bool isStarted_ = false;
  bool canPlay_ = false;
  bool bufferFull_ = false;
  bool playFromLocal_ = false;
  // What the player covered, to give back when it finishes.
  bool covering_ = false;
  bool barWasVisible_ = false;
  bool trayWasVisible_ = false;
  bool musicLowered_ = false;
  double musicLevel_ = 1;
};

}  // namespace ui::video
