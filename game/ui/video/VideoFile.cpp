/*
 * Downloads go into a ".part" file beside the final one, which is renamed only once its size on
 * disk matches, so a broken transfer never replaces localFile. load() opens that file and hands
 * the HTTP client two callbacks, one writing chunks and one passing the reply to finish(), where
 * success and failure both end. Playback is separate: play() either keeps the stream for
 * startVideo() or starts it on the address at once.
 */
#include "game/ui/video/VideoFile.h"

#include <fstream>
#include <system_error>

#include "game/core/Env.h"
#include "game/ui/video/VideoStream.h"
#include "runtime/Trace.h"

namespace ui::video {

namespace {
constexpr const char* TAG = "ui.video.VideoFile";
}

// The state of one load. Its pointer also identifies that load: a reply counts only while
// download_ still holds the same record.
struct VideoFile::Download {
  std::ofstream out;
  std::uintmax_t written = 0;
  platform::HttpClient::RequestId request = 0;
  std::shared_ptr<platform::HttpClient> http;
};

VideoFile::VideoFile(std::string name_, std::string url_, std::filesystem::path localFile_, std::uintmax_t size_)
    : name(std::move(name_)), url(std::move(url_)), localFile(std::move(localFile_)), size(size_) {}

VideoFile::~VideoFile() {
  if (download_ && download_->http) download_->http->cancel(download_->request);
}

std::filesystem::path VideoFile::partFile() const {
  auto p = localFile;
  p += ".part";
  return p;
}

void VideoFile::load() {
  // Only a running load is refused; a READY file may be loaded again.
  if (status == LOADING) return;
  status = LOADING;
  auto& env = core::env();
  auto d = std::make_shared<Download>();
  download_ = d;
  std::error_code ec;
  std::filesystem::create_directories(localFile.parent_path(), ec);
  d->out.open(partFile(), std::ios::binary | std::ios::trunc);
  if (!env.http || !d->out) {
    finish(false, env.http ? "cannot write " + partFile().string() : "no HTTP client");
    return;
  }
  d->http = env.http;
  platform::HttpOptions options = env.http->defaults();
  options.totalTimeoutMs = DOWNLOAD_TIMEOUT_MS;
  // A reply longer than the file should be is refused as it arrives.
  options.maxBytes = static_cast<std::size_t>(size);
  // Weak, so a chunk that comes after the record is gone is refused with false, as is one that
  // could not be written.
  std::weak_ptr<Download> weakDownload = d;
  options.onChunk = [weakDownload](const char* data, std::size_t n) {
    auto dl = weakDownload.lock();
    if (!dl) return false;
    dl->out.write(data, static_cast<std::streamsize>(n));
    dl->written += n;
    return static_cast<bool>(dl->out);
  };
  // Needs the VideoFile to be owned by a shared_ptr; otherwise this stays empty and the reply is
  // dropped.
  std::weak_ptr<VideoFile> weak = weak_from_this();
  d->request = env.http->get(
      url,
      [weak, d](const platform::HttpReply& reply) {
        auto self = weak.lock();
        if (!self || self->download_ != d) return;
        self->finish(reply.ok(),
                     reply.ok() ? "" : std::string(platform::httpErrorName(reply.error)) + " " + reply.message);
      },
      options);
}

void VideoFile::finish(bool transferOk, const std::string& why) {
  // Taken out first, so the listener below may call load() again without meeting the old record.
  auto d = std::exchange(download_, nullptr);
  bool ok = transferOk;
  std::string reason = why;
  if (d && d->out.is_open()) {
    // Closing flushes the last buffered bytes, so a full disk may show only here; fail() is
    // therefore asked afterwards.
    d->out.close();
    if (ok && d->out.fail()) ok = false, reason = "cannot write " + partFile().string();
  }
  std::error_code ec;
  if (ok) {
    const auto got = std::filesystem::file_size(partFile(), ec);
    if (ec || got != size) {
      ok = false;
      reason = "file size not match (" + (ec ? std::string("unreadable") : std::to_string(got)) + " of " +
               std::to_string(size) + " bytes)";
    } else {
      std::filesystem::rename(partFile(), localFile, ec);
      if (ec) ok = false, reason = "cannot keep " + localFile.string() + ": " + ec.message();
    }
  }
  if (!ok) {
    // Nothing of a failed download stays: the next try starts from an empty file.
    std::filesystem::remove(partFile(), ec);
    status = WAIT;
    rt::warn(TAG, name + ": " + reason);
  } else {
    status = READY;
    rt::trace(TAG, name + " downloaded (" + std::to_string(size) + " bytes)");
  }
  // Comes last, with the status settled. When the file cannot be opened, this call happens inside
  // load() itself.
  if (listener_) listener_(*this, ok ? Outcome::Complete : Outcome::Failed);
}

bool VideoFile::play(const std::shared_ptr<VideoStream>& stream) {
  if (status == READY) {
    stream_ = stream;
    return true;
  }
  if (stream) stream->play(url);
  return false;
}

void VideoFile::startVideo() {
  // The stream is kept, so this can be called again until close().
  if (stream_) stream_->play(localFile.string());
}

void VideoFile::close() {
  stream_.reset();
}

}  // namespace ui::video
