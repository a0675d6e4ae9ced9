// The hall video downloads: a file is ready only with its expected size, a failed one leaves nothing behind and
// the queue goes on, and videoData.json, written after each finished download, is read whatever state it is in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/ui/video/VideoFile.h"
#include "game/ui/video/VideoSupport.h"
#include "platform/Json.h"

namespace {

using ui::video::VideoDownloadManager;
using ui::video::VideoFile;
using videotest::VideoHost;

std::uintmax_t standinSize(const std::string& path) {
  return std::filesystem::file_size(videotest::standinVideos() / path);
}

// What videoData.json holds now, read afresh at each call. A missing file reads as empty text, so
// whether the file exists has to be checked on its path, as the size test does.
nlohmann::json dataFile(const VideoHost& h) {
  return platform::parseBoundedJson(videotest::readAll(h.root() / "videoData.json"));
}

// The service serves the same bytes in each case; only the size the manager has been told to
// expect moves by `delta`. A difference of one byte either way has to discard the whole download.
TEST(VideoDownload, AFileIsReadyOnlyWhenItsSizeIsTheExpectedOne) {
  struct Case {
    const char* name;
    long delta;  // expected size minus the served size
    int status;
  } cases[] = {
      {"the size of the served file", 0, VideoFile::READY},
      {"one byte more than served", 1, VideoFile::WAIT},
      {"one byte less than served", -1, VideoFile::WAIT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VideoHost h({}, "video-size");
    h.serveStandin();
    const std::uintmax_t served = standinSize("en/HHSD.mov");
    // The list gives the served size plus `delta`: for 1000 served bytes, the second case
    // announces 1001 and the third 999. The result 1 is the number of entries taken; a refused
    // entry would leave another expected size and spoil the case.
    ASSERT_EQ(h.manager().applySizeList(R"({"files": {"en/HHSD.mov": )" + std::to_string(served + c.delta) + "}}"), 1);
    auto file = h.manager().addVideo("HHSD");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->url, h.service.base() + "/appresource/appmovies/quillsan/en/HHSD.mov");
    h.manager().enqueue("HHSD");
    // The download starts inside enqueue(), before the clock has stepped, so whatever a test
    // changes on a file has to be changed before this call.
    EXPECT_EQ(file->status, VideoFile::LOADING);
    ASSERT_TRUE(h.pumpDownloads());
    EXPECT_EQ(file->status, c.status);
    EXPECT_EQ(std::filesystem::exists(file->localFile), c.status == VideoFile::READY);
    EXPECT_FALSE(std::filesystem::exists(file->localFile.string() + ".part"));
    if (c.status == VideoFile::READY) {
      EXPECT_EQ(videotest::readAll(file->localFile), videotest::readAll(videotest::standinVideos() / "en/HHSD.mov"));
      EXPECT_EQ(file->localFile.parent_path(), h.root() / "videos" / "en");
      EXPECT_EQ(dataFile(h), nlohmann::json::parse(R"({"HHSD": {"status": 2}})"));
    } else {
      // The first case does write this file, so the check also relies on each VideoHost starting
      // with an empty data folder.
      EXPECT_FALSE(std::filesystem::exists(h.root() / "videoData.json"));
    }
  }
}

// Three ways to fail, at the host, on the connection and on the disk, all have to end the same:
// the first file waiting with no trace on disk, and the second, queued behind it, downloaded as
// usual.
TEST(VideoDownload, AFailedDownloadGoesBackToWaitingLeavesNothingAndTheQueueGoesOn) {
  struct Case {
    const char* name;
    // Breaks one thing about the first file, its address or its folder, and leaves the manager and
    // the second file alone.
    void (*spoil)(VideoHost&, VideoFile&);
  } cases[] = {
      {"the host has no such file", [](VideoHost&, VideoFile& f) { f.url += ".missing"; }},
      {"nobody answers", [](VideoHost&, VideoFile& f) { f.url = servicetest::refusedBase() + "/en/DiGuo.mov"; }},
      {"its folder cannot be written",
       [](VideoHost&, VideoFile& f) {
         // Only the grandparent folder is made. A plain file then takes the name of the video's
         // own folder, so that folder can no longer be created.
         std::filesystem::create_directories(f.localFile.parent_path().parent_path());
         std::ofstream(f.localFile.parent_path()) << "a file where the folder should be";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VideoHost h({}, "video-fail");
    h.serveStandin();
    h.takeStandinSizes();
    // The first file lies in a folder of its own, so that spoiling it leaves the second's alone.
    auto first = h.manager().addVideo("DiGuo");
    first->localFile = h.root() / "videos" / "spoiled" / "DiGuo.mov";
    // This comes after localFile is set, because the last case works out which folder to block
    // from it, and before enqueue(), which starts the download.
    c.spoil(h, *first);
    auto second = h.manager().addVideo("WYFX");
    h.manager().enqueue("DiGuo");
    h.manager().enqueue("WYFX");
    ASSERT_TRUE(h.pumpDownloads());
    EXPECT_EQ(first->status, VideoFile::WAIT);
    EXPECT_FALSE(std::filesystem::exists(first->localFile));
    EXPECT_FALSE(std::filesystem::exists(first->localFile.string() + ".part"));
    EXPECT_EQ(second->status, VideoFile::READY);
    EXPECT_EQ(std::filesystem::file_size(second->localFile), standinSize("en/WYFX.mov"));
    EXPECT_TRUE(h.manager().queue().empty());
    // Comparing the whole document shows that the failed hall has no entry at all, not even one
    // with a waiting status.
    EXPECT_EQ(dataFile(h), nlohmann::json::parse(R"({"WYFX": {"status": 2}})"));
  }
}

TEST(VideoDownload, TheQueueSkipsFilesAlreadyThereAndTakesTheRestInOrder) {
  VideoHost h({}, "video-queue");
  h.serveStandin();
  h.takeStandinSizes();
  auto ready = h.manager().addVideo("GYGM");
  // Marked by hand with no file behind it: the queue goes by the status alone. GYGM is queued
  // first, so it would hold up the other two if it were not passed over.
  ready->status = VideoFile::READY;
  auto a = h.manager().addVideo("ShiQi");
  auto b = h.manager().addVideo("ShiQian");
  for (const char* key : {"GYGM", "ShiQi", "ShiQian"}) h.manager().enqueue(key);
  // One download at a time, from the first that still waits.
  EXPECT_EQ(a->status, VideoFile::LOADING);
  EXPECT_EQ(b->status, VideoFile::WAIT);
  ASSERT_TRUE(h.pumpDownloads());
  EXPECT_EQ(a->status, VideoFile::READY);
  EXPECT_EQ(b->status, VideoFile::READY);
  // The exact list of requests proves three things: GYGM was never asked for, each other file was
  // asked for once, and they came in the order they were queued.
  EXPECT_EQ(h.service.paths(), (std::vector<std::string>{"/appresource/appmovies/quillsan/en/ShiQi.mov",
                                                         "/appresource/appmovies/quillsan/en/ShiQian.mov"}));
}

// The language picks the folder for both the address and the entry in the list of sizes, so
// "zh-CN" leads to "zh" in each.
TEST(VideoDownload, TheChineseGameTakesTheChineseFiles) {
  VideoHost h({.language = "zh-CN"}, "video-zh");
  h.serveStandin();
  h.takeStandinSizes();
  auto file = h.manager().addVideo("GuWenMing");
  EXPECT_EQ(file->url, h.service.base() + "/appresource/appmovies/quillsan/zh/GuWenMing.mov");
  EXPECT_EQ(file->size, standinSize("zh/GuWenMing.mov"));
  // A hall the table does not know gives null instead of a file.
  EXPECT_EQ(h.manager().addVideo("NoSuchHall"), nullptr);
}

// 5947174 is the size en/DiGuo.mov has when no list changes it. Each bad list must leave it so and
// report 0 entries taken, without throwing.
TEST(VideoDownload, TheHostsListOfSizesIsTakenOnlyForTheTablesFiles) {
  struct Case {
    const char* name;
    std::string list;
    int taken;
    std::uintmax_t size;  // of en/DiGuo.mov afterwards
  } cases[] = {
      {"a good entry", R"({"files": {"en/DiGuo.mov": 1234}})", 1, 1234},
      {"a file the table does not have", R"({"files": {"en/Other.mov": 1234, "../en/DiGuo.mov": 9}})", 0, 5947174},
      {"a size as text", R"({"files": {"en/DiGuo.mov": "1234"}})", 0, 5947174},
      {"a negative size", R"({"files": {"en/DiGuo.mov": -5}})", 0, 5947174},
      {"a size of nothing", R"({"files": {"en/DiGuo.mov": 0}})", 0, 5947174},
      {"a size past the cap", R"({"files": {"en/DiGuo.mov": 1e12}})", 0, 5947174},
      {"files as a list", R"({"files": [["en/DiGuo.mov", 1234]]})", 0, 5947174},
      {"not JSON", R"({"files": {"en/DiGuo.mov": 12)", 0, 5947174},
      {"too large", std::string(VideoDownloadManager::MAX_LIST_BYTES + 1, ' '), 0, 5947174},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host for each case, or the 1234 taken in the first would still stand in the others.
    VideoHost h({}, "video-list");
    EXPECT_EQ(h.manager().applySizeList(c.list), c.taken);
    auto file = h.manager().addVideo("DiGuo");
    EXPECT_EQ(file->size, c.size);
    // The list can change a size but never where the file is stored.
    EXPECT_EQ(file->localFile, h.root() / "videos" / "en" / "DiGuo.mov");
  }
}

TEST(VideoDownload, VideoDataJsonIsReadWhateverStateItIsIn) {
  struct Case {
    const char* name;
    const char* contents;  // nullptr: no file
    bool ready;            // DiGuo, whose file is on the device with its size
  } cases[] = {
      {"missing", nullptr, false},
      {"finished", R"({"DiGuo": {"status": 2}})", true},
      {"corrupt", R"({"DiGuo": {"status": 2)", false},
      {"not an object", R"([{"DiGuo": {"status": 2}}])", false},
      {"status as text", R"({"DiGuo": {"status": "2"}, "HHSD": {"status": 2}})", false},
      {"entry not an object", R"({"DiGuo": 2, "HHSD": {"status": 2}})", false},
      {"still waiting", R"({"DiGuo": {"status": 0}})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VideoHost h({}, "video-data");
    h.serveStandin();
    h.takeStandinSizes();
    const auto local = h.root() / "videos" / "en" / "DiGuo.mov";
    std::filesystem::create_directories(local.parent_path());
    std::filesystem::copy_file(videotest::standinVideos() / "en/DiGuo.mov", local);
    if (c.contents) std::ofstream(h.root() / "videoData.json") << c.contents;
    auto file = h.manager().addVideo("DiGuo");
    EXPECT_EQ(file->status, c.ready ? VideoFile::READY : VideoFile::WAIT);

    // A finished download writes a whole, well-formed file, whatever was there.
    h.manager().addVideo("GYGM");
    h.manager().enqueue("GYGM");
    ASSERT_TRUE(h.pumpDownloads());
    const auto written = dataFile(h);
    ASSERT_TRUE(written.is_object());
    EXPECT_EQ(written["GYGM"], nlohmann::json::parse(R"({"status": 2})"));
    // Entries from the earlier contents may be carried over, but only well-formed ones: a leftover
    // "DiGuo": 2 fails the first check and a status of "2" the second.
    for (const auto& [hall, value] : written.items()) {
      ASSERT_TRUE(value.is_object()) << hall;
      EXPECT_TRUE(value["status"].is_number_integer()) << hall;
    }
    // Looks only at the data folder itself, where videoData.json lies, not in the folders below
    // it.
    std::size_t leftovers = 0;
    for (const auto& e : std::filesystem::directory_iterator(h.root())) leftovers += e.path().extension() == ".tmp";
    EXPECT_EQ(leftovers, 0u);
  }
}

// The record says finished, but the file holds 9 bytes instead of the listed size. The record
// alone is not enough: addVideo() also compares the size on disk, and the hall goes back to
// waiting.
TEST(VideoDownload, AFinishedFileWhoseSizeChangedOnTheDeviceIsNotReady) {
  VideoHost h({}, "video-shrunk");
  h.takeStandinSizes();
  const auto local = h.root() / "videos" / "en" / "DiGuo.mov";
  std::filesystem::create_directories(local.parent_path());
  std::ofstream(local) << "cut short";
  std::ofstream(h.root() / "videoData.json") << R"({"DiGuo": {"status": 2}})";
  EXPECT_EQ(h.manager().addVideo("DiGuo")->status, VideoFile::WAIT);
}

}  // namespace
