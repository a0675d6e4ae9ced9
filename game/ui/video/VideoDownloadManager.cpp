/*
 * Keeps the hall videos' files, downloads them one at a time and remembers across runs which ones
 * are complete. addVideo() makes the file for a hall in the current language, enqueue() puts it in
 * line, and loadNext() starts the first one that is waiting. Each outcome comes back through
 * onOutcome(), which records a success and moves the queue on. Sizes from applySizeList() replace
 * the built-in ones only for files added afterwards, so the list has to be applied before
 * addVideo().
 */
#include "game/ui/video/VideoDownloadManager.h"

#include "game/core/Env.h"
#include "game/core/Singletons.h"
#include "game/vo/GameData.h"
#include "platform/Json.h"
#include "runtime/Trace.h"

namespace ui::video {

namespace {
constexpr const char* TAG = "ui.video.VideoDownloadManager";
constexpr int FINISHED = VideoFile::READY;
}  // namespace

std::shared_ptr<VideoDownloadManager> VideoDownloadManager::getInstance() {
  return core::Singletons::get<VideoDownloadManager>();
}

const std::array<VideoDownloadManager::FileRow, 7>& VideoDownloadManager::FILES() {
  static const std::array<FileRow, 7> rows = {{
      {"DiGuo", "en/DiGuo.mov", 5947174, "zh/DiGuo.mov", 9048996},
      {"GuWenMing", "en/GuWenMing.mov", 9166081, "zh/GuWenMing.mov", 9166081},
      {"GYGM", "en/GYGM.mov", 11305710, "zh/GYGM.mov", 8866564},
      {"HHSD", "en/HHSD.mov", 6625570, "zh/HHSD.mov", 6625136},
      {"ShiQi", "en/ShiQi.mov", 9132543, "zh/ShiQi.mov", 8010577},
      {"ShiQian", "en/ShiQian.mov", 10932646, "zh/ShiQian.mov", 11038136},
      {"WYFX", "en/WYFX.mov", 8557152, "zh/WYFX.mov", 7703989},
  }};
  return rows;
}

std::string VideoDownloadManager::baseUrl() {
  auto& settings = core::env().settings;
  if (!settings) return "";
  // The parts are joined as plain text and addVideo() appends a path such as "en/DiGuo.mov", so
  // any slash between them must come from the settings.
  return settings->getString("endpoints.assetHost") + settings->getString("paths.hallMovies");
}

std::filesystem::path VideoDownloadManager::videoFolder() {
  auto& storage = core::env().storage;
  return (storage ? storage->root() : std::filesystem::path(".")) / "videos";
}

std::shared_ptr<VideoFile> VideoDownloadManager::getVideo(const std::string& id) const {
  auto it = files_.find(id);
  return it == files_.end() ? nullptr : it->second;
}

std::map<std::string, int> VideoDownloadManager::finishedHalls() const {
  std::map<std::string, int> halls;
  auto& storage = core::env().storage;
  if (!storage) return halls;
  // The store reads a corrupt, cut-off or oversized file as empty (and says so once); here each entry is checked.
  auto store = storage->open(DATA_FILE);
  for (const auto& [key, value] : store->data().items()) {
    if (!value.is_object()) continue;
    auto status = value.find("status");
    // Entries that are no object or have no whole-number status are left out, so one damaged entry
    // does not cost the others.
    if (status == value.end() || !status->is_number_integer()) continue;
    halls[key] = status->get<int>();
  }
  return halls;
}

std::shared_ptr<VideoFile> VideoDownloadManager::addVideo(const std::string& key) {
  const FileRow* row = nullptr;
  for (const auto& r : FILES())
    if (key == r.key) row = &r;
  if (!row) return nullptr;
  // Any language other than English gets the Chinese video.
  const bool chinese = vo::GameData::lang() != vo::GameData::LANG_EN;
  const std::string path = chinese ? row->zh : row->en;
  std::uintmax_t size = chinese ? row->zhBytes : row->enBytes;
  if (auto listed = listedSizes_.find(path); listed != listedSizes_.end()) size = listed->second;
  auto file = std::make_shared<VideoFile>(key, baseUrl() + path, videoFolder() / path, size);
  // The manager owns the files, so a strong pointer in a file's callback would form a cycle and
  // neither would be freed.
  std::weak_ptr<VideoDownloadManager> weak = weak_from_this();
  file->onOutcome([weak](VideoFile& f, VideoFile::Outcome o) {
    if (auto self = weak.lock()) self->onOutcome(f, o);
  });
  const auto finished = finishedHalls();
  if (auto it = finished.find(key); it != finished.end() && it->second == FINISHED) {
    std::error_code ec;
    const auto onDisk = std::filesystem::file_size(file->localFile, ec);
    // A record alone is not enough: the file on disk must also have exactly the expected size. If
    // the list now gives 6000000 bytes for a file stored with 5947174, it is not marked ready. The
    // error code keeps a missing file from throwing.
    if (!ec && onDisk == size) file->status = VideoFile::READY;
  }
  files_[key] = file;
  return file;
}

int VideoDownloadManager::applySizeList(const std::string& text) {
  // The length is checked before parsing, so an oversized text costs no parsing work.
  if (text.size() > MAX_LIST_BYTES) {
    rt::warn(TAG, "the list of videos is too large; sizes stay as they were");
    return 0;
  }
  const auto doc = platform::parseBoundedJson(text);
  if (!doc.is_object() || !doc.contains("files") || !doc["files"].is_object()) {
    rt::warn(TAG, "the list of videos is not of the expected shape; sizes stay as they were");
    return 0;
  }
  int taken = 0;
  for (const auto& [path, bytes] : doc["files"].items()) {
    bool known = false;
    // Only paths already in the table are accepted, so the list can change sizes but cannot add
    // files.
    for (const auto& r : FILES()) known = known || path == r.en || path == r.zh;
    if (!known || !bytes.is_number_unsigned()) continue;
    const auto n = bytes.get<std::uintmax_t>();
    // Negative and fractional sizes were dropped by the type check above; this drops zero and
    // anything beyond the limit. The size built into the table then stays in use.
    if (n == 0 || n > MAX_VIDEO_BYTES) continue;
    listedSizes_[path] = n;
    ++taken;
  }
  return taken;
}

void VideoDownloadManager::enqueue(const std::string& key) {
  if (!getVideo(key)) return;
  // A queue that is not empty already has a download under way, whose outcome will start the next
  // one. Starting here as well would break the one-at-a-time order.
  const bool idle = queue_.empty();
  queue_.push_back(key);
  if (idle) loadNext();
}

void VideoDownloadManager::loadNext() {
  while (!queue_.empty()) {
    auto file = getVideo(queue_.front());
    if (file && file->status == VideoFile::WAIT) {
      // The key stays at the front while its file loads; that is how enqueue() knows that the
      // queue is busy.
      current_ = queue_.front();
      file->load();
      return;
    }
    if (file && file->status == VideoFile::LOADING) return;
    // Reached for a file that is ready or unknown, which needs no download.
    queue_.pop_front();
  }
  current_.clear();
}

void VideoDownloadManager::onOutcome(VideoFile& file, VideoFile::Outcome outcome) {
  if (outcome == VideoFile::Outcome::Complete) recordFinished(file.name);
  // A failed file goes back to waiting and leaves the queue, so the files after it still come.
  const bool wasCurrent = file.name == current_;
  std::erase(queue_, file.name);
  if (wasCurrent) {
    current_.clear();
    loadNext();
  }
}

void VideoDownloadManager::recordFinished(const std::string& key) {
  auto& storage = core::env().storage;
  if (!storage) return;
  auto store = storage->open(DATA_FILE);
  // Entries of another shape that a damaged file left are dropped on this write.
  const auto kept = finishedHalls();
  store->clear();
  for (const auto& [hall, status] : kept) store->set(hall, {{"status", status}});
  store->set(key, {{"status", FINISHED}});
  if (!store->flush()) rt::warn(TAG, "videoData.json could not be written; " + key + " is kept for this run");
}

}  // namespace ui::video
