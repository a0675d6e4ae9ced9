// One hall's intro video as a file: where it comes from, where it lies on the device and whether it is there.
// load() streams the address into the user's data folder, a chunk at a time as it arrives; the file is ready only
// when its size is the expected one. A wrong size or any fault on the way (network, writing) sets it back to
// waiting, with nothing of it left on the device, and tells its listener, so a queue of downloads goes on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Http.h"

namespace ui::video {

class VideoStream;

class VideoFile : public std::enable_shared_from_this<VideoFile> {
 public:
  static constexpr int WAIT = 0;
  static constexpr int LOADING = 1;
  static constexpr int READY = 2;
  // A download may take this long before it counts as failed.
  static constexpr long DOWNLOAD_TIMEOUT_MS = 10 * 60 * 1000;

  enum class Outcome { Complete, Failed };
  using Listener = std::function<void(VideoFile&, Outcome)>;

  VideoFile(std::string name, std::string url, std::filesystem::path localFile, std::uintmax_t size);
  ~VideoFile();

  std::string name;
  std::string url;
  std::filesystem::path localFile;
  std::uintmax_t size = 0;
  int status = WAIT;
  bool hasPermission = true;  // the desktop needs no permission to write its own data folder

  // Told once per load, after the status changed: Complete when the file is ready, Failed otherwise.
  void onOutcome(Listener fn) { listener_ = std::move(fn); }

  void load();
  // READY: keeps the stream for startVideo() and answers true (the player plays the file on the device).
  // Otherwise starts the stream on the address at once and answers false (the player streams it).
  bool play(const std::shared_ptr<VideoStream>& stream);
  // Starts the kept stream on the file on the device.
  void startVideo();
  // Lets the kept stream go; a download in progress goes on.
  void close();

 private:
  struct Download;
  void finish(bool transferOk, const std::string& why);
  std::filesystem::path partFile() const;

  Listener listener_;
  std::shared_ptr<VideoStream> stream_;
  std::shared_ptr<Download> download_;
};

}  // namespace ui::video
