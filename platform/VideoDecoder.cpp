/*
 * Decodes the video stream of a local file into RGBA pictures, one per call. open() builds a State
 * step by step, from container to stream to codec to output size, and gives it to the decoder only
 * when all of it succeeded. next() asks the codec for a frame, feeds it packets while it wants
 * more, then scales the frame into the caller's buffer. Once finished is set, at the end or on a
 * failure, every later call returns false.
 */
#include "platform/VideoDecoder.h"

#include <algorithm>
#include <cstdint>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace platform {

struct VideoDecoder::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  int outW = 0, outH = 0;
  // Set once the codec has been told that no more packets will come.
  bool draining = false;
  bool finished = false;
  std::string error;

  // Each of these calls accepts null, so a State that open() abandons halfway is released
  // correctly.
  ~State() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }
};

namespace {
std::string averr(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}
}  // namespace

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : s_(std::move(state)) {}
// Defined here because State is an incomplete type outside this file and unique_ptr needs the full
// type to delete it.
VideoDecoder::~VideoDecoder() = default;
int VideoDecoder::width() const {
  return s_->outW;
}
int VideoDecoder::height() const {
  return s_->outH;
}
const std::string& VideoDecoder::error() const {
  return s_->error;
}

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path, std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<VideoDecoder> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (path.empty() || path.find("://") != std::string::npos) return fail("not a local file: " + path);
  auto s = std::make_unique<State>();
  // Only plain files: a name can never make the libraries reach the network or another protocol.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  // The "file:" prefix keeps a name with a colon, such as "a:b.mp4", from being read as a
  // protocol.
  int rc = avformat_open_input(&s->format, ("file:" + path).c_str(), nullptr, &options);
  // Opening leaves unused options in the dictionary, so it is freed on success and failure alike.
  av_dict_free(&options);
  if (rc < 0) return fail("cannot open " + path + ": " + averr(rc));
  if ((rc = avformat_find_stream_info(s->format, nullptr)) < 0) return fail("no streams in " + path + ": " + averr(rc));
  const AVCodec* decoder = nullptr;
  s->stream = av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (s->stream < 0 || !decoder) return fail("no video stream in " + path);
  s->codec = avcodec_alloc_context3(decoder);
  if (!s->codec) return fail("out of memory");
  avcodec_parameters_to_context(s->codec, s->format->streams[s->stream]->codecpar);
  if ((rc = avcodec_open2(s->codec, decoder, nullptr)) < 0) return fail("cannot decode " + path + ": " + averr(rc));
  const int w = s->codec->width, h = s->codec->height;
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return fail("unusable picture size in " + path);
  // One factor for both sides keeps the proportions, and the 1.0 stops small pictures from being
  // enlarged. If w is twice MAX_WIDTH and h fits, fit is 0.5 and both sides halve.
  const double fit = std::min({1.0, double(MAX_WIDTH) / w, double(MAX_HEIGHT) / h});
  s->outW = std::max(1, int(w * fit));
  // A picture 1 pixel high at fit 0.5 would truncate to 0, hence the minimum of 1.
  s->outH = std::max(1, int(h * fit));
  s->packet = av_packet_alloc();
  s->frame = av_frame_alloc();
  if (!s->packet || !s->frame) return fail("out of memory");
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(s)));
}

bool VideoDecoder::next(PixelBuffer& picture, double& timeMs) {
  State& s = *s_;
  while (!s.finished) {
    int rc = avcodec_receive_frame(s.codec, s.frame);
    if (rc == 0) {
      // The output size was worked out from the opening size, so a change ends the video instead
      // of distorting the picture.
      if (s.frame->width != s.codec->width || s.frame->height != s.codec->height) {
        s.error = "the picture size changed inside the video";
        s.finished = true;
        return false;
      }
      // Reuses the scaler while the parameters stay the same and replaces it if the pixel format
      // changes.
      s.scaler = sws_getCachedContext(s.scaler, s.frame->width, s.frame->height, AVPixelFormat(s.frame->format), s.outW,
                                      s.outH, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
      if (!s.scaler) {
        s.error = "no conversion for this picture format";
        s.finished = true;
        return false;
      }
      picture.width = s.outW;
      picture.height = s.outH;
      // Four bytes per pixel with no padding between rows, matching the stride below.
      picture.pixels.assign(std::size_t(s.outW) * s.outH * 4, 0);
      std::uint8_t* dst[4] = {picture.pixels.data(), nullptr, nullptr, nullptr};
      int stride[4] = {s.outW * 4, 0, 0, 0};
      sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, s.frame->height, dst, stride);
      const AVRational base = s.format->streams[s.stream]->time_base;
      const std::int64_t pts = s.frame->best_effort_timestamp;
      // A timestamp of 45000 with a time base of 1/90000 gives 0.5 s, so 500 ms. A missing or
      // negative timestamp gives 0.
      timeMs = pts == AV_NOPTS_VALUE ? 0 : std::max(0.0, double(pts) * av_q2d(base) * 1000.0);
      av_frame_unref(s.frame);
      return true;
    }
    if (rc == AVERROR_EOF) {
      s.finished = true;
      return false;
    }
    // EAGAIN isn't a failure: the codec needs another packet before it can give a frame.
    if (rc != AVERROR(EAGAIN)) {
      s.error = "decoding failed: " + averr(rc);
      s.finished = true;
      return false;
    }
    if (s.draining) {
      s.finished = true;
      return false;
    }
    // The decoder wants more: feed it the next packet of the video stream, or tell it the file has ended.
    rc = av_read_frame(s.format, s.packet);
    if (rc < 0) {
      s.draining = true;
      // A null packet starts the drain: frames the codec still holds come out in the next rounds,
      // before it reports the end.
      avcodec_send_packet(s.codec, nullptr);
      continue;
    }
    if (s.packet->stream_index == s.stream) {
      const int sent = avcodec_send_packet(s.codec, s.packet);
      if (sent < 0 && sent != AVERROR(EAGAIN)) {
        av_packet_unref(s.packet);
        s.error = "broken video data: " + averr(sent);
        s.finished = true;
        return false;
      }
    }
    // Packets of other streams, such as audio, are dropped here; each packet must be released
    // before the next read reuses it.
    av_packet_unref(s.packet);
  }
  return false;
}

}  // namespace platform
