#include "game/ui/video/VideoStream.h"

#include <utility>

#include "platform/VideoDecoder.h"
#include "runtime/Trace.h"
#include "runtime/render/BitmapData.h"

namespace ui::video {

namespace {
constexpr const char* TAG = "ui.video.VideoStream";
}

const char* streamStatusName(StreamStatus s) {
  switch (s) {
    case StreamStatus::BufferEmpty:
      return "buffer empty";
    case StreamStatus::BufferFull:
      return "buffer full";
    case StreamStatus::Stopped:
      return "stopped";
    case StreamStatus::NotFound:
      return "not found";
    case StreamStatus::SeekStart:
      return "seek started";
    case StreamStatus::SeekDone:
      return "seek done";
  }
  return "?";
}

VideoView::VideoView() : bitmap_(rt::makeObject<rt::Bitmap>(nullptr, true)) {}

void VideoView::onCreated() {
  addChild(bitmap_);
}

void VideoView::showPicture(const platform::PixelBuffer& picture) {
  if (picture.empty() || picture.pixels.size() < std::size_t(picture.width) * std::size_t(picture.height) * 4) return;
  auto data = bitmap_->bitmapData();
  if (!data || data->width() != picture.width || data->height() != picture.height) {
    // A picture of a new size gets a bitmap of its own, made with its data, so its bounds are known from the start.
    data = std::make_shared<rt::BitmapData>(picture.width, picture.height);
    auto fresh = rt::makeObject<rt::Bitmap>(data, true);
    fresh->setName("picture");
    fresh->setScaleX(WIDTH / picture.width);
    fresh->setScaleY(HEIGHT / picture.height);
    removeChild(bitmap_);
    bitmap_ = fresh;
    addChild(bitmap_);
  }
  // Through the bitmap's own pixel calls, so that whatever watches the bitmap for changes sees this one.
  const std::uint8_t* p = picture.pixels.data();
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x, p += 4)
      data->setPixel32(x, y, 0xFF000000u | (rt::Argb(p[0]) << 16) | (rt::Argb(p[1]) << 8) | p[2]);
}

VideoStream::VideoStream() = default;
VideoStream::~VideoStream() = default;

void VideoStream::play(const std::string& address) {
  close();
  std::string why;
  decoder_ = platform::VideoDecoder::open(address, &why);
  if (!decoder_) {
    rt::warn(TAG, why);
    report(StreamStatus::NotFound);
    return;
  }
  report(StreamStatus::BufferEmpty);
  decodeAhead();
  if (!hasNext_) {
    rt::warn(TAG, "no picture in " + address + (decoder_->error().empty() ? "" : ": " + decoder_->error()));
    decoder_.reset();
    report(StreamStatus::NotFound);
    return;
  }
  // The whole file is on the device: the buffer is full as soon as the first picture is there.
  report(StreamStatus::BufferFull);
}

void VideoStream::pause() {
  paused_ = true;
}
void VideoStream::resume() {
  paused_ = false;
}

void VideoStream::close() {
  decoder_.reset();
  hasNext_ = false;
  ended_ = false;
  paused_ = false;
  positionMs_ = 0;
  framesShown_ = 0;
  pending_.clear();
}

void VideoStream::decodeAhead() {
  hasNext_ = decoder_ && decoder_->next(next_, nextMs_);
  if (!hasNext_ && decoder_ && !decoder_->error().empty()) rt::warn(TAG, decoder_->error());
}

void VideoStream::advance(double nowMs) {
  const double dt = lastNowMs_ ? nowMs - *lastNowMs_ : 0;
  lastNowMs_ = nowMs;
  if (decoder_ && !paused_ && !ended_) {
    // The first picture shows at once; later ones when the playing time reaches theirs. A slow frame shows the
    // newest picture that is due and skips the ones before it.
    if (framesShown_ > 0) positionMs_ += dt;
    std::optional<platform::PixelBuffer> due;
    while (hasNext_ && ((framesShown_ == 0 && !due) || nextMs_ <= positionMs_)) {
      if (framesShown_ == 0 && !due) positionMs_ = nextMs_;
      due = std::move(next_);
      decodeAhead();
    }
    if (due) {
      if (view_) view_->showPicture(*due);
      ++framesShown_;
    }
    if (!hasNext_) {
      ended_ = true;
      report(StreamStatus::Stopped);
    }
  }
  auto reports = std::exchange(pending_, {});
  for (StreamStatus s : reports)
    if (onStatus_) onStatus_(s);
}

}  // namespace ui::video
