// The hall intro videos on the device: the table of the files on the asset host, one VideoFile per registered
// hall, a queue that downloads them one at a time, and "videoData.json" in the user's data folder, which remembers
// the halls whose download finished ({"<hall>": {"status": 2}}).
//
// What comes from outside is untrusted: the host's list of sizes and videoData.json are type-checked entry by
// entry and capped, and neither can name a file; every address and local path comes from the table alone.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "game/ui/video/VideoFile.h"

namespace ui::video {

class VideoDownloadManager : public std::enable_shared_from_this<VideoDownloadManager> {
 public:
  struct FileRow {
    const char* key;
    const char* en;
    std::uintmax_t enBytes;
    const char* zh;
    std::uintmax_t zhBytes;
  };
  static constexpr const char* DATA_FILE = "videoData";  // the store of videoData.json
  static constexpr const char* LIST_FILE = "videos.json";
  static constexpr std::uintmax_t MAX_VIDEO_BYTES = 64ull * 1024 * 1024;
  static constexpr std::size_t MAX_LIST_BYTES = 64 * 1024;

  static std::shared_ptr<VideoDownloadManager> getInstance();
  static const std::array<FileRow, 7>& FILES();
  // The asset host's address of the videos (the settings' endpoints.assetHost + paths.hallMovies).
  static std::string baseUrl();

  // Nothing to start: the game downloads no video by itself.
  void init() {}
  // The hall's file, or null when none was registered.
  std::shared_ptr<VideoFile> getVideo(const std::string& id) const;

  // Registers the hall's file in the game's language (null for a hall the table does not have). It is READY at
  // once when videoData.json records it finished and the file on the device has the expected size.
  std::shared_ptr<VideoFile> addVideo(const std::string& key);
  // Takes the expected sizes from the host's list ({"files": {"en/DiGuo.mov": 5947174, ...}}), for the files of
  // the table only. Answers how many it took; a list that is not of that shape changes nothing.
  int applySizeList(const std::string& text);
  // Queues a registered hall and starts the queue when it was idle.
  void enqueue(const std::string& key);
  const std::deque<std::string>& queue() const { return queue_; }

  // The halls videoData.json records as finished (entries of another shape are skipped).
  std::map<std::string, int> finishedHalls() const;
  // Where the videos lie: <user data folder>/videos/.
  static std::filesystem::path videoFolder();

 private:
  void loadNext();
  void onOutcome(VideoFile& file, VideoFile::Outcome outcome);
  void recordFinished(const std::string& key);

  std::map<std::string, std::shared_ptr<VideoFile>> files_;
  std::map<std::string, std::uintmax_t> listedSizes_;  // by path below the base address
  std::deque<std::string> queue_;
  std::string current_;
};

}  // namespace ui::video
