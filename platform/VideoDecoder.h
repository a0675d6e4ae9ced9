// Software decoding of a local video file into pictures, one frame at a time, with the distribution's media
// libraries. Only files on the device are opened (no network or other protocols), pictures come out as opaque
// straight RGBA no larger than MAX_WIDTH x MAX_HEIGHT (a larger video is scaled down, keeping its shape), and
// every fault (no file, not a video, a broken frame) ends decoding with a reason instead of throwing.
#pragma once

#include <memory>
#include <string>

#include "platform/Image.h"

namespace platform {

class VideoDecoder {
 public:
  static constexpr int MAX_WIDTH = 1280;
  static constexpr int MAX_HEIGHT = 720;

  // Opens the file's first video stream; null, with the reason in `error`, when it cannot.
  static std::unique_ptr<VideoDecoder> open(const std::string& path, std::string* error = nullptr);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // The size of the pictures that next() gives.
  int width() const;
  int height() const;

  // Decodes the next frame into `picture` and its presentation time (ms from the start) into `timeMs`. False at
  // the end of the file or on a fault; error() then says which ("" at a clean end).
  bool next(PixelBuffer& picture, double& timeMs);
  const std::string& error() const;

 private:
  struct State;
  explicit VideoDecoder(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};

}  // namespace platform
