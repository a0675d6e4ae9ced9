// The software video of the hall intro player: a 1280 x 720 view showing a bitmap, and the stream that decodes a
// video file on the device into that bitmap frame by frame, on the run's clock. The stream reports its states as
// a network stream would (buffer full once the first picture is there, stopped at the end, not found when the file
// cannot be played), always from advance(), never inside the call that caused them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "runtime/DisplayObject.h"
#include "runtime/Scheduler.h"
#include "runtime/render/Bitmap.h"

namespace platform {
class VideoDecoder;
}

namespace ui::video {

class VideoView : public rt::Sprite {
 public:
  static constexpr double WIDTH = 1280;
  static constexpr double HEIGHT = 720;

  VideoView();
  void onCreated() override;
  // Shows a decoded picture, stretched over the view's 1280 x 720.
  void showPicture(const platform::PixelBuffer& picture);
  // The bitmap the pictures go into (its data is null before the first picture).
  const std::shared_ptr<rt::Bitmap>& bitmap() const { return bitmap_; }
  rt::Rectangle localContentBounds() const override { return {0, 0, WIDTH, HEIGHT}; }

 private:
  std::shared_ptr<rt::Bitmap> bitmap_;
};

enum class StreamStatus { BufferEmpty, BufferFull, Stopped, NotFound, SeekStart, SeekDone };
const char* streamStatusName(StreamStatus s);

class VideoStream : public rt::FrameScheduler {
 public:
  static constexpr double BUFFER_TIME_S = 2;

  VideoStream();
  ~VideoStream() override;
  VideoStream(const VideoStream&) = delete;
  VideoStream& operator=(const VideoStream&) = delete;

  void attach(std::shared_ptr<VideoView> view) { view_ = std::move(view); }
  void onStatus(std::function<void(StreamStatus)> fn) { onStatus_ = std::move(fn); }

  // Plays a video file on the device from its start. An address of the network, like a file that is missing or
  // is no video, reports NotFound: this player streams nothing over the network.
  void play(const std::string& address);
  void pause();
  void resume();
  // Stops and lets the file go; nothing more is reported.
  void close();

  bool isOpen() const { return decoder_ != nullptr; }
  bool isPaused() const { return paused_; }
  int framesShown() const { return framesShown_; }
  // Playing time in ms.
  double time() const { return positionMs_; }

  void advance(double nowMs) override;

 private:
  void report(StreamStatus s) { pending_.push_back(s); }
  void decodeAhead();

  std::shared_ptr<VideoView> view_;
  std::function<void(StreamStatus)> onStatus_;
  std::unique_ptr<platform::VideoDecoder> decoder_;
  platform::PixelBuffer next_;  // the next picture, due at nextMs_
  double nextMs_ = 0;
  bool hasNext_ = false;
  bool paused_ = false;
  bool ended_ = false;
  std::optional<double> lastNowMs_;
  double positionMs_ = 0;
  int framesShown_ = 0;
  std::vector<StreamStatus> pending_;
};

}  // namespace ui::video
